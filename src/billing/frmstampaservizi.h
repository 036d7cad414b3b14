#pragma once
#include "archive/print/sheetdialog.h"

// Prints the card on screen in the price-list window.
class TfrmStampaServizi : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmStampaServizi(QWidget *owner = nullptr);

    // What the price-list window's button does: a new dialog owned by the
    // window, shown modally and destroyed.
    static int Open(QWidget *owner);
};
