#pragma once
#include "archive/print/twocopydialog.h"

// Prints the two-copy form of the entry on screen.
class TfrmStampaIngressi : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmStampaIngressi(QWidget *owner = nullptr);

    static int Open(QWidget *owner) { return open<TfrmStampaIngressi>(owner); }
};
