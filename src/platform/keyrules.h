#pragma once
#include <QString>
#include <QStringList>
#include <Qt>

// The key rules of the program's fields, in one place: which keys every
// key filter lets through, and the digits-only rule of the numeric fields
// (year boxes, amounts, counts). A filter that takes a key returns true.
namespace keyrules {

// Tab, Shift+Tab, Escape, the arrows, Home, End, Page Up and Page Down, and
// the modifier keys alone: they move the focus or the cursor, or leave a
// dialog, and change no value, so no key filter ever takes them.
bool passes(int key);
// Shift, Ctrl, Alt, AltGr or Meta pressed on its own.
bool modifierAlone(int key);
// A key that types a character into a text: printable, without Ctrl, Alt or
// Meta (which make it a command).
bool typesCharacter(const QString &text, Qt::KeyboardModifiers modifiers);

// What a digits-only field does with a key.
enum class Digit {
    Enter,  // Return or Enter: the field's Enter successor takes the focus
    Pass,   // typed or handled as usual: digits, Backspace, Delete, passes(),
            // and keys that type nothing
    Drop,   // anything else types nothing and has no effect
};
// `comma`: an amount field, where the decimal comma is typed too.
// `modifiers`: held with the key; select all, copy, cut, undo and redo
// insert no character and pass (paste, which could bring letters, does not).
Digit digitKey(int key, const QString &text, bool comma = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A date typed key by key, "d/m/yyyy" or "dd/mm/yyyy": `typed` so far with
// the character `c` added. A day or month of two digits ends by itself; "/"
// (or "." or "-") ends one of a single digit. A character that fits
// nowhere leaves the text as it was.
QString typedDate(const QString &typed, QChar c);

// The entry of a list that typed text picks: the first that starts with it,
// case aside, or for digits the first number that does once leading zeros
// are dropped ("7" picks "07", "1" picks "01" before "10"); -1 for none.
int listEntry(const QStringList &entries, const QString &typed);

}  // namespace keyrules
