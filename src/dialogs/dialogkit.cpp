/*
 * Builds the shared widget pieces of the shell's dialogs and the check they run before writing.
 * The window, frame, label and button helpers are small factories that set an object name plus a
 * palette or font. setupCalendar rewires a QCalendarWidget's focus, accessible names and keys, so
 * that a DateTyping object collects dates typed on the day grid. textOf reads a control's text and
 * captionOf its user-facing name; firstUnstorable and storable combine them to refuse text that
 * Windows-1252 cannot hold, moving the focus to the offending field.
 */
#include "dialogkit.h"

#include "common/texts.h"
#include "dialogs/datetyping.h"
#include "platform/cp1252.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/keyrules.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>

namespace dialogkit {
namespace {

// Sets the Window role and turns on autofill. Without autofill a child widget does not paint its
// own background, so the brush would not show.
void fillWith(QWidget *w, const QBrush &brush) {
    QPalette p = w->palette();
    p.setBrush(QPalette::Window, brush);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QBrush fadeToWhite(const QColor &top) {
    // ObjectMode makes the span from 0 to 1 cover the filled widget's own rectangle. The same
    // brush therefore fades from the top edge to the bottom edge at any height.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, Qt::white);
    return QBrush(g);
}

}  // namespace

void setupWindow(QDialog *dialog, const QString &caption, int width, int height, const QColor &top) {
    dialog->setWindowTitle(caption);
    // Replacing the flags this way leaves only the title bar, with no close, minimise or maximise
    // buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(width, height);
    ui::fitCaption(dialog);
    fillWith(dialog, fadeToWhite(top));
}

void centreOnScreen(QWidget *window) {
    // Falls back to the primary screen when the window has no screen yet, and does nothing when
    // there is no screen at all.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // frameGeometry includes the title bar, so the whole window is centred, not just its client
    // area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QFrame *rect(QWidget *parent, const QString &name, const QColor &colour) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    fillWith(f, colour);
    return f;
}

QFrame *gradientRect(QWidget *parent, const QString &name, const QColor &top) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    fillWith(f, fadeToWhite(top));
    return f;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QString &family, int pointSize,
              bool bold) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(family, pointSize);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(QFont(QStringLiteral("Verdana"), 9));
    // Auto-default lets Return press whichever of these buttons has the focus.
    b->setAutoDefault(true);
    return b;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons) {
    auto *row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge, in the order they are given.
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QLabel *memoryLabel(QWidget *parent) {
    // The label is hidden, so its initial text is never seen; callers replace it with the tag.
    auto *l = new QLabel(QStringLiteral("lblMemory"), parent);
    l->setObjectName(QStringLiteral("lblMemory"));
    l->hide();
    return l;
}

void noDefaultButton(QDialog *dialog) {
    // Keys a control did not take travel up to the dialog, which would
    // otherwise click the first auto-default button.
    hooks::onKeyPress(dialog, [](QKeyEvent *e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; });
}

QWidget *setupCalendar(QCalendarWidget *calendar, const QString &name, std::function<void()> onEnter) {
    calendar->setAccessibleName(name);
    // Finds Qt's internal calendar children by object name. A name that is not found gives null,
    // and that part is simply skipped.
    const auto part = [calendar](const char *objectName) {
        return calendar->findChild<QWidget *>(QString::fromLatin1(objectName));
    };
    const struct {
        const char *part;
        const char *name;
    } parts[] = {{"qt_calendar_monthbutton", "Mese"},
                 {"qt_calendar_yearbutton", "Anno"},
                 {"qt_calendar_yearedit", "Anno"},
                 {"qt_calendar_prevmonth", "Mese precedente"},
                 {"qt_calendar_nextmonth", "Mese successivo"}};
    for (const auto &p : parts)
        if (QWidget *w = part(p.part))
            w->setAccessibleName(QString::fromUtf8(p.name));
    // The buttons show the month and the year: that is what they hold, not
    // what they are.
    const auto describe = [calendar, part] {
        // Month names come from the calendar's own locale, so the description matches what the
        // button shows.
        const QLocale locale = calendar->locale();
        if (QWidget *month = part("qt_calendar_monthbutton"))
            month->setAccessibleDescription(locale.standaloneMonthName(calendar->monthShown()));
        if (QWidget *year = part("qt_calendar_yearbutton"))
            year->setAccessibleDescription(QString::number(calendar->yearShown()));
    };
    // Runs once now for the first page, then again on every page change.
    describe();
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, describe);
    if (QWidget *days = part("qt_calendar_calendarview")) {
        // The day grid is the one Tab stop, on its own: were the calendar
        // still a stop handing the focus on to it, a tab order that moves
        // the grid would leave that second stop behind, leading back to it.
        // The focus given to the calendar still goes on to the days.
        calendar->setFocusProxy(nullptr);
        // The calendar itself takes no focus, and the grid takes it by Tab and by click. The
        // onFocusIn hook passes on any focus that still reaches the calendar.
        calendar->setFocusPolicy(Qt::NoFocus);
        days->setFocusPolicy(Qt::StrongFocus);
        hooks::onFocusIn(calendar, [days] { days->setFocus(Qt::OtherFocusReason); });
        days->setAccessibleName(name);
        hooks::passTab(days);
        // DateTyping is parented to the calendar, which is how DateTyping::of finds it later.
        auto *typing = new DateTyping(calendar, days);
        hooks::onKeyPress(days, [typing, onEnter](QKeyEvent *e) {
            const int key = e->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The day grid takes Return itself (as the end of an edit),
                // so the dialog's default button never sees it; a typed
                // date is applied first, and one that is no date ends
                // nothing.
                const bool typed = !typing->text().isEmpty();
                // An auto-repeated Return applies nothing and runs nothing, so holding the key
                // does not fire onEnter over and over. It is still swallowed when text was typed
                // or when onEnter exists.
                if (e->isAutoRepeat())
                    return typed || onEnter;
                // A text that is no date has already shown its message. The key is consumed, and
                // onEnter does not run.
                if (!typing->apply())
                    return true;
                if (onEnter)
                    onEnter();
                // With nothing typed and no onEnter, the key is not taken and goes on to the grid.
                return typed || onEnter;
            }
            if (key == Qt::Key_Backspace) {
                typing->erase();
                return true;
            }
            if (keyrules::typesCharacter(e->text(), e->modifiers())) {
                typing->type(e->text());
                return true;
            }
            // Moving on the grid, or Escape, forgets what was typed; Tab
            // keeps it for "Importa".
            if (keyrules::passes(key) && !keyrules::modifierAlone(key) && key != Qt::Key_Tab && key != Qt::Key_Backtab)
                typing->drop();
            return false;
        });
        return days;
    }
    return calendar;
}

