#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the quotes area; its second window is the price list.
class TfrmMenuPreventivi : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *parent = nullptr);

    static QString helpTitle();
    static QStringList helpText();
};
