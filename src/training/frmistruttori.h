/*
 * Declares the instructors archive window, an ArchiveWindow whose edit, combo and clickable-label
 * pointers all start as nullptr, so each one must be created before it is used. The inherited
 * find, print, preview and export commands are overridden. One extra toolbar button has its own
 * slot, the label buttons and two exit slots act on single fields, and new-record defaults and
 * save checks are supplied as overrides of the base window's protected hooks.
 */
#pragma once
#include "archive/window/archivewindow.h"

// The instructors archive ("Istruttori.vlm"): personal data, contacts,
// qualifications, bank account and payment card, identity document, the
// contract and three attachments.
class TfrmIstruttori : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmIstruttori(QWidget *parent = nullptr);

    // Toolbar button of this window (the contracts to renew).
    QToolButton *cmdScaduti = nullptr;

    QFrame *panRecord = nullptr;
    QLineEdit *txtCognome = nullptr, *txtNome = nullptr, *txtCodFisc = nullptr, *txtSesso = nullptr,
              *txtDataNasc = nullptr, *txtComuneNasc = nullptr;
    // The birth and residence provinces are combo boxes, even though their names keep the txt
    // prefix of the line edits.
    QComboBox *txtProvNasc = nullptr;
    QLineEdit *txtIva = nullptr, *txtIndirizzo = nullptr, *txtCap = nullptr, *txtComuneRes = nullptr;
    QComboBox *txtProvRes = nullptr;
    QLineEdit *txtStato = nullptr, *txtFamiliari = nullptr, *txtRecapito = nullptr, *txtTelCasa = nullptr,
              *txtTelCel = nullptr, *txtTelUff = nullptr, *txtFax = nullptr, *txtEmail = nullptr,
              *txtQualifiche = nullptr, *txtProfessione = nullptr, *txtIban = nullptr, *txtIntestatario = nullptr,
              *txtBanca = nullptr, *txtCarta = nullptr, *txtScadeCarta = nullptr, *txtProdotti = nullptr,
              *txtPagamento = nullptr, *txtNote = nullptr, *txtTipoDoc = nullptr, *txtNumDoc = nullptr,
              *txtEnteRil = nullptr, *txtDataRil = nullptr, *txtDataSca = nullptr, *txtCodice = nullptr,
              *txtCategoria = nullptr, *txtZona = nullptr, *txtAcquisto = nullptr, *txtDecorrenza = nullptr,
              *txtScadenza = nullptr, *txtPreavviso = nullptr, *txtTotale = nullptr, *txtFrazionamento = nullptr,
              *txtRata = nullptr;
    // These labels are used as buttons, and each one has its own Click slot below.
    ClickableLabel *btnCodFisc = nullptr, *btnIva = nullptr, *btnIban = nullptr, *btnCarta = nullptr,
                   *btnEmail = nullptr;

public slots:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdEsportaClick() override;
    // This is not an override: it is the slot of this window's own cmdScaduti toolbar button.
    void cmdScadutiClick();
    void btnCodFiscClick();
    void btnIvaClick();
    void btnIbanClick();
    void btnCartaClick();
    void btnEmailClick();
    void txtTotaleExit();
    void txtRataExit();

protected:
    // Reports the surname edit as the first field, and returns nullptr if it is called before that
    // pointer is set.
    QWidget *firstField() const override { return txtCognome; }
    void newRecordDefaults() override;
    bool saveChecks() override;

private:
    void buildFields();
};
