#pragma once
#include "archive/archivewindow.h"

#include <QImage>
#include <QPushButton>

class QGridLayout;
class QVBoxLayout;

// The members archive ("Iscritti.vlm"): personal and anthropometric data,
// the member photo, three attachments and five per-member summary panels.
class TfrmIscritti : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmIscritti(QWidget *parent = nullptr);

    QString filePath() const override;

    // The per-member summaries, in the order of their panels.
    enum class Summary { Abbonamenti, Ingressi, Scadenze, Corsi, Allenamenti };

    // Toolbar button of this window (wired by the cards-to-renew list).
    QToolButton *cmdScadenze;

    // Photo box.
    QFrame *shpFoto;
    QLabel *imgFoto;
    QLabel *imgBianco;  // the placeholder picture, never shown itself
    QPushButton *btnSfoglia;
    ClickableLabel *btnZoom;
    ClickableLabel *btnCancFoto;

    // Sections.
    QPushButton *btnAnagrafica, *btnAntropometria, *btnAbbonamenti, *btnIngressi, *btnScadenze, *btnCorsi,
        *btnAllenamenti;
    ClickableLabel *icoAnagrafica, *icoAntropometria, *icoAbbonamenti, *icoIngressi, *icoScadenze, *icoCorsi,
        *icoAllenamenti;
    QFrame *panAnagrafica, *panAntropometria, *panAbbonamenti, *panIngressi, *panScadenze, *panCorsi,
        *panAllenamenti;
    QLabel *lblTitoloAnagrafica, *lblTitoloAntropometria, *lblTitoloAbbonamenti, *lblTitoloIngressi,
        *lblTitoloScadenze, *lblTitoloCorsi, *lblTitoloAllenamenti;

    // Personal data.
    QLineEdit *txtTesserato, *txtAttivita, *txtNumTessera, *txtDataRil, *txtDataScade, *txtDataNasc, *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtSesso, *txtComuneRes;
    QComboBox *txtProvRes;
    QLineEdit *txtCapRes, *txtIndirizzoRes, *txtPreavviso, *txtDocumento, *txtTelCasa, *txtTelUff, *txtTelCel,
        *txtFax, *txtRecapito, *txtEmail, *txtCodFisc, *txtPartitaIva, *txtProfessione, *txtPagamenti, *txtNote;
    ClickableLabel *cmdCodFisc, *cmdPartitaIva;
    QCheckBox *chkAnnullata;
    QPushButton *btnEmail;

    // Anthropometric and medical data.
    QLineEdit *txtTaglia, *txtGirovita, *txtFianchi, *txtFrequenza, *txtTorace, *txtAddome, *txtAcutezza,
        *txtBraccio, *txtAvambraccio, *txtPatologie, *txtPolso, *txtCoscia, *txtMedico, *txtPolpaccio, *txtGruppo,
        *txtTerapie, *txtRaccomandazioni, *txtDieta, *txtPeso, *txtStatura, *txtImc;
    QPushButton *btnCalcolaImc;

    // Attachments (hidden).
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;

    // Summary panels: fiscal code, interval, calendar and check pictures,
    // summary button.
    QLineEdit *txtCodFiscAbb, *txtDataInizioAbb, *txtDataFineAbb;
    QLineEdit *txtCodFiscIng, *txtDataInizioIng, *txtDataFineIng;
    QLineEdit *txtCodFiscSca, *txtDataInizioSca, *txtDataFineSca;
    QLineEdit *txtCodFiscCor, *txtDataInizioCor, *txtDataFineCor;
    QLineEdit *txtCodFiscAll, *txtDataInizioAll, *txtDataFineAll;
    ClickableLabel *impDataInizioAbb, *impDataFineAbb, *impCodFiscAbb;
    ClickableLabel *impDataInizioIng, *impDataFineIng, *impCodFiscIng;
    ClickableLabel *impDataInizioSca, *impDataFineSca, *impCodFiscSca;
    ClickableLabel *impDataInizioCor, *impDataFineCor, *impCodFiscCor;
    ClickableLabel *impDataInizioAll, *impDataFineAll, *impCodFiscAll;
    QPushButton *btnVisualizzaAbb, *btnVisualizzaIng, *btnVisualizzaSca, *btnVisualizzaCor, *btnVisualizzaAll;

    // The picture in the photo box (the placeholder when there is no photo).
    QImage photo() const;
    bool showsPlaceholder() const { return m_photoState != PhotoState::OnDisk && m_photoState != PhotoState::Chosen; }
    // Program folder + trimmed position + ".jpg".
    QString photoFile() const;

public slots:
    void cmdFileClick();
    void cmdEmailClick();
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

    struct SummaryPanel {
        QFrame *panel;
        QLabel *title;
        QLineEdit *codFisc, *start, *end;
    };

    void buildToolbar();
    void buildPhotoBox(QGridLayout *grid);
    void buildAnagrafica();
    void buildAntropometria();
    SummaryPanel buildSummary(Summary kind, QLineEdit *&codFisc, QLineEdit *&start, QLineEdit *&end,
                              ClickableLabel *&impStart, ClickableLabel *&impEnd, ClickableLabel *&impCodFisc,
                              QPushButton *&show);
    QFrame *newPanel(const char *name, QLabel *&title);
    QLabel *caption(QWidget *parent, const QString &text);
    QLineEdit *field(QWidget *parent, const QString &name, int fixedWidth = 0);
    ClickableLabel *picture(QWidget *parent, const QString &name, const QPixmap &pm, const QString &hint);
    // A label at `col` and its field(s) after it, spanning `span` columns.
    void place(QGridLayout *g, int row, int col, const QString &label, std::initializer_list<QWidget *> widgets,
               int span = 1);
    // A section button with its picture, as one row of `column`.
    QPushButton *sectionButton(QVBoxLayout *column, const char *name, const QString &caption, ClickableLabel *&icon,
                               const QPixmap &picture, const QString &hint);
    void bindFields();
    void chainFields();

    // The fiscal-code checker on a summary panel's code.
    void checkCode(Summary kind);
    // The date picker for a summary panel's start or end date.
    void pickInterval(Summary kind, bool end);
    // The seven checks of a summary button; then the summary window.
    void showSummary(Summary kind);
    // Opens the summary window of `kind` for the panel's code and interval.
    void openSummary(Summary kind);
    const SummaryPanel &summary(Summary kind) const { return m_summaries[static_cast<int>(kind)]; }

    void setPhoto(const QImage &picture, PhotoState state);
    void showPlaceholder(PhotoState state);
    // A failure of writing the photo file.
    void photoFileFailure(const QString &action);

    SummaryPanel m_summaries[5] = {};
    QImage m_photo;
    PhotoState m_photoState = PhotoState::None;
};
