/*
 * The members archive window, built on ArchiveWindow. It has a photo box, two panels bound to the
 * member record through form::Table, and five summary panels whose widgets come from the
 * kSummaries table of member pointers. The record hooks set new-record defaults, check a record
 * before saving, and keep the photo file of each position, named after its position number, in
 * step with m_photoState. That state decides whether afterSave writes nothing, the chosen picture
 * or the placeholder. Edits to the name and the fiscal code flow into the panel titles and the
 * summary fiscal-code boxes. A summary's button checks its code and interval before MemberSummary
 * opens it.
 */
#include "frmiscritti.h"

#include "archive/store/archivefiles.h"
#include "archive/export/exportdialog.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmanteprimaiscritto.h"
#include "members/frmexpanagrafica.h"
#include "members/frmimc.h"
#include "members/frmstampaiscritto.h"
#include "members/frmzoom.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "members/iscrittihelp.h"
#include "members/membersummary.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "platform/modal.h"
#include "platform/safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// A pointer to a TfrmIscritti data member of type T*. It lets one table entry name a panel's
// widgets, so one loop can create, assign and wire all five panels through this->*.
template <class T>
using Member = T *TfrmIscritti::*;

// What differs between the five summary panels.
struct SummaryDef {
    // The first three letters of section become the object-name suffix, for example "Abb" in
    // "txtCodFiscAbb".
    const char *section;  // button caption and component suffix
    const char *title;
    const char *joiner;  // " di " / " da " before the member's name
    // These tags are passed both to form::date for the interval boxes and to TfrmCalendario::Pick
    // in pickInterval, so each pair must stay the same in both places.
    const QString *startTag, *endTag;
    const char *sectionHint;
    const char *showHint;
    const char *lead;  // first two lines of the panel's explanation
    const char *where;
    // Drawn at 32 by 32 on the section button and at 150 by 150 beside the panel's fields.
    art::Area picture;
    // Every Member field names a pointer that buildFields fills in; none is valid before
    // buildFields has run.
    Member<QFrame> panel;
    Member<QLabel> title_;
    Member<QPushButton> button;
    Member<ClickableLabel> icon;
    // codFisc is overwritten by txtCodFiscChange whenever the record's fiscal code changes.
    Member<QLineEdit> codFisc, start, end;
    Member<ClickableLabel> impCodFisc, impStart, impEnd;
    Member<QPushButton> show;
};

using W = TfrmIscritti;
// The order must follow the Summary enum's values, because summaryDef indexes by
// static_cast<int>(kind) and buildFields turns its loop index back into a Summary. The loops
// assume exactly five entries.
const SummaryDef kSummaries[] = {
    {"Abbonamenti",
     "ABBONAMENTI SOTTOSCRITTI",
     " da ",
     &tags::iscritti_abbonamenti_inizio,
     &tags::iscritti_abbonamenti_fine,
     "Visualizza gli abbonamenti sottoscritti in un anno solare.",
     "Visualizza il riepilogo degli abbonamenti sottoscritti nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga gli abbonamenti sottoscritti dall'Iscritto.",
     "I nuovi abbonamenti si registrano nell'area ABBONAMENTI del menu iniziale.",
     art::Area::Abbonamenti,
     &W::panAbbonamenti,
     &W::lblTitoloAbbonamenti,
     &W::btnAbbonamenti,
     &W::icoAbbonamenti,
     &W::txtCodFiscAbb,
     &W::txtDataInizioAbb,
     &W::txtDataFineAbb,
     &W::impCodFiscAbb,
     &W::impDataInizioAbb,
     &W::impDataFineAbb,
     &W::btnVisualizzaAbb},
    {"Ingressi",
     "INGRESSI EFFETTUATI",
     " da ",
     &tags::iscritti_ingressi_inizio,
     &tags::iscritti_ingressi_fine,
     "Visualizza gli ingressi in palestra registrati in un anno solare.",
     "Visualizza il riepilogo degli ingressi effettuati nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga gli ingressi in palestra effettuati dall'Iscritto.",
     "I nuovi ingressi si registrano nell'area INGRESSI del menu iniziale.",
     art::Area::Ingressi,
     &W::panIngressi,
     &W::lblTitoloIngressi,
     &W::btnIngressi,
     &W::icoIngressi,
     &W::txtCodFiscIng,
     &W::txtDataInizioIng,
     &W::txtDataFineIng,
     &W::impCodFiscIng,
     &W::impDataInizioIng,
     &W::impDataFineIng,
     &W::btnVisualizzaIng},
    {"Scadenze",
     "SCADENZE E APPUNTAMENTI",
     " di ",
     &tags::iscritti_scadenze_inizio,
     &tags::iscritti_scadenze_fine,
     "Visualizza le scadenze e gli appuntamenti registrati in un anno solare.",
     "Visualizza il riepilogo delle scadenze e degli appuntamenti relativo all'intervallo di tempo selezionato.",
     "Questa sezione riepiloga le scadenze e gli appuntamenti dell'Iscritto.",
     "Le nuove scadenze e i nuovi appuntamenti si registrano nell'area SCADENZE del menu iniziale.",
     art::Area::Scadenze,
     &W::panScadenze,
     &W::lblTitoloScadenze,
     &W::btnScadenze,
     &W::icoScadenze,
     &W::txtCodFiscSca,
     &W::txtDataInizioSca,
     &W::txtDataFineSca,
     &W::impCodFiscSca,
     &W::impDataInizioSca,
     &W::impDataFineSca,
     &W::btnVisualizzaSca},
    {"Corsi",
     "CORSI FREQUENTATI",
     " da ",
     &tags::iscritti_corsi_inizio,
     &tags::iscritti_corsi_fine,
     "Visualizza i corsi frequentati in un anno solare.",
     "Visualizza il riepilogo dei corsi frequentati nell'intervallo di tempo selezionato.",
     "Questa sezione riepiloga i corsi frequentati dall'Iscritto.",
     "I nuovi corsi si registrano nell'area CORSI del menu iniziale.",
     art::Area::Corsi,
     &W::panCorsi,
     &W::lblTitoloCorsi,
     &W::btnCorsi,
     &W::icoCorsi,
     &W::txtCodFiscCor,
     &W::txtDataInizioCor,
     &W::txtDataFineCor,
     &W::impCodFiscCor,
     &W::impDataInizioCor,
     &W::impDataFineCor,
     &W::btnVisualizzaCor},
    {"Allenamenti",
     "SCHEDE ALLENAMENTO",
     " di ",
     &tags::iscritti_allenamenti_inizio,
     &tags::iscritti_allenamenti_fine,
     "Visualizza le schede di allenamento utilizzate in un anno solare.",
     "Visualizza il riepilogo delle schede di allenamento relativo all'intervallo di tempo selezionato.",
     "Questa sezione riepiloga le schede di allenamento assegnate all'Iscritto.",
     "Le nuove schede si registrano nell'area ALLENAMENTI del menu iniziale.",
     art::Area::Allenamenti,
     &W::panAllenamenti,
     &W::lblTitoloAllenamenti,
     &W::btnAllenamenti,
     &W::icoAllenamenti,
     &W::txtCodFiscAll,
     &W::txtDataInizioAll,
     &W::txtDataFineAll,
     &W::impCodFiscAll,
     &W::impDataInizioAll,
     &W::impDataFineAll,
     &W::btnVisualizzaAll},
};

