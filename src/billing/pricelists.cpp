/*
 * Holds what the search list and the under-stock list share over the price-list master file. That
 * is the fixed display line, the under-stock test on a stored card, and a base Config that each
 * caller completes with its own names, rule and recall. underStock tries an exact whole-number
 * path on the stored bytes first and falls back to the text rule in stockrules.
 */
#include "pricelists.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"
#include "billing/stockrules.h"

namespace pricelists {

using S = rec::TSchedaServizio;

const resultlist::LineFormat &line() {
    // The format is built once, on the first call, and the same object is returned every time
    // after.
    static const resultlist::LineFormat format = resultlist::LineFormat()
                                                     .field(S::field("Descrizione"), 35)
                                                     .text(QStringLiteral("  Tipo: "))
                                                     .field(S::field("Tipologia"), 25)
                                                     .text(QStringLiteral("  Importo: \u20AC "))
                                                     .field(S::field("Prezzo"), 10)
                                                     .text(QStringLiteral("  Giacenza: "))
                                                     .field(S::field("Giacenza"), 12)
                                                     .text(QStringLiteral("  Note: "))
                                                     .field(S::field("Note"));
    return format;
}

// Both fields must read as whole numbers for the byte path. For example, Giacenza "3" and
// Sottoscorta "5" give 3 <= 5, so the card is listed. If either one is "3,5", both untrimmed texts
// go through stock::underStock instead.
bool underStock(const rec::View &card) {
    // Stored quantities are whole numbers: compared from their bytes, the
    // rest read as numbers.
    const auto stock = stock::storedWhole(card.trimmed(S::field("Giacenza")));
    const auto warning = stock::storedWhole(card.trimmed(S::field("Sottoscorta")));
    if (stock && warning)
        return *stock <= *warning;
    return stock::underStock(card.text(S::field("Giacenza")), card.text(S::field("Sottoscorta")));
}

ResultListDialog::Config config() {
    ResultListDialog::Config c;
    c.sorted = true;
    c.layout = &S::layout();
    // The file is given as a function, so the master file's path is looked up when the list asks
    // for it, not when the Config is made.
    c.file = [] { return archivefiles::masterFile(archivefiles::Magazzino); };
    c.line = line();
    return c;
}

}  // namespace pricelists
