/*
 * Counts or sums, month by month, the records of one record file whose date text falls in a given
 * year. monthOf reads the month from a "dd/mm/yyyy" text and rejects other years. totals scans the
 * file once, and adds 1 or the parsed amount to that month's slot. Amounts that do not parse are
 * counted in skipped. Each month is rounded at the end.
 */
#include "monthlytotals.h"

#include "common/routines.h"
#include "recordfile.h"

namespace monthly {

int monthOf(const QString &date, const QString &year) {
    // Padding with ten blanks lets a short or empty date be sliced safely; its pieces come out
    // blank and fail the checks.
    const QString d = rtl::Trim(date) + QString(10, QLatin1Char(' '));
    const QString month = rtl::Trim(rtl::MidStr(d, 4, 2));
    // For "05/03/2024" with year "2024", characters 4–5 give "03" and 7–10 give "2024", so the
    // result is 3.
    if (rtl::Trim(rtl::MidStr(d, 7, 4)) != rtl::Trim(year) || month.size() != 2)
        return 0;
    // isDigit also accepts non-ASCII digits; the comparison with '9' keeps only 0 to 9.
    if (!month[0].isDigit() || !month[1].isDigit() || month[0].unicode() > '9' || month[1].unicode() > '9')
        return 0;
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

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
    // The file is closed even when the scan failed, and either failure loses the whole result.
    if (!file.close() || !ok)
        return std::nullopt;
    // Rounded only after summing, so rounding errors do not build up record by record.
    for (double &v : out.values)
        v = rtl::Rounder(v, 0);
    return out;
}

}  // namespace monthly
