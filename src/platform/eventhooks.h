#pragma once
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <functional>

// Small glue to bind the program's named handlers (txtNomeEnter,
// txtNomeKeyDown, imgIscrittiClick ...) to events of any widget.
namespace hooks {

void onFocusIn(QWidget *w, std::function<void()> fn);
void onFocusOut(QWidget *w, std::function<void()> fn);
// The handler returns true to swallow the key.
void onKeyPress(QWidget *w, std::function<bool(QKeyEvent *)> fn);
void onKeyRelease(QWidget *w, std::function<void(QKeyEvent *)> fn);
// Mouse entering the widget (hint texts).
void onMouseEnter(QWidget *w, std::function<void()> fn);
void onMousePress(QWidget *w, std::function<void()> fn);
void onMouseRelease(QWidget *w, std::function<void()> fn);
// The window's show routine (FormShow): runs each time the program shows the
// widget, not when the window system shows it again on its own (a window
// restored from the task bar keeps what the user typed).
void onShow(QWidget *w, std::function<void()> fn);

}  // namespace hooks

// A picture or text that acts as a button ("cmd", "img", "lnk" components).
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);
    // Simulates a click (tests, keyboard).
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_pressed = false;
};
