/*
 * Builds the price-list card's print dialog from the unfilled servicesheet page and fillNow, which
 * fills it at print time.
 */
#include "frmstampaservizi.h"

#include "billing/servicesheet.h"
#include "platform/modal.h"

TfrmStampaServizi::TfrmStampaServizi(QWidget *owner)
    : SheetDialog(owner, QStringLiteral("frmStampaServizi"), QStringLiteral(" Stampa scheda corrente"), Output::Print,
                  servicesheet::page(), &servicesheet::fillNow) {}

int TfrmStampaServizi::Open(QWidget *owner) {
    TfrmStampaServizi dialog(owner);
    return modal::exec(&dialog);
}