// No bounds check: kind must be one of the five enum values.
const SummaryDef &summaryDef(TfrmIscritti::Summary kind) { return kSummaries[static_cast<int>(kind)]; }

// Shared by addPanel and txtTesseratoChange, so the title with a name appended always starts with
// the panel's own title.
const QString kAntropometriaTitle = QStringLiteral("DATI ANTROPOMETRICI E ANAMNESTICI");
// The photo label's fixed size; the frame around it is 30 pixels wider, giving 180.
const QSize kPhotoSize(150, 185);
const QString kCheckHint = QStringLiteral("Controlla il codice fiscale.");
// Two texts::LFCR joined together; used between the paragraphs of every message here.
const QString kEmptyLine = texts::LFCR + texts::LFCR;

// Returns empty for a null widget or for anything that is not a QLineEdit, since qobject_cast
// yields null in both cases.
QString trimmed(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return rtl::Trim(e->text());
    return {};
}

// Both texts are valid dates; true when `first` comes after `second`.
bool after(const QString &first, const QString &second) { return rtl::StrToDate(first) > rtl::StrToDate(second); }

// ---- pictures -----------------------------------------------------------

// The photo box's placeholder: a neutral head-and-shoulders silhouette.
QPixmap placeholderPicture(QSize size) {
    // QPixmap(size) starts with undefined pixels; the full-size gradient fill covers all of them.
    // At 150 by 185 the head is centred at (75, 70.3) with radii of 30 and 34.5. The shoulders run
    // from y 114.7 down to the bottom edge, between x 15 and x 135.
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, size.height());
    bg.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
    bg.setColorAt(1, QColor(0xD9, 0xD9, 0xD9));
    p.fillRect(pm.rect(), bg);
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA8, 0xA8, 0xA8));
    p.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.2, w * 0.23);
    QPainterPath body;
    body.moveTo(w * 0.1, h);
    body.cubicTo(w * 0.1, h * 0.66, w * 0.3, h * 0.62, w / 2, h * 0.62);
    body.cubicTo(w * 0.7, h * 0.62, w * 0.9, h * 0.66, w * 0.9, h);
    body.closeSubpath();
    p.drawPath(body);
    return pm;
}

// A small transparent picture drawn by `paint`.
template <class Paint>
QPixmap smallPicture(int size, Paint paint) {
    // The fill is needed because a new QPixmap's pixels are undefined, and the corners outside the
    // drawn shape must stay see-through. Pen is off so shapes are brush-only unless paint sets a
    // pen.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    paint(p, qreal(size));
    return pm;
}

// A red disc with a white cross (clear the photo).
QPixmap crossPicture(int size) {
    // At size 24 the disc spans 1 to 23. The two strokes run between 7.68 and 16.32 with a width
    // of 2.88 and round caps.
    return smallPicture(size, [](QPainter &p, qreal s) {
        p.setBrush(art::crimson);
        p.drawEllipse(QRectF(1, 1, s - 2, s - 2));
        p.setPen(QPen(Qt::white, s * 0.12, Qt::SolidLine, Qt::RoundCap));
        const qreal a = s * 0.32, b = s * 0.68;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
    });
}

// A heart on a soft tile (anthropometric and medical data).
QPixmap heartPicture(int size) {
    return smallPicture(size, [](QPainter &p, qreal s) {
        // A rounded tile with corner radius 0.2 of the size, under a heart made of two mirrored
        // cubic curves that meet at the bottom point.
        p.setBrush(art::orange.lighter(170));
        p.drawRoundedRect(QRectF(1, 1, s - 2, s - 2), s * 0.2, s * 0.2);
        QPainterPath heart;
        heart.moveTo(s * 0.5, s * 0.8);
        heart.cubicTo(s * 0.1, s * 0.52, s * 0.16, s * 0.2, s * 0.5, s * 0.36);
        heart.cubicTo(s * 0.84, s * 0.2, s * 0.9, s * 0.52, s * 0.5, s * 0.8);
        p.setBrush(art::crimson);
        p.drawPath(heart);
    });
}

}  // namespace

