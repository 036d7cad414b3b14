/*
 * Computes sheet values without widgets: a fixed twelve-flag muscle table, the muscle text from
 * ticked flags, a course total from text inputs, and the active test on an end date given as text
 * or as a date.
 */
#include "sheetrules.h"

#include "common/routines.h"

namespace sheetrules {

const std::array<Muscle, 12> &muscles() {
    static const std::array<Muscle, 12> list = {{
        {"Addominali", "Addominali"},
        {"Adduttori", "Adduttori"},
        {"Bicipiti", "Bicipiti"},
        {"Femorali", "Bicipiti femorali"},
        {"Dorsali", "Dorsali"},
        {"Glutei", "Glutei"},
        {"Pettorali", "Pettorali"},
        {"Polpacci", "Polpacci"},
        {"Quadricipiti", "Quadricipiti"},
        {"Spalle", "Spalle"},
        {"Trapezio", "Trapezio"},
        {"Tricipiti", "Tricipiti"},
    }};
    return list;
}

// Example: only Bicipiti and Glutei ticked gives " Bicipiti" at index 2, trimmed to "Bicipiti" at
// index 3, then "Bicipiti Glutei".
QString muscleText(const std::array<bool, 12> &ticked) {
    QString text = ticked[0] ? QString::fromLatin1(muscles()[0].name) : QString();
    for (std::size_t i = 1; i < ticked.size(); ++i) {
        text = rtl::Trim(text);
        if (ticked[i])
            text += QLatin1Char(' ') + QString::fromLatin1(muscles()[i].name);
    }
    return text;
}

QString courseTotal(const QString &participants, const QString &fee) {
    // A blank input counts as zero; if either conversion gives no value, the total is "0,00".
    const auto count = rtl::StrToFloat(rtl::Trim(participants).isEmpty() ? QStringLiteral("0") : participants);
    const auto each = rtl::StrToFloat(rtl::Trim(fee).isEmpty() ? QStringLiteral("0,00") : fee);
    if (!count || !each)
        return QStringLiteral("0,00");
    return rtl::PadDecimals(rtl::FloatToStr(rtl::Rounder(*count * *each, 2)));
}

bool isActive(const QString &endDate, const QDate &today) { return isActive(rtl::StrToDate(endDate), today); }

// Strict: on the end date itself the record is no longer active.
bool isActive(const QDate &end, const QDate &today) { return end.isValid() && today < end; }

}  // namespace sheetrules
