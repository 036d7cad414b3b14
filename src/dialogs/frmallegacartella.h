#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

// The attachments dialog: edits the three path-and-description pairs of the
// window that its caller tag names (callertags::attachments()).
class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);

    // How every caller uses it (cmdFileClick): a new dialog owned by the
    // caller, with the caller tag, prefilled with the trimmed
    // attachments of the tag's window, shown modally and destroyed.
    static int Edit(QWidget *owner, const QString &tag);

    QFrame *shpSfondo;
    QLabel *imgLogo;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo03;
    QFrame *shpFile01;
    QFrame *shpFile02;
    QFrame *shpFile03;
    QLabel *lblCampo01;
    QLabel *lblCampo02;
    QLabel *lblCampo03;
    QLabel *lblCampo04;
    QLabel *lblCampo05;
    QLabel *lblCampo06;
    QLineEdit *txtFile01;
    QLineEdit *txtFile02;
    QLineEdit *txtFile03;
    QLineEdit *txtDesc01;
    QLineEdit *txtDesc02;
    QLineEdit *txtDesc03;
    QPushButton *btnSfoglia01;
    QPushButton *btnSfoglia02;
    QPushButton *btnSfoglia03;
    QPushButton *btnApri01;
    QPushButton *btnApri02;
    QPushButton *btnApri03;
    ClickableLabel *imgCancella01;
    ClickableLabel *imgCancella02;
    ClickableLabel *imgCancella03;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;
    // The caller tag it was opened with, which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }

    // The file dialog dlgFile.
    static QString dlgFileTitle();
    static QString dlgFileFilter();

public slots:
    void btnSfoglia01Click() { browseFor(0); }
    void btnSfoglia02Click() { browseFor(1); }
    void btnSfoglia03Click() { browseFor(2); }
    void btnApri01Click() { openFor(0); }
    void btnApri02Click() { openFor(1); }
    void btnApri03Click() { openFor(2); }
    void imgCancella01Click() { clearFor(0); }
    void imgCancella02Click() { clearFor(1); }
    void imgCancella03Click() { clearFor(2); }
    void txtFile01Change() { pathChangedFor(0); }
    void txtFile02Change() { pathChangedFor(1); }
    void txtFile03Change() { pathChangedFor(2); }
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
private:
    QString m_tag = QStringLiteral("lblMemory");  // the label's design text until a caller writes one
    struct Slot {
        QLineEdit *file;
        QLineEdit *desc;
        QPushButton *apri;
    };
    std::array<Slot, 3> m_slot;
    void browseFor(int i);
    void openFor(int i);
    void clearFor(int i);
    void pathChangedFor(int i);
};
