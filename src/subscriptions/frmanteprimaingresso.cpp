/*
 * Constructs the entry preview as a TwoCopyDialog in preview mode over schedaingresso::form(),
 * handing it the class name TfrmIngressi.
 */
#include "frmanteprimaingresso.h"

#include "subscriptions/schedaingresso.h"

TfrmAnteprimaIngresso::TfrmAnteprimaIngresso(QWidget *owner)
    : TwoCopyDialog(owner, QStringLiteral("frmAnteprimaIngresso"),
                    QStringLiteral(" Anteprima di stampa scheda ingresso"), Output::Preview, schedaingresso::form(),
                    "TfrmIngressi") {}