bool digitFieldKeyDown(const QKeyEvent *e, QWidget *next) {
    // Both Enter and Drop return true, so the key is never typed; only Pass lets the field see it.
    switch (keyrules::digitKey(e->key(), e->text(), false, e->modifiers())) {
    case keyrules::Digit::Enter: next->setFocus(); return true;
    case keyrules::Digit::Pass: return false;
    case keyrules::Digit::Drop: break;
    }
    return true;
}

QString textOf(const QWidget *control) {
    // Casts are tried in this order. Any other kind of control, or null, gives an empty string.
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return m->toPlainText();
    return {};
}

QString captionOf(const QWidget *control) {
    QString caption;
    // Scans every label in the control's window; the first one whose buddy is this control and
    // whose text is not empty wins.
    const auto labels = control->window()->findChildren<QLabel *>();
    for (const QLabel *l : labels)
        if (l->buddy() == control && !l->text().isEmpty()) {
            caption = l->text();
            break;
        }
    if (caption.isEmpty())
        caption = control->accessibleName();
    caption = caption.trimmed();
    // Every trailing colon goes. For example, "Descrizione 1° file allegato:" becomes "Descrizione
    // 1° file allegato".
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

std::optional<Unstorable> firstUnstorable(const std::vector<Field> &fields, QString (*read)(const QWidget *)) {
    for (const Field &f : fields) {
        // cp1252::firstUnstorable returns the offending character, or an empty string. The first
        // field that has one ends the scan, so only one field is ever reported.
        const QString c = cp1252::firstUnstorable(read(f.control));
        if (!c.isEmpty())
            return Unstorable{f, c};
    }
    return std::nullopt;
}

bool storable(QWidget *window, const std::vector<Field> &fields) {
    const auto bad = firstUnstorable(fields);
    if (!bad)
        return true;
    msg::warning(texts::unstorable(bad->field.caption, bad->character), window);
    // The warning comes first, then the focus moves to the field, so the user can fix the text at
    // once.
    bad->field.control->setFocus();
    return false;
}

bool storable(QWidget *window, std::initializer_list<QWidget *> controls) {
    std::vector<Field> fields;
    for (QWidget *c : controls)
        fields.push_back({c, captionOf(c)});
    return storable(window, fields);
}

}  // namespace dialogkit
