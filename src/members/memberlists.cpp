/*
 * Holds what the member search, picker and renewal lists have in common: one cached line layout
 * for a member, the not-cancelled test, and a base list configuration over the members master file
 * that each caller then extends.
 */
#include "memberlists.h"

#include "archive/store/archivefiles.h"
#include "archive/window/archivewindow.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "platform/windowregistry.h"

namespace memberlists {

using M = rec::TSchedaIscritto;

// A function-local static, so it is built once, on the first call, and every list shares the same
// object by reference. The note comes last with no width and so takes whatever is left of the
// line.
const resultlist::LineFormat &memberLine() {
    static const resultlist::LineFormat line = resultlist::LineFormat()
                                                   .field(M::field("Tesserato"), 30)
                                                   .text(QStringLiteral("  Tessera n. "))
                                                   .field(M::field("NumTessera"), 20)
                                                   .text(QStringLiteral("  Scad. "))
                                                   .field(M::field("DataScade"), 10)
                                                   .text(QStringLiteral("  Tel. "))
                                                   .field(M::field("Recapito"), 12)
                                                   .text(QStringLiteral("  "))
                                                   .field(M::field("Note"));
    return line;
}

// Callers can pass this as their list rule, so that a cancelled card drops out of search results
// and the renewal list.
bool isActive(const rec::View &member) { return member.is(M::field("Annullata"), rec::kNo); }

ResultListDialog::Config config() {
    ResultListDialog::Config c;
    c.sorted = true;
    c.layout = &M::layout();
    // The file is looked up each time the list asks for it, through the lambda, rather than being
    // fixed when the configuration is made.
    c.file = [] { return archivefiles::masterFile(archivefiles::Iscritti); };
    // Copies the shared format into the configuration, so a caller can extend its own line without
    // touching memberLine().
    c.line = memberLine();
    return c;
}

}  // namespace memberlists
