#pragma once
#include "archive/print/twocopydialog.h"

// Previews the two-copy form of the entry on screen.
class TfrmAnteprimaIngresso : public TwoCopyDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIngresso(QWidget *owner = nullptr);

    static int Open(QWidget *owner) { return open<TfrmAnteprimaIngresso>(owner); }
};
