#pragma once
#include <QDialog>
#include <QString>
#include <functional>

// The seam for modal loops and file choosers. The program runs dialogs for
// real; a test installs a handler that gets the dialog (already built and
// prepared by its caller), drives it through its handlers and returns the
// result, so no test ever blocks.
namespace modal {

using Handler = std::function<int(QDialog *)>;

// Shows the dialog modally (or hands it to the test handler) and returns
// its result code.
int exec(QDialog *dialog);
Handler setHandler(Handler handler);

// The dialog's own modal loop, whatever handler is installed. When it
// closes, the window that opened it is made active again and the keyboard
// goes back to that window's focus control (the one it had, or the one the
// dialog's handlers chose), whatever the window manager does with the
// closing window.
int run(QDialog *dialog);

// The window a dialog with this parent speaks for: the parent's window
// while it is on screen, else the active window; null when there is none.
QWidget *opener(const QWidget *parent, const QWidget *dialog);

// File-open chooser; returns the chosen path or the empty text.
using FileChooser =
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>;
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
FileChooser setFileChooser(FileChooser chooser);

}  // namespace modal
