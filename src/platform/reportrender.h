#pragma once
#include "report.h"

#include <QImage>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

// The one drawing routine of the reports, for preview, printer, PDF and
// images alike. Millimetres go through the device's own resolution, so a
// 1200 dpi PDF writer and a 96 dpi image get the same page.
namespace report {

// Millimetres of a page to device pixels.
class DeviceMap {
public:
    // originMm: where the painter's (0,0) lies on the paper, in mm.
    DeviceMap(const QPaintDevice *device, const Page &page, const QPointF &originMm = {});
    // Object coordinates (from the printable origin) to device pixels.
    QPointF point(const QPointF &mm) const;
    QRectF rect(const QRectF &mm) const;
    qreal length(qreal mm) const { return mm * m_sx; }

private:
    qreal m_sx;
    qreal m_sy;
    QPointF m_shift;  // printable origin minus painter origin, mm
};

// A word-wrapped text as drawn in its box: lines broken at word boundaries,
// and inside a word only when the word is longer than a line; the text's
// own point size where it fits the box, otherwise the size, down to a floor,
// at which it does. Height in device pixels.
struct WrappedText {
    qreal pointSize = 0;
    qreal height = 0;
    QStringList lines;
};
WrappedText wrappedText(const Text &t, const QString &text, QPaintDevice *device);

// The size a shrinking text (Text::shrinkToFit) is drawn at on one line:
// its own where each line fits the box's width, otherwise the largest size,
// down to the floor, at which it does; 0 when even the floor is too wide.
qreal oneLineSize(const Text &t, const QString &text, const QPaintDevice *device);

// What a tagged memo reads on paper, lines joined by "\n": tags dropped,
// entities decoded.
QString taggedPlainText(const QString &tagged);

// Draws page `index` (0-based) of the report with the painter.
void drawPage(QPainter &painter, const Page &page, int index, const QPointF &originMm = {});

// Sets the device's paper to the report's (size, orientation, no margins)
// and draws every page. False when painting could not start or a page could
// not be added.
bool render(const Page &page, QPagedPaintDevice *device);

// One page as a white image at the given resolution.
QImage renderImage(const Page &page, int index, int dpi = 96);

struct PdfOptions {
    QString title;
    QString creator;
    int resolution = 1200;
};

// Writes the whole report as a PDF file, replacing an existing one only once
// the new file is complete. False when the file cannot be written.
bool writePdf(const Page &page, const QString &path, const PdfOptions &options = {});

}  // namespace report
