#pragma once
#include "archive/export/periodgrid.h"

// The daily, monthly and annual summaries of the open year's gym entries
// and its whole-year export, each writing its own spreadsheet file.
// Opened by the entries window ("G", "M", "A" and the export button).
class TfrmRiepGiornalieroIng : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroIng(QWidget *owner = nullptr);
};

class TfrmRiepMensileIng : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepMensileIng(QWidget *owner = nullptr);
};

class TfrmRiepAnnualeIng : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeIng(QWidget *owner = nullptr);
};

class TfrmExpIngressi : public PeriodGrid {
    Q_OBJECT
public:
    explicit TfrmExpIngressi(QWidget *owner = nullptr);
};

namespace ingressigrids {
// The grid of a mode, without the window (tests and benchmarks).
PeriodGrid::Setup setup(PeriodGrid::Mode mode, QWidget *owner);
}  // namespace ingressigrids
