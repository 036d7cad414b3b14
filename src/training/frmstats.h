#pragma once
#include "archive/charts/chartwindow.h"

// Monthly income from the year's courses.
class TfrmStatCorsi : public ChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatCorsi(QWidget *parent = nullptr);
};

// Monthly count of the year's training sheets.
class TfrmStatAllenamenti : public ChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatAllenamenti(QWidget *parent = nullptr);
};
