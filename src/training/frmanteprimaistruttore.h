#pragma once
#include "archive/print/sheetdialog.h"

// Previews the information sheet of the instructor on screen in the instructors window.
class TfrmAnteprimaIstruttore : public SheetDialog {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget *owner = nullptr);

    // What the instructors window's button does: a new dialog owned by the
    // window, shown modally and destroyed.
    static int Open(QWidget *owner);
};
