#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QGraphicsView;
class QObject;
class QWidget;

// The chart of a chart window. Its Qt Charts code is the module
// "trivanta_charts" (archive/charts/), loaded with the first chart window,
// so the start of the program does not load Qt Charts.
namespace chartcanvas {

enum class Kind { Bars, Pie };

// One value of the series as drawn.
struct Point {
    QString label;
    double value = 0;
    QColor colour;
};

// What to draw: the title, and a value for each label with its colour
// (none: the chart without a series).
struct Drawing {
    QString title;
    QFont titleFont;
    QList<Point> values;
    // The value axis of the bars: from 0 to `top` in steps of `step`.
    double top = 1;
    double step = 1;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // The view, a child of the parent the canvas was made with.
    virtual QGraphicsView *view() const = 0;
    // Draws a fresh chart; answers its series (null without values).
    virtual QObject *draw(Kind kind, const Drawing &drawing) = 0;
    // The series as it stands, in the order of the values.
    virtual QList<Point> points() const = 0;
};

// The module's canvas; without the module, an empty view (and a warning).
std::unique_ptr<Canvas> make(QWidget *parent);

// The module and its entry point, a Canvas *(QWidget *parent).
inline constexpr const char *kModule = "trivanta_charts";
inline constexpr const char *kEntry = "trivantaChartCanvas";
using Entry = Canvas *(*)(QWidget *parent);

}  // namespace chartcanvas
