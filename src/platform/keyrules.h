#pragma once
#include <QString>
#include <Qt>

// The key rules of the program's fields, in one place: which keys every
// key filter lets through, and the digits-only rule of the numeric fields
// (year boxes, amounts, counts). A filter that takes a key returns true.
namespace keyrules {

// Tab, Shift+Tab, Escape, the arrows, Home, End, Page Up and Page Down, and
// the modifier keys alone: they move the focus or the cursor, or leave a
// dialog, and change no value, so no key filter ever takes them.
bool passes(int key);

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

}  // namespace keyrules
