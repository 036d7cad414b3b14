#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the subscriptions area.
class TfrmMenuAbbonamenti : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuAbbonamenti(QWidget *parent = nullptr);

    // The subscriptions window shows the same help.
    static QString helpTitle();
    static QStringList helpText();
};
