/*
 * Builds the shared list setup used by the deadline dialogs, and the four dialogs built on it.
 * config() gives each list three things from the deadlines window: the file of the year that
 * window has open, the fixed-width deadline line, and a recall that hands a double-clicked record
 * back to the window. flagList() narrows that setup to records whose flag reads one value. The
 * search dialog instead adds ten criterion boxes and lets a recall through only for its caller
 * tag. Each Open builds its dialog on the stack and runs it modally, so the dialog lives only as
 * long as the call.
 */
#include "deadlinelists.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "deadlines/frmscadenzario.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"

namespace deadlinelists {

using S = rec::TSchedaScadenza;

const resultlist::LineFormat &line() {
    // Built on the first call and reused afterwards. The numbers are the widths given to each
    // field between the fixed labels; Costo, last on the line, gets no width.
    static const resultlist::LineFormat l = resultlist::LineFormat()
                                                .field(S::field("Dettagli"), 35)
                                                .text(QStringLiteral("  Data: "))
                                                .field(S::field("Data"), 10)
                                                .text(QStringLiteral("  Ora: "))
                                                .field(S::field("Ora"), 5)
                                                .text(QStringLiteral("  Da: "))
                                                .field(S::field("Pagatore"), 30)
                                                .text(QStringLiteral("  A:  "))
                                                .field(S::field("Beneficiario"), 30)
                                                .text(QString::fromUtf8("  € "))
                                                .field(S::field("Costo"));
    return l;
}

// When the owner is not a deadlines window the cast yields null and the registry is asked instead,
// so a list opened from elsewhere can still reach the window. The result can be null, and the
// callers below check for it.
TfrmScadenzario *window(QWidget *owner) {
    if (auto *w = qobject_cast<TfrmScadenzario *>(owner))
        return w;
    return windows::get<TfrmScadenzario>();
}

ResultListDialog::Config config(QWidget *owner) {
    ResultListDialog::Config c;
    c.kind = ResultListDialog::Kind::List;
    c.sorted = true;
    c.layout = &S::layout();
    // This is read each time the list asks for its file, not when the dialog is built, so it
    // follows whatever year the window has open at that moment. With no window it returns an empty
    // path.
    c.file = [owner] {
        const TfrmScadenzario *w = window(owner);
        return w ? rtl::Trim(w->filePath()) : QString();
    };
    c.line = line();
    // Without a deadlines window a double-click does nothing.
    c.recall = [owner](int position, const rec::Record &record) {
        if (TfrmScadenzario *w = window(owner))
            w->showRecord(position, record);
    };
    return c;
}

namespace {
// A list of the records whose flag reads `value`.
ResultListDialog::Config flagList(QWidget *owner, const char *name, const char *title, rec::FieldOf<S> flag,
                                  std::string_view value) {
    ResultListDialog::Config c = config(owner);
    c.name = QString::fromLatin1(name);
    c.printTitle = QString::fromUtf8(title);
    c.caption = QLatin1Char(' ') + c.printTitle;
    // A record passes only when its flag field reads exactly `value`. For example, TfrmConfermati
    // passes Effettuata equal to rec::kNo and TfrmNonConfermati passes Effettuata equal to
    // rec::kYes.
    c.accept = [field = flag.index, value](const rec::View &r) { return r.is(field, value); };
    c.acceptOnlyReads = true;
    return c;
}
}  // namespace

}  // namespace deadlinelists

TfrmDaConfermare::TfrmDaConfermare(QWidget *owner) : ResultListDialog(owner) {
    setupList(deadlinelists::flagList(owner, "frmDaConfermare", "Riepilogo appuntamenti da confermare", "DaConfermare",
                                      rec::kYes));
}

int TfrmDaConfermare::Open(QWidget *owner) {
    TfrmDaConfermare dialog(owner);
    return modal::exec(&dialog);
}

TfrmConfermati::TfrmConfermati(QWidget *owner) : ResultListDialog(owner) {
    setupList(
        deadlinelists::flagList(owner, "frmConfermati", "Riepilogo pagamenti da effettuare", "Effettuata", rec::kNo));
}

int TfrmConfermati::Open(QWidget *owner) {
    TfrmConfermati dialog(owner);
    return modal::exec(&dialog);
}

TfrmNonConfermati::TfrmNonConfermati(QWidget *owner) : ResultListDialog(owner) {
    setupList(
        deadlinelists::flagList(owner, "frmNonConfermati", "Riepilogo pagamenti effettuati", "Effettuata", rec::kYes));
}

int TfrmNonConfermati::Open(QWidget *owner) {
    TfrmNonConfermati dialog(owner);
    return modal::exec(&dialog);
}

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner) : ResultListDialog(owner) {
    using S = rec::TSchedaScadenza;
    Config c = deadlinelists::config(owner);
    c.name = QStringLiteral("frmTrovaScadenzario");
    c.caption = QStringLiteral(" Trova scadenze pagamenti in archivio");
    c.printTitle = QStringLiteral("Riepilogo scadenze e appuntamenti");
    c.kind = Kind::Search;
    // The search list is not built when the dialog shows, so the count label is primed with zero
    // further down.
    c.buildOnShow = false;
    // The base recall is kept so the wrapper can call it. The wrapper reads this dialog's tag at
    // recall time, so the setTag in Open, which runs before exec, decides whether a double-click
    // loads the record.
    const auto fill = c.recall;
    c.recall = [this, fill](int position, const rec::Record &record) {
        // Only the deadlines window's own tag, exactly.
        if (rtl::Trim(tag()) == QLatin1String("Scadenzario"))
            fill(position, record);
    };
    c.countText = QStringLiteral("Il presente elenco contiene %1 schede.");
    setupList(c);
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));

    // Each box is tied by addCriterion to the record field named in its call.
    txtData = addCriterion("txtData", QStringLiteral("Data scadenza (gg/mm/aaaa):"), S::field("Data"));
    txtOra = addCriterion("txtOra", QStringLiteral("Ora appuntamento (HH:MM):"), S::field("Ora"));
    txtPagatore = addCriterion("txtPagatore", QStringLiteral("Cognome e nome Iscritto:"), S::field("Pagatore"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), S::field("CodFisc"));
    txtNumTessera = addCriterion("txtNumTessera", QStringLiteral("Numero tessera:"), S::field("NumTessera"));
    txtCarica = addCriterion("txtCarica", QString::fromUtf8("Attività o disciplina:"), S::field("Carica"));
    txtContatto = addCriterion("txtContatto", QStringLiteral("Estremi ricevuta:"), S::field("Contatto"));
    txtBeneficiario =
        addCriterion("txtBeneficiario", QStringLiteral("Beneficiario pagamento:"), S::field("Beneficiario"));
    txtDettagli = addCriterion("txtDettagli", QStringLiteral("Causale scadenza:"), S::field("Dettagli"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), S::field("Note"));
}

// The tag must be set before exec, since the recall wrapper compares it while the dialog runs.
int TfrmTrovaScadenzario::Open(QWidget *owner, const QString &tag) {
    TfrmTrovaScadenzario dialog(owner);
    dialog.setTag(tag);
    return modal::exec(&dialog);
}
