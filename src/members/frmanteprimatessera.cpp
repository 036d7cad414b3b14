/*
 * Opens the card preview: a SheetDialog in preview mode on cardreport::page(), filled from the
 * card window's cardValues; setMargins is never called here.
 */
#include "frmanteprimatessera.h"

#include "members/cardreport.h"
#include "members/frmtessera.h"
#include "platform/modal.h"

TfrmAnteprimaTessera::TfrmAnteprimaTessera(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmAnteprimaTessera"), QStringLiteral(" Anteprima di stampa"), Output::Preview,
                  cardreport::page(), [](report::Page &page, QWidget *card) {
                      // If the card widget is not a TfrmTessera, the template stays unfilled and
                      // shows its design texts.
                      if (auto *t = qobject_cast<TfrmTessera *>(card))
                          cardreport::fill(page, t->cardValues());
                  }) {}

int TfrmAnteprimaTessera::Open(QWidget *owner) {
    TfrmAnteprimaTessera dialog(owner);
    return modal::exec(&dialog);
}
