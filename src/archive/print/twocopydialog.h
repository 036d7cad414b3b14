#pragma once
#include "archive/print/twocopyprint.h"
#include "archive/print/sheetdialog.h"

// The print or preview dialog of a two-copy form (subscriptions, entries):
// its action fills the form from the area's archive window, the dialog's
// owner or else that window's start-up instance, at the current moment,
// then prints it with the print dialog or shows the preview.
class TwoCopyDialog : public SheetDialog {
    Q_OBJECT
protected:
    // `name`: object name; `windowClass`: class of the archive window.
    TwoCopyDialog(QWidget *owner, const QString &name, const QString &caption, Output output, const twocopy::Form &form,
                  const char *windowClass);
};
