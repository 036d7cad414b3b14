#include "fonts.h"

#include <QCoreApplication>
#include <QFont>

namespace fonts {

// Liberation shares the widths of Arial, Times New Roman and Courier New.
// No free face shares Verdana's or Tahoma's: DejaVu Sans comes nearest to
// Verdana (both are wide, with a tall x-height) and its condensed cut to
// Tahoma, Verdana's narrow sibling. The stand-ins serve a print on a
// machine without these packages: Arimo and Cousine share the widths of
// Arial and Courier New, and the condensed DejaVu comes closest to Arial
// where only DejaVu is installed.
const QList<Face> &table() {
    static const QList<Face> faces{
        {QStringLiteral("Arial"),
         QStringLiteral("Liberation Sans"),
         QStringLiteral("fonts-liberation2"),
         {QStringLiteral("Arimo"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"), QStringLiteral("FreeSans")}},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Courier New"),
         QStringLiteral("Liberation Mono"),
         QStringLiteral("fonts-liberation2"),
         {QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("FreeMono"),
          QStringLiteral("DejaVu Sans Mono")}},
        {QStringLiteral("Verdana"),
         QStringLiteral("DejaVu Sans"),
         QStringLiteral("fonts-dejavu-core"),
         {QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Liberation Sans")}},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("fonts-dejavu-extra")},
        // Qt's own default for the controls that name no family.
        {QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("fonts-dejavu-core")},
    };
    return faces;
}

namespace {
const Face *entryFor(const QString &family) {
    const QString wanted = family.trimmed();
    for (const Face &f : table())
        if (f.family.compare(wanted, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}
}  // namespace

QString faceFor(const QString &family) {
    const Face *f = entryFor(family);
    return f ? f->face : QString();
}

QStringList facesFor(const QString &family, bool monospaced) {
    const Face *f = entryFor(family);
    if (!f) {
        const QString kin = monospaced ? QStringLiteral("Courier New") : QStringLiteral("Arial");
        return QStringList{kin} + facesFor(kin, monospaced);
    }
    QStringList faces{f->face};
    faces += f->standIns.isEmpty() ? facesFor(QStringLiteral("Arial"), false) : f->standIns;
    return faces;
}

void apply() {
    for (const Face &f : table()) {
        if (f.family == f.face)
            continue;
        QFont::removeSubstitutions(f.family);
        QFont::insertSubstitution(f.family, f.face);
    }
}

}  // namespace fonts

namespace {
// Before the first window of the program or of a test is made.
void applyAtStart() { fonts::apply(); }
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(applyAtStart)
