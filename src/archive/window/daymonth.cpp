/*
 * Builds the number lists the date combos offer and turns a day, a month name and a year into one
 * date text; a month name's number comes from matching it against rtl::MonthNames.
 */
#include "daymonth.h"

#include "common/routines.h"

namespace daymonth {

namespace {
// The program lower-cases "A" to "Z" only.
QString lowerAZ(const QString &s) {
    QString out = s;
    for (QChar &c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return out;
}
}  // namespace

const QStringList &days() {
    static const QStringList list = twoDigits(1, 31);
    return list;
}

QStringList twoDigits(int from, int to) {
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

int monthNumber(const QString &name) {
    const QString wanted = lowerAZ(rtl::Trim(name));
    const QStringList &names = rtl::MonthNames();
    for (int i = 0; i < names.size(); ++i)
        if (lowerAZ(names.at(i)) == wanted)
            return i + 1;
    return 0;
}

QString dateText(const QString &day, const QString &month, const QString &year) {
    const int m = monthNumber(month);
    // Month 3 gives "03"; an unmatched name leaves nothing between the two slashes.
    const QString mm = m ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) : QString();
    return rtl::Trim(day) + QLatin1Char('/') + mm + QLatin1Char('/') + rtl::Trim(year);
}

}  // namespace daymonth
