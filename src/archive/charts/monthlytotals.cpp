/*
 * Sums or counts one year's records month by month for the chart windows. monthOf filters a date
 * by its year and maps its characters 4 and 5 to 1..12, with 0 meaning skip; totals scans the
 * record file through it and rounds each month only after the scan.
 */
#include "monthlytotals.h"

#include "common/routines.h"
#include "archive/store/recordfile.h"

namespace monthly {

namespace {
QString padded(const QString &date) { return rtl::Trim(date) + QString(10, QLatin1Char(' ')); }
}  // namespace

bool inYear(const QString &date, const QString &year) {
    return rtl::Trim(rtl::MidStr(padded(date), 7, 4)) == rtl::Trim(year);
}

int monthAt(const QString &date) {
    static const QStringList months = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                       QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                       QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                       QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    // indexOf gives -1 when nothing matches, so "13" or "  " becomes 0; "05" is at index 4, giving
    // 5.
    return int(months.indexOf(rtl::MidStr(padded(date), 4, 2))) + 1;
}

int monthAt(std::string_view date) {
    // Indices 3 and 4 are characters 4 and 5; a short text reads as blanks and yields 0. "15"
    // passes the digit test but fails the range check.
    const char tens = date.size() > 3 ? date[3] : ' ', units = date.size() > 4 ? date[4] : ' ';
    if (tens < '0' || tens > '1' || units < '0' || units > '9')
        return 0;
    const int month = (tens - '0') * 10 + (units - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

int monthOf(const QString &date, const QString &year) { return inYear(date, year) ? monthAt(date) : 0; }

std::optional<Totals> totals(const QString &path, const Source &source, const QString &year) {
    rec::RecordFile file(path, *source.layout);
    if (!file.open())
        return std::nullopt;
    Totals out;
    const bool ok = file.scan([&](qint64, const rec::View &r) {
        const int m = monthOf(r.text(source.dateField), year);
        if (m == 0)
            return;
        if (source.amountField < 0) {
            out.values[std::size_t(m - 1)] += 1;
            return;
        }
        // One damaged amount must not cost the whole chart.
        if (const auto v = rtl::StrToFloat(rtl::Trim(r.text(source.amountField))))
            out.values[std::size_t(m - 1)] += *v;
        else
            ++out.skipped;
    });
    // close runs before ok is checked, so the file is closed even after a failed scan.
    if (!file.close() || !ok)
        return std::nullopt;
    for (double &v : out.values)
        v = rtl::Rounder(v, 0);
    return out;
}

}  // namespace monthly
