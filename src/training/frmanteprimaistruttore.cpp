/*
 * Print preview of the instructor sheet: instructorsheet::page gives the layout and
 * instructorsheet::fillNow fills it. Open runs the dialog modally on the stack.
 */
#include "frmanteprimaistruttore.h"

#include "platform/modal.h"
#include "training/instructorsheet.h"

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmAnteprimaIstruttore"),
                  QStringLiteral(" Anteprima di stampa scheda Istruttore"), Output::Preview, instructorsheet::page(),
                  &instructorsheet::fillNow) {}

int TfrmAnteprimaIstruttore::Open(QWidget *owner) {
    TfrmAnteprimaIstruttore dialog(owner);
    return modal::exec(&dialog);
}
