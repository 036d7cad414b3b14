/*
 * Constructs the subscription preview as a TwoCopyDialog in preview mode over
 * schedaabbonamento::form(), handing it the class name TfrmAbbonamenti.
 */
#include "frmanteprimaabbonamento.h"

#include "subscriptions/schedaabbonamento.h"

TfrmAnteprimaAbbonamento::TfrmAnteprimaAbbonamento(QWidget *owner)
    : TwoCopyDialog(owner, QStringLiteral("frmAnteprimaAbbonamento"),
                    QStringLiteral(" Anteprima di stampa scheda abbonamento"), Output::Preview,
                    schedaabbonamento::form(), "TfrmAbbonamenti") {}
