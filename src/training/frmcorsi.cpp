/*
 * Builds and runs the course sheet window. The constructor configures SheetWindow, creates the
 * controls, registers the pickers, describes the save rules, wires the buttons and focus-exit
 * handlers, and puts zeros in the numeric fields. The total collected is recomputed as
 * participants times fee, both from the Calcola button and before every write. The member picker
 * appends a participant line to the Frequentatori memo, and the instructor picker appends to the
 * instructors field. The search, active-list and export buttons open the shared sheet dialogs for
 * the course kind.
 */
#include "frmcorsi.h"

#include "training/instructorpicker.h"

#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "training/frmmenucorsi.h"
#include "training/sheetdialogs.h"
#include "training/sheetrules.h"

namespace {

const QString kSaveNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");
// Defaults of the two counters and of the two money fields; the amounts use a comma as the decimal
// separator.
const QString kZero = QStringLiteral("0");
const QString kNoAmount = QStringLiteral("0,00");

// Text made only of blanks counts as empty and is replaced. Any other text, even text that is not
// a number, stays as it is.
void defaultIfBlank(QLineEdit *e, const QString &value) {
    if (rtl::Trim(e->text()).isEmpty())
        e->setText(value);
}

}  // namespace

TfrmCorsi::TfrmCorsi(QWidget *parent) : SheetWindow(parent) {
    setObjectName(QStringLiteral("frmCorsi"));
    Config c;
    c.layout = &rec::TSchedaCorso::layout();
    c.title = QStringLiteral("Archivio corsi");
    c.helpTitle = TfrmMenuCorsi::helpTitle();
    c.helpText = TfrmMenuCorsi::helpText();
    setupSheet(c, QStringLiteral("Partecipanti"),
               {utf8("Visualizza la sezione relativa al programma del corso."),
                utf8("Visualizza la sezione relativa ai partecipanti al corso."),
                utf8("Visualizza la sezione relativa alle attività del corso.")},
               utf8("Visualizza il riepilogo dei corsi attivi."), {2, 3, 1});
    buildFields();
    addAttachments(tags::corsi);
    registerPickers();

    // .required is empty, so a save checks only the course name and the two dates.
    describe({
        .tag = tags::corsi,
        .name = txtCorso,
        .nameWarning = kSaveNeeds + utf8("il nome del corso."),
        .start = txtData,
        .end = txtDataFine,
        .startWarning = kSaveNeeds + utf8("la data di inizio corso."),
        .endWarning = kSaveNeeds + utf8("la data di fine corso."),
        .yearClosing = utf8("Selezionare una data di inizio corso nello stesso anno solare."),
        .required = {},
        .memos = {{txtOrario, 2000, utf8("Orario lezioni")},
                  {txtRequisiti, 1000, utf8("Requisiti richiesti")},
                  {txtFrequentatori, 4000, utf8("Frequentatori")},
                  {txtEsercizi, 4000, utf8("Esercizi")},
                  {txtAttrezzi, 4000, utf8("Attrezzi e strutture")}},
        // A hand-typed total is replaced by the computed one.
        .beforeWrite = [this] { btnCalcolaClick(); },
    });

    connect(btnCalcola, &QPushButton::clicked, this, &TfrmCorsi::btnCalcolaClick);
    connect(impData, &ClickableLabel::clicked, this, &TfrmCorsi::impDataClick);
    connect(impDataFine, &ClickableLabel::clicked, this, &TfrmCorsi::impDataFineClick);
    connect(impIscritti, &ClickableLabel::clicked, this, &TfrmCorsi::impIscrittiClick);
    connect(impIstruttori, &ClickableLabel::clicked, this, &TfrmCorsi::impIstruttoriClick);
    // The amount fields are only reformatted when focus leaves them. The two counters get 0 back
    // when they are left blank.
    onExit(txtQuota, [this] { txtQuotaExit(); });
    onExit(txtTotIncassato, [this] { txtTotIncassatoExit(); });
    onExit(txtLezioni, [this] { defaultIfBlank(txtLezioni, kZero); });
    onExit(txtTotFrequentatori, [this] { defaultIfBlank(txtTotFrequentatori, kZero); });
    // Runs last, after buildFields has created the four edits it writes to.
    newRecordDefaults();
}

