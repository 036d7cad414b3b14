#pragma once
#include "archive/charts/chartwindow.h"

// Monthly income from the year's subscriptions.
class TfrmStatAbbonamenti : public ChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatAbbonamenti(QWidget *parent = nullptr);
};

// Monthly count of the year's gym entries.
class TfrmStatIngressi : public ChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatIngressi(QWidget *parent = nullptr);
};
