#include "modal.h"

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
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

FileChooser setFileChooser(FileChooser c) {
    FileChooser old = std::move(chooser());
    chooser() = std::move(c);
    return old;
}

}  // namespace modal
