/*
 * Runs the window for one year's gym entries on top of DayMonthWindow. The constructor takes the
 * record layout and the entries menu's help, and buildFields lays out the date, time, entry and
 * member sections as one form table. Save passes only after a chain of checks; only then does it
 * store the built date and the "hh:mm" time. The e-mail button writes its confirmation text from
 * the same boxes. Print, preview, search, summaries and export open their own dialogs on this
 * window.
 */
#include "frmingressi.h"

#include "archive/window/daymonth.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/frmtrovaingressi.h"
#include "subscriptions/ingressigrids.h"

#include <QVBoxLayout>

namespace {

// A box's text with surrounding blanks removed, so the emptiness-free two-digit checks count only
// what was typed.
QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

// Zero-pads to two digits: 7 gives "07", 14 stays "14", and a value of 100 or more keeps all its
// digits.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The kSaveNeeds and kMailNeeds openings start every warning, and the pieces below complete it;
// kDay and kHour have no final period, so callers append one or extend the sentence.
const QString kSaveNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");
const QString kMailNeeds = utf8("Attenzione: per inviare l'e-mail è necessario indicare ");
const QString kDay = utf8("il giorno della data di ingresso");
const QString kMonth = utf8("il mese della data di ingresso.");
const QString kHour = utf8("l'ora di ingresso");
const QString kActivity = utf8("l'attività svolta dall'Iscritto.");
// Shared by the month-name check and the existing-date check, the two that run after all fields
// are present.
const QString kClosing = utf8("Per poter salvare la scheda è necessario indicare una data valida.");

}  // namespace

// The Email hint is set before setupDayMonth consumes the config. The clock picture's click is
// connected only after buildFields, because impOraRit is still nullptr until buildFields creates
// it.
TfrmIngressi::TfrmIngressi(QWidget *parent) : DayMonthWindow(parent) {
    setObjectName(QStringLiteral("frmIngressi"));
    Config c = dayMonthConfig(rec::TSchedaIngresso::layout(), QStringLiteral("Archivio ingressi"),
                              TfrmMenuIngressi::helpTitle(), TfrmMenuIngressi::helpText());
    c.hints = {
        {Email, utf8("Invia all'Iscritto una e-mail di conferma registrazione dell'ingresso in palestra.")},
    };
    setupDayMonth(c, QStringLiteral("ingressi"), tags::ingressi);
    buildFields();
    connect(impOraRit, &ClickableLabel::clicked, this, &TfrmIngressi::impOraRitClick);
}

// ---- building ---------------------------------------------------------------

