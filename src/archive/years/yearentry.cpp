/*
 * Performs the same year check and warning, but sorts keys through keyrules::digitKey under the
 * given modifiers: its Enter moves to the next field, Pass lets the key through and Drop swallows
 * it.
 */
#include "yearentry.h"

#include "common/routines.h"
#include "platform/keyrules.h"

#include <Qt>

namespace yearentry {

QString warning() { return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."); }

std::optional<QString> check(const QString &typed) {
    const QString year = rtl::Trim(typed);
    if (year.size() != 4)
        return std::nullopt;
    for (const QChar c : year)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return year;
}

Key classify(int key, const QString &text, Qt::KeyboardModifiers modifiers) {
    switch (keyrules::digitKey(key, text, false, modifiers)) {
    case keyrules::Digit::Enter: return Key::Next;
    case keyrules::Digit::Pass: return Key::Pass;
    case keyrules::Digit::Drop: break;
    }
    // Also reached if digitKey returns a value outside its three listed cases.
    return Key::Swallow;
}

}  // namespace yearentry
