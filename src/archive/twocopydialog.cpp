/*
 * Makes a sheet dialog whose page is laid out from a two-copy form and filled, each time, from the
 * controls of a window of class windowClass, stamped with the current time.
 */
#include "twocopydialog.h"

#include "platform/environment.h"
#include "platform/windowregistry.h"

TwoCopyDialog::TwoCopyDialog(QWidget *owner, const QString &name, const QString &caption, Output output,
                             const twocopy::Form &form, const char *windowClass)
    : SheetDialog(owner, name, caption, output, twocopy::page(form),
                  [form, windowClass](report::Page &page, QWidget *caller) {
                      // The calling widget serves when it is of that class; otherwise the window
                      // is looked up by its class name.
                      const QWidget *window = caller && caller->inherits(windowClass)
                                                  ? caller
                                                  : windows::find(QString::fromLatin1(windowClass));
                      twocopy::fill(page, form, twocopy::controlsOf(window), sysclock::now());
                  }) {}
