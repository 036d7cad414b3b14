/*
 * Builds the search, active-list and Excel-export dialogs for the two kinds of year sheet, courses
 * and training sheets, from a single Sheet value that picks the record layout, the window and the
 * fields. listConfig gives the search and the active list the same sorted file, layout and line
 * format. Each dialog then adds its own names, captions and rules before calling setupList. The
 * year file path and the loading of a recalled record both go through the open sheet window.
 * Without that window the path is empty and nothing is loaded.
 */
#include "sheetdialogs.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/environment.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"
#include "training/frmallenamenti.h"
#include "training/frmcorsi.h"
#include "training/sheetrules.h"

namespace sheetdialogs {

namespace {

using C = rec::TSchedaCorso;
using A = rec::TSchedaAllenamento;

// Any value other than Corsi is treated as training sheets, throughout this file.
bool isCourse(Sheet sheet) { return sheet == Sheet::Corsi; }

const rec::Layout &layoutOf(Sheet sheet) { return isCourse(sheet) ? C::layout() : A::layout(); }

// What the search and the active list of a sheet share.
ResultListDialog::Config listConfig(Sheet sheet) {
    ResultListDialog::Config c;
    c.sorted = true;
    c.layout = &layoutOf(sheet);
    // The sheet is captured by value and the path is asked for each time the list reads the file,
    // so the list follows the window's current year file.
    c.file = [sheet] { return yearFile(sheet); };
    // The search and the active list of one kind share this line format.
    c.line = line(sheet);
    return c;
}

void load(Sheet sheet, int position, const rec::Record &record) {
    // Nothing is loaded when the sheet's window is not open.
    if (SheetWindow *w = window(sheet))
        w->showRecord(position, record);
}

}  // namespace

SheetWindow *window(Sheet sheet) {
    // Returns whatever windows::get gives for the window class, which can be null; both callers in
    // this file check before using it.
    if (isCourse(sheet))
        return windows::get<TfrmCorsi>();
    return windows::get<TfrmAllenamenti>();
}

QString yearFile(Sheet sheet) {
    const SheetWindow *w = window(sheet);
    // No window gives an empty path; otherwise the result is the window's path with surrounding
    // blanks removed.
    return w ? rtl::Trim(w->filePath()) : QString();
}

const resultlist::LineFormat &line(Sheet sheet) {
    using resultlist::LineFormat;
    // Both formats are built on the first call, whichever kind is asked for first, and are shared
    // by every later call.
    static const LineFormat course = LineFormat()
                                         .field(C::field("Corso"), 40)
                                         .text(QStringLiteral("  Tipo: "))
                                         .field(C::field("Tipologia"), 30)
                                         .text(QStringLiteral("  Da: "))
                                         .field(C::field("Data"), 10)
                                         .text(QStringLiteral("  A: "))
                                         .field(C::field("DataFine"), 10)
                                         .text(QStringLiteral("  Scopo: "))
                                         .field(C::field("Finalita"));
    // The training line narrows the type column to 26 and, after the dates, adds the member and
    // the contact.
    static const LineFormat training = LineFormat()
                                           .field(A::field("Allenamento"), 40)
                                           .text(QStringLiteral("  Tipo: "))
                                           .field(A::field("Tipologia"), 26)
                                           .text(QStringLiteral("  Da: "))
                                           .field(A::field("Data"), 10)
                                           .text(QStringLiteral("  A: "))
                                           .field(A::field("DataFine"), 10)
                                           .text(QStringLiteral("  "))
                                           .field(A::field("Tesserato"))
                                           .text(QStringLiteral("  Tel. "))
                                           .field(A::field("Recapito"));
    return isCourse(sheet) ? course : training;
}

bool isActive(Sheet sheet, const rec::View &record, const QDate &today) {
    // The end-date field is looked up in the layout of the chosen kind; whether that date counts
    // as active on `today` is left to sheetrules::isActive.
    const int end = isCourse(sheet) ? C::field("DataFine") : A::field("DataFine");
    return sheetrules::isActive(record.date(end), today);
}

ExportDialog::Config exportConfig(Sheet sheet) {
    using Col = exportgrid::Column;
    ExportDialog::Config c;
    c.layout = &layoutOf(sheet);
    c.designRows = 10;
    // The two kinds share the layout and the design rows, and differ in everything below.
    if (isCourse(sheet)) {
        c.caption = QStringLiteral(" Esporta archivio corsi in Microsoft Excel");
        c.fileName = QStringLiteral("Corsi.xls");
        c.sheetName = QStringLiteral("Riepilogo Corsi");
        // Each column takes a heading, a width and a record field; date() and number() are applied
        // only to the date and numeric fields.
        c.columns = {
            Col::field(QStringLiteral("Nome corso"), 250, C::field("Corso")),
            Col::field(QStringLiteral("Tipologia"), 250, C::field("Tipologia")),
            Col::field(utf8("Finalità"), 250, C::field("Finalita")),
            Col::field(QStringLiteral("Livello"), 250, C::field("Livello")),
            Col::field(QStringLiteral("Data inizio"), 150, C::field("Data")).date(),
            Col::field(QStringLiteral("Data fine"), 150, C::field("DataFine")).date(),
            Col::field(QStringLiteral("N. lezioni"), 150, C::field("Lezioni")).number(),
            Col::field(QStringLiteral("Responsabile"), 250, C::field("Responsabile")),
            Col::field(QStringLiteral("Totale frequentatori"), 150, C::field("TotFrequentatori")).number(),
            Col::field(QStringLiteral("Quota partecipativa"), 150, C::field("Quota")).number(),
            Col::field(QStringLiteral("Totale incassato"), 150, C::field("TotIncassato")).number(),
            Col::field(QStringLiteral("Istruttori assegnati al corso"), 300, C::field("Istruttori")),
        };
        c.helpTitle = QStringLiteral("Esportazione archivio corsi in Microsoft Excel.");
        // helpWith receives the kind's own description of what the export writes.
        c.helpText = ExportDialog::helpWith(
            utf8("Il pulsante Esporta scrive i corsi dell'anno, mostrati nella tabella, in un file di Microsoft Excel "
                 "chiamato Corsi.xls: una riga per ogni corso con nome, tipologia, finalità, livello, date, lezioni, "
                 "responsabile, frequentatori, quota, totale incassato e istruttori. Il file si apre con Microsoft "
                 "Excel, LibreOffice Calc o un altro foglio di calcolo."));
        return c;
    }
    c.caption = QStringLiteral(" Esporta archivio schede allenamento in Microsoft Excel");
    c.fileName = QStringLiteral("Allenamenti.xls");
    c.sheetName = QStringLiteral("Riepilogo Schede Allenamento");
    // Training columns follow the order of the sheet's fields, with the starting measures before
    // the final ones.
    c.columns = {
        Col::field(QStringLiteral("Nome allenamento"), 250, A::field("Allenamento")),
        Col::field(QStringLiteral("Tipologia"), 250, A::field("Tipologia")),
        Col::field(utf8("Finalità"), 250, A::field("Finalita")),
        Col::field(QStringLiteral("Livello"), 250, A::field("Livello")),
        Col::field(QStringLiteral("Data inizio"), 150, A::field("Data")).date(),
        Col::field(QStringLiteral("Data fine"), 150, A::field("DataFine")).date(),
        Col::field(QStringLiteral("Istruttore"), 250, A::field("Istruttore")),
        Col::field(QStringLiteral("Gruppi muscolari interessati"), 350, A::field("Muscoli")),
        Col::field(QStringLiteral("Cognome e nome Iscritto"), 250, A::field("Tesserato")),
        Col::field(QStringLiteral("Codice fiscale"), 200, A::field("CodFisc")),
        Col::field(QStringLiteral("Recapito preferenziale"), 200, A::field("Recapito")),
        Col::field(QStringLiteral("Peso (inizio)"), 150, A::field("Peso")).number(),
        Col::field(QStringLiteral("Giro vita (inizio)"), 150, A::field("Girovita")).number(),
        Col::field(QStringLiteral("Fianchi (inizio)"), 150, A::field("Fianchi")).number(),
        Col::field(QStringLiteral("Torace (inizio)"), 150, A::field("Torace")).number(),
        Col::field(QStringLiteral("Addome (inizio)"), 150, A::field("Addome")).number(),
        Col::field(QStringLiteral("Peso (fine)"), 150, A::field("Peso_Fine")).number(),
        Col::field(QStringLiteral("Giro vita (fine)"), 150, A::field("Girovita_Fine")).number(),
        Col::field(QStringLiteral("Fianchi (fine)"), 150, A::field("Fianchi_Fine")).number(),
        Col::field(QStringLiteral("Torace (fine)"), 150, A::field("Torace_Fine")).number(),
        Col::field(QStringLiteral("Addome (fine)"), 150, A::field("Addome_Fine")).number(),
        Col::field(QStringLiteral("Altri risultati conseguiti"), 300, A::field("Risultati"))
            .grid(QStringLiteral("Altri risultati raggiunti")),
        Col::field(QStringLiteral("Durata totale"), 250, A::field("Durata")),
        Col::field(QStringLiteral("Tempo recupero"), 250, A::field("Tempo")),
        Col::field(QStringLiteral("Frequenza"), 250, A::field("Frequenza")),
    };
    c.helpTitle = QStringLiteral("Esportazione archivio schede di allenamento in Microsoft Excel.");
    c.helpText = ExportDialog::helpWith(
        utf8("Il pulsante Esporta scrive le schede di allenamento dell'anno, mostrate nella tabella, in un file di "
             "Microsoft Excel chiamato Allenamenti.xls: una riga per ogni scheda con il programma, i gruppi "
             "muscolari, l'Iscritto, le misure di inizio e di fine, i risultati, la durata, il recupero e la "
             "frequenza. Il file si apre con Microsoft Excel, LibreOffice Calc o un altro foglio di calcolo."));
    return c;
}

void openSearch(Sheet sheet, QWidget *owner) {
    // The dialog lives on the stack and is discarded when modal::exec returns; the tag set here is
    // the one its recall compares before loading a record.
    if (isCourse(sheet)) {
        TfrmTrovaCorsi dialog(owner);
        dialog.setTag(tags::corsi);
        modal::exec(&dialog);
    } else {
        TfrmTrovaAllenamenti dialog(owner);
        dialog.setTag(tags::allenamenti);
        modal::exec(&dialog);
    }
}

// Active lists get no tag, because their recall loads a record without checking one.
void openActive(Sheet sheet, QWidget *owner) {
    if (isCourse(sheet)) {
        TfrmCorsiAttivi dialog(owner);
        modal::exec(&dialog);
    } else {
        TfrmAllenamentiAttivi dialog(owner);
        modal::exec(&dialog);
    }
}

void openExport(Sheet sheet, QWidget *owner) {
    // The dialog class chosen here builds its configuration from exportConfig for the same kind.
    if (isCourse(sheet))
        ExportDialog::run<TfrmExpCorsi>(owner);
    else
        ExportDialog::run<TfrmExpAllenamenti>(owner);
}

}  // namespace sheetdialogs

