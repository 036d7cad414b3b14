#pragma once
#include "archive/lists/resultlistdialog.h"

// The goods whose stock has reached their warning level, from
// "Magazzino.vlm"; a double-click loads the card into the price-list window.
class TfrmSottoscorta : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *owner = nullptr);

    // What the price-list window's button does: a new list owned by the
    // window, shown modally and destroyed.
    static int Open(QWidget *owner);
};
