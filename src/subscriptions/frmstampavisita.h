#pragma once
#include "archive/print/twocopydialog.h"

// Prints the two-copy form of the subscription on screen.
class TfrmStampaVisita : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmStampaVisita(QWidget *owner = nullptr);

    static int Open(QWidget *owner) { return open<TfrmStampaVisita>(owner); }
};
