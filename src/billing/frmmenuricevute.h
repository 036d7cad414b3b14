#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the receipts area.
class TfrmMenuRicevute : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuRicevute(QWidget *parent = nullptr);

    // The quotes and receipts windows show the same help.
    static QString helpTitle();
    static QStringList helpText();
};
