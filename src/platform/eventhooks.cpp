#include "eventhooks.h"

#include <QEvent>
#include <QMouseEvent>

namespace hooks {
namespace {

class Hook : public QObject {
public:
    Hook(QWidget *w, QEvent::Type type, std::function<bool(QEvent *)> fn)
        : QObject(w), m_type(type), m_fn(std::move(fn)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == m_type)
            return m_fn(e);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent *)> m_fn;
};

void add(QWidget *w, QEvent::Type t, std::function<void()> fn) {
    new Hook(w, t, [fn = std::move(fn)](QEvent *) { fn(); return false; });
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

}  // namespace hooks

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void ClickableLabel::mousePressEvent(QMouseEvent *e) {
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *e) {
    const bool inside = rect().contains(e->position().toPoint());
    QLabel::mouseReleaseEvent(e);
    if (m_pressed && inside && e->button() == Qt::LeftButton) {
        m_pressed = false;
        emit clicked();
    }
    m_pressed = false;
}
