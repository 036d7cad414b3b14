/*
 * Draws report pages (text objects, pictures, lines, boxes, then the page's band) on any paint
 * device, with millimetres turned into device pixels by a DeviceMap built from the device's
 * logical resolution. drawPage visits each object in list order through the matching drawObject
 * overload and draws the band last, over the objects. render sets the paper and zero margins and
 * repeats drawPage with newPage between pages; renderImage and writePdf are both built on
 * drawPage, writePdf going through render into a safefile::Writer that is cancelled if painting
 * fails. oneLineSize and wrappedText use the same shrinking steps as drawing does, so what they
 * measure matches what is drawn.
 */
#include "reportrender.h"

#include "linebreaks.h"
#include "safefile.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace report {

// Scales are pixels per millimetre: at 96 dpi, 96 / 25.4 ≈ 3.78. The shift is the page margin less
// the painter's origin: a 10 mm left margin with a 4 mm origin moves objects 6 mm right.
DeviceMap::DeviceMap(const QPaintDevice *device, const Page &page, const QPointF &originMm)
    : m_sx(device->logicalDpiX() / 25.4), m_sy(device->logicalDpiY() / 25.4),
      m_shift(QPointF(page.margins.left(), page.margins.top()) - originMm) {}

QPointF DeviceMap::point(const QPointF &mm) const {
    const QPointF p = mm + m_shift;
    return {p.x() * m_sx, p.y() * m_sy};
}

QRectF DeviceMap::rect(const QRectF &mm) const {
    // Only the corner is shifted; width and height are just scaled.
    return {point(mm.topLeft()), QSizeF(mm.width() * m_sx, mm.height() * m_sy)};
}

namespace {

// A stretch of one line drawn in one style; it never holds a '\n'.
struct Run {
    QString text;
    bool bold;
    bool italic;
    bool underline;
};

// Text between tags as printed: the three entities of escapeTags decoded in
// one pass, so "&amp;lt;" stays "&lt;".
QString decodeEntities(const QString &piece) {
    static const QRegularExpression entity(QStringLiteral("&(amp|lt|gt);"));
    if (!piece.contains(QLatin1Char('&')))
        return piece;
    QString out;
    qsizetype pos = 0;
    for (auto it = entity.globalMatch(piece); it.hasNext();) {
        const auto m = it.next();
        out += piece.mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        if (name == QLatin1String("amp"))
            out += QLatin1Char('&');
        else
            out += name == QLatin1String("lt") ? QLatin1Char('<') : QLatin1Char('>');
        pos = m.capturedEnd();
    }
    return out + piece.mid(pos);
}

// Splits a text with <b>, <i>, <u> tags into lines of styled runs; any other
// markup is ordinary text.
QList<QList<Run>> taggedLines(const QString &text, const Font &base) {
    static const QRegularExpression tag(QStringLiteral("<(/?)([biu])>"), QRegularExpression::CaseInsensitiveOption);
    // Starts with one empty line, so text without a newline gives one line and empty text gives
    // one line with no runs.
    QList<QList<Run>> lines{{}};
    bool b = base.bold, i = base.italic, u = false;
    auto addPiece = [&](const QString &piece) {
        const QStringList parts = decodeEntities(piece).split(QLatin1Char('\n'));
        for (int k = 0; k < parts.size(); ++k) {
            // Each '\n' opens a new line: "a\n\nb" gives three lines, the middle one empty.
            if (k > 0)
                lines.append(QList<Run>());
            if (!parts[k].isEmpty())
                lines.last().append({parts[k], b, i, u});
        }
    };
    qsizetype pos = 0;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        addPiece(text.mid(pos, m.capturedStart() - pos));
        const bool on = m.captured(1).isEmpty();
        const QChar which = m.captured(2).at(0).toLower();
        if (which == QLatin1Char('b'))
            b = on || base.bold;
        else if (which == QLatin1Char('i'))
            i = on || base.italic;
        else
            u = on;
        pos = m.capturedEnd();
    }
    addPiece(text.mid(pos));
    return lines;
}

