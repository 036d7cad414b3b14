#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the organised-courses area.
class TfrmMenuCorsi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuCorsi(QWidget *parent = nullptr);

    // The courses window shows the same help.
    static QString helpTitle();
    static QStringList helpText();
};
