#include "fonts.h"

#include <QCoreApplication>
#include <QFont>

namespace fonts {

// Liberation shares the widths of Arial, Times New Roman and Courier New.
// No free face shares Verdana's or Tahoma's: DejaVu Sans comes nearest to
// Verdana (both are wide, with a tall x-height) and its condensed cut to
// Tahoma, Verdana's narrow sibling.
const QList<Face> &table() {
    static const QList<Face> faces{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("fonts-liberation2")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("fonts-dejavu-extra")},
        // Qt's own default for the controls that name no family.
        {QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("fonts-dejavu-core")},
        {QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Serif"), QStringLiteral("fonts-dejavu-core")},
    };
    return faces;
}

QString faceFor(const QString &family) {
    const QString wanted = family.trimmed();
    for (const Face &f : table())
        if (f.family.compare(wanted, Qt::CaseInsensitive) == 0)
            return f.face;
    return {};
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