// Where content of the given size starts inside a span.
qreal alignedStart(qreal start, qreal span, qreal size, bool atEnd, bool centred) {
    // The end wins over centring. Start 10, span 100, size 40: end gives 70, centred gives 40.
    if (atEnd)
        return start + span - size;
    if (centred)
        return start + (span - size) / 2;
    return start;
}

void drawTagged(QPainter &p, const QRectF &r, const Text &t, const QString &text) {
    const QFont base = qfont(t.font);
    const auto lines = taggedLines(text, t.font);
    auto fontOf = [&base](const Run &run) {
        QFont f = base;
        f.setBold(run.bold);
        f.setItalic(run.italic);
        f.setUnderline(run.underline);
        return f;
    };
    const QFontMetricsF baseMetrics(base, p.device());
    // Every line is as tall as the base font, so bold or italic runs do not change the spacing.
    // Lines are never wrapped; what overflows is cut by the caller's clip.
    const qreal lineH = baseMetrics.height();
    const qreal total = lineH * lines.size();
    qreal y = alignedStart(r.top(), r.height(), total, t.align & Qt::AlignBottom, t.align & Qt::AlignVCenter);
    for (const auto &line : lines) {
        qreal width = 0;
        // The whole line is measured first, each run in its own font, so the line can be aligned
        // before any run is drawn.
        for (const Run &run : line)
            width += QFontMetricsF(fontOf(run), p.device()).horizontalAdvance(run.text);
        qreal x = alignedStart(r.left(), r.width(), width, t.align & Qt::AlignRight, t.align & Qt::AlignHCenter);
        for (const Run &run : line) {
            const QFont f = fontOf(run);
            p.setFont(f);
            p.drawText(QPointF(x, y + baseMetrics.ascent()), run.text);
            x += QFontMetricsF(f, p.device()).horizontalAdvance(run.text);
        }
        y += lineH;
    }
}

// The smallest size a wrapped text is shrunk to.
const qreal kWrapFloor = 5;

