/*
 * The subscriptions archive window, built on DayMonthWindow over the subscription record. The
 * constructor sets up the base, then the toolbar and the form; the overridden hooks fill
 * new-record defaults, renumber duplicates and check a record before it is saved. Saving and
 * deadline insertion both build the start and expiry dates from day and month boxes plus a year.
 * The start takes the archive's year and the expiry takes lblAnnoRic, and both dates are written
 * into the record only when every check passes. The other buttons open the numbering, print,
 * preview, search, summary and export dialogs, or send a confirmation e-mail.
 */
#include "frmabbonamenti.h"

#include "archive/window/nextnumber.h"
#include "archive/store/archivefiles.h"
#include "archive/window/daymonth.h"
#include "archive/store/records.h"
#include "archive/years/yearentry.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/numbering.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "subscriptions/abbonamentigrids.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/frmtrovaabbonamenti.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Trimmed text of any form component, read through ArchiveWindow::textOf; the e-mail body and the
// deadline handover take every value this way.
QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

// Message openings that are completed by a phrase: kSaveNeeds + kDescription reads "Attenzione:
// per salvare la scheda è necessario indicare la descrizione dell'abbonamento." The two day
// phrases end without a full stop, while the month and description phrases have one; cmdEmailClick
// adds the stop to the day phrases itself.
const QString kSaveNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");
const QString kSaveClosing = utf8("Per poter salvare la scheda è necessario indicare una data valida.");
const QString kDeadlineNeeds = utf8("Attenzione: per salvare la scheda nello Scadenzario è necessario indicare ");
const QString kDeadlineClosing =
    utf8("Per poter salvare la scheda nello Scadenzario è necessario indicare una data valida.");
const QString kStartDay = utf8("il giorno della data di inizio abbonamento");
const QString kExpiryDay = utf8("il giorno della data di scadenza abbonamento");
const QString kStartMonth = utf8("il mese della data di inizio abbonamento.");
const QString kExpiryMonth = utf8("il mese della data di scadenza abbonamento.");
const QString kDescription = utf8("la descrizione dell'abbonamento.");

}  // namespace

TfrmAbbonamenti::TfrmAbbonamenti(QWidget *parent) : DayMonthWindow(parent) {
    setObjectName(QStringLiteral("frmAbbonamenti"));
    Config c = dayMonthConfig(rec::TSchedaAbbonamento::layout(), QStringLiteral("Archivio abbonamenti"),
                              TfrmMenuAbbonamenti::helpTitle(), TfrmMenuAbbonamenti::helpText());
    c.hints = {
        {Nuovo, utf8("Prepara la schermata per la registrazione di una nuova scheda.")},
        {Email, utf8("Invia all'Abbonato una e-mail di conferma di sottoscrizione dell'abbonamento.")},
    };
    setupDayMonth(c, QStringLiteral("abbonamenti"), tags::abbonamenti);
    buildToolbar();
    buildFields();

    // btnInserisciSca is only created in buildFields, so this connection has to come after it.
    connect(btnInserisciSca, &QPushButton::clicked, this, &TfrmAbbonamenti::btnInserisciScaClick);
    // Leaving the amount field rewrites its text through rtl::AmountText.
    onExit(txtImporto, [this] { txtImportoExit(); });
}

// ---- building ---------------------------------------------------------------

void TfrmAbbonamenti::buildToolbar() {
    cmdNumerazione =
        addToolbarButton(QStringLiteral("cmdNumerazione"), QStringLiteral("Numera"),
                         QIcon(art::wordButton(QStringLiteral("N\u00B0"), art::orange, QSize(28, 28))),
                         utf8("Imposta il numero iniziale per la numerazione degli abbonamenti."), cmdGuida);
    connect(cmdNumerazione, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdNumerazioneClick);
}

