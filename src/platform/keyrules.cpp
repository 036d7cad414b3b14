#include "keyrules.h"

#include <Qt>

namespace keyrules {

bool passes(int key) {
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
    case Qt::Key_PageDown:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return true;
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

}  // namespace keyrules
