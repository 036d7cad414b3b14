/*
 * Logs each reported problem as a critical message and appends it to a static list, which
 * problems() returns and clear() empties.
 */
#include "wiring.h"

#include <QtGlobal>

namespace wiring {
namespace {
QStringList &list() {
    static QStringList l;
    return l;
}
}  // namespace

void report(const QString &problem) {
    qCritical("wiring: %s", qPrintable(problem));
    list() << problem;
}

const QStringList &problems() { return list(); }

void clear() { list().clear(); }

}  // namespace wiring
