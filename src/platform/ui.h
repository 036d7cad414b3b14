#pragma once
#include "platform/art.h"
#include "platform/eventhooks.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Small builders for the shell's hand-placed windows: every component gets
// its name as objectName so tests and screenshots find it.
namespace ui {

// The program's name, and the prefix of every window caption.
inline const QString programName = QStringLiteral("Trivanta 3.0");
inline const QString captionPrefix = QLatin1Char(' ') + programName;
// captionPrefix + " - " + title: " Trivanta 3.0 - Archivio Iscritti".
inline QString caption(const QString &title) { return captionPrefix + QStringLiteral(" - ") + title; }

QFont font(const QString &family, int pointSize, bool bold = false, bool underline = false);
QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry, const QFont &font,
              const QColor &colour = Qt::black, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QLabel *picture(QWidget *parent, const char *name, const QPixmap &pm, QRect geometry);
// A 32-pixel picture that works as a button (help, exit), named for
// screen readers.
ClickableLabel *iconButton(QWidget *parent, const QString &name, art::Icon icon, const QString &accessibleName);
QLineEdit *edit(QWidget *parent, const char *name, QRect geometry, const QFont &font);
// A yellow focus highlight drawn behind an edit, hidden at start.
QFrame *highlight(QWidget *parent, const char *name, QWidget *edit);
QPushButton *button(QWidget *parent, const char *name, const QString &text, QRect geometry);
// Fixed-size window with a title but no title-bar buttons.
void fixedWindow(QWidget *w, const QString &caption, QSize client);
void centreOnScreen(QWidget *w);

}  // namespace ui

namespace ui {

// The program's hint line (blue bar, white Tahoma 12, 30 pixels high),
// fitting each sentence (fitText).
QLabel *hintLine(QWidget *parent, const QString &text);

// A box that holds a code or a number is never narrower than its longest
// valid value needs in the box's own font, whatever font it is given
// later; `width`, when given, is the width it takes where that is more.
// The value is kept as the property "longestValue".
void showWhole(QWidget *box, const QString &longest, int width = 0);

// Every line edit of the program that is not being edited shows the start
// of its text: when the focus leaves it for another control, and when its
// text is set while it has not got the focus (a record loaded, a picker or
// an import filling it). Installed once for the application; later calls
// do nothing.
void showStartOfText();

// The program's focus frame ("eff" + name): a highlight behind the control,
// shown while it (or its edit) has the focus.
QFrame *focusFrame(QWidget *control, const QString &name);

// A label whose text must show whole in the room it has (hint lines,
// titles, headers): at the largest size up to its own that takes it on one
// line or, wrapped at words, on as many lines as its height holds (each
// size is tried on one line, then wrapped, before a smaller one). It is
// fitted at once, again when it shows, when its room
// or its font changes and each time it is drawn (a text set while it shows
// before it is drawn); the font it had when this was called (or is given
// later) is its own size.
void fitText(QLabel *label);
// The largest size up to `own` that shows `text` whole in `area`, and
// whether it takes more than one line; where none does, the smallest size
// (6 points or 8 pixels), wrapped.
struct TextFit {
    QFont font;
    bool wraps = false;
};
TextFit fitTo(const QString &text, const QFont &own, const QRect &area);
// A window whose caption would be cut by its title bar is widened (a
// fixed-size one keeps its height).
void fitCaption(QWidget *window);
// The width a title bar needs for `caption`.
int captionWidth(const QString &caption);
// Never less than captionWidth(caption), got without loading the bold font
// (the largest int where the caption is not all Latin-1): enough to tell
// that most windows are wide enough for their captions.
int captionWidthBound(const QString &caption);

}  // namespace ui
