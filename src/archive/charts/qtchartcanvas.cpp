// The charts module: a chart window's chart drawn with Qt Charts. Built as
// a module beside the executable (libtrivanta_charts.so) and loaded with the
// first chart window; it uses nothing of the program but the inline
// interface of archive/charts/chartcanvas.h.
#include "archive/charts/chartcanvas.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

using chartcanvas::Drawing;
using chartcanvas::Kind;
using chartcanvas::Point;

QString valueText(double v) { return QString::number(qint64(v)); }

// The chart drawn in 3-D with an orthogonal projection: every bar gets a top
// and a side face, receding by the same offset, with its value above it;
// the pie stands on a rim of its own colours.
class ChartView3D : public QChartView {
public:
    explicit ChartView3D(QWidget *parent) : QChartView(parent) {}

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override {
        QChartView::drawBackground(painter, rect);
        auto *pie = chart() ? findSeries<QPieSeries>() : nullptr;
        if (!pie || pie->sum() <= 0)
            return;
        const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
        const qreal radius = std::min(area.width(), area.height()) * pie->pieSize() / 2;
        const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                             area.top() + area.height() * pie->verticalPosition());
        const QRectF disc(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        const int depth = std::max(4, int(radius * 0.12));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        for (int d = depth; d > 0; --d) {
            for (QPieSlice *slice : pie->slices()) {
                if (slice->angleSpan() <= 0)
                    continue;
                painter->setBrush(slice->color().darker(d == depth ? 160 : 135));
                const qreal start = 90 - slice->startAngle() - slice->angleSpan();
                painter->drawPie(disc.translated(d * 0.6, d), int(start * 16), int(slice->angleSpan() * 16));
            }
        }
        painter->restore();
    }

    void drawForeground(QPainter *painter, const QRectF &rect) override {
        QChartView::drawForeground(painter, rect);
        auto *bars = chart() ? findSeries<QStackedBarSeries>() : nullptr;
        if (!bars)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        for (QBarSet *set : bars->barSets()) {
            const QRectF bar = barRect(set->color());
            if (bar.isEmpty())
                continue;
            const qreal dx = bar.width() * 0.35, dy = -bar.width() * 0.25;
            const QColor frame = set->color().darker(170);
            painter->setPen(QPen(frame, 0.8));
            painter->setBrush(set->color().lighter(112));
            painter->drawPolygon(QPolygonF(
                {bar.topLeft(), bar.topRight(), bar.topRight() + QPointF(dx, dy), bar.topLeft() + QPointF(dx, dy)}));
            painter->setBrush(set->color().darker(135));
            painter->drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + QPointF(dx, dy),
                                            bar.bottomRight() + QPointF(dx, dy), bar.bottomRight()}));
            painter->setPen(Qt::black);
            painter->setFont(bars->barSets().first()->labelFont());
            const QRectF label(bar.left() - 30, bar.top() + dy - 20, bar.width() + dx + 60, 18);
            painter->drawText(label, Qt::AlignHCenter | Qt::AlignBottom, valueText(set->sum()));
        }
        painter->restore();
    }

private:
    template <class T>
    T *findSeries() const {
        for (QAbstractSeries *s : chart()->series())
            if (auto *t = qobject_cast<T *>(s))
                return t;
        return nullptr;
    }

    // The drawn bar of a set, found by its colour among the chart's rectangles.
    QRectF barRect(const QColor &colour) const {
        for (QGraphicsItem *item : scene()->items()) {
            auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item);
            if (r && r->isVisible() && r->brush().color() == colour && r->rect().height() > 0.5)
                return r->sceneBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
        }
        return {};
    }
};

class QtChartCanvas : public chartcanvas::Canvas {
public:
    explicit QtChartCanvas(QWidget *parent) : m_view(new ChartView3D(parent)) {}

    QGraphicsView *view() const override { return m_view; }

    QObject *draw(Kind kind, const Drawing &drawing) override {
        m_series = nullptr;
        newChart(drawing);
        if (drawing.values.isEmpty())
            return nullptr;
        if (kind == Kind::Bars)
            drawBars(drawing);
        else
            drawPie(drawing);
        return m_series;
    }

