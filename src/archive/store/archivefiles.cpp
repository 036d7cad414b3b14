/*
 * Builds program-folder paths for master files and for yearly data files.
 */
#include "archivefiles.h"

#include "platform/environment.h"

namespace archivefiles {

QString yearFile(int year, const QString &extension) {
    // Year 15 becomes "0015".
    return progdir::file(QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) + extension);
}

QString masterFile(const QString &name) { return progdir::file(name); }

}  // namespace archivefiles