void TfrmAbbonamenti::buildFields() {
    using R = rec::TSchedaAbbonamento;
    using form::Place;
    form::Section &start = addFrame(QStringLiteral("DataRit"), QStringLiteral(" Data inizio abbonamento: "), 3);
    form::Section &expiry = addFrame(QStringLiteral("DataRic"), QStringLiteral(" Data scadenza abbonamento: "), 3);
    form::Section &subscription = addPanel(QStringLiteral("Abbonamento"), QStringLiteral("DATI ABBONAMENTO"));
    form::Section &subscriber = addPanel(QStringLiteral("Abbonato"), QStringLiteral("DATI ABBONATO"));
    btnInserisciSca = button(QStringLiteral("btnInserisciSca"), QStringLiteral("Inserisci in Scadenzario"),
                             QIcon(art::icon(art::Icon::Calendar, 20)),
                             utf8("Inserisci nello Scadenzario i dati relativi al presente abbonamento per essere "
                                  "avvisato in prossimità della data di scadenza."));

    // These rules are built once for the expiry rows; the start rows come from the base's
    // dateRows.
    const form::Rule day = form::choice(daymonth::days()), month = form::choice(rtl::MonthNames());
    form::Table<R> t;
    dateRows(t, start, txtNumRic);
    // The last column is the control that Enter moves to: the expiry row runs day, month, year,
    // then the deadline button.
    t.in(expiry,
         {
             // caption,      component,                     field,       rule,         width, Enter
             {"Giorno:", FORM_COMPONENT(txtGiornoRic), "GiornoRic", day, 64, txtMeseRic},
             {"Mese:", FORM_COMPONENT(txtMeseRic), "MeseRic", month, 130, lblAnnoRic},
             {"Anno:", FORM_COMPONENT(lblAnnoRic), "AnnoRic", form::digits().centred().kept(), 64, btnInserisciSca},
         });
    // Enter runs down this panel from Importo to Ricevuta and then on to txtTesserato in the
    // subscriber panel, and Incaricato leads to the start day. The three Hidden rows have no
    // caption or field: lblDataRic is bound to DataRic below, and lblInizio and lblSolare go to
    // numberedBy.
    t.in(subscription,
         {
             {"Abbonamento n.", FORM_COMPONENT(txtNumRic), "NumRic", form::text(), 220, txtData},
             {"Data emissione:", FORM_COMPONENT(txtData), "Data", form::date(tags::abbonamenti_data), 110},
             {"Importo in euro:", FORM_COMPONENT(txtImporto), "Importo", form::amount(), 130, txtDescrizione},
             {"Descrizione abbonamento:", FORM_COMPONENT(txtDescrizione), "Descrizione", form::text(), 0, txtIngressi},
             {"Numero max ingressi:", FORM_COMPONENT(txtIngressi), "Ingressi", form::digits(), 64, txtTutore},
             {"Tutore (in caso di minore):", FORM_COMPONENT(txtTutore), "Tutore", form::text(), 0, txtRicevuta},
             {"Estremi ricevuta:", FORM_COMPONENT(txtRicevuta), "Ricevuta", form::text(), 0, txtTesserato},
             {"Persona incaricata:", FORM_COMPONENT(txtIncaricato), "Incaricato", form::text(), 0, txtGiornoRit},
             {{}, FORM_COMPONENT(lblDataRic), {}, form::text(), 0, nullptr, Place::Hidden},
             {{}, FORM_COMPONENT(lblInizio), {}, form::text(), 0, nullptr, Place::Hidden},
             {{}, FORM_COMPONENT(lblSolare), {}, form::text(), 0, nullptr, Place::Hidden},
         });
    memberRows(t, subscriber, QStringLiteral("Cognome e nome Abbonato:"), txtGiornoRic);
    buildForm(t);
    finishDayMonth();
    // m_dataRic ties the record field DataRic to the hidden lblDataRic; saveChecks and
    // btnInserisciScaClick write the built expiry date through it.
    bindValue(m_dataRic, QStringLiteral("DataRic"), lblDataRic);

    // These casts take addFrame's panels to be QGroupBox and addPanel's panels to be QFrame.
    grpDataRit = static_cast<QGroupBox *>(start.panel);
    grpDataRic = static_cast<QGroupBox *>(expiry.panel);
    panAbbonamento = static_cast<QFrame *>(subscription.panel);
    panAbbonato = static_cast<QFrame *>(subscriber.panel);
    lblTitoloAbbonamento = subscription.title;
    lblTitoloAbbonato = subscriber.title;
    // The amount starts at 0,00, just as newRecordDefaults sets it for each new record.
    txtImporto->setText(QStringLiteral("0,00"));
    numberedBy(m_numbering, txtNumRic, lblInizio, lblSolare);

    // The deadline insertion sits with the subscriber, under the expiry date.
    auto *decor = new QLabel(subscriber.panel);
    decor->setObjectName(QStringLiteral("imgAbbonamenti"));
    decor->setPixmap(art::areaPicture(art::Area::Abbonamenti, QSize(120, 120)));
    clearsHint(decor);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(btnInserisciSca, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addWidget(decor, 0, Qt::AlignBottom);
    // The stretch before the bottom row keeps the button and the picture at the foot of the
    // subscriber panel; the stretch in the subscription column keeps its rows at the top.
    subscriber.column->addStretch(1);
    subscriber.column->addLayout(bottom);
    subscription.column->addStretch(1);

    placeBody(grpDataRit, grpDataRic, 1, 1, panAbbonamento, panAbbonato);
}

// ---- year, record hooks ---------------------------------------------------------

void TfrmAbbonamenti::openYear(const QString &year, const QString &path) {
    // The expiry year label is set to the opened year. Saving reads the start year from
    // state().year but the expiry year from this label.
    setArchiveFile(path, year);
    lblAnnoRic->setText(year);
}

void TfrmAbbonamenti::newRecordDefaults() { txtImporto->setText(QStringLiteral("0,00")); }

void TfrmAbbonamenti::cmdNuovoClick() { newNumberedRecord(txtData, txtGiornoRit); }

bool TfrmAbbonamenti::duplicatePrepare() { return renumber(); }

// Clears the start and expiry days and months of the copy and sets its issue date to today; the
// expiry year label is left as it is.
void TfrmAbbonamenti::duplicateClears() {
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic})
        setTextOf(c, QString());
    txtData->setText(rtl::DateToStr(sysclock::today()));
}

