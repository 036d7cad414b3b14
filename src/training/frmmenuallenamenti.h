#pragma once
#include "archive/years/yearmenu.h"

// Year menu of the training-sheets area.
class TfrmMenuAllenamenti : public YearMenu {
    Q_OBJECT
public:
    explicit TfrmMenuAllenamenti(QWidget *parent = nullptr);

    // The training-sheet window shows the same help.
    static QString helpTitle();
    static QStringList helpText();
};
