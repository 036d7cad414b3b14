#pragma once
#include "archive/print/twocopyprint.h"
#include "platform/report.h"

#include <QHash>

#include <QStringList>

class QWidget;

// Whether the filled texts of a report can be read on paper: measured at
// print resolution with the fonts the report draws with.
namespace printfit {

// Names of the named text objects whose text does not fit its box: a
// one-line text wider than the box (a shrinking one even at its smallest
// size), or a wrapping text that leaves out a character or runs below the
// box even at its smallest size.
QStringList cutTexts(const report::Page &page, int page_index = 0);

// An Italian text of exactly n characters, accented letters and wide
// capitals included: a field filled to its width.
QString longest(int n);

// Fills every line edit of a window that has a width to that width.
void fillToWidth(QWidget *window);

// A two-copy form filled with each control's text at its width (`widths`
// by control name).
report::Page formAtWidths(const twocopy::Form &form, const QHash<QString, int> &widths);

}  // namespace printfit
