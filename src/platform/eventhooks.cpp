/*
 * Binds callbacks to widget events through Hook, an event filter created as a child of the widget
 * so it is deleted with it, and defines ClickableLabel, a focusable label that emits clicked()
 * after a left press released inside it or on Return, Enter or Space. Each on... call installs one
 * more filter on the widget. Only a key-press handler can return true and stop the event; the
 * other hooks always let it through. An accessibility factory, installed when the first
 * ClickableLabel is made, presents each one to screen readers as a button, a link or static text
 * depending on whether Tab reaches it.
 */
#include "eventhooks.h"

#include "platform/art.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextDocumentFragment>

namespace hooks {
namespace {

class Hook : public QObject {
public:
    Hook(QWidget *w, QEvent::Type type, std::function<bool(QEvent *)> fn)
        : QObject(w), m_type(type), m_fn(std::move(fn)) {
        w->installEventFilter(this);
    }

protected:
    // Only events of the one type reach m_fn, and its answer decides whether the widget still gets
    // the event.
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == m_type)
            return m_fn(e);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent *)> m_fn;
};

// Wraps a no-argument callback so that it always lets the event through.
void add(QWidget *w, QEvent::Type t, std::function<void()> fn) {
    new Hook(w, t, [fn = std::move(fn)](QEvent *) {
        fn();
        return false;
    });
}

}  // namespace

void onFocusIn(QWidget *w, std::function<void()> fn) { add(w, QEvent::FocusIn, std::move(fn)); }
void onFocusOut(QWidget *w, std::function<void()> fn) { add(w, QEvent::FocusOut, std::move(fn)); }
void onMouseEnter(QWidget *w, std::function<void()> fn) { add(w, QEvent::Enter, std::move(fn)); }
void onMousePress(QWidget *w, std::function<void()> fn) { add(w, QEvent::MouseButtonPress, std::move(fn)); }
void onMouseRelease(QWidget *w, std::function<void()> fn) { add(w, QEvent::MouseButtonRelease, std::move(fn)); }

void onShow(QWidget *w, std::function<void()> fn) {
    new Hook(w, QEvent::Show, [fn = std::move(fn)](QEvent *e) {
        if (!e->spontaneous())
            fn();
        return false;
    });
}

void onKeyPress(QWidget *w, std::function<bool(QKeyEvent *)> fn) {
    new Hook(w, QEvent::KeyPress, [fn = std::move(fn)](QEvent *e) { return fn(static_cast<QKeyEvent *>(e)); });
}

void onKeyRelease(QWidget *w, std::function<void(QKeyEvent *)> fn) {
    new Hook(w, QEvent::KeyRelease, [fn = std::move(fn)](QEvent *e) {
        fn(static_cast<QKeyEvent *>(e));
        return false;
    });
}

void passTab(QWidget *w) {
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        memo->setTabChangesFocus(true);
    else if (auto *rich = qobject_cast<QTextEdit *>(w))
        rich->setTabChangesFocus(true);
    else if (auto *view = qobject_cast<QAbstractItemView *>(w))
        view->setTabKeyNavigation(false);
    // Qt leaves Ctrl+Tab to the widget, which types it or ignores it: it
    // goes on as the plain Tab.
    onKeyPress(w, [w](QKeyEvent *e) {
        const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
        if (!tab || !(e->modifiers() & Qt::ControlModifier))
            return false;
        // Only Ctrl is dropped, so Ctrl+Shift+Tab goes on with Shift. The copy passes this filter
        // again, but without Ctrl it returns false at once, so it cannot loop.
        QKeyEvent plain(QEvent::KeyPress, e->key(), e->modifiers() & ~Qt::ControlModifier);
        QApplication::sendEvent(w, &plain);
        return true;
    });
}

}  // namespace hooks

namespace {

// A label taken out of the Tab order fails this test and is then read as static text, with no
// press action.
bool reachable(const QWidget *w) { return w->focusPolicy() & Qt::TabFocus; }

class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(ClickableLabel *w) : QAccessibleWidget(w, QAccessible::Button) {}

    QAccessible::Role role() const override {
        if (!reachable(widget()))
            return QAccessible::StaticText;
        return widget()->objectName().startsWith(QLatin1String("lnk")) ? QAccessible::Link : QAccessible::Button;
    }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name)
            return s;
        const auto *l = static_cast<const QLabel *>(widget());
        // Without a caption of its own Qt names it after the frame it sits
        // in, which says nothing of what it does.
        if (auto *frame = qobject_cast<const QGroupBox *>(l->parentWidget()); frame && s == frame->title())
            s.clear();
        if (!s.isEmpty())
            return s;
        // Rich captions are reduced to plain text, so "<b>Nuovo</b>" becomes "Nuovo". simplified()
        // folds line breaks and runs of blanks, which keeps the spoken name on one line.
        s = Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
        s = s.simplified();
        if (s.isEmpty())
            s = l->toolTip().trimmed();
        if (s.isEmpty()) {
            s = l->accessibleDescription().trimmed();
            // A hint sentence loses its final full stop so it reads as a name.
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered first, and only while the keyboard can reach the label. doAction maps
        // it to click().
        if (reachable(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override {
        if (action == pressAction())
            static_cast<ClickableLabel *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *pictureButtons(const QString &key, QObject *o) {
    if (key == QLatin1String("ClickableLabel"))
        return new PictureButtonAccessible(static_cast<ClickableLabel *>(o));
    return nullptr;
}

}  // namespace

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) {
    // The static initialiser runs the comma expression once per process, so the factory is
    // installed a single time however many labels are made.
    static const bool factory = (QAccessible::installFactory(pictureButtons), true);
    Q_UNUSED(factory);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent *e) {
    const int k = e->key();
    // Any modifier other than the keypad flag disqualifies the key, so Ctrl+Enter or Shift+Space
    // goes on to QLabel.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // Holding the key down presses once.
        if (!e->isAutoRepeat())
            emit clicked();
        e->accept();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickableLabel::focusInEvent(QFocusEvent *e) {
    QLabel::focusInEvent(e);
    // Repaints so that paintEvent adds or drops the focus highlight.
    update();
}

void ClickableLabel::focusOutEvent(QFocusEvent *e) {
    QLabel::focusOutEvent(e);
    update();
}

void ClickableLabel::paintEvent(QPaintEvent *e) {
    if (!hasFocus()) {
        QLabel::paintEvent(e);
        return;
    }
    // The program's focus highlight behind the picture, and a frame round it.
    {
        // The painter is closed in its own scope before QLabel paints, because a widget takes only
        // one active painter at a time.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(art::palette::focus);
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
    QLabel::paintEvent(e);
    QPainter p(this);
    art::focusFrame(p, rect(), palette().color(QPalette::Active, QPalette::Highlight));
}

void ClickableLabel::mousePressEvent(QMouseEvent *e) {
    // Only a left press arms the click; a press with another button disarms it.
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *e) {
    // A release outside the label, after dragging away, cancels the click.
    const bool inside = rect().contains(e->position().toPoint());
    QLabel::mouseReleaseEvent(e);
    if (m_pressed && inside && e->button() == Qt::LeftButton) {
        // Cleared before the signal as well as after it, so any mouse event handled while a slot
        // runs starts unarmed.
        m_pressed = false;
        emit clicked();
    }
    m_pressed = false;
}
