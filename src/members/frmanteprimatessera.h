#pragma once
#include "archive/print/sheetdialog.h"

// Previews the card on screen in the card window, without the print margins.
class TfrmAnteprimaTessera : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaTessera(QWidget *owner = nullptr);

    // A new dialog owned by the card window, shown modally and destroyed.
    static int Open(QWidget *owner);
};
