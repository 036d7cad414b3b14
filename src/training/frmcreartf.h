#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>

// Writes the course or training sheet on screen as an RTF document in the
// program folder and offers to open it. The caller tag chooses the sheet:
// "corsi" the courses window, "allenamenti" the training-sheet window.
class TfrmCreaRTF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCreaRTF(QWidget *owner = nullptr);

    // A new dialog owned by the caller, with the tag written in, shown
    // modally and destroyed.
    static int Open(QWidget *owner, const QString &tag);

    QLabel *lblMemory;
    // The caller tag it was opened with, which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }
    QPushButton *btnAnnulla, *btnStampa;

public slots:
    void btnStampaClick();
    void btnAnnullaClick();
    void subCorsi();
    void subAllenamenti();

private:
    QString m_tag;
    // The question, the document through the verified writer, the offer to
    // open it; the dialog closes in every case.
    void exportSheet(const QString &fileName, const QByteArray &document);
};
