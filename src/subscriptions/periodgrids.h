#pragma once
#include "archive/export/periodgrid.h"

// Names and help of the period grids of the subscriptions and entries,
// which differ only in the archive's noun ("abbonamenti", "ingressi").
namespace periodgrids {

struct Names {
    QString caption, fileName, sheetName, helpTitle;
    QStringList helpText;
};

// `noun` lower-case, `Noun` capitalised: " Riepilogo giornaliero " + noun,
// Noun + "_Giornalieri.xls", sheet Noun + " Giornalieri"; the export
// "Archivio_" + Noun + ".xls", sheet "Archivio " + Noun.
Names names(PeriodGrid::Mode mode, const QString &noun, const QString &Noun);

ExportDialog::Config config(const Names &names, const rec::Layout &layout, std::vector<exportgrid::Column> columns);

}  // namespace periodgrids
