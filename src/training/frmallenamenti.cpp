/*
 * Builds and runs the training sheet window. The constructor configures the SheetWindow base,
 * creates the controls in buildFields and registers the member and instructor pickers. It then
 * gives the base the save rules: required fields, date range and memo limits. Each muscle check
 * box is bound to its own record field, and buildMuscleText also folds the ticked boxes into the
 * hidden txtMuscoli label, both before every write and before the RTF export. The picture labels
 * open the calendar, the pickers, the fiscal-code checker and the mail link. The search,
 * active-list and export buttons open the shared sheet dialogs for the training kind.
 */
#include "frmallenamenti.h"

#include "common/texts.h"
#include "training/instructorpicker.h"

#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "training/frmmenuallenamenti.h"
#include "training/sheetdialogs.h"
#include "training/sheetrules.h"

#include <QGridLayout>

namespace {

// Shared start of every save warning; each use appends what is missing.
const QString kSaveNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");

}  // namespace

TfrmAllenamenti::TfrmAllenamenti(QWidget *parent) : SheetWindow(parent) {
    setObjectName(QStringLiteral("frmAllenamenti"));
    Config c;
    c.layout = &rec::TSchedaAllenamento::layout();
    c.title = QStringLiteral("Archivio schede allenamento");
    c.helpTitle = TfrmMenuAllenamenti::helpTitle();
    c.helpText = TfrmMenuAllenamenti::helpText();
    // The three section tooltips follow the order programme, personal data, activities, which is
    // the order of the programma, partecipanti and attivita sections filled in buildFields.
    setupSheet(c, QStringLiteral("Dati personali"),
               {utf8("Visualizza la sezione relativa al programma di allenamento."),
                utf8("Visualizza la sezione relativa ai dati personali dell'Iscritto."),
                utf8("Visualizza la sezione relativa alle attività dell'allenamento.")},
               utf8("Visualizza il riepilogo degli allenamenti attivi."), {2, 2, 3});
    // Every control member is nullptr until buildFields runs. registerPickers, describe and the
    // connects below all take these pointers, so buildFields has to come first.
    buildFields();
    addAttachments(tags::allenamenti);
    registerPickers();

    // A save checks only the name, the two dates and the member's name and fiscal code. Each of
    // the four memos carries a limit of 2000 or 4000 and a caption.
    describe({
        .tag = tags::allenamenti,
        .name = txtAllenamento,
        .nameWarning = kSaveNeeds + utf8("il nome dell'allenamento."),
        .start = txtData,
        .end = txtDataFine,
        .startWarning = kSaveNeeds + utf8("la data di inizio allenamento."),
        .endWarning = kSaveNeeds + utf8("la data di fine allenamento."),
        .yearClosing = utf8("Selezionare una data di inizio allenamento nello stesso anno solare."),
        .required = {{txtTesserato, kSaveNeeds + utf8("il nome dell'Iscritto.")},
                     {txtCodFisc, kSaveNeeds + utf8("il codice fiscale dell'Iscritto.")}},
        .memos = {{txtDieta, 2000, utf8("Dieta")},
                  {txtRiscaldamento, 2000, utf8("Riscaldamento")},
                  {txtEsercizi, 4000, utf8("Esercizi")},
                  {txtStretching, 2000, utf8("Stretching")}},
        .beforeWrite = [this] { buildMuscleText(); },
    });

    connect(impData, &ClickableLabel::clicked, this, &TfrmAllenamenti::impDataClick);
    connect(impDataFine, &ClickableLabel::clicked, this, &TfrmAllenamenti::impDataFineClick);
    connect(impIscritto, &ClickableLabel::clicked, this, &TfrmAllenamenti::impIscrittoClick);
    connect(impIstruttore, &ClickableLabel::clicked, this, &TfrmAllenamenti::impIstruttoreClick);
    connect(btnCodFisc, &ClickableLabel::clicked, this, &TfrmAllenamenti::btnCodFiscClick);
    connect(cmdEmail, &ClickableLabel::clicked, this, &TfrmAllenamenti::cmdEmailClick);
}