// ---- checks -------------------------------------------------------------------

bool TfrmAbbonamenti::requireExpiryYear() {
    // Valid when yearentry::check gives a value for the label's text; otherwise the warning is
    // raised on lblAnnoRic and fail's result is returned.
    return yearentry::check(lblAnnoRic->text()).has_value() ||
           fail(msg::Kind::Warning,
                utf8("Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."), lblAnnoRic);
}

bool TfrmAbbonamenti::requireSubscriptionData(const QString &needs) {
    // requireAll takes pairs of component and message. Each message is the caller's opening plus
    // the field's phrase, so the same list serves both saving and the deadline insertion.
    return requireAll({{txtImporto, needs + utf8("l'importo in euro dell'abbonamento.")},
                       {txtDescrizione, needs + kDescription},
                       {txtTesserato, needs + utf8("il nome dell'Abbonato.")},
                       {txtCodFisc, needs + utf8("il codice fiscale dell'Abbonato.")}});
}

bool TfrmAbbonamenti::requireExpiryDayAndMonth(const QString &needs) {
    // The month is checked only when the day check passes.
    return requireDay(txtGiornoRic, needs + kExpiryDay) && requireText(txtMeseRic, needs + kExpiryMonth);
}

bool TfrmAbbonamenti::saveChecks() {
    // Both dates are built from the boxes as they stand, before any check: the start from the
    // archive year and the expiry from lblAnnoRic. They are used only by the last two checks and
    // by the writes below.
    const QString start = builtDate(txtGiornoRit, txtMeseRit, state().year);
    const QString expiry = builtDate(txtGiornoRic, txtMeseRic, lblAnnoRic->text());
    // && stops at the first check that fails. The checks first require each needed field to be
    // filled, then look at both month names, the expiry year, and whether both built dates exist.
    const bool ok = requireDay(txtGiornoRit, kSaveNeeds + kStartDay) &&
                    requireText(txtMeseRit, kSaveNeeds + kStartMonth) &&
                    requireText(txtNumRic, kSaveNeeds + utf8("il numero di abbonamento.")) &&
                    requireText(txtData, kSaveNeeds + utf8("la data di emissione dell'abbonamento.")) &&
                    requireSubscriptionData(kSaveNeeds) && requireExpiryDayAndMonth(kSaveNeeds) &&
                    requireMonthName(txtMeseRit, kSaveClosing) && requireMonthName(txtMeseRic, kSaveClosing) &&
                    requireExpiryYear() && requireExistingDate(start, txtGiornoRit, kSaveClosing) &&
                    requireExistingDate(expiry, txtGiornoRic, kSaveClosing);
    if (ok) {
        // The record's start and expiry dates change only when every check has passed.
        setValue(m_dataRit, start);
        setValue(m_dataRic, expiry);
    }
    return ok;
}

// ---- own buttons ---------------------------------------------------------------

void TfrmAbbonamenti::txtImportoExit() { txtImporto->setText(rtl::AmountText(txtImporto->text(), 4)); }

void TfrmAbbonamenti::cmdNumerazioneClick() { TfrmNumerazione::Edit(this, numbering::Document::Abbonamenti); }

void TfrmAbbonamenti::cmdStampaClick() { TfrmStampaVisita::Open(this); }

void TfrmAbbonamenti::cmdAnteprimaClick() { TfrmAnteprimaAbbonamento::Open(this); }

