#pragma once
#include "archive/window/archivewindow.h"

#include <QImage>
#include <QPushButton>

class QGridLayout;

// The members archive ("Iscritti.vlm"): personal and anthropometric data,
// the member photo, three attachments and five per-member summary panels.
class TfrmIscritti : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmIscritti(QWidget *parent = nullptr);

    // The per-member summaries, in the order of their panels.
    enum class Summary { Abbonamenti, Ingressi, Scadenze, Corsi, Allenamenti };

    // Toolbar button of this window (the cards-to-renew list).
    QToolButton *cmdScadenze = nullptr;

    // Photo box.
    QFrame *shpFoto = nullptr;
    QLabel *imgFoto = nullptr;
    QLabel *imgBianco = nullptr;  // the placeholder picture, never shown itself
    QPushButton *btnSfoglia = nullptr;
    ClickableLabel *btnZoom = nullptr;
    ClickableLabel *btnCancFoto = nullptr;

    // Sections.
    QPushButton *btnAnagrafica = nullptr, *btnAntropometria = nullptr, *btnAbbonamenti = nullptr,
                *btnIngressi = nullptr, *btnScadenze = nullptr, *btnCorsi = nullptr, *btnAllenamenti = nullptr;
    ClickableLabel *icoAnagrafica = nullptr, *icoAntropometria = nullptr, *icoAbbonamenti = nullptr,
                   *icoIngressi = nullptr, *icoScadenze = nullptr, *icoCorsi = nullptr, *icoAllenamenti = nullptr;
    QFrame *panAnagrafica = nullptr, *panAntropometria = nullptr, *panAbbonamenti = nullptr, *panIngressi = nullptr,
           *panScadenze = nullptr, *panCorsi = nullptr, *panAllenamenti = nullptr;
    QLabel *lblTitoloAnagrafica = nullptr, *lblTitoloAntropometria = nullptr, *lblTitoloAbbonamenti = nullptr,
           *lblTitoloIngressi = nullptr, *lblTitoloScadenze = nullptr, *lblTitoloCorsi = nullptr,
           *lblTitoloAllenamenti = nullptr;

    // Personal data.
    QLineEdit *txtTesserato = nullptr, *txtAttivita = nullptr, *txtNumTessera = nullptr, *txtDataRil = nullptr,
              *txtDataScade = nullptr, *txtDataNasc = nullptr, *txtComuneNasc = nullptr;
    QComboBox *txtProvNasc = nullptr;
    QLineEdit *txtSesso = nullptr, *txtComuneRes = nullptr;
    QComboBox *txtProvRes = nullptr;
    QLineEdit *txtCapRes = nullptr, *txtIndirizzoRes = nullptr, *txtPreavviso = nullptr, *txtDocumento = nullptr,
              *txtTelCasa = nullptr, *txtTelUff = nullptr, *txtTelCel = nullptr, *txtFax = nullptr,
              *txtRecapito = nullptr, *txtEmail = nullptr, *txtCodFisc = nullptr, *txtPartitaIva = nullptr,
              *txtProfessione = nullptr, *txtPagamenti = nullptr, *txtNote = nullptr;
    ClickableLabel *cmdCodFisc = nullptr, *cmdPartitaIva = nullptr;
    QCheckBox *chkAnnullata = nullptr;
    QPushButton *btnEmail = nullptr;

    // Anthropometric and medical data.
    QLineEdit *txtTaglia = nullptr, *txtGirovita = nullptr, *txtFianchi = nullptr, *txtFrequenza = nullptr,
              *txtTorace = nullptr, *txtAddome = nullptr, *txtAcutezza = nullptr, *txtBraccio = nullptr,
              *txtAvambraccio = nullptr, *txtPatologie = nullptr, *txtPolso = nullptr, *txtCoscia = nullptr,
              *txtMedico = nullptr, *txtPolpaccio = nullptr, *txtGruppo = nullptr, *txtTerapie = nullptr,
              *txtRaccomandazioni = nullptr, *txtDieta = nullptr, *txtPeso = nullptr, *txtStatura = nullptr,
              *txtImc = nullptr;
    QPushButton *btnCalcolaImc = nullptr;

    // Summary panels: fiscal code, interval, calendar and check pictures,
    // summary button.
    QLineEdit *txtCodFiscAbb = nullptr, *txtDataInizioAbb = nullptr, *txtDataFineAbb = nullptr;
    QLineEdit *txtCodFiscIng = nullptr, *txtDataInizioIng = nullptr, *txtDataFineIng = nullptr;
    QLineEdit *txtCodFiscSca = nullptr, *txtDataInizioSca = nullptr, *txtDataFineSca = nullptr;
    QLineEdit *txtCodFiscCor = nullptr, *txtDataInizioCor = nullptr, *txtDataFineCor = nullptr;
    QLineEdit *txtCodFiscAll = nullptr, *txtDataInizioAll = nullptr, *txtDataFineAll = nullptr;
    ClickableLabel *impDataInizioAbb = nullptr, *impDataFineAbb = nullptr, *impCodFiscAbb = nullptr;
    ClickableLabel *impDataInizioIng = nullptr, *impDataFineIng = nullptr, *impCodFiscIng = nullptr;
    ClickableLabel *impDataInizioSca = nullptr, *impDataFineSca = nullptr, *impCodFiscSca = nullptr;
    ClickableLabel *impDataInizioCor = nullptr, *impDataFineCor = nullptr, *impCodFiscCor = nullptr;
    ClickableLabel *impDataInizioAll = nullptr, *impDataFineAll = nullptr, *impCodFiscAll = nullptr;
    QPushButton *btnVisualizzaAbb = nullptr, *btnVisualizzaIng = nullptr, *btnVisualizzaSca = nullptr,
                *btnVisualizzaCor = nullptr, *btnVisualizzaAll = nullptr;

    // The picture in the photo box (the placeholder when there is no photo).
    QImage photo() const;
    bool showsPlaceholder() const { return m_photoState != PhotoState::OnDisk && m_photoState != PhotoState::Chosen; }
    // Program folder + position + ".jpg".
    QString photoFile() const;

