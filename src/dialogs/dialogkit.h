#pragma once
#include <functional>

#include <QCalendarWidget>
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <initializer_list>
#include <optional>
#include <vector>

// Small pieces shared by the shell's dialogs: the fixed window frame, the
// backgrounds, the hidden tag label and the key rule of digit fields.
namespace dialogkit {

// Fixed client size, no title-bar buttons, the window caption, and a
// vertical gradient from `top` to white as background.
void setupWindow(QDialog *dialog, const QString &caption, int width, int height, const QColor &top);
// Moves a top-level window to the middle of its screen.
void centreOnScreen(QWidget *window);

// A plain coloured rectangle, or one fading from `top` to white.
QFrame *rect(QWidget *parent, const QString &name, const QColor &colour);
QFrame *gradientRect(QWidget *parent, const QString &name, const QColor &top);
// A label with its object name, text and font.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QString &family, int pointSize,
              bool bold = false);
// A push button; Return presses it while it has the focus.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);
// The row of buttons at the bottom right of a dialog.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons);
// The hidden label lblMemory that shows the caller tag.
QLabel *memoryLabel(QWidget *parent);
// For a dialog without a default button: Return or Enter that no control
// takes does nothing, instead of pressing the dialog's first button.
void noDefaultButton(QDialog *dialog);

// A month calendar for the keyboard and a screen reader: the day grid is
// named `name`, the month and year buttons "Mese" and "Anno" (the shown
// month and year as their description), the arrows "Mese precedente" and
// "Mese successivo"; the day grid is the calendar's one Tab stop and Tab
// leaves it. A date typed on the days is taken by DateTyping
// (dialogs/datetyping.h) and applied by Return or Enter, which then runs
// `onEnter` when given. Returns the day grid, the control to give the
// focus to.
QWidget *setupCalendar(QCalendarWidget *calendar, const QString &name, std::function<void()> onEnter = {});

// The key rule of a digits-only field (platform/keyrules.h): Return (and
// Enter) moves the focus to `next`; the digits, Backspace, Delete and the
// keys every filter passes (Tab, Escape, the navigation keys) pass; every
// other key has no effect. True when the key is taken, not typed.
bool digitFieldKeyDown(const QKeyEvent *e, QWidget *next);

// The text of a line edit, combo box, label or memo.
QString textOf(const QWidget *control);
// How the user knows a box: the text of the label that names it (its buddy),
// else its accessible name, without a closing colon; empty when it has neither.
QString captionOf(const QWidget *control);

// A box whose text goes to a record or settings file, with the caption that
// names it to the user.
struct Field {
    QWidget *control;
    QString caption;
};
// The first field whose text (as `read` gives it) holds a character that
// Windows-1252 has no byte for, and that character; nullopt when every text
// can be stored.
struct Unstorable {
    Field field;
    QString character;
};
std::optional<Unstorable> firstUnstorable(const std::vector<Field> &fields, QString (*read)(const QWidget *) = textOf);
// The check before a dialog writes: on the first such field, the warning
// that names it and the character, the focus on it, and false (nothing may
// be written); true when every text can be stored.
bool storable(QWidget *window, const std::vector<Field> &fields);
// The same check over boxes named by captionOf().
bool storable(QWidget *window, std::initializer_list<QWidget *> controls);

}  // namespace dialogkit