using sheetdialogs::Sheet;

SheetSearch::SheetSearch(Sheet sheet, QWidget *owner) : ResultListDialog(owner) {
    const bool course = sheet == Sheet::Corsi;
    // The shared configuration is copied, then completed with what is specific to a search.
    Config c = sheetdialogs::listConfig(sheet);
    c.name = course ? QStringLiteral("frmTrovaCorsi") : QStringLiteral("frmTrovaAllenamenti");
    c.caption =
        course ? QStringLiteral(" Trova corsi in archivio") : QStringLiteral(" Trova schede allenamento in archivio");
    c.printTitle = course ? QStringLiteral("Riepilogo corsi in archivio")
                          : QStringLiteral("Riepilogo schede allenamento in archivio");
    c.kind = Kind::Search;
    c.fold = resultlist::Fold::AToZ;
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    // The expected tag is fixed at construction from the kind; the dialog's actual tag is set
    // later by whoever opens it, as openSearch does.
    const QString tag = course ? tags::corsi : tags::allenamenti;
    // `this` is captured, so the recall is only valid while the dialog exists. A record is loaded
    // only when the dialog's trimmed tag equals the kind's tag; under any other tag a recall does
    // nothing.
    c.recall = [this, sheet, tag](int position, const rec::Record &record) {
        if (rtl::Trim(this->tag()) == tag)
            sheetdialogs::load(sheet, position, record);
    };
    // setupList is called once the configuration is complete; anything set on `c` after this point
    // would not reach the list.
    setupList(c);
    // The count label starts at zero before any search has run.
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
}

