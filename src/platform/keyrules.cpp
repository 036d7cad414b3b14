/*
 * Classifies key presses for the program's key filters and applies two typed-text rules.
 * digitKey() checks Enter first, then keys that pass anywhere, then the Ctrl editing shortcuts,
 * and looks at the typed text only last. typedDate() gives the next date text from the text so far
 * and one character, and listEntry() finds the first matching list entry.
 */
#include "keyrules.h"

#include <Qt>
#include <algorithm>

namespace keyrules {

bool modifierAlone(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
    default: return false;
    }
}

bool typesCharacter(const QString &text, Qt::KeyboardModifiers modifiers) {
    // Only the first character is tested, so a longer text counts when it begins with a printable
    // one; Shift alone does not block a character.
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool passes(int key) {
    if (modifierAlone(key))
        return true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

Digit digitKey(int key, const QString &text, bool comma, Qt::KeyboardModifiers modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Digit::Enter;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || passes(key))
        return Digit::Pass;
    // Without these a shown "0,00" could not be selected and typed over.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        switch (key) {
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_Z:
        case Qt::Key_Y: return Digit::Pass;
        default: break;
        }
    }
    // Keys that type nothing (function keys and the like) change nothing.
    if (text.isEmpty())
        return Digit::Pass;
    if (text.size() == 1) {
        const QChar c = text.at(0);
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (comma && c == QLatin1Char(',')))
            return Digit::Pass;
    }
    return Digit::Drop;
}

QString typedDate(const QString &typed, QChar c) {
    const qsizetype slashes = typed.count(QLatin1Char('/'));
    // Counts the characters after the last slash. With no slash, lastIndexOf gives -1 and this is
    // the whole length: "12" gives 2, so a third digit gets "12/" before it.
    const qsizetype part = typed.size() - typed.lastIndexOf(QLatin1Char('/')) - 1;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        if (slashes < 2 && part == 2)
            return typed + QLatin1Char('/') + c;
        // With both slashes and four digits after the last, the text is full and a further digit
        // is dropped.
        return slashes == 2 && part == 4 ? typed : typed + c;
    }
    if (c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-'))
        return slashes < 2 && part > 0 ? typed + QLatin1Char('/') : typed;
    return typed;
}

namespace {
bool digitsOnly(const QString &s) {
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
// "07" -> "7", "00" -> "0".
QString withoutLeadingZeros(const QString &digits) {
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}
}  // namespace

int listEntry(const QStringList &entries, const QString &typed) {
    if (typed.isEmpty())
        return -1;
    const bool number = digitsOnly(typed);
    // For example, typed "007" against {"10","07"}: "10" matches neither as text nor, kept as
    // "10", against "7". "07" becomes "7" and is picked, giving index 1.
    const QString value = number ? withoutLeadingZeros(typed) : QString();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        if (entry.startsWith(typed, Qt::CaseInsensitive) ||
            (number && digitsOnly(entry) && withoutLeadingZeros(entry).startsWith(value)))
            return int(i);
    }
    return -1;
}

}  // namespace keyrules
