#pragma once
#include "archive/print/sheetdialog.h"

// Previews the information sheet of the member on screen in the members window.
class TfrmAnteprimaIscritto : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIscritto(QWidget *owner = nullptr);

    // What the members window's button does: a new dialog owned by the
    // window, shown modally and destroyed.
    static int Open(QWidget *owner);
};
