#pragma once
#include "platform/report.h"

#include <QStringList>

// Whether the filled texts of a report can be read on paper: measured at
// print resolution with the fonts the report draws with.
namespace printfit {

// Names of the named text objects whose text does not fit its box: a
// one-line text wider than the box, or a wrapping text that leaves out a
// character or runs below the box even at its smallest size.
QStringList cutTexts(const report::Page &page, int page_index = 0);

}  // namespace printfit
