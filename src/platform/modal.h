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

// File-open chooser; returns the chosen path or the empty text.
using FileChooser =
    std::function<QString(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)>;
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
FileChooser setFileChooser(FileChooser chooser);

}  // namespace modal
