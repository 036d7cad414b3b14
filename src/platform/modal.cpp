#include "modal.h"

#include "platform/eventhooks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QPointer>
#include <QTimer>

namespace modal {
namespace {
Handler &handler() {
    static Handler h;
    return h;
}
FileChooser &chooser() {
    static FileChooser c;
    return c;
}

bool canTakeFocus(const QWidget *w, const QWidget *window) {
    return w && w->window() == window && w->isVisible() && w->isEnabled();
}

// Makes `window` active with the keyboard on its focus control; `had` is
// the control that held the focus when the dialog opened, for a window
// that lost track of it. A modal dialog still open elsewhere keeps the
// keyboard.
void giveBack(QWidget *window, QWidget *had) {
    if (!window || !window->isVisible())
        return;
    if (QWidget *modalUp = QApplication::activeModalWidget(); modalUp && modalUp != window)
        return;
    QWidget *focus = window->focusWidget();
    if (!canTakeFocus(focus, window))
        focus = canTakeFocus(had, window) ? had : nullptr;
    window->activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
    // A window manager that handles the closing window after the request
    // may leave no window active at all: ask once more when it is done.
    QTimer::singleShot(250, window, [window] {
        if (!QApplication::activeWindow() && window->isVisible() && !QApplication::activeModalWidget())
            window->activateWindow();
    });
}

}  // namespace

QWidget *opener(const QWidget *parent, const QWidget *dialog) {
    if (parent && parent->window() != dialog && parent->window()->isVisible())
        return parent->window();
    QWidget *active = QApplication::activeWindow();
    return active != dialog ? active : nullptr;
}

int exec(QDialog *dialog) {
    if (handler())
        return handler()(dialog);
    return run(dialog);
}

int run(QDialog *dialog) {
    const QPointer<QWidget> window = opener(dialog->parentWidget(), dialog);
    const QPointer<QWidget> had = QApplication::focusWidget();
    const int result = dialog->exec();
    giveBack(window, had);
    return result;
}

Handler setHandler(Handler h) {
    Handler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
    if (chooser())
        return chooser()(parent, caption, dir, filter);
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The names that complete the typed one drop down under the name box
    // and would take the first Escape: one Escape closes the chooser.
    for (QCompleter *completer : dialog.findChildren<QCompleter *>())
        if (QAbstractItemView *names = completer->popup())
            hooks::onKeyPress(names, [names, &dialog](QKeyEvent *e) {
                if (e->key() != Qt::Key_Escape)
                    return false;
                names->hide();
                dialog.reject();
                return true;
            });
    if (run(&dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

FileChooser setFileChooser(FileChooser c) {
    FileChooser old = std::move(chooser());
    chooser() = std::move(c);
    return old;
}

}  // namespace modal
