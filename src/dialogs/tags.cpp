/*
 * Builds the price-list picker tags for quote and receipt lines, with the line number padded to
 * two digits: ricevutaLine(7) gives "ric_07".
 */
#include "tags.h"

namespace tags {
namespace {
QString line(const char *prefix, int line) {
    if (line < 1 || line > 30)
        return {};
    return QLatin1String(prefix) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}
}  // namespace

QString preventivoLine(int n) { return line("pre_", n); }
QString ricevutaLine(int n) { return line("ric_", n); }

}  // namespace tags