void TfrmAllenamenti::buildFields() {
    using R = rec::TSchedaAllenamento;
    using form::Place;
    // One tooltip text is shared by both calendar pictures.
    const QString pickDate = utf8("Importa una data dal calendario.");
    impData = picture(QStringLiteral("impData"), art::icon(art::Icon::Calendar, 22), pickDate);
    impDataFine = picture(QStringLiteral("impDataFine"), art::icon(art::Icon::Calendar, 22), pickDate);
    impIscritto = picture(QStringLiteral("impIscritto"), art::areaPicture(art::Area::Iscritti, QSize(24, 24)),
                          utf8("Importa i dati dall'Archivio Iscritti."));
    impIstruttore = picture(QStringLiteral("impIstruttore"), art::areaPicture(art::Area::Istruttori, QSize(24, 24)),
                            utf8("Importa i dati dall'Anagrafica Istruttori."));
    btnCodFisc =
        picture(QStringLiteral("btnCodFisc"), art::icon(art::Icon::Search, 22), utf8("Controlla il codice fiscale."));
    cmdEmail = picture(QStringLiteral("cmdEmail"), art::icon(art::Icon::Envelope, 22),
                       utf8("Invia una e-mail all'indirizzo indicato."));

    // The two headings are created before the tables because the partecipanti rows place them as
    // components. Each heading gets a bold copy of its own font.
    for (auto [heading, text] :
         {std::pair{&intInizio, "Valori a inizio allenamento"}, std::pair{&intFine, "Valori a fine allenamento"}}) {
        *heading = new QLabel(QString::fromLatin1(text), body());
        QFont bold = (*heading)->font();
        bold.setBold(true);
        (*heading)->setFont(bold);
        clearsHint(*heading);
    }
    intInizio->setObjectName(QStringLiteral("intInizio"));
    intFine->setObjectName(QStringLiteral("intFine"));

    // The muscles frame is built apart from the three sections and is moved into the programme
    // column after buildForm.
    form::Section &muscles = addFrame(QStringLiteral("Muscoli"), utf8(" Gruppi muscolari interessati: "), 3);
    form::Table<R> t;
    // Each row gives a caption, a control, a record field, an input rule, a width and the control
    // that Enter moves to. Here Enter runs from the name to Tipologia, Finalità, Livello and the
    // start date, and from Istruttore back to the name. txtMuscoli is bound to the Muscoli field
    // but hidden; buildMuscleText keeps its text in step with the boxes.
    t.in(
        programma(),
        {
            // caption,               component,                       field,         rule,                              width, Enter
            {"Nome allenamento:", FORM_COMPONENT(txtAllenamento), "Allenamento", form::text(), 0, txtTipologia},
            {"Tipologia:", FORM_COMPONENT(txtTipologia), "Tipologia", form::text(), 0, txtFinalita},
            {utf8("Finalità:"), FORM_COMPONENT(txtFinalita), "Finalita", form::text(), 0, txtLivello},
            {"Livello:", FORM_COMPONENT(txtLivello), "Livello", form::text(), 0, txtData},
            {"Data inizio:", FORM_COMPONENT(txtData), "Data", form::date(tags::allenamenti_data), 110, nullptr,
             Place::Line},
            {{}, FORM_COMPONENT(impData), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Data fine:", FORM_COMPONENT(txtDataFine), "DataFine", form::date(tags::allenamenti_datafine), 110},
            {{}, FORM_COMPONENT(impDataFine), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Istruttore:", FORM_COMPONENT(txtIstruttore), "Istruttore", form::text(), 0, txtAllenamento, Place::Wide},
            {{}, FORM_COMPONENT(impIstruttore), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Dieta:", FORM_COMPONENT(txtDieta), "Dieta", form::text(), 0, nullptr, Place::Wide},
            {{}, FORM_COMPONENT(txtMuscoli), "Muscoli", form::text(), 0, nullptr, Place::Hidden},
        });
    // Three columns, in record order top to bottom.
    t.in(muscles, {
                      {"Addominali", FORM_COMPONENT(chkAddominali), "Addominali"},
                      {"Dorsali", FORM_COMPONENT(chkDorsali), "Dorsali"},
                      {"Quadricipiti", FORM_COMPONENT(chkQuadricipiti), "Quadricipiti"},
                      {"Adduttori", FORM_COMPONENT(chkAdduttori), "Adduttori"},
                      {"Glutei", FORM_COMPONENT(chkGlutei), "Glutei"},
                      {"Spalle", FORM_COMPONENT(chkSpalle), "Spalle"},
                      {"Bicipiti", FORM_COMPONENT(chkBicipiti), "Bicipiti"},
                      {"Pettorali", FORM_COMPONENT(chkPettorali), "Pettorali"},
                      {"Trapezio", FORM_COMPONENT(chkTrapezio), "Trapezio"},
                      {"Bicipiti femorali", FORM_COMPONENT(chkFemorali), "Femorali"},
                      {"Polpacci", FORM_COMPONENT(chkPolpacci), "Polpacci"},
                      {"Tricipiti", FORM_COMPONENT(chkTricipiti), "Tricipiti"},
                  });
    // The start and end rows alternate, but Enter first walks the start column from Peso to
    // Addome. It then jumps to Peso_Fine and runs down to Addome_Fine, then to Risultati, and
    // finally back to Tesserato.
    t.in(partecipanti(),
         {
             {"Cognome e nome Iscritto:", FORM_COMPONENT(txtTesserato), "Tesserato", form::text(), 0, txtCodFisc,
              Place::Wide},
             {{}, FORM_COMPONENT(impIscritto), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 170, txtRecapito,
              Place::Line},
             {{}, FORM_COMPONENT(btnCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Recapito preferenziale:", FORM_COMPONENT(txtRecapito), "Recapito", form::text(), 0, txtEmail},
             {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0, txtNumTessera},
             {{}, FORM_COMPONENT(cmdEmail), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Tessera n.", FORM_COMPONENT(txtNumTessera), "NumTessera", form::text(), 0, txtPeso},
             {{}, FORM_COMPONENT(intInizio), {}, form::widget(), 0, nullptr, Place::Line},
             {{}, FORM_COMPONENT(intFine), {}, form::widget()},
             {"Peso in kg:", FORM_COMPONENT(txtPeso), "Peso", form::text(), 90, txtGirovita, Place::Line},
             {"Peso in kg:", FORM_COMPONENT(txtPeso_Fine), "Peso_Fine", form::text(), 90, txtGirovita_Fine},
             {"Giro vita:", FORM_COMPONENT(txtGirovita), "Girovita", form::text(), 0, txtFianchi},
             {"Giro vita:", FORM_COMPONENT(txtGirovita_Fine), "Girovita_Fine", form::text(), 0, txtFianchi_Fine},
             {"Fianchi:", FORM_COMPONENT(txtFianchi), "Fianchi", form::text(), 0, txtTorace},
             {"Fianchi:", FORM_COMPONENT(txtFianchi_Fine), "Fianchi_Fine", form::text(), 0, txtTorace_Fine},
             {"Torace:", FORM_COMPONENT(txtTorace), "Torace", form::text(), 0, txtAddome},
             {"Torace:", FORM_COMPONENT(txtTorace_Fine), "Torace_Fine", form::text(), 0, txtAddome_Fine},
             {"Addome:", FORM_COMPONENT(txtAddome), "Addome", form::text(), 0, txtPeso_Fine},
             {"Addome:", FORM_COMPONENT(txtAddome_Fine), "Addome_Fine", form::text(), 0, txtRisultati},
             {"Altri risultati conseguiti:", FORM_COMPONENT(txtRisultati), "Risultati", form::text(), 0, txtTesserato,
              Place::Wide},
         });
    t.in(attivita(),
         {
             {"Riscaldamento:", FORM_COMPONENT(txtRiscaldamento), "Riscaldamento", form::text(), 0, nullptr,
              Place::Wide},
             {"Esercizi:", FORM_COMPONENT(txtEsercizi), "Esercizi", form::text(), 0, nullptr, Place::Wide},
             {"Stretching:", FORM_COMPONENT(txtStretching), "Stretching", form::text(), 0, nullptr, Place::Wide},
             {"Durata totale:", FORM_COMPONENT(txtDurata), "Durata", form::text(), 0, txtTempo, Place::Line},
             {"Tempo recupero:", FORM_COMPONENT(txtTempo), "Tempo", form::text(), 0, txtFrequenza},
             {"Frequenza:", FORM_COMPONENT(txtFrequenza), "Frequenza", form::text(), 0, txtRiscaldamento},
         });
    // The loops below dereference the measurement edits and the muscles panel is moved after the
    // grid, so both steps must stay after buildForm.
    buildForm(t);
    // The two columns of measures share their captions: the headings over
    // the columns tell a screen reader which is which.
    for (QLineEdit *e : {txtPeso, txtGirovita, txtFianchi, txtTorace, txtAddome})
        e->setAccessibleDescription(intInizio->text());
    for (QLineEdit *e : {txtPeso_Fine, txtGirovita_Fine, txtFianchi_Fine, txtTorace_Fine, txtAddome_Fine})
        e->setAccessibleDescription(intFine->text());
    // The muscle groups sit under the dates, before the diet.
    programma().column->insertWidget(programma().column->indexOf(programma().grid) + 1, muscles.panel);
    // The three arguments are the first field of each section, in section order.
    finishSections(txtAllenamento, txtTesserato, txtRiscaldamento);
}

// The member picker copies ten record fields by name into the matching edits: the start
// measurements, but none of the end measurements. The instructor picker ignores the position and
// hands the chosen record to instructorpicker::replaceIn for txtIstruttore.
void TfrmAllenamenti::registerPickers() {
    pickers::member().copyFields(tags::allenamenti, this,
                                 {{txtTesserato, "Tesserato"},
                                  {txtCodFisc, "CodFisc"},
                                  {txtRecapito, "Recapito"},
                                  {txtNumTessera, "NumTessera"},
                                  {txtEmail, "Email"},
                                  {txtPeso, "Peso"},
                                  {txtGirovita, "Girovita"},
                                  {txtFianchi, "Fianchi"},
                                  {txtTorace, "Torace"},
                                  {txtAddome, "Addome"}});
    pickers::instructor().add(tags::allenamenti, this,
                              [this](int, const rec::Record &i) { instructorpicker::replaceIn(txtIstruttore, i); });
}

// This index order is the order in which sheetrules::muscleText receives the ticks. It is not the
// order of the muscles table in buildFields, so the two lists are kept apart.
std::array<QCheckBox *, 12> TfrmAllenamenti::muscleBoxes() const {
    return {chkAddominali, chkAdduttori, chkBicipiti,     chkFemorali, chkDorsali,  chkGlutei,
            chkPettorali,  chkPolpacci,  chkQuadricipiti, chkSpalle,   chkTrapezio, chkTricipiti};
}

// Example: with only chkAddominali and chkGlutei ticked, ticked[0] and ticked[5] are true and all
// other entries are false. muscleText turns that array into the label's text.
void TfrmAllenamenti::buildMuscleText() {
    std::array<bool, 12> ticked{};
    const auto boxes = muscleBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        ticked[i] = boxes[i]->isChecked();
    txtMuscoli->setText(sheetrules::muscleText(ticked));
}

void TfrmAllenamenti::impDataClick() { TfrmCalendario::Pick(this, tags::allenamenti_data); }

void TfrmAllenamenti::impDataFineClick() { TfrmCalendario::Pick(this, tags::allenamenti_datafine); }

void TfrmAllenamenti::impIscrittoClick() { pickers::member().open(this, tags::allenamenti); }

void TfrmAllenamenti::impIstruttoreClick() { pickers::instructor().open(this, tags::allenamenti); }

void TfrmAllenamenti::btnCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

// A blank or whitespace-only address stops with a warning tied to txtEmail. Otherwise the trimmed
// address is passed to TMisc::Open as a mailto link.
void TfrmAllenamenti::cmdEmailClick() {
    const QString address = rtl::Trim(txtEmail->text());
    if (address.isEmpty()) {
        fail(msg::Kind::Warning, utf8("Attenzione: indicare l'indirizzo e-mail dell'Iscritto."), txtEmail);
        return;
    }
    TMisc::Open(opener::mailto(address));
}

// txtMuscoli is one of the exported values, so it is rebuilt before the base class builds the
// document.
void TfrmAllenamenti::cmdRTFClick() {
    buildMuscleText();
    SheetWindow::cmdRTFClick();
}

void TfrmAllenamenti::cmdTrovaClick() { sheetdialogs::openSearch(sheetdialogs::Sheet::Allenamenti, this); }

void TfrmAllenamenti::cmdAttiviClick() { sheetdialogs::openActive(sheetdialogs::Sheet::Allenamenti, this); }

void TfrmAllenamenti::cmdEsportaClick() { sheetdialogs::openExport(sheetdialogs::Sheet::Allenamenti, this); }

// Thirty trimmed values in a fixed order; edits, memos and the hidden label all go through textOf.
// Only its position identifies a value, so inserting a control into this list shifts every value
// after it.
QStringList TfrmAllenamenti::rtfValues() {
    QStringList out;
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtAllenamento,   txtTipologia,     txtFinalita,     txtLivello,     txtData,        txtDataFine,
             txtMuscoli,       txtIstruttore,    txtTesserato,    txtCodFisc,     txtRecapito,    txtEmail,
             txtNumTessera,    txtPeso,          txtGirovita,     txtFianchi,     txtTorace,      txtAddome,
             txtPeso_Fine,     txtGirovita_Fine, txtFianchi_Fine, txtTorace_Fine, txtAddome_Fine, txtRisultati,
             txtRiscaldamento, txtEsercizi,      txtStretching,   txtDurata,      txtTempo,       txtFrequenza})
        out << rtl::Trim(textOf(w));
    return out;
}
