#pragma once
#include "platform/report.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// One-record information sheets: a one-page report whose value memos are
// named after the controls of an archive window and filled from the record
// it builds of what is on screen (ArchiveWindow::printValues()), with a title band at the top and the print date in the footer.
// One table of rows gives both the layout and the filling.
namespace sheet {

struct Row {
    QString label;
    // The value memo's name.
    QString memo;
    // Controls whose trimmed texts make the value, joined by `separator`;
    // empty parts still leave their separator.
    QStringList sources;
    QString separator = QStringLiteral(" ");
    // Height in row units; taller rows wrap their value (a row of 3 units
    // holds three lines).
    int units = 1;
};

// A row whose value is one control's text, its memo named after the control.
Row controlRow(const char *label, const char *control, int units = 1);

// Millimetres from the printable origin.
struct Geometry {
    qreal left = 1;
    qreal width = 188;
    qreal titleTop = 1;
    qreal titleHeight = 7;
    qreal rowsTop = 11;
    qreal pitch = 5;
    qreal gap = 0.4;  // between two rows
    qreal labelLeft = 2;
    qreal labelWidth = 46;
    qreal ruleLeft = 49;
    qreal valueLeft = 50;
    qreal valueWidth = 138;
    qreal footerTop = 270;
    qreal footerHeight = 5.8;
    qreal fontSize = 8;
};

// The memo names used by every sheet.
inline const QString kTitle = QStringLiteral("titArcataSup");
inline const QString kFooter = QStringLiteral("txtCalce");

// A4 portrait, margins 10 mm: title band, framed rows (label, rule, value
// memo) and the footer memo with its design text "Data e ora stampa".
report::Page page(const QString &name, const QString &title, const QList<Row> &rows, const Geometry &g = {});

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footerText(const QDateTime &moment);

// The value a print shows for a control, by its name; empty when there is
// none.
using Lookup = std::function<QString(const QString &control)>;
// The values of one window: an archive window's built record and typed
// values (printValues()); the controls of any other window (not those of
// other windows it owns), read by name here in the print layer only.
Lookup controlsOf(const QWidget *window);
// The controls of the start-up instance of `windowClass` ("TfrmIscritti"),
// or of `fallback` when the program has none: what a sheet dialog prints.
Lookup controlsOfWindow(const QString &windowClass, const QWidget *fallback);
// Source names of the rows that the window does not have.
QStringList missingControls(const QWidget *window, const QList<Row> &rows);

// The value of a row as printed.
QString valueOf(const Row &row, const Lookup &lookup);
// Fills every value memo and the footer.
void fill(report::Page &page, const QList<Row> &rows, const Lookup &lookup, const QDateTime &moment);

}  // namespace sheet
