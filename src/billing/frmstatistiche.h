#pragma once
#include "archive/charts/chartwindow.h"

// Monthly income from the year's receipts: the sum of each receipt's lines,
// not its amount due.
class TfrmStatistiche : public ChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);
};