    QList<Point> points() const override {
        QList<Point> out;
        if (auto *bars = qobject_cast<QStackedBarSeries *>(m_series)) {
            for (QBarSet *set : bars->barSets())
                out.append({set->label(), set->sum(), set->color()});
        } else if (auto *pie = qobject_cast<QPieSeries *>(m_series)) {
            const QList<QLegendMarker *> markers = m_chart->legend()->markers(pie);
            for (int i = 0; i < pie->count(); ++i) {
                QPieSlice *s = pie->slices().at(i);
                out.append({i < markers.size() ? markers.at(i)->label() : QString(), s->value(), s->color()});
            }
        }
        return out;
    }

private:
    void newChart(const Drawing &drawing) {
        // A fresh chart for every drawing: a chart whose series and axes
        // were removed keeps drawing the old axes.
        QChart *old = m_view->chart();
        m_chart = new QChart;
        m_chart->setTitle(drawing.title);
        m_chart->setTitleFont(drawing.titleFont);
        m_chart->legend()->hide();
        m_chart->setBackgroundRoundness(0);
        // The view paints the white ground (and the pie's rim on it).
        m_chart->setBackgroundVisible(false);
        m_chart->setMargins(QMargins(4, 4, 4, 4));
        m_view->setChart(m_chart);
        delete old;
    }

    void drawBars(const Drawing &drawing) {
        // One value a column, each set a value's colour standing in its
        // own column only: the bars keep room between them for their 3-D
        // side, instead of touching as the sets of one column do.
        auto *bars = new QStackedBarSeries;
        const qsizetype count = drawing.values.size();
        QStringList labels;
        for (qsizetype i = 0; i < count; ++i) {
            const Point &p = drawing.values[i];
            auto *set = new QBarSet(p.label);
            for (qsizetype column = 0; column < count; ++column)
                set->append(column == i ? p.value : 0.0);
            set->setColor(p.colour);
            set->setBorderColor(p.colour.darker(140));
            set->setLabelColor(Qt::black);
            bars->append(set);
            labels << p.label;
        }
        // The values are drawn by the view, above each bar's top face; the
        // side reaches a third of a bar's width to the right, within the gap.
        bars->setBarWidth(0.6);
        m_chart->addSeries(bars);
        // The legend under the chart names the columns.
        auto *columns = new QBarCategoryAxis;
        columns->append(labels);
        columns->setLabelsVisible(false);
        columns->setGridLineVisible(false);
        auto *values = new QValueAxis;
        values->setRange(0, drawing.top);
        values->setTickType(QValueAxis::TicksDynamic);
        values->setTickAnchor(0);
        values->setTickInterval(drawing.step);
        values->setLabelFormat(QStringLiteral("%.0f"));
        m_chart->addAxis(columns, Qt::AlignBottom);
        m_chart->addAxis(values, Qt::AlignLeft);
        bars->attachAxis(columns);
        bars->attachAxis(values);
        m_series = bars;
    }

    void drawPie(const Drawing &drawing) {
        auto *pie = new QPieSeries;
        for (const Point &p : drawing.values) {
            QPieSlice *s = pie->append(valueText(p.value), p.value);
            s->setColor(p.colour);
            s->setLabelVisible(p.value > 0);
        }
        pie->setPieSize(0.7);
        m_chart->addSeries(pie);
        // The slices show their values; the legend names them.
        const QList<QLegendMarker *> markers = m_chart->legend()->markers(pie);
        for (qsizetype i = 0; i < markers.size() && i < drawing.values.size(); ++i)
            markers.at(i)->setLabel(drawing.values[i].label);
        m_series = pie;
    }

    ChartView3D *m_view;
    QChart *m_chart = nullptr;
    QAbstractSeries *m_series = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT chartcanvas::Canvas *trivantaChartCanvas(QWidget *parent) { return new QtChartCanvas(parent); }
