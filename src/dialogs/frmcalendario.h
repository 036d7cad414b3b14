#pragma once
#include <QCalendarWidget>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The date picker: writes the chosen date ("dd/mm/yyyy") into the date
// field that its caller tag names (callertags::dates()).
class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);

    // How every caller uses it: a new picker owned by the caller, with the
    // caller tag, shown modally and destroyed. `typed`: the key that opened
    // it from a date field, the first of the date typed on its days.
    static int Pick(QWidget *owner, const QString &tag, const QString &typed = {});

    QLabel *lblCampo001;
    QFrame *bkgCalendario;
    QCalendarWidget *calAppuntamenti;
    QPushButton *btnAnnulla;
    QPushButton *btnImportaData;
    QLabel *lblMemory;
    // The caller tag it was opened with, which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    QString m_tag = QStringLiteral("lblMemory");  // the label's design text until a caller writes one
};
