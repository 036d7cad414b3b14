/*
 * A modal dialog that prints the member sheet, handing the sheet page and fillMemberSheetNow to
 * the shared SheetDialog in print mode.
 */
#include "frmstampaiscritto.h"

#include "members/membersheet.h"
#include "platform/modal.h"

TfrmStampaIscritto::TfrmStampaIscritto(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmStampaIscritto"), QStringLiteral(" Stampa scheda Iscritto"), Output::Print,
                  membersheet::page(), &fillMemberSheetNow) {}

int TfrmStampaIscritto::Open(QWidget *owner) {
    TfrmStampaIscritto dialog(owner);
    return modal::exec(&dialog);
}
