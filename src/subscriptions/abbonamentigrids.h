#pragma once
#include "archive/export/periodgrid.h"

// The daily, monthly and annual summaries of the open year's subscriptions
// and its whole-year export, each writing its own spreadsheet file.
// Opened by the subscriptions window ("G", "M", "A" and the export button).
class TfrmRiepGiornalieroAbb : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroAbb(QWidget *owner = nullptr);
};

class TfrmRiepMensileAbb : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepMensileAbb(QWidget *owner = nullptr);
};

class TfrmRiepAnnualeAbb : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeAbb(QWidget *owner = nullptr);
};

class TfrmExpAbbonamenti : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmExpAbbonamenti(QWidget *owner = nullptr);
};

namespace abbonamentigrids {
// The grid of a mode, without the window (tests and benchmarks).
PeriodGrid::Setup setup(PeriodGrid::Mode mode, QWidget *owner);
}  // namespace abbonamentigrids
