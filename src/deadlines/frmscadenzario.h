#pragma once
#include "archive/window/archivewindow.h"
#include "deadlines/alertsound.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// The deadlines and appointments archive, one file per year (year + ".sca").
// It opens on its start page: the year to open, the calendar whose day and
// month list their deadlines, and the warning (banner and sound) when the
// current year holds imminent deadlines. The record page is an archive
// window of one deadline.
class TfrmScadenzario : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
    ~TfrmScadenzario() override;

    // Start page.
    QFrame *panAvvio = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr, *btnOK = nullptr;
    QLabel *lblApri = nullptr, *lblInfo01 = nullptr, *lblInfo02 = nullptr, *lblInfo03 = nullptr, *lblInfo04 = nullptr,
           *lblInfo05 = nullptr, *lblInfo06 = nullptr, *lblOK = nullptr;
    QCalendarWidget *calAppuntamenti = nullptr;
    ClickableLabel *btnGiorno = nullptr, *btnMese = nullptr, *imgGuida = nullptr, *imgEsci = nullptr;
    QLabel *imgAssenti = nullptr, *imgPresenti = nullptr;

    // Record page: the toolbar buttons of this window.
    QToolButton *cmdImporta = nullptr, *cmdDaConfermare = nullptr, *cmdDaEffettuare = nullptr, *cmdEffettuate = nullptr;
    QFrame *panScadenza = nullptr, *panIscritto = nullptr, *panPagamento = nullptr;
    QComboBox *txtGiorno = nullptr, *txtMese = nullptr, *txtOreApp = nullptr, *txtMinutiApp = nullptr;
    QLabel *lblAnno = nullptr, *lblData = nullptr, *lblOra = nullptr;
    // After the warning days.
    QLabel *lblAvvisoDopo = nullptr;
    QLineEdit *txtAvviso = nullptr, *txtPagatore = nullptr, *txtCodFisc = nullptr, *txtNumTessera = nullptr,
              *txtCarica = nullptr, *txtTelCel = nullptr, *txtRecapito = nullptr, *txtAnticipi = nullptr,
              *txtComplessivo = nullptr, *txtRateazione = nullptr, *txtBeneficiario = nullptr, *txtDettagli = nullptr,
              *txtOfficina = nullptr, *txtCosto = nullptr, *txtContatto = nullptr, *txtNote = nullptr;
    QCheckBox *chkDaConfermare = nullptr, *chkEffettuata = nullptr;
    ClickableLabel *impPag = nullptr, *btnCodFisc = nullptr;

    // The help of the archive (also the grids' owner reads nothing else).
    static QString helpTitle();
    static QStringList helpText();

public slots:
    void FormShow() override;
    void btnApriClick();
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();
    void imgGuidaClick();
    void imgEsciClick();

    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdImportaClick();
    void cmdEsportaClick() override;
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void impPagClick();
    void btnCodFiscClick();
    void txtCostoExit();

protected:
    QWidget *firstField() const override { return txtGiorno; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    bool duplicatePrepare() override;
    void duplicateClears() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildStartPage();
    void buildToolbar();
    void buildFields();
    void showStartPage(bool start);
    // The warning of the start sequence.
    void warnImminent();
    void printSheet(bool preview);

    std::unique_ptr<AlertSound> m_sound;
};
