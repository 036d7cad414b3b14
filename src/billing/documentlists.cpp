/*
 * Builds the twin quotes and receipts dialogs from one set of functions that branch on the Archive
 * value through quotes(). The search and pending configurations do not store a file name. Their
 * file callbacks call yearFile when invoked, and yearFile asks window() for the owner, when it is
 * the matching archive window, or else the start-up instance. The recall callbacks send a chosen
 * record back to that same window through showRecord. The open functions build a dialog on the
 * stack, run it modally and let it be destroyed at the end of the scope. The dialog constructors
 * only pass these configurations to their bases.
 */
#include "documentlists.h"

#include "archive/store/records.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"

namespace documentlists {

namespace {

using R = rec::TSchedaDocumento;
using Dialog = ResultListDialog;

bool quotes(Archive archive) { return archive == Archive::Preventivi; }

// Does nothing when no archive window can be found.
void load(Archive archive, QWidget *owner, int position, const rec::Record &document) {
    if (DocumentWindow *w = window(archive, owner))
        w->showRecord(position, document);
}

// Name, caption, print title, file and tagged recall of a search.
Dialog::Config searchConfig(Archive archive, ResultListDialog *dialog, QWidget *owner) {
    // The dialog pointer is only stored in the recall callback; its tag is read each time a record
    // is recalled, after openSearch has set it.
    Dialog::Config c;
    const bool q = quotes(archive);
    c.name = q ? QStringLiteral("frmTrovaPreventivi") : QStringLiteral("frmTrovaRicevute");
    c.caption = q ? QStringLiteral(" Trova preventivi in archivio") : QStringLiteral(" Trova ricevute in archivio");
    c.printTitle =
        q ? QStringLiteral("Riepilogo preventivi in archivio") : QStringLiteral("Riepilogo ricevute in archivio");
    // Resolved on each call, so the dialog uses whatever file the window holds at that moment, not
    // the file it had when the dialog was built.
    c.file = [archive, owner] { return yearFile(archive, owner); };
    const QString tag = q ? tags::preventivi : tags::ricevute;
    c.recall = [archive, owner, dialog, tag](int position, const rec::Record &document) {
        // Compared trimmed and exactly: another tag loads nothing.
        if (rtl::Trim(dialog->tag()) == tag)
            load(archive, owner, position, document);
    };
    return c;
}

// A list kept in file order that keeps only the records isPending accepts. Its caption is the
// print title with a leading space, " Riepilogo ricevute non saldate" for receipts. Unlike the
// search, its recall loads without checking any tag.
Dialog::Config pendingConfig(Archive archive, QWidget *owner) {
    Dialog::Config c;
    const bool q = quotes(archive);
    c.name = q ? QStringLiteral("frmSospesePrev") : QStringLiteral("frmSospese");
    c.printTitle =
        q ? QStringLiteral("Riepilogo preventivi in sospeso") : QStringLiteral("Riepilogo ricevute non saldate");
    c.caption = QStringLiteral(" ") + c.printTitle;
    c.kind = Dialog::Kind::List;
    c.sorted = false;
    c.layout = &R::layout();
    c.file = [archive, owner] { return yearFile(archive, owner); };
    c.accept = [archive](const rec::View &r) { return isPending(archive, r); };
    c.acceptOnlyReads = true;
    c.line = DocumentSearch::lineFormat(archive);
    c.recall = [archive, owner](int position, const rec::Record &document) {
        load(archive, owner, position, document);
    };
    return c;
}

}  // namespace

// The owner is preferred when it is the matching archive window; otherwise the registry's instance
// is used, and yearFile copes with a null result.
DocumentWindow *window(Archive archive, QWidget *owner) {
    if (quotes(archive)) {
        if (auto *w = qobject_cast<TfrmPreventivi *>(owner))
            return w;
        return windows::get<TfrmPreventivi>();
    }
    if (auto *w = qobject_cast<TfrmRicevute *>(owner))
        return w;
    return windows::get<TfrmRicevute>();
}

QString yearFile(Archive archive, QWidget *owner) {
    const DocumentWindow *w = window(archive, owner);
    // Trimmed, so blanks around the window's path never reach the dialogs; without a window the
    // result is empty.
    return w ? rtl::Trim(w->filePath()) : QString();
}

bool isPending(Archive archive, const rec::View &document) {
    // The same field selects opposite values: a quote is pending when Saldata holds kYes, a
    // receipt when it holds kNo.
    return document.is(R::field("Saldata"), quotes(archive) ? rec::kYes : rec::kNo);
}

// Seventeen columns, each with a heading, a width and its field. Data is marked as a date and the
// four amounts as numbers, while Saldata goes out with a heading that depends on the archive.
ExportDialog::Config exportConfig(Archive archive) {
    using C = exportgrid::Column;
    const bool q = quotes(archive);
    ExportDialog::Config c;
    c.caption = q ? QStringLiteral(" Esporta archivio preventivi in Microsoft Excel")
                  : QStringLiteral(" Esporta archivio ricevute in Microsoft Excel");
    c.fileName = q ? QStringLiteral("Archivio_Preventivi.xls") : QStringLiteral("Archivio_Ricevute.xls");
    c.sheetName = q ? QStringLiteral("Archivio Preventivi") : QStringLiteral("Archivio Ricevute");
    c.layout = &R::layout();
    // The postal code, the issuer, the lines and the attachments stay out;
    // the flag goes as stored.
    c.columns = {
        C::field(q ? QStringLiteral("Preventivo n.") : QStringLiteral("Ricevuta n."), 180, R::field("NumRic")),
        C::field(QStringLiteral("Data emissione"), 180, R::field("Data")).date(),
        C::field(QStringLiteral("Riferimenti"), 250, R::field("Riferimenti")),
        C::field(utf8("Modalità di pagamento"), 250, R::field("Pagamento")),
        C::field(QStringLiteral("Banca d'appoggio"), 250, R::field("Banca")),
        C::field(QStringLiteral("Cognome e nome Cliente"), 250, R::field("Cliente")),
        C::field(QStringLiteral("Via e numero civico"), 250, R::field("ViaCliente")),
        C::field(utf8("Città di residenza"), 250, R::field("CittaCliente")),
        C::field(QStringLiteral("Prov."), 120, R::field("ProvCliente")),
        C::field(QStringLiteral("Partita IVA"), 200, R::field("IvaCliente")),
        C::field(QStringLiteral("Codice fiscale"), 200, R::field("CodFiscCliente")),
        C::field(QStringLiteral("Note"), 350, R::field("Note")),
        C::field(QStringLiteral("Tot. corrispettivi"), 180, R::field("TotCorrispettivi")).number(),
        C::field(QStringLiteral("Acconti"), 180, R::field("Acconti")).number(),
        C::field(QStringLiteral("Imposta di bollo"), 180, R::field("Tassa")).number(),
        C::field(q ? QStringLiteral("Totale preventivo") : QStringLiteral("Totale saldato"), 180, R::field("Totale"))
            .number(),
        C::field(q ? QStringLiteral("In sospeso") : QStringLiteral("Saldata"), 80, R::field("Saldata")),
    };
    c.designRows = 10;
    const QString what = q ? QStringLiteral("preventivi") : QStringLiteral("ricevute");
    c.helpTitle = QStringLiteral("Esportazione archivio %1 in Microsoft Excel.").arg(what);
    // %1 is the archive phrase and %2 the file name: for receipts "delle ricevute" and
    // "Archivio_Ricevute.xls".
    c.helpText = ExportDialog::helpWith(
        utf8("Il pulsante Esporta scrive l'archivio %1 dell'anno, mostrato nella tabella, in un file di Microsoft "
             "Excel chiamato %2, che si apre con Microsoft Excel, LibreOffice Calc o un altro foglio di calcolo.")
            .arg(q ? QStringLiteral("dei preventivi") : QStringLiteral("delle ricevute"), c.fileName));
    return c;
}

// The tag set here is the same constant the search's recall compares, so a double-click loads the
// record into the archive window.
void openSearch(Archive archive, QWidget *owner) {
    if (quotes(archive)) {
        TfrmTrovaPreventivi dialog(owner);
        dialog.setTag(tags::preventivi);
        modal::exec(&dialog);
    } else {
        TfrmTrovaRicevute dialog(owner);
        dialog.setTag(tags::ricevute);
        modal::exec(&dialog);
    }
}

// The pending dialogs take no tag, since their recall loads unconditionally.
void openPending(Archive archive, QWidget *owner) {
    if (quotes(archive)) {
        TfrmSospesePrev dialog(owner);
        modal::exec(&dialog);
    } else {
        TfrmSospese dialog(owner);
        modal::exec(&dialog);
    }
}

// The concrete dialog class is chosen as a template argument; each one supplies its own
// archivePath.
void openExport(Archive archive, QWidget *owner) {
    if (quotes(archive))
        ExportDialog::run<TfrmExpPreventivi>(owner);
    else
        ExportDialog::run<TfrmExpRicevute>(owner);
}

}  // namespace documentlists

