#include "memberlists.h"

#include "archive/archivefiles.h"
#include "archive/archivewindow.h"
#include "archive/records.h"
#include "common/routines.h"
#include "members/frmsospesi.h"
#include "members/frmtrovaanagrafica.h"
#include "platform/windowregistry.h"

namespace memberlists {

using M = rec::TSchedaIscritto;

QString memberLine(const rec::Record &member) {
    using resultlist::pad;
    return pad(member.text(M::field("Tesserato")), 30) + QStringLiteral("  Tessera n. ") +
           pad(member.text(M::field("NumTessera")), 20) + QStringLiteral("  Scad. ") +
           pad(member.text(M::field("DataScade")), 10) + QStringLiteral("  Tel. ") +
           pad(member.text(M::field("Recapito")), 12) + QStringLiteral("  ") + rtl::Trim(member.text(M::field("Note")));
}

bool isActive(const rec::Record &member) { return rtl::Trim(member.text(M::field("Annullata"))) == rec::no(); }

ResultListDialog::Config config() {
    ResultListDialog::Config c;
    c.sorted = true;
    c.layout = &M::layout();
    c.file = [] { return archivefiles::masterFile(archivefiles::Iscritti); };
    c.fields = {QStringLiteral("Tesserato"), QStringLiteral("NumTessera"), QStringLiteral("DataScade"),
                QStringLiteral("Recapito"),  QStringLiteral("Note"),       QStringLiteral("Annullata")};
    c.line = memberLine;
    return c;
}

}  // namespace memberlists
