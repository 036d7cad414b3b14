#pragma once
#include "dialogs/numbering.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

// The numbering dialog: edits the section of "Velmora.ini" that its caller
// tag names ("ricevute", "preventivi", "abbonamenti").
class TfrmNumerazione : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);
    ~TfrmNumerazione() override;

    // How the three callers use it (cmdNumerazioneClick): a new dialog owned
    // by the caller, with the document's tag and caption, shown modally and
    // destroyed. The caller reads the settings again at its next new record.
    static int Edit(QWidget *owner, numbering::Document doc);

    QFrame *shpSezione01;
    QFrame *shpSezione02;
    QFrame *shpTipo;
    QLabel *imgLogo;
    QLabel *imgBullet01;
    QLabel *imgBullet02;
    QLabel *icoMano;
    QLabel *lblRigo01;
    QLabel *lblRigo02;
    QLabel *lblRigo03;
    QLabel *lblRigo04;
    QLabel *lblRigo05;
    QLabel *lblRigo06;
    QGroupBox *grpNumerazione;
    QFrame *effInizio;
    QLineEdit *txtInizio;
    QCheckBox *chkTipo;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;
    QLabel *lblMemory;
    // The caller tag it was opened with, which lblMemory shows.
    void setTag(const QString &tag);
    const QString &tag() const { return m_tag; }

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is taken (not typed).
    bool txtInizioKeyDown(QKeyEvent *e);
    void txtInizioEnter();
    void txtInizioExit();
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
private:
    // Text that reaches the start box past the key filter (pasted, dropped):
    // anything but digits is refused and named.
    void txtInizioEdited(const QString &text);

    QString m_tag = QStringLiteral("lblMemory");  // the label's design text until a caller writes one
    // The section as read when the dialog was shown; none when it could not be.
    std::optional<numbering::Settings> m_shown;
    // The start box's text before the edit under way.
    QString m_startText;
};