using documentlists::Archive;

// This dialog is passed to searchConfig while the base is still being constructed; the recall
// callback only keeps the pointer.
TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : DocumentSearch(Archive::Preventivi, documentlists::searchConfig(Archive::Preventivi, this, owner), owner) {}

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget *owner)
    : DocumentSearch(Archive::Ricevute, documentlists::searchConfig(Archive::Ricevute, this, owner), owner) {}

TfrmSospesePrev::TfrmSospesePrev(QWidget *owner) : ResultListDialog(owner) {
    setupList(documentlists::pendingConfig(Archive::Preventivi, owner));
}

TfrmSospese::TfrmSospese(QWidget *owner) : ResultListDialog(owner) {
    setupList(documentlists::pendingConfig(Archive::Ricevute, owner));
}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : ExportDialog(owner, documentlists::exportConfig(Archive::Preventivi)) {
    setObjectName(QStringLiteral("TfrmExpPreventivi"));
}

// Uses the parent widget as the owner, so a dialog parented by an archive window reads that
// window's file, and otherwise reads the start-up instance's.
QString TfrmExpPreventivi::archivePath() const { return documentlists::yearFile(Archive::Preventivi, parentWidget()); }

TfrmExpRicevute::TfrmExpRicevute(QWidget *owner) : ExportDialog(owner, documentlists::exportConfig(Archive::Ricevute)) {
    setObjectName(QStringLiteral("TfrmExpRicevute"));
}

QString TfrmExpRicevute::archivePath() const { return documentlists::yearFile(Archive::Ricevute, parentWidget()); }
