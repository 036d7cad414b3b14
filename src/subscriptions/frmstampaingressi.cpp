/*
 * Binds the two-copy print dialog, in print mode, to the entry form and the entries window.
 */
#include "frmstampaingressi.h"

#include "subscriptions/schedaingresso.h"

TfrmStampaIngressi::TfrmStampaIngressi(QWidget *owner)
    : TwoCopyDialog(owner, QStringLiteral("frmStampaIngressi"), QStringLiteral(" Stampa scheda corrente"),
                    Output::Print, schedaingresso::form(), "TfrmIngressi") {}
