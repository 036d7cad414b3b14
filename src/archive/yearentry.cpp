/*
 * Validates a typed calendar year and sorts key presses for a year field. check accepts exactly
 * four ASCII digits after trimming. classify lets Enter move on, passes editing keys and single
 * digits, and swallows everything else.
 */
#include "yearentry.h"

#include "common/routines.h"

#include <Qt>

namespace yearentry {

QString warning() { return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."); }

std::optional<QString> check(const QString &typed) {
    const QString year = rtl::Trim(typed);
    // " 1234 " trims to four digits and passes, while "12" fails on its length.
    if (year.size() != 4)
        return std::nullopt;
    for (const QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return year;
}

Key classify(int key, const QString &text) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Next;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return Key::Pass;
    default:
        break;
    }
    // A single digit character passes. Any other text, including the empty text of keys with no
    // character, is swallowed.
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return Key::Pass;
    return Key::Swallow;
}

}  // namespace yearentry
