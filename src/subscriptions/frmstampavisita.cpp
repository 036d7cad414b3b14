/*
 * Binds the two-copy print dialog, in print mode, to the subscription form and the subscriptions
 * window.
 */
#include "frmstampavisita.h"

#include "subscriptions/schedaabbonamento.h"

TfrmStampaVisita::TfrmStampaVisita(QWidget *owner)
    : TwoCopyDialog(owner, QStringLiteral("frmStampaVisita"), QStringLiteral(" Stampa scheda corrente"), Output::Print,
                    schedaabbonamento::form(), "TfrmAbbonamenti") {}
