/*
 * Builds the shared pieces of the instructor lists over the instructors master file: two line
 * formats that lay out one record per row, the due rule for contracts to renew, and a base list
 * configuration. Each line format is a function-local static, so it is built on the first call and
 * the same object is returned after that. Callers take config() as a starting point and fill in
 * what it leaves unset.
 */
#include "instructorlists.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"
#include "common/routines.h"

namespace instructorlists {

using I = rec::TSchedaIstruttore;

namespace {
// Surname and first name are joined by one blank and grouped into a single column `width`
// characters wide, so the fields after it line up from row to row; searchLine uses 28 and
// renewLine 30.
resultlist::LineFormat name(int width) {
    return resultlist::LineFormat().group(
        width, resultlist::LineFormat().field(I::field("Cognome")).text(QStringLiteral(" ")).field(I::field("Nome")));
}
}  // namespace

const resultlist::LineFormat &searchLine() {
    // Built on the first call only; later calls return the same object, so a caller may keep the
    // reference.
    static const resultlist::LineFormat line = name(28)
                                                   .text(QStringLiteral("  C.F. "))
                                                   .field(I::field("CodFisc"), 16)
                                                   .text(QStringLiteral("  Cat. "))
                                                   .field(I::field("Categoria"), 24)
                                                   .text(QStringLiteral("  Tel. "))
                                                   .field(I::field("Recapito"), 14)
                                                   .text(QStringLiteral("  Note: "))
                                                   .field(I::field("Note"));
    return line;
}

const resultlist::LineFormat &renewLine() {
    static const resultlist::LineFormat line = name(30)
                                                   .text(QStringLiteral("  Tel. "))
                                                   .field(I::field("Recapito"), 12)
                                                   .text(QStringLiteral("  Scad. "))
                                                   .field(I::field("Scadenza"), 10)
                                                   .text(QStringLiteral("  Tot. \u20AC "))
                                                   .field(I::field("Totale"), 12)
                                                   .text(QStringLiteral("  Rata: \u20AC "))
                                                   .field(I::field("Rata"), 12)
                                                   .text(QStringLiteral("  Tipo: "))
                                                   .field(I::field("Acquisto"));
    return line;
}

bool isDue(const rec::View &instructor, const QDate &today) {
    const QDate expiry = instructor.date(I::field("Scadenza"));
    // A warning that is not a whole number comes back empty, and the check below then excludes the
    // record.
    const std::optional<int> warning = instructor.whole(I::field("Preavviso"));
    if (!expiry.isValid() || !warning)
        return false;
    // The warning is widened to qint64 before it is negated, which is the type addDays takes.
    // Example: with an expiry on the 20th and a warning of 15 days, the record is due from the 5th
    // on; a warning of 0 makes it due only from the expiry day; a negative warning moves the
    // threshold past the expiry.
    return expiry.addDays(-qint64(*warning)) <= today;
}

ResultListDialog::Config config() {
    ResultListDialog::Config c;
    c.sorted = true;
    c.layout = &I::layout();
    // The path is looked up each time the lambda runs, not when config() is called.
    c.file = [] { return archivefiles::masterFile(archivefiles::Istruttori); };
    return c;
}

}  // namespace instructorlists
