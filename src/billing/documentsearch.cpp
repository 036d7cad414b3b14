/*
 * Builds the search dialog over one year's quotes or receipts. lineFormat assembles each result
 * line from fixed texts and record fields with widths. The constructor overrides the caller's
 * Config for kind, sorting, layout, line and count text, then calls setupList and adds ten
 * criterion edits. Each edit is bound to one field of the document record. The archive changes
 * only the line's leading text and the caption of the number criterion.
 */
#include "documentsearch.h"

#include "archive/store/records.h"

// The numbers are the widths given to each field. For example, the customer gets 30 and the fiscal
// code 16. The final total is given no width.
resultlist::LineFormat DocumentSearch::lineFormat(Archive archive) {
    using R = rec::TSchedaDocumento;
    return resultlist::LineFormat()
        .text(archive == Archive::Preventivi ? QStringLiteral("Prev. n. ") : QStringLiteral("Ric. n. "))
        .field(R::field("NumRic"), 12)
        .text(QStringLiteral("  Data: "))
        .field(R::field("Data"), 10)
        .text(QStringLiteral("  "))
        .field(R::field("Cliente"), 30)
        .text(QStringLiteral("  C.F. "))
        .field(R::field("CodFiscCliente"), 16)
        .text(QString::fromUtf8("  Acconti: € "))
        .field(R::field("Acconti"), 8)
        .text(QStringLiteral("  Bollo: "))
        .field(R::field("Tassa"), 8)
        .text(QString::fromUtf8("  Totale: € "))
        .field(R::field("TotCorrispettivi"));
}

DocumentSearch::DocumentSearch(Archive archive, Config c, QWidget *owner) : ResultListDialog(owner) {
    using R = rec::TSchedaDocumento;
    // Whatever kind the caller set is replaced, so this dialog is always a search. The name,
    // caption, print title, file and recall stay as the caller gave them.
    c.kind = Kind::Search;
    // Sorted by the whole line, as every search of the program.
    c.sorted = true;
    c.layout = &R::layout();
    c.line = lineFormat(archive);
    // %1 is the single placeholder in the count text.
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    // The list is set up before any criterion is added.
    setupList(c);

    // quotes changes only the caption of the number criterion. The other nine criteria are
    // identical for both archives.
    const bool quotes = archive == Archive::Preventivi;
    txtNumRic = addCriterion("txtNumRic", quotes ? QStringLiteral("Preventivo n.") : QStringLiteral("Ricevuta n."),
                             R::field("NumRic"));
    txtData = addCriterion("txtData", QStringLiteral("Data emissione:"), R::field("Data"));
    txtCliente = addCriterion("txtCliente", QStringLiteral("Cognome e nome Cliente:"), R::field("Cliente"));
    txtCittaCliente =
        addCriterion("txtCittaCliente", QString::fromUtf8("Città di residenza:"), R::field("CittaCliente"));
    txtIvaCliente = addCriterion("txtIvaCliente", QStringLiteral("Partita IVA:"), R::field("IvaCliente"));
    txtCodFiscCliente =
        addCriterion("txtCodFiscCliente", QStringLiteral("Codice fiscale:"), R::field("CodFiscCliente"));
    txtPagamento = addCriterion("txtPagamento", QString::fromUtf8("Modalità di pagamento:"), R::field("Pagamento"));
    txtBanca = addCriterion("txtBanca", QStringLiteral("Banca d'appoggio:"), R::field("Banca"));
    txtRiferimenti = addCriterion("txtRiferimenti", QStringLiteral("Riferimenti:"), R::field("Riferimenti"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), R::field("Note"));
}