SheetActiveList::SheetActiveList(Sheet sheet, QWidget *owner) : ResultListDialog(owner) {
    const bool course = sheet == Sheet::Corsi;
    Config c = sheetdialogs::listConfig(sheet);
    c.name = course ? QStringLiteral("frmCorsiAttivi") : QStringLiteral("frmAllenamentiAttivi");
    c.caption = course ? QStringLiteral(" Riepilogo corsi attivi") : QStringLiteral(" Riepilogo allenamenti attivi");
    c.printTitle = course ? QStringLiteral("Riepilogo corsi attivi") : QStringLiteral("Riepilogo allenamenti attivi");
    c.kind = Kind::List;
    // m_today is read when the filter runs, not when the lambda is created, so it holds whatever
    // FormShow last stored.
    c.accept = [this, sheet](const rec::View &r) { return sheetdialogs::isActive(sheet, r, m_today); };
    c.acceptOnlyReads = true;
    // Unlike the search, this recall always loads the record into the sheet's window, since there
    // is no tag to check.
    c.recall = [sheet](int position, const rec::Record &record) { sheetdialogs::load(sheet, position, record); };
    setupList(c);
}

void SheetActiveList::FormShow() {
    // Today once per build, not once per record.
    m_today = sysclock::today();
    ResultListDialog::FormShow();
}