// setupArchive runs first, with Guida in its list. The Rinnovi button is then added next to
// cmdGuida, and the archive file is the members master file that the export also reads.
TfrmIscritti::TfrmIscritti(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmIscritti"));
    Config c;
    c.layout = &rec::TSchedaIscritto::layout();
    c.title = QStringLiteral("Archivio Iscritti");
    c.readyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");
    c.helpTitle = QStringLiteral("Applicazione Archivio Iscritti.");
    c.helpText = iscritti::helpText();
    c.panelSize = QSize(990, 584);
    setupArchive(c, {Nuovo, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Anteprima, Esporta, File, Email,
                     Guida, Esci});
    setArchiveFile(archivefiles::masterFile(archivefiles::Iscritti));
    cmdScadenze = addToolbarButton(QStringLiteral("cmdScadenze"), QStringLiteral("Rinnovi"),
                                   QIcon(art::icon(art::Icon::Calendar, 32)),
                                   utf8("Visualizza l'elenco delle tessere in attesa di rinnovo."), cmdGuida);
    // Opens the list of cards waiting for renewal, with this window as its owner.
    connect(cmdScadenze, &QToolButton::clicked, this, [this] { TfrmSospesi::Open(this); });

    // Column 0 holds the photo box in row 0 and the section buttons in row 1. All seven panels
    // share one cell that spans both rows of column 1.
    auto *grid = new QGridLayout(body());
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setHorizontalSpacing(10);
    // buildFields must come before the buttons array below, because it creates every section
    // button and icon listed there.
    buildPhotoBox(grid);
    buildFields();
    addAttachments(tags::iscritti);

    // The section buttons under the photo, the panels beside them.
    auto *sections = new QVBoxLayout;
    sections->setSpacing(4);
    // This list sets the on-screen order of the section buttons, top to bottom.
    const std::pair<QPushButton *, ClickableLabel *> buttons[] = {
        {btnAnagrafica, icoAnagrafica},  {btnAntropometria, icoAntropometria}, {btnAbbonamenti, icoAbbonamenti},
        {btnIngressi, icoIngressi},      {btnScadenze, icoScadenze},           {btnCorsi, icoCorsi},
        {btnAllenamenti, icoAllenamenti}};
    for (const auto &[button, icon] : buttons) {
        auto *row = new QHBoxLayout;
        row->addWidget(icon);
        row->addWidget(button, 1);
        sections->addLayout(row);
    }
    sections->addStretch(1);
    grid->addLayout(sections, 1, 0);
    // All seven panels are added to the same cell, so they overlap there.
    for (QFrame *pan :
         {panAnagrafica, panAntropometria, panAbbonamenti, panIngressi, panScadenze, panCorsi, panAllenamenti})
        grid->addWidget(pan, 0, 1, 2, 1);
    // Extra width goes to the panels and extra height to the row under the photo.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);

    // Connected before the first call below, so later edits keep the titles current. The titles
    // exist only after buildFields.
    connect(txtTesserato, &QLineEdit::textChanged, this, &TfrmIscritti::txtTesseratoChange);
    connect(txtCodFisc, &QLineEdit::textChanged, this, &TfrmIscritti::txtCodFiscChange);
    // Run once by hand so the titles are set before any text is typed; with an empty name they
    // show only the bare title.
    txtTesseratoChange();

    // The member picker and the cards-to-renew list fill this window under
    // "iscritti": the whole record, its number and (after the read) its photo.
    pickers::member().add(tags::iscritti, this,
                          [this](int position, const rec::Record &member) { showRecord(position, member); });
}

// ---- building -------------------------------------------------------------

