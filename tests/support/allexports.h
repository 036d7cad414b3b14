#pragma once
#include "archive/export/exportdialog.h"

#include <QString>
#include <vector>

// The program's 19 spreadsheet exports, each with its window's name, its
// configuration as the program builds it, and what every one of its
// columns is meant to be in a spreadsheet, written out here: "T" text as
// typed, "N" a number, "D" a date, "H" a time of day.
namespace allexports {

struct Export {
    const char *window;
    ExportDialog::Config config;
    const char *kinds;  // one letter per exported column
};

std::vector<Export> all();

}  // namespace allexports
