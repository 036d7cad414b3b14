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

// A memo, list or grid never keeps the Tab key: Tab and Shift+Tab, with
// or without Ctrl, move the focus to the next or previous control, while
// the arrows (and Enter in a memo) keep working inside it.
void passTab(QWidget *w);

}  // namespace hooks

// A picture or text that acts as a button ("cmd", "img", "lnk" components).
// Tab reaches it (a click leaves the focus where it was), Enter or Space
// presses it, it shows a frame while it has the focus, and a screen reader
// sees a button (a link for "lnk"), named by its accessible name, its text,
// its tooltip or its hint sentence, in that order.
// A picture that only repeats a control the keyboard reaches already (the
// caption bar under a start-menu tile, the icon beside a section button)
// is taken out of the Tab order and is then read as that control's caption.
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
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    bool m_pressed = false;
};
