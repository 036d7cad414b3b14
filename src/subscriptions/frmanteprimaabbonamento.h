#pragma once
#include "archive/print/twocopydialog.h"

// Previews the two-copy form of the subscription on screen.
class TfrmAnteprimaAbbonamento : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaAbbonamento(QWidget *owner = nullptr);

    static int Open(QWidget *owner) { return open<TfrmAnteprimaAbbonamento>(owner); }
};