void TfrmCorsi::buildFields() {
    using R = rec::TSchedaCorso;
    using form::Place;
    const QString pickDate = utf8("Importa una data dal calendario.");
    impData = picture(QStringLiteral("impData"), art::icon(art::Icon::Calendar, 22), pickDate);
    impDataFine = picture(QStringLiteral("impDataFine"), art::icon(art::Icon::Calendar, 22), pickDate);
    impIscritti = picture(QStringLiteral("impIscritti"), art::areaPicture(art::Area::Iscritti, QSize(24, 24)),
                          utf8("Importa i dati dall'Archivio Iscritti."));
    impIstruttori = picture(QStringLiteral("impIstruttori"), art::areaPicture(art::Area::Istruttori, QSize(24, 24)),
                            utf8("Importa i dati dall'Archivio Istruttori."));
    btnCalcola = button(QStringLiteral("btnCalcola"), QStringLiteral("Calcola >>"), QIcon(),
                        utf8("Calcola il totale incassato moltiplicando il numero complessivo dei frequentatori per la "
                             "quota partecipativa."));

    form::Table<R> t;
    // Enter runs from the name to Tipologia, Finalità, Livello and the start date, and from N.
    // lezioni to Responsabile and back to the name.
    t.in(
        programma(),
        {
            // caption,                  component,                     field,          rule,                         width, Enter
            {utf8("Nome corso:"), FORM_COMPONENT(txtCorso), "Corso", form::text(), 0, txtTipologia},
            {"Tipologia:", FORM_COMPONENT(txtTipologia), "Tipologia", form::text(), 0, txtFinalita},
            {utf8("Finalità:"), FORM_COMPONENT(txtFinalita), "Finalita", form::text(), 0, txtLivello},
            {"Livello:", FORM_COMPONENT(txtLivello), "Livello", form::text(), 0, txtData},
            {"Data inizio:", FORM_COMPONENT(txtData), "Data", form::date(tags::corsi_data), 110, nullptr, Place::Line},
            {{}, FORM_COMPONENT(impData), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Data fine:", FORM_COMPONENT(txtDataFine), "DataFine", form::date(tags::corsi_datafine), 110},
            {{}, FORM_COMPONENT(impDataFine), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Orario lezioni:", FORM_COMPONENT(txtOrario), "Orario", form::text(), 0, nullptr, Place::Wide},
            {"Requisiti richiesti:", FORM_COMPONENT(txtRequisiti), "Requisiti", form::text(), 0, nullptr, Place::Wide},
            {"N. lezioni:", FORM_COMPONENT(txtLezioni), "Lezioni", form::digits(), 64, txtResponsabile, Place::Line},
            {"Responsabile:", FORM_COMPONENT(txtResponsabile), "Responsabile", form::text(), 0, txtCorso},
        });
    // Enter runs from Totale frequentatori to Quota and then to the Calcola button, so the
    // computation comes right after the fee. From Totale incassato it goes to Istruttori and then
    // back to Frequentatori.
    t.in(partecipanti(),
         {
             {"Frequentatori (cognome e nome, codice fiscale, numero tessera, recapito preferenziale):",
              FORM_COMPONENT(txtFrequentatori), "Frequentatori", form::text(), 0, nullptr, Place::Wide},
             {{}, FORM_COMPONENT(impIscritti), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Totale frequentatori:", FORM_COMPONENT(txtTotFrequentatori), "TotFrequentatori", form::digits(), 64,
              txtQuota, Place::Line},
             {"Quota partecipativa:", FORM_COMPONENT(txtQuota), "Quota", form::amount(), 130, btnCalcola},
             {{}, FORM_COMPONENT(btnCalcola), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Totale incassato:", FORM_COMPONENT(txtTotIncassato), "TotIncassato", form::amount(), 130, txtIstruttori},
             {"Istruttori assegnati al corso:", FORM_COMPONENT(txtIstruttori), "Istruttori", form::text(), 0,
              txtFrequentatori, Place::Wide},
             {{}, FORM_COMPONENT(impIstruttori), {}, form::widget(), 0, nullptr, Place::Beside},
         });
    t.in(attivita(),
         {
             {"Esercizi:", FORM_COMPONENT(txtEsercizi), "Esercizi", form::text(), 0, nullptr, Place::Wide},
             {"Attrezzi e strutture:", FORM_COMPONENT(txtAttrezzi), "Attrezzi", form::text(), 0, nullptr, Place::Wide},
         });
    buildForm(t);
    finishSections(txtCorso, txtFrequentatori, txtEsercizi);
}

void TfrmCorsi::registerPickers() {
    // One participant line per chosen member, after a line feed and
    // carriage return when the memo already holds text.
    pickers::member().add(tags::corsi, this, [this](int, const rec::Record &m) {
        using M = rec::TSchedaIscritto;
        // The line reads "<name>, C.F. <code>, tessera n. <number>, tel. <contact>", with each
        // part trimmed; an empty field still leaves its label in the line.
        const QString line = rtl::Trim(m.text(M::field("Tesserato"))) + QStringLiteral(", C.F. ") +
                             rtl::Trim(m.text(M::field("CodFisc"))) + QStringLiteral(", tessera n. ") +
                             rtl::Trim(m.text(M::field("NumTessera"))) + QStringLiteral(", tel. ") +
                             rtl::Trim(m.text(M::field("Recapito")));
        const QString now = textOf(txtFrequentatori);
        // A whitespace-only memo is replaced rather than appended to, so no leading separator is
        // left.
        setTextOf(txtFrequentatori, rtl::Trim(now).isEmpty() ? line : now + texts::LFCR + line);
    });
    // Appends the chosen instructor to txtIstruttori and passes the width of the Istruttori record
    // field; the position argument is ignored.
    pickers::instructor().add(tags::corsi, this, [this](int, const rec::Record &i) {
        instructorpicker::appendInto(txtIstruttori, i,
                                     rec::TSchedaCorso::layout().field(rec::TSchedaCorso::field("Istruttori")).width);
    });
}

// Overwrites whatever the four fields hold, unlike fillDefaults, which fills only blank fields.
void TfrmCorsi::newRecordDefaults() {
    txtLezioni->setText(kZero);
    txtTotFrequentatori->setText(kZero);
    txtQuota->setText(kNoAmount);
    txtTotIncassato->setText(kNoAmount);
}

void TfrmCorsi::fillDefaults() {
    defaultIfBlank(txtLezioni, kZero);
    defaultIfBlank(txtTotFrequentatori, kZero);
    defaultIfBlank(txtQuota, kNoAmount);
    defaultIfBlank(txtTotIncassato, kNoAmount);
}

// Blank fields are first set to 0 or 0,00, so courseTotal always gets a count and a fee. The
// result replaces txtTotIncassato, including anything typed there by hand.
void TfrmCorsi::btnCalcolaClick() {
    fillDefaults();
    txtTotIncassato->setText(sheetrules::courseTotal(txtTotFrequentatori->text(), txtQuota->text()));
}

// The amount is reformatted through rtl::AmountText; unlike the counters, an amount is not
// defaulted on exit.
void TfrmCorsi::txtQuotaExit() { txtQuota->setText(rtl::AmountText(txtQuota->text(), 4)); }

void TfrmCorsi::txtTotIncassatoExit() { txtTotIncassato->setText(rtl::AmountText(txtTotIncassato->text(), 4)); }

void TfrmCorsi::impDataClick() { TfrmCalendario::Pick(this, tags::corsi_data); }

void TfrmCorsi::impDataFineClick() { TfrmCalendario::Pick(this, tags::corsi_datafine); }

void TfrmCorsi::impIscrittiClick() { pickers::member().open(this, tags::corsi); }

void TfrmCorsi::impIstruttoriClick() { pickers::instructor().open(this, tags::corsi); }

void TfrmCorsi::cmdTrovaClick() { sheetdialogs::openSearch(sheetdialogs::Sheet::Corsi, this); }

void TfrmCorsi::cmdAttiviClick() { sheetdialogs::openActive(sheetdialogs::Sheet::Corsi, this); }

void TfrmCorsi::cmdEsportaClick() { sheetdialogs::openExport(sheetdialogs::Sheet::Corsi, this); }

// Seventeen trimmed values in a fixed order, identified only by position. Amounts go out as shown,
// after any reformatting on exit or by Calcola.
QStringList TfrmCorsi::rtfValues() {
    QStringList out;
    for (QWidget *w : std::initializer_list<QWidget *>{txtCorso, txtTipologia, txtFinalita, txtLivello, txtData,
                                                       txtDataFine, txtOrario, txtRequisiti, txtLezioni,
                                                       txtResponsabile, txtFrequentatori, txtTotFrequentatori, txtQuota,
                                                       txtTotIncassato, txtIstruttori, txtEsercizi, txtAttrezzi})
        out << rtl::Trim(textOf(w));
    return out;
}
