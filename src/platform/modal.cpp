#include "modal.h"

#include "platform/eventhooks.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>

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
}  // namespace

int exec(QDialog *dialog) {
    if (handler())
        return handler()(dialog);
    return dialog->exec();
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
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

FileChooser setFileChooser(FileChooser c) {
    FileChooser old = std::move(chooser());
    chooser() = std::move(c);
    return old;
}

}  // namespace modal
