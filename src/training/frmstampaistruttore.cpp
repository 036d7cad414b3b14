/*
 * Opens the print dialog for one instructor's sheet, a SheetDialog set to Output::Print with the
 * page layout and fill function from instructorsheet.
 */
#include "frmstampaistruttore.h"

#include "platform/modal.h"
#include "training/instructorsheet.h"

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmStampaIstruttore"), QStringLiteral(" Stampa scheda Istruttore"),
                  Output::Print, instructorsheet::page(), &instructorsheet::fillNow) {}

// Builds the dialog on the stack, runs it modally and returns the exec result. The dialog is
// destroyed when Open returns.
int TfrmStampaIstruttore::Open(QWidget *owner) {
    TfrmStampaIstruttore dialog(owner);
    return modal::exec(&dialog);
}