void TfrmIngressi::buildFields() {
    using R = rec::TSchedaIngresso;
    using form::Place;
    // Date and time are framed boxes, while entry and member data are titled panels; they are cast
    // to QGroupBox and QFrame further down.
    form::Section &date = addFrame(QStringLiteral("DataRit"), QStringLiteral(" Data ingresso: "), 3);
    form::Section &time = addFrame(QStringLiteral("OraRit"), QStringLiteral(" Ora ingresso: "), 3);
    form::Section &entry = addPanel(QStringLiteral("Ingresso"), QStringLiteral("DATI INGRESSO"));
    form::Section &member = addPanel(QStringLiteral("Iscritto"), QStringLiteral("DATI ISCRITTO"));
    // A clickable picture that fills the time boxes from the clock (impOraRitClick).
    impOraRit =
        picture(QStringLiteral("impOraRit"), art::icon(art::Icon::Calendar, 28), utf8("Inserisci l'ora corrente."));

    // Each row gives caption, component, stored field, input rule, width and the box that Enter
    // moves to. The Enter chain runs day → month (dateRows) → hours → minutes → activity →
    // remaining entries → equipment → member rows → notes → person in charge, then back to the
    // day.
    form::Table<R> t;
    dateRows(t, date, txtOreRit);
    // Hours and minutes are chosen from hourList and minuteList. The picture row has no field and
    // sits beside the minutes.
    t.in(time, {
                   // caption,      component,                     field,       rule,                       width, Enter
                   {"Ore:", FORM_COMPONENT(txtOreRit), "OreRit", form::choice(hourList()), 64, txtMinutiRit},
                   {"Minuti:", FORM_COMPONENT(txtMinutiRit), "MinutiRit", form::choice(minuteList()), 64, txtAttivita},
                   {{}, FORM_COMPONENT(impOraRit), {}, form::widget(), 0, nullptr, Place::Beside},
               });
    t.in(entry,
         {
             {utf8("Attività svolta:"), FORM_COMPONENT(txtAttivita), "Attivita", form::text(), 0, txtIngressi},
             {"Ingressi rimanenti:", FORM_COMPONENT(txtIngressi), "Ingressi", form::digits(), 64, txtAttrezzature},
             {"Attrezzature utilizzate:", FORM_COMPONENT(txtAttrezzature), "Attrezzature", form::text(), 0,
              txtTesserato},
             {"Note:", FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtIncaricato},
             {"Persona incaricata:", FORM_COMPONENT(txtIncaricato), "Incaricato", form::text(), 0, txtGiornoRit},
             {{}, FORM_COMPONENT(lblOraRit), {}, form::text(), 0, nullptr, Place::Hidden},
         });
    // Member rows end on txtNote, which continues the Enter chain into the entry panel.
    memberRows(t, member, QStringLiteral("Cognome e nome Iscritto:"), txtNote);
    // buildForm runs before finishDayMonth and the OraRit binding, so the components they touch
    // already exist.
    buildForm(t);
    finishDayMonth();
    // m_oraRit is stored as OraRit and shown in lblOraRit, just as m_dataRit is for the date.
    bindValue(m_oraRit, QStringLiteral("OraRit"), lblOraRit);

    // These static_casts rely on addFrame returning a group box and addPanel a plain frame.
    grpDataRit = static_cast<QGroupBox *>(date.panel);
    grpOraRit = static_cast<QGroupBox *>(time.panel);
    panIngresso = static_cast<QFrame *>(entry.panel);
    panIscritto = static_cast<QFrame *>(member.panel);
    lblTitoloIngresso = entry.title;
    lblTitoloIscritto = member.title;

    // The area picture goes to the member panel's bottom-right corner, pushed down by the stretch.
    // The entry panel's stretch keeps its rows at the top.
    auto *decor = new QLabel(member.panel);
    decor->setObjectName(QStringLiteral("imgIngressi"));
    decor->setPixmap(art::areaPicture(art::Area::Ingressi, QSize(120, 120)));
    clearsHint(decor);
    member.column->addStretch(1);
    member.column->addWidget(decor, 0, Qt::AlignRight | Qt::AlignBottom);
    entry.column->addStretch(1);

    // Positions the two date/time boxes and the two panels in the window body.
    placeBody(grpDataRit, grpOraRit, 3, 2, panIngresso, panIscritto);
}

// ---- year, record hooks -------------------------------------------------------

void TfrmIngressi::openYear(const QString &year, const QString &path) { setArchiveFile(path, year); }

// The month box takes its name from rtl::MonthNames at index month-1, so March gives entry 2. At
// 9:07 on day 5, the boxes get "05", "09" and "07".
void TfrmIngressi::newRecordDefaults() {
    // Dated and timed now; the year stays the archive's.
    const QDateTime now = sysclock::now();
    setTextOf(txtGiornoRit, twoDigits(now.date().day()));
    setTextOf(txtMeseRit, rtl::MonthNames().at(now.date().month() - 1));
    setTextOf(txtOreRit, twoDigits(now.time().hour()));
    setTextOf(txtMinutiRit, twoDigits(now.time().minute()));
}

// A duplicate keeps activity, member and notes but must be given a new date and time.
void TfrmIngressi::duplicateClears() {
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtOreRit, txtMinutiRit})
        setTextOf(c, QString());
}

