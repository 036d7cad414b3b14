/*
 * Opens the preview of the member's sheet: a SheetDialog in preview mode built on
 * membersheet::page() and filled by fillMemberSheetNow; Open runs it modally as a local object.
 */
#include "frmanteprimaiscritto.h"

#include "members/membersheet.h"
#include "platform/modal.h"

TfrmAnteprimaIscritto::TfrmAnteprimaIscritto(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmAnteprimaIscritto"), QStringLiteral(" Anteprima di stampa scheda Iscritto"),
                  Output::Preview, membersheet::page(), &fillMemberSheetNow) {}

int TfrmAnteprimaIscritto::Open(QWidget *owner) {
    TfrmAnteprimaIscritto dialog(owner);
    return modal::exec(&dialog);
}
