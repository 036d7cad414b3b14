#pragma once
#include "archive/store/recordlayout.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The twelve monthly values of one year's record file, as the chart windows
// draw them: the records whose date field falls in that year, summed by an
// amount field or counted, month by month.
namespace monthly {

struct Source {
    const rec::Layout *layout = nullptr;
    int dateField = -1;    // a "dd/mm/yyyy" text
    int amountField = -1;  // decimal-comma amount; -1 counts the records
};

struct Totals {
    // January to December, each rounded to whole units.
    std::array<double, 12> values{};
    // Records of the year whose amount could not be read; they add nothing.
    int skipped = 0;
};

// A stored "dd/mm/yyyy" date is read by position, by every summary and
// chart alike: its trimmed text, blank-padded, has its year at characters
// 7 to 10 (compared trimmed) and its month at characters 4 and 5, which
// must be "01" .. "12".
bool inYear(const QString &date, const QString &year);
// The month (1..12), or 0 when characters 4 and 5 are not a month.
int monthAt(const QString &date);
// The same on a date's stored bytes, already trimmed (one byte is one
// character of its text).
int monthAt(std::string_view trimmedDate);
// Month (1..12) of a date text, or 0 when the text is not "dd/mm/yyyy" or
// belongs to another year than `year`.
int monthOf(const QString &date, const QString &year);

// Reads the file at `path` (created empty when missing); nullopt when it
// cannot be opened or read.
std::optional<Totals> totals(const QString &path, const Source &source, const QString &year);

}  // namespace monthly