// The date string is built before any check, from day, month and archive year. The && chain stops
// at the first failure, so only one warning appears, in this order: day, month, hours, minutes,
// two-digit hours, two-digit minutes, activity, name, fiscal code, valid month name, existing
// date. For example, hours "9" fails the two-digit test and warns on txtOreRit.
bool TfrmIngressi::saveChecks() {
    const QString date = builtDate(txtGiornoRit, txtMeseRit, state().year);
    const bool ok = requireDay(txtGiornoRit, kSaveNeeds + kDay) &&
                    requireAll({{txtMeseRit, kSaveNeeds + kMonth},
                                {txtOreRit, kSaveNeeds + kHour + QLatin1Char('.')},
                                {txtMinutiRit, kSaveNeeds + utf8("i minuti dell'ora di ingresso.")}}) &&
                    (trimmed(txtOreRit).size() >= 2 ||
                     fail(msg::Kind::Warning, kSaveNeeds + kHour + utf8(" usando due cifre."), txtOreRit)) &&
                    (trimmed(txtMinutiRit).size() >= 2 ||
                     fail(msg::Kind::Warning, kSaveNeeds + utf8("i minuti dell'ora di ingresso usando due cifre."),
                          txtMinutiRit)) &&
                    requireAll({{txtAttivita, kSaveNeeds + kActivity},
                                {txtTesserato, kSaveNeeds + utf8("il nome dell'Iscritto.")},
                                {txtCodFisc, kSaveNeeds + utf8("il codice fiscale dell'Iscritto.")}}) &&
                    requireMonthName(txtMeseRit, kClosing) && requireExistingDate(date, txtGiornoRit, kClosing);
    // Stored values change only on a full pass. Hours "09" and minutes "30" are stored as "09:30".
    if (ok) {
        setValue(m_dataRit, date);
        setValue(m_oraRit, trimmed(txtOreRit) + QLatin1Char(':') + trimmed(txtMinutiRit));
    }
    return ok;
}

// ---- own buttons ------------------------------------------------------------------

void TfrmIngressi::impOraRitClick() {
    // Only the time boxes change; the date keeps whatever was typed.
    const QTime now = sysclock::now().time();
    setTextOf(txtOreRit, twoDigits(now.hour()));
    setTextOf(txtMinutiRit, twoDigits(now.minute()));
}

// All eight boxes must be filled, in the listed order, before the message is written. The combo
// texts go in as shown, the line edits are trimmed, and the year is the archive's, giving "day
// month year alle ore hh:mm".
void TfrmIngressi::cmdEmailClick() {
    if (!requireAll({{txtTesserato, kMailNeeds + utf8("cognome e nome dell'Iscritto.")},
                     {txtNumTessera, kMailNeeds + utf8("il numero di tessera.")},
                     {txtGiornoRit, kMailNeeds + kDay + QLatin1Char('.')},
                     {txtMeseRit, kMailNeeds + kMonth},
                     {txtOreRit, kMailNeeds + kHour + QLatin1Char('.')},
                     {txtMinutiRit, kMailNeeds + utf8("i minuti primi dell'ora di ingresso.")},
                     {txtAttivita, kMailNeeds + kActivity},
                     {txtEmail, kMailNeeds + utf8("l'indirizzo e-mail dell'Iscritto.")}}))
        return;
    const QString body = utf8("Gentile Sig. ") + trimmed(txtTesserato) +
                         utf8(", con la presente le confermiamo la corretta registrazione del suo ingresso in palestra "
                              "avvenuto in data ") +
                         txtGiornoRit->currentText() + QLatin1Char(' ') + txtMeseRit->currentText() + QLatin1Char(' ') +
                         state().year + utf8(" alle ore ") + txtOreRit->currentText() + QLatin1Char(':') +
                         txtMinutiRit->currentText() + utf8(" esibendo la sua tessera n. ") + trimmed(txtNumTessera) +
                         utf8(" per svolgere l'attività di ") + trimmed(txtAttivita) +
                         utf8(". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
    // Hands the recipient box, the subject and the body to sendMail.
    sendMail(txtEmail, QStringLiteral("Conferma registrazione ingresso in palestra"), body);
}

// Print and preview each open their two-copy dialog via the static Open.
void TfrmIngressi::cmdStampaClick() { TfrmStampaIngressi::Open(this); }

void TfrmIngressi::cmdAnteprimaClick() { TfrmAnteprimaIngresso::Open(this); }

void TfrmIngressi::cmdTrovaClick() { TfrmTrovaIngressi::Open(this); }

// The three summaries and the export are each started by passing their dialog class to
// ExportDialog::run.
void TfrmIngressi::cmdRiepGiornalieroClick() { ExportDialog::run<TfrmRiepGiornalieroIng>(this); }

void TfrmIngressi::cmdRiepMensileClick() { ExportDialog::run<TfrmRiepMensileIng>(this); }

void TfrmIngressi::cmdRiepAnnualeClick() { ExportDialog::run<TfrmRiepAnnualeIng>(this); }

void TfrmIngressi::cmdEsportaClick() { ExportDialog::run<TfrmExpIngressi>(this); }