QTextOption wrapOption(const Text &t) {
    // Only the horizontal alignment goes into the layout; the vertical one is applied by
    // drawWrapped.
    QTextOption option(t.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out in lines of `width` pixels at `pointSize`; the height.
qreal layOut(QTextLayout &layout, const Text &t, qreal pointSize, qreal width, const QPaintDevice *device) {
    Font f = t.font;
    f.pointSize = pointSize;
    // The font is bound to the device so the line widths match its resolution.
    layout.setFont(QFont(qfont(f), device));
    layout.beginLayout();
    qreal y = 0;
    // Lines are stacked with no extra leading until createLine gives an invalid line, when all the
    // text is placed.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// Lays out a wrapped text in `box` (pixels), shrinking it until it fits.
qreal fitLayout(QTextLayout &layout, const Text &t, const QSizeF &box, const QPaintDevice *device) {
    qreal size = t.font.pointSize;
    for (;;) {
        const qreal height = layOut(layout, t, size, box.width(), device);
        // Steps of 0.25 pt: a 10 pt text that does not fit tries 9.75, 9.5 and so on, stopping at
        // 5 even if it still overflows. The layout is left at the returned size, and callers draw
        // or read it as it is.
        if (height <= box.height() || size <= kWrapFloor)
            return size;
        size = std::max(kWrapFloor, size - 0.25);
    }
}

qreal widestLine(const QFont &font, const QStringList &lines) {
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString layoutText(const QString &text) {
    QString s = text;
    // QTextLayout breaks lines at a line separator; the replacement keeps every character's
    // position, so wrappedText can cut its lines out of the original text.
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return s;
}

void drawWrapped(QPainter &p, const QRectF &r, const Text &t, const QString &text) {
    QTextLayout layout(layoutText(text));
    layout.setTextOption(wrapOption(t));
    fitLayout(layout, t, r.size(), p.device());
    // After shrinking to the floor this height can exceed the box; it is then cut by the clip of
    // drawObject.
    const qreal height = layout.boundingRect().height();
    const qreal y = alignedStart(r.top(), r.height(), height, t.align & Qt::AlignBottom, t.align & Qt::AlignVCenter);
    layout.draw(&p, QPointF(r.left(), y));
}

void drawFrame(QPainter &p, const DeviceMap &map, const QRectF &r, const QColor &fill, const QColor &frame,
               qreal frameWidth) {
    if (fill.isValid())
        p.fillRect(r, fill);
    if (frame.isValid()) {
        // Frame width is scaled horizontally only; the miter join keeps the corners square.
        QPen pen(frame, map.length(frameWidth));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

void drawObject(QPainter &p, const DeviceMap &map, const Page &page, int index, const Text &t) {
    const QRectF r = map.rect(t.rect);
    drawFrame(p, map, r, t.fill, t.frame, t.frameWidth);
    // The frame is drawn before the empty check, so a text without content still shows its box.
    const QString text = linebreaks::unified(page.textOn(t, index));
    if (text.isEmpty())
        return;
    const qreal pad = map.length(t.padding);
    const QRectF inner = r.adjusted(pad, 0, -pad, 0);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(t.color);
    // Tags come first. A shrinking text that fits on one line is drawn at that size; one that does
    // not fit is wrapped if it may wrap, otherwise drawn at the floor size and clipped.
    const qreal oneLine = t.shrinkToFit && !t.tags ? oneLineSize(t, text, p.device()) : 0;
    if (t.tags) {
        drawTagged(p, inner, t, text);
    } else if (t.shrinkToFit && (oneLine > 0 || !t.wordWrap)) {
        Font f = t.font;
        f.pointSize = oneLine > 0 ? oneLine : kWrapFloor;
        p.setFont(QFont(qfont(f), p.device()));
        p.drawText(inner, int(t.align), text);
    } else if (t.wordWrap) {
        drawWrapped(p, inner, t, text);
    } else {
        p.setFont(qfont(t.font));
        p.drawText(inner, int(t.align), text);
    }
    p.restore();
}

void drawObject(QPainter &p, const DeviceMap &map, const Page &, int, const Picture &pic) {
    if (pic.image.isNull())
        return;
    QRectF r = map.rect(pic.rect);
    if (pic.keepAspect) {
        // Fitted and centred: a 200×100 image in a 100×100 box becomes 100×50 with 25 pixels
        // above.
        const QSizeF s = QSizeF(pic.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
        r = QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s);
    }
    p.drawImage(r, pic.image);
}

void drawObject(QPainter &p, const DeviceMap &map, const Page &, int, const Line &l) {
    // A flat cap ends the line exactly at both points.
    QPen pen(l.color, map.length(l.width), l.style, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(map.point(l.from), map.point(l.to));
}

void drawObject(QPainter &p, const DeviceMap &map, const Page &, int, const Box &b) {
    drawFrame(p, map, map.rect(b.rect), b.fill, b.frame, b.frameWidth);
}

void drawBand(QPainter &p, const DeviceMap &map, const Page &page, int index) {
    const Band *band = page.band();
    if (!band)
        return;
    const QStringList lines = page.bandLinesOn(index);
    // Rows are laid out in millimetres before mapping: with a 5 mm line height, row 2 starts 10 mm
    // below the band's top; rows beyond the band are clipped.
    const qreal lh = band->effectiveLineHeight();
    p.save();
    p.setClipRect(map.rect(band->rect), Qt::IntersectClip);
    p.setFont(qfont(band->font));
    p.setPen(band->color);
    for (int k = 0; k < lines.size(); ++k) {
        const QRectF row(band->rect.left(), band->rect.top() + k * lh, band->rect.width(), lh);
        // Single-line, so a row is never broken at its own newlines.
        p.drawText(map.rect(row), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[k]);
    }
    p.restore();
}

}  // namespace

qreal oneLineSize(const Text &t, const QString &text, const QPaintDevice *device) {
    // Room in pixels: a 50 mm box with 2 mm padding at 96 dpi leaves 46 × 3.78 ≈ 173.9.
    const qreal room = (t.rect.width() - 2 * t.padding) * device->logicalDpiX() / 25.4;
    const QStringList lines = linebreaks::unified(text).split(QLatin1Char('\n'));
    // The same 0.25 pt steps as fitLayout. A starting size at or below the floor is tried once
    // and, if too wide, gives 0.
    for (qreal size = t.font.pointSize;; size = std::max(kWrapFloor, size - 0.25)) {
        Font f = t.font;
        f.pointSize = size;
        if (widestLine(QFont(qfont(f), device), lines) <= room)
            return size;
        if (size <= kWrapFloor)
            return 0;
    }
}

QString taggedPlainText(const QString &tagged) {
    QStringList out;
    // A default Font is enough, since only the characters are kept and the styles dropped.
    for (const auto &line : taggedLines(linebreaks::unified(tagged), Font())) {
        QString text;
        for (const Run &run : line)
            text += run.text;
        out << text;
    }
    return out.join(QLatin1Char('\n'));
}

WrappedText wrappedText(const Text &t, const QString &text, QPaintDevice *device) {
    const qreal perMm = device->logicalDpiX() / 25.4;
    // Padding narrows the width only, as in drawObject.
    const QSizeF box((t.rect.width() - 2 * t.padding) * perMm, t.rect.height() * device->logicalDpiY() / 25.4);
    const QString s = layoutText(text);
    QTextLayout layout(s);
    layout.setTextOption(wrapOption(t));
    WrappedText out;
    out.pointSize = fitLayout(layout, t, box, device);
    out.height = layout.boundingRect().height();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Taken from the original text; its positions match the laid-out copy one for one.
        out.lines << text.mid(line.textStart(), line.textLength());
    }
    return out;
}

void drawPage(QPainter &painter, const Page &page, int index, const QPointF &originMm) {
    const DeviceMap map(painter.device(), page, originMm);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Object &o : page.objects()) {
        // Objects drawn later cover earlier ones.
        std::visit([&](const auto &x) { drawObject(painter, map, page, index, x); }, o);
    }
    drawBand(painter, map, page, index);
    painter.restore();
}

bool render(const Page &page, QPagedPaintDevice *device) {
    device->setPageSize(page.pageSize);
    device->setPageOrientation(page.orientation);
    // A printer may keep margins it cannot print in; the origin below
    // accounts for them.
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const QPointF origin = device->pageLayout().paintRect(QPageLayout::Millimeter).topLeft();
    const int pages = page.pageCount();
    for (int i = 0; i < pages; ++i) {
        // Every page but the first needs a new sheet; a refusal ends the painter so the device is
        // not left open.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return false;
        }
        drawPage(painter, page, i, origin);
    }
    // The result of end() counts, as a device can fail while finishing.
    return painter.end();
}

QImage renderImage(const Page &page, int index, int dpi) {
    const QSizeF mm = page.paperSize();
    // Pixels from millimetres: 210 mm at 96 dpi is 793.7, rounded to 794.
    QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    // Dots per metre set so the image reports this dpi back, and DeviceMap scales to it.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // An RGB32 image starts uninitialised, so it is filled first.
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, page, index);
    return image;
}

bool writePdf(const Page &page, const QString &path, const PdfOptions &options) {
    safefile::Writer file(path);
    if (!file.open())
        return false;
    bool drawn = false;
    {
        // The writer is scoped so it finishes writing into the file before the commit.
        QPdfWriter writer(file.device());
        writer.setResolution(options.resolution);
        writer.setTitle(options.title.isEmpty() ? page.title : options.title);
        writer.setCreator(options.creator);
        drawn = render(page, &writer);
    }
    // Cancelling drops the half-written file and leaves any existing one untouched.
    if (!drawn) {
        file.cancel();
        return false;
    }
    return file.commit();
}

}  // namespace report
