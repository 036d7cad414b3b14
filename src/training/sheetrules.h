#pragma once
#include <QDate>
#include <QString>

#include <array>
#include <string_view>

// Rules of the course and training-sheet records that need no window: the
// muscle-group text, the course's total collected and the active rule.
namespace sheetrules {

// A muscle-group flag of the training sheet and the name it adds to the text.
struct Muscle {
    std::string_view field;
    const char *name;
};
// The twelve flags in record order.
const std::array<Muscle, 12> &muscles();

// The muscle text of the ticked boxes (record order): the names joined by
// single blanks; the text is trimmed before each name after the first is
// added and not after the last, so "Tricipiti" alone gives " Tricipiti".
QString muscleText(const std::array<bool, 12> &ticked);

// The total collected: participants x fee rounded to two decimals as an
// amount text; "0,00" when either is not a number.
QString courseTotal(const QString &participants, const QString &fee);

// Active: today is strictly before the end date ("dd/mm/yyyy"). An end that
// is not a date is not active.
bool isActive(const QString &endDate, const QDate &today);
bool isActive(const QDate &end, const QDate &today);

}  // namespace sheetrules