TfrmTrovaCorsi::TfrmTrovaCorsi(QWidget *owner) : SheetSearch(Sheet::Corsi, owner) {
    using R = rec::TSchedaCorso;
    // Each criterion binds a control name, a label and a record field, and the created control is
    // kept in the member of the same name.
    txtCorso = addCriterion("txtCorso", QStringLiteral("Nome corso:"), R::field("Corso"));
    txtTipologia = addCriterion("txtTipologia", QStringLiteral("Tipologia:"), R::field("Tipologia"));
    txtFinalita = addCriterion("txtFinalita", QString::fromUtf8("Finalità:"), R::field("Finalita"));
    txtLivello = addCriterion("txtLivello", QStringLiteral("Livello:"), R::field("Livello"));
    // The date criteria state the expected day/month/year form in their labels.
    txtData = addCriterion("txtData", QStringLiteral("Data inizio (gg/mm/aaaa):"), R::field("Data"));
    txtDataFine = addCriterion("txtDataFine", QStringLiteral("Data fine (gg/mm/aaaa):"), R::field("DataFine"));
    txtResponsabile = addCriterion("txtResponsabile", QStringLiteral("Responsabile:"), R::field("Responsabile"));
    txtFrequentatori = addCriterion("txtFrequentatori", QStringLiteral("Frequentatori:"), R::field("Frequentatori"));
    txtIstruttori =
        addCriterion("txtIstruttori", QStringLiteral("Istruttori assegnati al corso:"), R::field("Istruttori"));
    txtEsercizi = addCriterion("txtEsercizi", QStringLiteral("Esercizi:"), R::field("Esercizi"));
}

TfrmTrovaAllenamenti::TfrmTrovaAllenamenti(QWidget *owner) : SheetSearch(Sheet::Allenamenti, owner) {
    using R = rec::TSchedaAllenamento;
    txtAllenamento = addCriterion("txtAllenamento", QStringLiteral("Nome allenamento:"), R::field("Allenamento"));
    txtTipologia = addCriterion("txtTipologia", QStringLiteral("Tipologia:"), R::field("Tipologia"));
    txtFinalita = addCriterion("txtFinalita", QString::fromUtf8("Finalità:"), R::field("Finalita"));
    txtLivello = addCriterion("txtLivello", QStringLiteral("Livello:"), R::field("Livello"));
    txtData = addCriterion("txtData", QStringLiteral("Data inizio (gg/mm/aaaa):"), R::field("Data"));
    txtDataFine = addCriterion("txtDataFine", QStringLiteral("Data fine (gg/mm/aaaa):"), R::field("DataFine"));
    // Training sheets are searched by member and fiscal code where courses use participants and
    // responsible.
    txtTesserato = addCriterion("txtTesserato", QStringLiteral("Cognome e nome Iscritto:"), R::field("Tesserato"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), R::field("CodFisc"));
    txtIstruttore = addCriterion("txtIstruttore", QStringLiteral("Istruttore:"), R::field("Istruttore"));
    txtEsercizi = addCriterion("txtEsercizi", QStringLiteral("Esercizi:"), R::field("Esercizi"));
}

// All setup is done in SheetActiveList; only the kind differs.
TfrmCorsiAttivi::TfrmCorsiAttivi(QWidget *owner) : SheetActiveList(Sheet::Corsi, owner) {}

TfrmAllenamentiAttivi::TfrmAllenamentiAttivi(QWidget *owner) : SheetActiveList(Sheet::Allenamenti, owner) {}

// The export configuration is built as the base constructor's argument, so it is complete before
// ExportDialog starts.
TfrmExpCorsi::TfrmExpCorsi(QWidget *owner) : ExportDialog(owner, sheetdialogs::exportConfig(Sheet::Corsi)) {
    setObjectName(QStringLiteral("TfrmExpCorsi"));
}

// The export reads the same year file as the open courses window, and gets an empty path when that
// window is not open.
QString TfrmExpCorsi::archivePath() const { return sheetdialogs::yearFile(Sheet::Corsi); }

TfrmExpAllenamenti::TfrmExpAllenamenti(QWidget *owner)
    : ExportDialog(owner, sheetdialogs::exportConfig(Sheet::Allenamenti)) {
    setObjectName(QStringLiteral("TfrmExpAllenamenti"));
}

// The same as for courses, through the training-sheets window.
QString TfrmExpAllenamenti::archivePath() const { return sheetdialogs::yearFile(Sheet::Allenamenti); }
