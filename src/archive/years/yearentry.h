#pragma once
#include <QString>
#include <Qt>
#include <optional>

// The year typed in a year box (year menus, chart windows): it becomes part
// of a file name, so only four plain digits are ever accepted.
namespace yearentry {

// "Attenzione: indicare l'anno solare utilizzando quattro cifre."
QString warning();

// The year of a typed text: exactly four digits "0" to "9" once the blanks
// around it are trimmed. Anything else (fewer or more characters, letters,
// separators, other scripts' digits) gives nullopt, whatever way it reached
// the box: pasted text bypasses the key filter.
std::optional<QString> check(const QString &typed);

// Key rule of a year box.
enum class Key {
    Next,     // Return: the focus moves on, the key itself is passed on
    Pass,     // the digits and the keys the digit rule passes (platform/keyrules.h)
    Swallow,  // everything else has no effect
};
Key classify(int key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace yearentry
