#pragma once
#include "recordlayout.h"

#include <QString>

#include <array>
#include <optional>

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

// Month (1..12) of a date text, or 0 when the text is not "dd/mm/yyyy" or
// belongs to another year than `year`.
int monthOf(const QString &date, const QString &year);

// Reads the file at `path` (created empty when missing); nullopt when it
// cannot be opened or read.
std::optional<Totals> totals(const QString &path, const Source &source, const QString &year);

}  // namespace monthly
