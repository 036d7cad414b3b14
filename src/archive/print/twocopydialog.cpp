/*
 * Binds a two-copy form to the sheet dialog: the page is built once from the form, and each action
 * click refills both copies from the source window at the current clock time.
 */
#include "twocopydialog.h"

#include "platform/environment.h"

TwoCopyDialog::TwoCopyDialog(QWidget *owner, const QString &name, const QString &caption, Output output,
                             const twocopy::Form &form, const char *windowClass)
    : SheetDialog(
          owner, name, caption, output, twocopy::page(form), [form, windowClass](report::Page &page, QWidget *caller) {
              twocopy::fill(page, form, twocopy::controlsOf(sourceWindow(caller, windowClass)), sysclock::now());
          }) {}
