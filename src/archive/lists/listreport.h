#pragma once
#include "platform/report.h"

#include <QString>
#include <QStringList>
#include <QWidget>

// The list report of every result list: A4 landscape, a title band, the
// lines in Courier New flowing over as many pages as they need, and a
// footer with the print date.
namespace listreport {

// Height of one list line in report units (pixels at 96 dpi).
constexpr double kLineUnits = 12.822;

// The template "frxReport" with the objects txtTitolo, txtRiepilogo (the
// band of lines) and txtPagina, filled with the title, the lines and
// today's date.
report::Page page(const QString &title, const QStringList &lines);

// Fills the template and prints it through the print dialog; false when
// it was not printed.
bool print(const QString &title, const QStringList &lines, QWidget *parent);

}  // namespace listreport
