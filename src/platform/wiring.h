#pragma once
#include <QString>
#include <QStringList>

// Mistakes in how the windows are wired together: a caller tag a dialog does
// not know, a form row naming a field its record does not have, an Enter
// successor that was never created. Each one is logged as a critical
// message and kept, so that a test which builds every window can insist
// there are none, in every build (not only where assertions are on).
namespace wiring {

void report(const QString &problem);
// Everything reported since the start or the last clear().
const QStringList &problems();
void clear();

}  // namespace wiring