public slots:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdEsportaClick() override;
    void cmdEmailClick() override;
    void btnEmailClick();
    void cmdCodFiscClick();
    void cmdPartitaIvaClick();
    void btnSfogliaClick();
    void btnCancFotoClick();
    void txtTesseratoChange();
    void txtCodFiscChange();

    void impCodFiscAbbClick() { checkCode(Summary::Abbonamenti); }
    void impCodFiscIngClick() { checkCode(Summary::Ingressi); }
    void impCodFiscScaClick() { checkCode(Summary::Scadenze); }
    void impCodFiscCorClick() { checkCode(Summary::Corsi); }
    void impCodFiscAllClick() { checkCode(Summary::Allenamenti); }
    void impDataInizioAbbClick() { pickInterval(Summary::Abbonamenti, false); }
    void impDataFineAbbClick() { pickInterval(Summary::Abbonamenti, true); }
    void impDataInizioIngClick() { pickInterval(Summary::Ingressi, false); }
    void impDataFineIngClick() { pickInterval(Summary::Ingressi, true); }
    void impDataInizioScaClick() { pickInterval(Summary::Scadenze, false); }
    void impDataFineScaClick() { pickInterval(Summary::Scadenze, true); }
    void impDataInizioCorClick() { pickInterval(Summary::Corsi, false); }
    void impDataFineCorClick() { pickInterval(Summary::Corsi, true); }
    void impDataInizioAllClick() { pickInterval(Summary::Allenamenti, false); }
    void impDataFineAllClick() { pickInterval(Summary::Allenamenti, true); }
    void btnVisualizzaAbbClick() { showSummary(Summary::Abbonamenti); }
    void btnVisualizzaIngClick() { showSummary(Summary::Ingressi); }
    void btnVisualizzaScaClick() { showSummary(Summary::Scadenze); }
    void btnVisualizzaCorClick() { showSummary(Summary::Corsi); }
    void btnVisualizzaAllClick() { showSummary(Summary::Allenamenti); }

protected:
    QWidget *firstField() const override { return txtTesserato; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    void afterRead() override;
    void afterSave() override;

private:
    // None: placeholder, written at the next save. OnDisk: the photo file of
    // this position as read. Chosen: a picture to write at the next save.
    // Removed: the user cleared the photo; the next save writes the
    // placeholder. Unreadable: placeholder shown for a file that exists but
    // could not be read; the save leaves that file alone.
    enum class PhotoState { None, OnDisk, Chosen, Removed, Unreadable };

    void buildPhotoBox(QGridLayout *grid);
    void buildFields();
    // The explanation and the area picture of a summary panel.
    void decorateSummary(int k, form::Section &section);

    // The fiscal-code checker on a summary panel's code.
    void checkCode(Summary kind);
    // The date picker for a summary panel's start or end date.
    void pickInterval(Summary kind, bool end);
    // The seven checks of a summary button; then the summary window.
    void showSummary(Summary kind);
    // Opens the summary window of `kind` for the panel's code and interval.
    void openSummary(Summary kind);

    void setPhoto(const QImage &picture, PhotoState state);
    void showPlaceholder(PhotoState state);
    // A failure of writing the photo file.
    void photoFileFailure(const QString &action);

    QImage m_photo;
    PhotoState m_photoState = PhotoState::None;
};