void TfrmAbbonamenti::cmdEmailClick() {
    // Sending needs the subscriber's name, the card number, the day and month of both dates, the
    // description and the address.
    const QString needs = utf8("Attenzione: per inviare l'e-mail è necessario indicare ");
    if (!requireAll({{txtTesserato, needs + utf8("cognome e nome dell'Abbonato.")},
                     {txtNumTessera, needs + utf8("il numero di tessera.")},
                     {txtGiornoRit, needs + kStartDay + QLatin1Char('.')},
                     {txtMeseRit, needs + kStartMonth},
                     {txtGiornoRic, needs + kExpiryDay + QLatin1Char('.')},
                     {txtMeseRic, needs + kExpiryMonth},
                     {txtDescrizione, needs + kDescription},
                     {txtEmail, needs + utf8("l'indirizzo e-mail dell'Iscritto.")}}))
        return;
    // The start date uses the archive year and the expiry date uses the label's year; days and
    // month names go in trimmed, as typed.
    const QString body = utf8("Gentile Sig. ") + trimmed(txtTesserato) +
                         utf8(", con la presente le confermiamo la sottoscrizione del suo abbonamento per ") +
                         trimmed(txtDescrizione) + utf8(", abbinato alla sua tessera n. ") + trimmed(txtNumTessera) +
                         utf8(". L'abbonamento è valido a partire dal ") + trimmed(txtGiornoRit) + QLatin1Char(' ') +
                         trimmed(txtMeseRit) + QLatin1Char(' ') + rtl::Trim(state().year) + utf8(" e scade in data ") +
                         trimmed(txtGiornoRic) + QLatin1Char(' ') + trimmed(txtMeseRic) + QLatin1Char(' ') +
                         trimmed(lblAnnoRic) +
                         utf8(". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
    sendMail(txtEmail, QStringLiteral("Conferma sottoscrizione abbonamento"), body);
}

TfrmAbbonamenti::DeadlineHandover TfrmAbbonamenti::deadlineHandover() const {
    const QString year = trimmed(lblAnnoRic);
    // The deadlines file and its title both take the expiry year, not the archive's year, so a
    // subscription that expires in a later year goes to that year's deadlines.
    return {progdir::file(year + archivefiles::Scadenze),
            QStringLiteral("Scadenzario anno ") + year,
            trimmed(txtGiornoRic),
            trimmed(txtMeseRic),
            year,
            trimmed(txtTesserato),
            trimmed(txtCodFisc),
            trimmed(txtNumTessera),
            trimmed(txtRecapito),
            trimmed(txtDescrizione),
            trimmed(txtImporto),
            trimmed(txtRicevuta)};
}

void TfrmAbbonamenti::btnInserisciScaClick() {
    const QString expiry = builtDate(txtGiornoRic, txtMeseRic, lblAnnoRic->text());
    // position() has to be true first; otherwise a warning says the record must be saved in the
    // archive before this. The checks that follow cover only the subscription data and the expiry
    // date, not the start date or the number.
    const bool ok =
        (position() ||
         fail(msg::Kind::Warning,
              utf8("Attenzione: per inserire i dati nello Scadenzario è prima necessario salvare in archivio la scheda "
                   "dell'abbonamento."),
              txtGiornoRit)) &&
        requireSubscriptionData(kDeadlineNeeds) && requireExpiryDayAndMonth(kDeadlineNeeds) &&
        requireMonthName(txtMeseRic, kDeadlineClosing) && requireExpiryYear() &&
        requireExistingDate(expiry, txtGiornoRic, kDeadlineClosing);
    if (!ok)
        return;
    // Only the expiry date is written back before the values are handed over.
    setValue(m_dataRic, expiry);
    openDeadlineInsertion(deadlineHandover());
}

void TfrmAbbonamenti::cmdTrovaClick() { openSearch(); }

void TfrmAbbonamenti::cmdRiepGiornalieroClick() { openSummary(Summary::Giornaliero); }

void TfrmAbbonamenti::cmdRiepMensileClick() { openSummary(Summary::Mensile); }

void TfrmAbbonamenti::cmdRiepAnnualeClick() { openSummary(Summary::Annuale); }

void TfrmAbbonamenti::cmdEsportaClick() { openExport(); }

// ---- dialogs of the search, summaries, export and deadlines ---------------------

void TfrmAbbonamenti::openSearch() { TfrmTrovaAbbonamenti::Open(this); }

void TfrmAbbonamenti::openSummary(Summary kind) {
    // Each summary kind opens its own grid window through ExportDialog::run.
    switch (kind) {
    case Summary::Giornaliero: return ExportDialog::run<TfrmRiepGiornalieroAbb>(this);
    case Summary::Mensile: return ExportDialog::run<TfrmRiepMensileAbb>(this);
    case Summary::Annuale: return ExportDialog::run<TfrmRiepAnnualeAbb>(this);
    }
}

void TfrmAbbonamenti::openExport() { ExportDialog::run<TfrmExpAbbonamenti>(this); }

void TfrmAbbonamenti::openDeadlineInsertion(const DeadlineHandover &values) { deadlinehandover::open(this, values); }