void TfrmIscritti::buildFields() {
    using R = rec::TSchedaIscritto;
    using form::Place;
    // Widths in pixels for date boxes, body measures and the weight, height and index boxes.
    const int date = 96, measure = 110, number = 70;
    form::Section &anagrafica = addPanel(QStringLiteral("Anagrafica"), QStringLiteral("DATI ANAGRAFICI"), 2);
    form::Section &antropometria = addPanel(QStringLiteral("Antropometria"), kAntropometriaTitle, 2);
    anagrafica.grid->setColumnStretch(1, 3);
    anagrafica.grid->setColumnStretch(3, 2);
    antropometria.grid->setVerticalSpacing(12);
    // The same magnifier picture serves as the check button for the fiscal code, the VAT number
    // and all five summary fiscal codes.
    const QPixmap check = art::icon(art::Icon::Search, 22);
    cmdCodFisc = picture(QStringLiteral("cmdCodFisc"), check, kCheckHint);
    cmdPartitaIva = picture(QStringLiteral("cmdPartitaIva"), check, utf8("Controlla il numero di partita IVA."));
    btnEmail = button(QStringLiteral("btnEmail"), QStringLiteral("Invia avviso scadenza"),
                      QIcon(art::icon(art::Icon::Envelope, 20)), utf8("Invia e-mail con avviso scadenza."));
    btnCalcolaImc = button(QStringLiteral("btnCalcolaImc"), QStringLiteral("Calcola I.M.C."), QIcon(),
                           utf8("Calcola l'indice di massa corporea in base ai valori indicati."));

    // Gathers the rows of all seven panels; nothing is built until buildForm(t) after the summary
    // loop.
    form::Table<R> t;
    // Two pairs per line, read left to right; Enter follows the record.
    t.in(
        anagrafica,
        {
            // caption,                    component,                       field,          rule,                width,  Enter
            {"Cognome e nome Iscritto:", FORM_COMPONENT(txtTesserato), "Tesserato", form::text(), 0, txtAttivita},
            {"Tessera n.", FORM_COMPONENT(txtNumTessera), "NumTessera", form::text(), 130, txtDataRil},
            {"Attività o disciplina:", FORM_COMPONENT(txtAttivita), "Attivita", form::text(), 0, txtNumTessera},
            {"Data rilascio:", FORM_COMPONENT(txtDataRil), "DataRil", form::date(tags::iscritti_dataril), date},
            {"Data di nascita:", FORM_COMPONENT(txtDataNasc), "DataNasc", form::dateText(), date, txtComuneNasc},
            {"Data scadenza:", FORM_COMPONENT(txtDataScade), "DataScade", form::date(tags::iscritti_datascade), date},
            {"Comune di nascita:", FORM_COMPONENT(txtComuneNasc), "ComuneNasc", form::text(), 0, txtProvNasc},
            {"Prov.", FORM_COMPONENT(txtProvNasc), "ProvNasc", form::province(), 64, txtSesso, Place::Beside},
            {"Sesso:", FORM_COMPONENT(txtSesso), "Sesso", form::text().centred(), 34, txtComuneRes},
            {"Comune di residenza:", FORM_COMPONENT(txtComuneRes), "ComuneRes", form::text(), 0, txtProvRes},
            {"Prov.", FORM_COMPONENT(txtProvRes), "ProvRes", form::province(), 64, txtCapRes, Place::Beside},
            {"CAP:", FORM_COMPONENT(txtCapRes), "CapRes", form::postcode(), 64, txtIndirizzoRes},
            {"Via e numero civico:", FORM_COMPONENT(txtIndirizzoRes), "IndirizzoRes", form::text(), 0, txtPreavviso},
            {"Giorni preavviso:", FORM_COMPONENT(txtPreavviso), "Preavviso", form::digits(), 50, txtDocumento},
            {"Estremi documento di riconoscimento:", FORM_COMPONENT(txtDocumento), "Documento", form::text(), 0,
             txtTelCasa, Place::Wide},
            {"Tel. casa:", FORM_COMPONENT(txtTelCasa), "TelCasa", form::phone(), 0, txtTelUff},
            {"Tel. ufficio:", FORM_COMPONENT(txtTelUff), "TelUff", form::phone(), 0, txtTelCel},
            {"Tel. cellulare:", FORM_COMPONENT(txtTelCel), "TelCel", form::phone(), 0, txtFax},
            {"Fax:", FORM_COMPONENT(txtFax), "Fax", form::phone(), 0, txtRecapito},
            {"Recapito preferenziale:", FORM_COMPONENT(txtRecapito), "Recapito", form::text(), 0, txtEmail},
            {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0, txtCodFisc},
            {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 150, txtPartitaIva},
            {{}, FORM_COMPONENT(cmdCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Partita IVA:", FORM_COMPONENT(txtPartitaIva), "PartitaIva", form::vatNumber(), 110, txtProfessione},
            {{}, FORM_COMPONENT(cmdPartitaIva), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Professione:", FORM_COMPONENT(txtProfessione), "Professione", form::text(), 0, txtPagamenti},
            {"Pagamenti:", FORM_COMPONENT(txtPagamenti), "Pagamenti", form::text(), 0, txtNote, Place::Wide},
            {"Note:", FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtTesserato, Place::Wide},
            {"Tessera annullata", FORM_COMPONENT(chkAnnullata), "Annullata", form::text(), 0, nullptr, Place::Wide},
            {{}, FORM_COMPONENT(btnEmail), {}, form::widget(), 0, nullptr, Place::Beside},
        });
    // Pairs again run two to a line. Enter goes from the measures to weight, height and index, and
    // from the index back to the first field, Taglia.
    t.in(antropometria,
         {
             {"Taglia corporea:", FORM_COMPONENT(txtTaglia), "Taglia", form::text(), 0, txtGirovita},
             {"Giro vita:", FORM_COMPONENT(txtGirovita), "Girovita", form::text(), measure, txtFianchi},
             {"Fianchi:", FORM_COMPONENT(txtFianchi), "Fianchi", form::text(), measure, txtFrequenza},
             {"Frequenza cardiaca:", FORM_COMPONENT(txtFrequenza), "Frequenza", form::text(), 0, txtTorace},
             {"Torace:", FORM_COMPONENT(txtTorace), "Torace", form::text(), measure, txtAddome},
             {"Addome:", FORM_COMPONENT(txtAddome), "Addome", form::text(), measure, txtAcutezza},
             {"Acutezza visiva in decimi:", FORM_COMPONENT(txtAcutezza), "Acutezza", form::text(), 0, txtBraccio},
             {"Braccio:", FORM_COMPONENT(txtBraccio), "Braccio", form::text(), measure, txtAvambraccio},
             {"Avambraccio:", FORM_COMPONENT(txtAvambraccio), "Avambraccio", form::text(), measure, txtPatologie},
             {"Patologie:", FORM_COMPONENT(txtPatologie), "Patologie", form::text(), 0, txtPolso},
             {"Polso:", FORM_COMPONENT(txtPolso), "Polso", form::text(), measure, txtCoscia},
             {"Coscia:", FORM_COMPONENT(txtCoscia), "Coscia", form::text(), measure, txtMedico},
             {"Medico di base:", FORM_COMPONENT(txtMedico), "Medico", form::text(), 0, txtPolpaccio},
             {"Polpaccio:", FORM_COMPONENT(txtPolpaccio), "Polpaccio", form::text(), measure, txtGruppo},
             {"Gruppo sanguigno:", FORM_COMPONENT(txtGruppo), "Gruppo", form::text(), measure, txtTerapie},
             {"Terapie e farmaci assunti:", FORM_COMPONENT(txtTerapie), "Terapie", form::text(), 0, txtRaccomandazioni},
             {"Raccomandazioni mediche:", FORM_COMPONENT(txtRaccomandazioni), "Raccomandazioni", form::text(), 0,
              txtDieta},
             {"Dieta seguita:", FORM_COMPONENT(txtDieta), "Dieta", form::text(), 0, txtPeso},
             {"Peso in kg:", FORM_COMPONENT(txtPeso), "Peso", form::digits(), number, txtStatura},
             {"Statura in cm:", FORM_COMPONENT(txtStatura), "Statura", form::digits(), number, txtImc},
             {"I.M.C.:", FORM_COMPONENT(txtImc), "Imc", form::text(), number, txtTaglia},
             {{}, FORM_COMPONENT(btnCalcolaImc), {}, form::widget(), 0, nullptr, Place::Beside},
         });

    // The five summary panels: a fiscal code and an interval, outside the record.
    form::Section *summaries[5];
    // Each pass creates the panel's pictures and button before the rows that refer to them. The
    // three boxes have no record field name, so they stay out of the record. The fiscal code is
    // capped at 16 characters and the dates at 10, the length of gg/mm/aaaa.
    for (int k = 0; k < 5; ++k) {
        const SummaryDef &d = kSummaries[k];
        const QString suffix = QLatin1String(d.section).left(3);
        form::Section &s = addPanel(QLatin1String(d.section), utf8(d.title));
        summaries[k] = &s;
        const QPixmap calendar = art::icon(art::Icon::Calendar, 22);
        const QString importHint = QStringLiteral("Importa una data dal calendario.");
        this->*d.impCodFisc = picture(QStringLiteral("impCodFisc") + suffix, check, kCheckHint);
        this->*d.impStart = picture(QStringLiteral("impDataInizio") + suffix, calendar, importHint);
        this->*d.impEnd = picture(QStringLiteral("impDataFine") + suffix, calendar, importHint);
        this->*d.show = button(QStringLiteral("btnVisualizza") + suffix, QStringLiteral("Visualizza riepilogo"),
                               QIcon(art::icon(art::Icon::Sheet, 20)), utf8(d.showHint));
        // References to the window's own pointer members, so the rows below are bound to those
        // members and not to local copies.
        QLineEdit *&code = this->*d.codFisc, *&start = this->*d.start, *&end = this->*d.end;
        t.in(s,
             {
                 {"Codice fiscale Iscritto:",
                  form::component(code, QStringLiteral("txtCodFisc") + suffix),
                  {},
                  form::fiscalCode().max(16),
                  150,
                  start},
                 {{}, form::component(this->*d.impCodFisc, QString()), {}, form::widget(), 0, nullptr, Place::Beside},
                 {"Data inizio intervallo:",
                  form::component(start, QStringLiteral("txtDataInizio") + suffix),
                  {},
                  form::date(*d.startTag).max(10),
                  date},
                 {{}, form::component(this->*d.impStart, QString()), {}, form::widget(), 0, nullptr, Place::Beside},
                 {"Data fine intervallo:",
                  form::component(end, QStringLiteral("txtDataFine") + suffix),
                  {},
                  form::date(*d.endTag).max(10),
                  date},
                 {{}, form::component(this->*d.impEnd, QString()), {}, form::widget(), 0, nullptr, Place::Beside},
                 {{}, form::component(this->*d.show, QString()), {}, form::widget()},
             });
    }
    // Builds every panel's widgets from the rows gathered above; the second loop needs the
    // sections finished.
    buildForm(t);

    // The sections, their buttons and pictures, in the order of the buttons.
    auto frame = [](const form::Section &s) { return static_cast<QFrame *>(s.panel); };
    panAnagrafica = frame(anagrafica);
    lblTitoloAnagrafica = anagrafica.title;
    panAntropometria = frame(antropometria);
    lblTitoloAntropometria = antropometria.title;
    btnAnagrafica = sectionButton(anagrafica, QStringLiteral("Anagrafica"), utf8("Anagrafica"),
                                  art::areaPicture(art::Area::Tessere, QSize(32, 32)),
                                  utf8("Visualizza i dati anagrafici."), txtTesserato, &icoAnagrafica);
    btnAntropometria =
        sectionButton(antropometria, QStringLiteral("Antropometria"), utf8("Antropometria"), heartPicture(32),
                      utf8("Visualizza i dati antropometrici e anamnestici."), txtTaglia, &icoAntropometria);
    // Runs after buildForm, so each panel, title and box already exists when it is stored,
    // decorated and wired.
    for (int k = 0; k < 5; ++k) {
        const SummaryDef &d = kSummaries[k];
        form::Section &s = *summaries[k];
        this->*d.panel = frame(s);
        this->*d.title_ = s.title;
        this->*d.button =
            sectionButton(s, QLatin1String(d.section), utf8(d.section), art::areaPicture(d.picture, QSize(32, 32)),
                          utf8(d.sectionHint), this->*d.codFisc, &(this->*d.icon));
        decorateSummary(k, s);
        const auto kind = static_cast<Summary>(k);
        // A summary section starts with an empty interval.
        auto clearInterval = [this, &d] {
            (this->*d.start)->clear();
            (this->*d.end)->clear();
        };
        // d refers to an entry of the static table, so the reference it captures stays valid for
        // as long as the connection does.
        connect(this->*d.button, &QPushButton::clicked, this, clearInterval);
        connect(this->*d.icon, &ClickableLabel::clicked, this, clearInterval);
        // kind is captured by value, so each lambda keeps its own panel.
        connect(this->*d.impCodFisc, &ClickableLabel::clicked, this, [this, kind] { checkCode(kind); });
        connect(this->*d.impStart, &ClickableLabel::clicked, this, [this, kind] { pickInterval(kind, false); });
        connect(this->*d.impEnd, &ClickableLabel::clicked, this, [this, kind] { pickInterval(kind, true); });
        connect(this->*d.show, &QPushButton::clicked, this, [this, kind] { showSummary(kind); });
    }
    connect(cmdCodFisc, &ClickableLabel::clicked, this, &TfrmIscritti::cmdCodFiscClick);
    connect(cmdPartitaIva, &ClickableLabel::clicked, this, &TfrmIscritti::cmdPartitaIvaClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfrmIscritti::btnEmailClick);
    // The dialog's result is ignored; the index, if any, arrives through btnChiudiClick.
    connect(btnCalcolaImc, &QPushButton::clicked, this, [this] { TfrmImc::Calculate(this); });
    setHint(chkAnnullata, utf8("Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."));
    // A stretch at the end of each column keeps the rows packed at the top.
    anagrafica.column->addStretch(1);
    antropometria.column->addStretch(1);
}

// Rebuilds a summary panel's column. The field grid is taken out and put back beside the 150-pixel
// area picture, followed by spacing and the explanation text. It must run after buildForm has
// filled section.grid.
void TfrmIscritti::decorateSummary(int k, form::Section &section) {
    const SummaryDef &d = kSummaries[k];
    const QString suffix = QLatin1String(d.section).left(3);
    auto *text = new QLabel(utf8(d.lead) + QLatin1Char('\n') + utf8(d.where) + QLatin1Char('\n') +
                                utf8("Per visualizzare il riepilogo indicare il codice fiscale dell'Iscritto\n"
                                     "e le date di inizio e di fine dell'intervallo di tempo da esaminare,\n"
                                     "che deve essere compreso all'interno dello stesso anno solare,\n"
                                     "quindi premere il pulsante \"Visualizza riepilogo\"."),
                            section.panel);
    text->setObjectName(QStringLiteral("lblSpiegazione") + suffix);
    text->setWordWrap(true);
    clearsHint(text);
    auto *decor = new QLabel(section.panel);
    decor->setObjectName(QStringLiteral("imgArea") + suffix);
    decor->setPixmap(art::areaPicture(d.picture, QSize(150, 150)));
    clearsHint(decor);
    // The area's picture beside the fields, the explanation under them.
    auto *top = new QHBoxLayout;
    // removeItem only detaches the grid without deleting it, so addLayout can take it over in the
    // new row.
    section.column->removeItem(section.grid);
    top->addLayout(section.grid, 1);
    top->addWidget(decor, 0, Qt::AlignTop);
    section.column->addSpacing(10);
    section.column->addLayout(top);
    section.column->addSpacing(16);
    section.column->addWidget(text);
    section.column->addStretch(1);
}

// imgBianco is never shown. It only holds the placeholder pixmap that showPlaceholder, photo() and
// afterSave read, so it must exist before the showPlaceholder call at the end.
void TfrmIscritti::buildPhotoBox(QGridLayout *grid) {
    shpFoto = new QFrame(body());
    shpFoto->setObjectName(QStringLiteral("shpFoto"));
    shpFoto->setStyleSheet(art::palette::panelStyle(shpFoto->objectName(), art::palette::panel, 6));
    // 150 plus 30 gives 180, leaving room for the margins around the fixed-size photo.
    shpFoto->setFixedWidth(kPhotoSize.width() + 30);
    clearsHint(shpFoto);
    auto *column = new QVBoxLayout(shpFoto);
    column->setContentsMargins(8, 8, 8, 6);
    column->setSpacing(6);

    imgFoto = new QLabel(shpFoto);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(kPhotoSize);
    imgFoto->setAlignment(Qt::AlignCenter);
    imgFoto->setStyleSheet(QStringLiteral("background: white; border: 1px solid #BBB;"));
    clearsHint(imgFoto);
    imgBianco = new QLabel(shpFoto);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(placeholderPicture(kPhotoSize));
    imgBianco->hide();
    column->addWidget(imgFoto, 0, Qt::AlignHCenter);

    btnSfoglia = button(QStringLiteral("btnSfoglia"), QStringLiteral("Carica foto"), QIcon(),
                        utf8("Carica la foto dell'Iscritto."));
    btnZoom = picture(QStringLiteral("btnZoom"), art::icon(art::Icon::Search, 24),
                      utf8("Visualizza la foto a tutto schermo."));
    btnCancFoto = picture(QStringLiteral("btnCancFoto"), crossPicture(24), utf8("Cancella la foto corrente."));
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmIscritti::btnSfogliaClick);
    // photo() supplies the full-size image, or the placeholder, to the zoom window.
    connect(btnZoom, &ClickableLabel::clicked, this, [this] { TfrmZoom::Show(this, photo()); });
    connect(btnCancFoto, &ClickableLabel::clicked, this, &TfrmIscritti::btnCancFotoClick);
    auto *row = new QHBoxLayout;
    row->addWidget(btnSfoglia, 1);
    row->addWidget(btnZoom);
    row->addWidget(btnCancFoto);
    column->addLayout(row);
    grid->addWidget(shpFoto, 0, 0, Qt::AlignTop);
    showPlaceholder(PhotoState::None);
}

// ---- record hooks ---------------------------------------------------------

void TfrmIscritti::newRecordDefaults() {
    // A new record gets today's release date and 0 warning days. Its photo state becomes None, so
    // the first save writes the placeholder over any file left with the new position's number.
    txtDataRil->setText(rtl::DateToStr(sysclock::today()));
    txtPreavviso->setText(QStringLiteral("0"));
    showPlaceholder(PhotoState::None);
}

// The && chain stops at the first failure, so the date comparison is reached only when both dates
// are present and valid, which after() needs. Equal dates pass; only an expiry earlier than the
// release is refused.
bool TfrmIscritti::saveChecks() {
    const QString needed = utf8("Attenzione: per salvare la scheda è necessario indicare ");
    const QString validDate =
        utf8(" non esiste.") + kEmptyLine +
        utf8("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
    const bool ok = requireText(txtTesserato, needed + utf8("il nome dell'Iscritto.")) &&
                    requireText(txtDataRil, needed + utf8("la data di rilascio del tesserino.")) &&
                    requireText(txtDataScade, needed + utf8("la data di scadenza del tesserino.")) &&
                    requireDate(txtDataRil, utf8("Attenzione: la data di rilascio della tessera "), validDate) &&
                    requireDate(txtDataScade, utf8("Attenzione: la data di scadenza della tessera "), validDate) &&
                    (!after(trimmed(txtDataRil), trimmed(txtDataScade)) ||
                     fail(msg::Kind::Plain,
                          utf8("Attenzione: la data di scadenza (") + trimmed(txtDataScade) +
                              utf8(") non può essere anteriore a quella di rilascio della tessera (") +
                              trimmed(txtDataRil) + utf8(").") + kEmptyLine +
                              utf8("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."),
                          nullptr)) &&
                    requireText(txtPreavviso, needed + utf8("i giorni di preavviso.")) &&
                    requireText(txtCodFisc, needed + utf8("il codice fiscale dell'Iscritto."));
    // Every field checked above is on the Anagrafica panel, so that panel is brought forward to
    // show the failing field.
    if (!ok)
        showSection(panAnagrafica);
    return ok;
}

// The photo is read from this position's file. A readable file gives OnDisk. A file that exists
// but cannot be decoded gives Unreadable, and no file gives None.
void TfrmIscritti::afterRead() {
    QImage picture;
    if (picture.load(photoFile()))
        setPhoto(picture, PhotoState::OnDisk);
    else
        showPlaceholder(QFile::exists(photoFile()) ? PhotoState::Unreadable : PhotoState::None);
}

// OnDisk and Unreadable write nothing. Chosen writes the chosen picture and becomes OnDisk. None
// and Removed write the placeholder and become None. If the write fails the state is left as it
// was, so the next save tries again.
void TfrmIscritti::afterSave() {
    QImage out;
    switch (m_photoState) {
    case PhotoState::OnDisk:
    case PhotoState::Unreadable:
        // The file of this position is the photo as read, or one we could
        // not read: either way it stays as it is.
        return;
    case PhotoState::Chosen: out = m_photo; break;
    case PhotoState::None:
    case PhotoState::Removed:
        // The placeholder replaces whatever file has this record's number.
        out = imgBianco->pixmap().toImage();
        break;
    }
    // Any alpha is flattened onto white before encoding.
    if (out.hasAlphaChannel()) {
        // JPEG has no transparency: flatten on white rather than black.
        QImage flat(out.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The temporary QPainter ends with this statement, so painting is finished before flat is
        // copied into out.
        QPainter(&flat).drawImage(0, 0, out);
        out = flat;
    }
    // Encoded whole before the file is touched, so a failure keeps the old one.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // The JPEG is encoded in memory at quality 90, and only a complete encoding reaches
    // safefile::write.
    if (buffer.open(QIODevice::WriteOnly) && out.save(&buffer, "JPG", 90) && safefile::write(photoFile(), jpeg)) {
        if (m_photoState == PhotoState::Chosen)
            m_photoState = PhotoState::OnDisk;
        else
            m_photoState = PhotoState::None;
    } else {
        photoFileFailure(QStringLiteral("salvare"));
    }
}

// action is an Italian infinitive placed into the sentence, for example "salvare". The path is
// shown with the platform's separators.
void TfrmIscritti::photoFileFailure(const QString &action) {
    msg::warning(
        utf8("Attenzione: non è stato possibile ") + action + utf8(" la foto dell'Iscritto (file ") +
            QDir::toNativeSeparators(photoFile()) + utf8(").") + kEmptyLine +
            utf8("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."),
        this);
}

// ---- photo ----------------------------------------------------------------

QString TfrmIscritti::photoFile() const {
    // The file is named after the record position inside the program folder; position 42 gives
    // "42.jpg". With no position the name is just ".jpg".
    return progdir::file((position() ? QString::number(*position()) : QString()) + QStringLiteral(".jpg"));
}

// The zoom gets the full-size picture kept in m_photo, not the scaled copy shown in the box.
QImage TfrmIscritti::photo() const { return showsPlaceholder() ? imgBianco->pixmap().toImage() : m_photo; }

// The original is kept unscaled. Only the label shows a copy fitted to 150 by 185 with its aspect
// ratio kept.
void TfrmIscritti::setPhoto(const QImage &picture, PhotoState state) {
    m_photo = picture;
    m_photoState = state;
    imgFoto->setPixmap(
        QPixmap::fromImage(picture).scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Clears the kept picture and shows the placeholder. state tells afterSave what to do with the
// file.
void TfrmIscritti::showPlaceholder(PhotoState state) {
    m_photo = QImage();
    m_photoState = state;
    imgFoto->setPixmap(imgBianco->pixmap());
}

// An empty name means the file dialog was cancelled, and the photo stays as it was.
void TfrmIscritti::btnSfogliaClick() {
    const QString file = modal::openFileName(this, utf8("Selezionare un file di immagine in formato Jpeg o Bitmap."),
                                             QString(), utf8("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    if (file.isEmpty())
        return;
    // A file that cannot be read leaves the box as it was.
    QImage picture;
    // A file that loads becomes Chosen; it is written only by the next save.
    if (picture.load(file))
        setPhoto(picture, PhotoState::Chosen);
}

// Removed makes the next save write the placeholder over this position's file.
void TfrmIscritti::btnCancFotoClick() { showPlaceholder(PhotoState::Removed); }

// ---- followers of the name and the fiscal code ------------------------------

void TfrmIscritti::txtTesseratoChange() {
    const QString name = rtl::Trim(rtl::DisplayUpperCase(txtTesserato->text()));
    auto titled = [&name](const QString &bare, const char *joiner) {
        return name.isEmpty() ? bare : bare + QLatin1String(joiner) + name;
    };
    lblTitoloAntropometria->setText(titled(kAntropometriaTitle, " di "));
    for (const SummaryDef &d : kSummaries)
        (this->*d.title_)->setText(titled(utf8(d.title), d.joiner));
}

// Copies the upper-cased, trimmed code into all five summary boxes, replacing anything typed
// there.
void TfrmIscritti::txtCodFiscChange() {
    const QString code = rtl::Trim(rtl::UpperCase(txtCodFisc->text()));
    for (const SummaryDef &d : kSummaries)
        (this->*d.codFisc)->setText(code);
}

// ---- dialogs and e-mail -----------------------------------------------------

void TfrmIscritti::cmdTrovaClick() { pickers::member().open(this, tags::iscritti); }

void TfrmIscritti::cmdStampaClick() { TfrmStampaIscritto::Open(this); }

void TfrmIscritti::cmdAnteprimaClick() { TfrmAnteprimaIscritto::Open(this); }

// Opens the members export built from TfrmExpAnagrafica's Config.
void TfrmIscritti::cmdEsportaClick() { ExportDialog::run<TfrmExpAnagrafica>(this); }

// The text is passed untrimmed; CheckField gets the box exactly as typed.
void TfrmIscritti::cmdCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

void TfrmIscritti::cmdPartitaIvaClick() { TfrmPartitaIva::CheckField(this, txtPartitaIva->text()); }

// The mailto carries only the trimmed address, with no subject or body.
void TfrmIscritti::cmdEmailClick() {
    if (requireText(txtEmail, utf8("Attenzione: indicare l'indirizzo e-mail dell'Iscritto.")))
        TMisc::Open(opener::mailto(trimmed(txtEmail)));
}

// Five fields are required, checked in this order; the first empty one ends the click.
void TfrmIscritti::btnEmailClick() {
    const QString needed = utf8("Attenzione: per inviare l'avviso è necessario indicare ");
    if (!requireText(txtTesserato, needed + utf8("cognome e nome dell'Iscritto.")) ||
        !requireText(txtNumTessera, needed + utf8("il numero della tessera.")) ||
        !requireText(txtDataRil, needed + utf8("la data di rilascio del tesserino.")) ||
        !requireText(txtDataScade, needed + utf8("la data di scadenza del tesserino.")) ||
        !requireText(txtEmail, needed + utf8("l'indirizzo e-mail dell'Iscritto.")))
        return;
    // Built from the trimmed values, so spaces around a field never reach the message.
    const QString body =
        utf8("Gentile Sig. ") + trimmed(txtTesserato) + utf8(", con la presente le ricordiamo che la sua tessera n. ") +
        trimmed(txtNumTessera) + utf8(", rilasciata in data ") + trimmed(txtDataRil) +
        utf8(" e con scadenza in data ") + trimmed(txtDataScade) +
        utf8(", ha bisogno di essere rinnovata. Pertanto, la preghiamo di recarsi con cortese sollecitudine presso i "
             "nostri uffici per provvedere al rinnovo. In attesa di un suo riscontro, le porgiamo cordiali saluti.");
    // mailto() encodes each part, so "&" or "#" in a name cannot cut the
    // message short.
    TMisc::Open(opener::mailto(trimmed(txtEmail), QStringLiteral("Rinnovo tessera"), body));
}

// ---- summary panels ---------------------------------------------------------

void TfrmIscritti::checkCode(Summary kind) { TfrmCodFisc::CheckField(this, (this->*summaryDef(kind).codFisc)->text()); }

// end picks which of the panel's two tags is passed, the same ones given to form::date for its
// boxes.
void TfrmIscritti::pickInterval(Summary kind, bool end) {
    const SummaryDef &d = summaryDef(kind);
    TfrmCalendario::Pick(this, end ? *d.endTag : *d.startTag);
}

// The checks run in order: code present, both dates present, both dates valid, start not after
// end, and the same year. Only then is the summary opened.
void TfrmIscritti::showSummary(Summary kind) {
    const SummaryDef &d = summaryDef(kind);
    // Gathers this panel's three boxes once so the checks below read them by name.
    struct {
        QLineEdit *codFisc, *start, *end;
    } const s{this->*d.codFisc, this->*d.start, this->*d.end};
    const QString start = trimmed(s.start), end = trimmed(s.end);
    const QString validDate = utf8(" non esiste.") + kEmptyLine +
                              utf8("Per poter visualizzare il riepilogo è necessario indicare una data valida.");
    if (!requireText(
            s.codFisc,
            utf8("Attenzione: indicare il codice fiscale dell'Iscritto.") + kEmptyLine +
                utf8("Se il nominativo è in archivio, è possibile richiamarlo utilizzando il pulsante Trova.")) ||
        !requireText(s.start, utf8("Attenzione: indicare la data di inizio intervallo.")) ||
        !requireText(s.end, utf8("Attenzione: indicare la data di fine intervallo.")) ||
        !requireDate(s.start, utf8("Attenzione: la data "), utf8(" di inizio intervallo") + validDate) ||
        !requireDate(s.end, utf8("Attenzione: la data "), utf8(" di fine intervallo") + validDate))
        return;
    if (after(start, end)) {
        // No widget is passed for focus here, whereas the year check below passes the start box.
        fail(msg::Kind::Plain,
             utf8("Attenzione: la data di fine intervallo (") + end +
                 utf8(") non può essere anteriore a quella di inizio intervallo (") + start + utf8(").") + kEmptyLine +
                 utf8("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido."),
             nullptr);
        return;
    }
    // Each year has its own file.
    if (rtl::RightStr(start, 4) != rtl::RightStr(end, 4)) {
        // The year is the last four characters of each date, so two dates whose final four
        // characters differ are refused.
        fail(msg::Kind::Warning,
             utf8("Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello stesso anno solare."),
             s.start);
        return;
    }
    openSummary(kind);
}

// The unique_ptr owns the summary dialog and deletes it on both returns. If buildSummary fails, a
// message is shown and the dialog never opens.
void TfrmIscritti::openSummary(Summary kind) {
    const std::unique_ptr<MemberSummary> dialog = MemberSummary::create(kind, this);
    // The year's file is read before the summary shows, so a file that
    // cannot be read is reported instead of an empty summary.
    if (!dialog->buildSummary()) {
        msg::message(utf8("Attenzione: il file di archivio non risulta accessibile."), this);
        return;
    }
    modal::exec(dialog.get());
}
