#pragma once
#include "archive/window/archivewindow.h"
#include "archive/window/nextnumber.h"
#include "archive/years/yeartarget.h"
#include "billing/documenttotals.h"
#include "billing/issuer.h"
#include "dialogs/numbering.h"

#include <QGroupBox>
#include <QPushButton>

#include <array>
#include <optional>

// The window of one year's quotes or receipts (record TSchedaDocumento):
// issuer, customer, number and date, up to 30 lines on three pages of ten,
// the totals and one flag. TfrmPreventivi and TfrmRicevute are this window
// configured with their own texts, numbering section and caller tags.
class DocumentWindow : public ArchiveWindow, public YearTarget {
    Q_OBJECT
public:
    // What differs between quotes and receipts.
    struct Kind {
        QString objectName;
        QString title;  // "Archivio preventivi"
        QString readyHint;
        QString numberCaption;  // "Preventivo n."
        QString flagCaption;    // "In sospeso"
        numbering::Document numbering;
        QString memberTag;             // the member picker's caller tag
        QString (*lineTag)(int line);  // the price-list picker's tag of a line
        QString missingNumber;         // save warnings
        QString missingDate;
        QHash<Button, QString> hints;
        QString hintSospese, hintPdf, hintNumerazione, hintFlag;
    };

    void openYear(const QString &year, const QString &filePath) override;
    // The numbering settings of the last proposal (lblInizio, lblSolare).
    const numbering::Settings &numberingSettings() const { return m_numbering.settings(); }

    static constexpr int kLines = documents::kLines;

    // Toolbar buttons of both windows besides the standard ones.
    QToolButton *cmdSospese = nullptr, *cmdPDF = nullptr, *cmdNumerazione = nullptr;

    QFrame *panDitta = nullptr, *panCliente = nullptr, *panNumRicevuta = nullptr;
    QGroupBox *grpPage01 = nullptr, *grpPage02 = nullptr, *grpPage03 = nullptr;
    QLineEdit *txtDitta = nullptr, *txtViaDitta = nullptr, *txtCapDitta = nullptr, *txtCittaDitta = nullptr,
              *txtIvaDitta = nullptr, *txtCodFiscDitta = nullptr, *txtLibero01 = nullptr, *txtLibero02 = nullptr;
    QComboBox *txtProvDitta = nullptr, *txtProvCliente = nullptr;
    QLineEdit *txtCliente = nullptr, *txtViaCliente = nullptr, *txtCapCliente = nullptr, *txtCittaCliente = nullptr,
              *txtIvaCliente = nullptr, *txtCodFiscCliente = nullptr, *txtNote = nullptr;
    QLineEdit *txtNumRic = nullptr, *txtData = nullptr, *txtRiferimenti = nullptr, *txtPagamento = nullptr,
              *txtBanca = nullptr;
    // The lines: index 0 is txtDesc01 / txtPrezzo01 / impMag01 (objectName).
    std::array<QLineEdit *, kLines> txtDesc{}, txtPrezzo{};
    std::array<ClickableLabel *, kLines> impMag{};
    QLabel *txtTotCorrispettivi = nullptr, *txtTotale = nullptr;
    QLineEdit *txtAcconti = nullptr, *txtTassa = nullptr;
    QPushButton *cmdCalcola = nullptr;
    QCheckBox *chkSaldata = nullptr;
    ClickableLabel *btnCancDitta = nullptr, *btnLogo = nullptr, *btnIvaDitta = nullptr, *btnCodFiscDitta = nullptr,
                   *impDatiCliente = nullptr, *btnIvaCliente = nullptr, *btnCodFiscCliente = nullptr,
                   *impOggi = nullptr;
    // Page arrows; the back arrow of page 1 and the forward arrow of page 3
    // are drawn and do nothing.
    ClickableLabel *imgIndietro_A = nullptr, *imgAvanti_A = nullptr, *imgIndietro_B = nullptr, *imgAvanti_B = nullptr,
                   *imgIndietro_C = nullptr, *imgAvanti_C = nullptr;
    // Hidden labels that show the numbering settings of the last proposal.
    QLabel *lblInizio = nullptr, *lblSolare = nullptr;

    // The page on show, 1 to 3.
    int currentPage() const;
    void showPage(int page);

    // Copies a quote into the window as the quote import does: everything
    // but the number, the date and the position.
    void copyFromQuote(const rec::Record &quote);

public slots:
    void cmdNuovoClick() override;
    void cmdSalvaClick() override;
    void cmdCalcolaClick();
    void cmdSospeseClick();
    void cmdPDFClick();
    void cmdNumerazioneClick();
    void impOggiClick();
    void impDatiClienteClick();
    void impMagClick(int line);
    void btnLogoClick();
    void btnCancDittaClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void FormShow() override;
    void cmdTrovaClick() override { openSearch(); }
    void cmdEsportaClick() override { openExport(); }
    void cmdStampaClick() override { openPrint(false); }
    void cmdAnteprimaClick() override { openPrint(true); }

protected:
    explicit DocumentWindow(const Kind &kind, QWidget *parent = nullptr);
    const Kind &kind() const { return m_kind; }

    QWidget *firstField() const override { return txtCliente; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    // A line's field shows the page that holds it.
    void revealField(QWidget *field) override;
    void closeEvent(QCloseEvent *e) override;

    // Dialogs of the searches, lists, export and prints.
    virtual void openSearch() {}
    virtual void openPending() {}
    virtual void openExport() {}
    virtual void openPrint(bool preview) { Q_UNUSED(preview) }
    virtual void openPdf() {}

private:
    void buildToolbar();
    void buildFields();
    void buildLines(QWidget *pages);
    void readIssuer();
    void writeIssuer();
    std::vector<QWidget *> issuerControls() const;
    issuer::Values issuerOnScreen() const;
    documents::AmountInputs amounts() const;
    // Normalises every amount before a save; false (warned) when one is not
    // a number or does not fit its field.
    bool amountsReadyToSave();
    bool fitsField(const QString &text, const QString &caption, QWidget *focus);

    Kind m_kind;
    nextnumber::Numbering m_numbering;
    // The issuer as shown at showing: only the values changed since are
    // written back, so another copy's change is not undone.
    issuer::Values m_issuerShown;
};
