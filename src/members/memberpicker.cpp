#include "memberpicker.h"

#include "archive/archivewindow.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/windowregistry.h"

namespace memberpicker {

callertags::Registry<Target> &targets() {
    static callertags::Registry<Target> registry({
        QStringLiteral("iscritti"),
        QStringLiteral("tessera"),
        QStringLiteral("scadenzario"),
        QStringLiteral("abbonamenti"),
        QStringLiteral("ingressi"),
        QStringLiteral("corsi"),
        QStringLiteral("allenamenti"),
        QStringLiteral("ricevute"),
        QStringLiteral("preventivi"),
    });
    return registry;
}

bool addFields(const QString &tag, QObject *owner, const FieldCopy &copies) {
    return targets().add(tag, owner, [copies](int, const rec::Record &member) {
        for (const auto &[control, field] : copies)
            ArchiveWindow::setTextOf(control, rtl::Trim(member.get(field)));
    });
}

bool registerMemberWindowTags(ArchiveWindow *members) {
    if (!members)
        members = qobject_cast<ArchiveWindow *>(windows::find(QStringLiteral("TfrmIscritti")));
    if (!members)
        return false;
    // The window's own read: every bound control, the cancelled box, the
    // attachment labels, the position, then the photo in its after-read.
    return targets().add(QStringLiteral("iscritti"), members,
                         [members](int position, const rec::Record &member) { members->showRecord(position, member); });
}

QString participantLine(const rec::Record &member) {
    auto t = [&member](const char *field) { return rtl::Trim(member.get(QString::fromLatin1(field))); };
    return t("Tesserato") + QStringLiteral(", C.F. ") + t("CodFisc") + QStringLiteral(", tessera n. ") +
           t("NumTessera") + QStringLiteral(", tel. ") + t("Recapito");
}

QString appendParticipant(const QString &memo, const rec::Record &member) {
    if (rtl::Trim(memo).isEmpty())
        return participantLine(member);
    return memo + texts::LFCR + participantLine(member);
}

}  // namespace memberpicker
