#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the gym-entries area.
class TfrmMenuIngressi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuIngressi(QWidget *parent = nullptr);

    // The entries window shows the same help.
    static QString helpTitle();
    static QStringList helpText();
};
