/*
 * Forwards the member picker's registry to pickers::member() and turns a picked member into a
 * course participant line appended to a memo.
 */
#include "memberpicker.h"

#include "common/routines.h"
#include "common/texts.h"

namespace memberpicker {

callertags::Registry<Target> &targets() { return pickers::member(); }

QString participantLine(const rec::Record &member) {
    using M = rec::TSchedaIscritto;
    // Each field is trimmed, so padding in the stored text does not leave gaps before the commas.
    auto t = [&member](rec::FieldOf<M> field) { return rtl::Trim(member.text(field.index)); };
    return t("Tesserato") + QStringLiteral(", C.F. ") + t("CodFisc") + QStringLiteral(", tessera n. ") +
           t("NumTessera") + QStringLiteral(", tel. ") + t("Recapito");
}

QString appendParticipant(const QString &memo, const rec::Record &member) {
    // A memo holding only blanks is replaced rather than appended to, so it never starts with an
    // empty line.
    if (rtl::Trim(memo).isEmpty())
        return participantLine(member);
    return memo + texts::LFCR + participantLine(member);
}

}  // namespace memberpicker
