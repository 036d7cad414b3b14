/*
 * Draws the program's pictures into pixmaps with QPainter, and also supplies a focus frame, a
 * gradient window background and style-sheet strings. Each picture function starts from blank() or
 * a filled pixmap and turns on antialiasing with prepare(). It scales every coordinate from the
 * requested size, so one routine serves any size. The shape helpers person, calendarShape and
 * document are shared by the area pictures and the icons. The banner and splash layouts come from
 * the public logoBannerTexts, logoBannerEmblem, splashTexts and splashRings, which the drawing
 * functions call too, so outside code gets the same boxes and fitted fonts that were painted.
 */
#include "art.h"
#include "platform/ui.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRadialGradient>

namespace art {
namespace {

// A new QPixmap holds undefined pixels, so it is filled with transparent before drawing; corners
// outside rounded shapes stay see-through.
QPixmap blank(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// The hints belong to this one painter, so each function calls this right after making its
// QPainter.
void prepare(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// A person: head and shoulders, centred at c with height h.
void person(QPainter &p, QPointF c, qreal h, const QColor &col) {
    // No pen, so the shapes have no outline. The head is a circle of radius 0.17h centred 0.28h
    // above c, and the body is a rounded rect 0.56h wide and 0.5h tall starting 0.05h above c. For
    // c = (50, 50) and h = 100, the head is at (50, 22) with radius 17 and the body spans (22, 45)
    // to (78, 95), leaving a 6-pixel gap under the chin.
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawEllipse(QPointF(c.x(), c.y() - h * 0.28), h * 0.17, h * 0.17);
    QPainterPath body;
    body.addRoundedRect(QRectF(c.x() - h * 0.28, c.y() - h * 0.05, h * 0.56, h * 0.5), h * 0.2, h * 0.2);
    p.drawPath(body);
}

// An outlined white page with an accent header band over its top quarter and a 3 by 4 grid of grey
// day cells; the outline pen scales with the width.
void calendarShape(QPainter &p, QRectF r, const QColor &accent) {
    p.setPen(QPen(QColor(80, 80, 80), r.width() * 0.02));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, r.width() * 0.06, r.width() * 0.06);
    p.setBrush(accent);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.25));
    // The pen is turned off before the cells so they are flat blocks with no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    // Column lefts are 0.1, 0.32, 0.54 and 0.76 of the width and each cell is 0.14 wide, so the
    // last one ends at 0.9 and both margins are 0.1.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(r.left() + r.width() * (0.1 + col * 0.22), r.top() + r.height() * (0.35 + row * 0.2),
                              r.width() * 0.14, r.height() * 0.12));
}

// Five grey text lines at 0.2 to 0.72 of the height, in steps of 0.13. When mark is not empty, it
// is drawn in bold accent colour and centred in the lower 45%, over the last lines. The PDF and
// XLS icons pass an empty mark and paint their own band.
void document(QPainter &p, QRectF r, const QColor &accent, const QString &mark) {
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(170, 170, 170), 2));
    for (int i = 0; i < 5; ++i) {
        const qreal y = r.top() + r.height() * (0.2 + i * 0.13);
        p.drawLine(QPointF(r.left() + r.width() * 0.12, y), QPointF(r.right() - r.width() * 0.12, y));
    }
    if (!mark.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // The mark grows with the sheet: a sheet 70 pixels high gets a 21-pixel mark.
        f.setPixelSize(int(r.height() * 0.3));
        p.setFont(f);
        p.setPen(accent);
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.45), Qt::AlignCenter, mark);
    }
}

}  // namespace

// Paints a rounded gradient tile, then the figure chosen by area. Every coordinate is a fraction
// of s, the shorter side, measured around the centre, so the figure stays whole in a non-square
// size.
QPixmap areaPicture(Area area, QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    prepare(p);
    const QRectF r(0, 0, size.width(), size.height());
    // A soft tile behind every picture.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // Iscritti, Abbonamenti, Scadenze, Corsi and Preventivi get the blue accent, and every other
    // area gets orange. The same accent tints both the tile and the figure.
    const bool isBlue = area == Area::Iscritti || area == Area::Abbonamenti || area == Area::Scadenze ||
                        area == Area::Corsi || area == Area::Preventivi;
    const QColor accent = isBlue ? blue : orange;
    // The tile fades from lighter(185) at the top to lighter(140) at the bottom, pale enough for
    // the darker figure to stand out.
    g.setColorAt(0, accent.lighter(185));
    g.setColorAt(1, accent.lighter(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Inset by 2 pixels so the pixmap's edge does not cut the rounded corners.
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 14, 14);
    const QPointF c = r.center();
    const qreal s = std::min(r.width(), r.height());
    switch (area) {
    case Area::Iscritti:
        // Two overlapping people 0.36 s apart, with the one at the back darker.
        person(p, c + QPointF(-s * 0.18, s * 0.05), s * 0.55, accent.darker(130));
        person(p, c + QPointF(s * 0.18, s * 0.05), s * 0.55, accent);
        break;
    case Area::Tessere: {
        // A card 0.76 s by 0.48 s, with a portrait in its left quarter and three grey lines across
        // its right half.
        const QRectF card(c.x() - s * 0.38, c.y() - s * 0.24, s * 0.76, s * 0.48);
        p.setBrush(Qt::white);
        p.setPen(QPen(accent.darker(140), 3));
        p.drawRoundedRect(card, 8, 8);
        person(p, QPointF(card.left() + card.width() * 0.25, card.center().y() + 4), card.height() * 0.7, accent);
        p.setPen(QPen(QColor(150, 150, 150), 3));
        for (int i = 0; i < 3; ++i) {
            const qreal y = card.top() + card.height() * (0.3 + i * 0.2);
            p.drawLine(QPointF(card.left() + card.width() * 0.5, y), QPointF(card.right() - 8, y));
        }
        break;
    }
    case Area::Abbonamenti:
        // Abbonamenti, Preventivi and Ricevute share one sheet and differ only in the mark drawn
        // on it.
        document(p, QRectF(c.x() - s * 0.25, c.y() - s * 0.35, s * 0.5, s * 0.7), accent.darker(120),
                 QStringLiteral("€"));
        break;
    // A door with a white knob near its right edge. The arrow's tip, 0.24 s left of centre, stops
    // short of the door's left side at 0.18 s.
    case Area::Ingressi: {
        p.setBrush(accent.darker(120));
        p.setPen(Qt::NoPen);
        const QRectF door(c.x() - s * 0.18, c.y() - s * 0.35, s * 0.36, s * 0.7);
        p.drawRect(door);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(door.right() - s * 0.06, door.center().y()), s * 0.03, s * 0.03);
        p.setPen(QPen(accent.darker(160), s * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - s * 0.42, c.y()), QPointF(c.x() - s * 0.24, c.y()));
        p.drawLine(QPointF(c.x() - s * 0.30, c.y() - s * 0.06), QPointF(c.x() - s * 0.24, c.y()));
        p.drawLine(QPointF(c.x() - s * 0.30, c.y() + s * 0.06), QPointF(c.x() - s * 0.24, c.y()));
        break;
    }
    case Area::Scadenze:
        calendarShape(p, QRectF(c.x() - s * 0.32, c.y() - s * 0.3, s * 0.64, s * 0.6), accent.darker(120));
        break;
    case Area::Istruttori: {
        person(p, c + QPointF(0, s * 0.05), s * 0.62, accent.darker(120));
        // A white ring over the chest; the empty brush means only its outline shows.
        p.setPen(QPen(Qt::white, s * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(c.x(), c.y() + s * 0.12), s * 0.06, s * 0.06);  // whistle
        break;
    }
    case Area::Corsi:
        // Three people in a row, 0.24 s apart, with the middle one lighter.
        person(p, c + QPointF(-s * 0.24, s * 0.1), s * 0.4, accent.darker(130));
        person(p, c + QPointF(0, s * 0.1), s * 0.4, accent);
        person(p, c + QPointF(s * 0.24, s * 0.1), s * 0.4, accent.darker(130));
        break;
    case Area::Allenamenti: {
        // A dumbbell.
        p.setPen(Qt::NoPen);
        p.setBrush(accent.darker(140));
        p.drawRect(QRectF(c.x() - s * 0.3, c.y() - s * 0.03, s * 0.6, s * 0.06));
        p.setBrush(accent.darker(110));
        // Mirrored plates on each side of the bar: an outer plate 0.1 s wide at ±0.3 s and a
        // smaller inner plate at ±0.19 s.
        for (qreal side : {-1.0, 1.0}) {
            p.drawRoundedRect(QRectF(c.x() + side * s * 0.3 - s * 0.05, c.y() - s * 0.2, s * 0.1, s * 0.4), 4, 4);
            p.drawRoundedRect(QRectF(c.x() + side * s * 0.19 - s * 0.04, c.y() - s * 0.15, s * 0.08, s * 0.3), 4, 4);
        }
        break;
    }
    case Area::Preventivi:
        document(p, QRectF(c.x() - s * 0.25, c.y() - s * 0.35, s * 0.5, s * 0.7), accent.darker(120),
                 QStringLiteral("%"));
        break;
    case Area::Ricevute:
        document(p, QRectF(c.x() - s * 0.25, c.y() - s * 0.35, s * 0.5, s * 0.7), accent.darker(120),
                 QStringLiteral("✓"));
        break;
    }
    return pm;
}

// A corner radius of half the height rounds both ends fully. At the default 180 by 36, the shape
// is inset to 178 by 34 from (1, 1) so its 1-pixel outline stays inside the pixmap. The radius is
// then 17 and the bold white word is 16 pixels high.
QPixmap wordButton(const QString &word, const QColor &colour, QSize size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    prepare(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A lighter top and darker bottom give a raised look, and the outline is darker still.
    g.setColorAt(0, colour.lighter(125));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(size.height() * 0.45));
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, word);
    return pm;
}

// The icon is drawn inside a 2-pixel margin, and s is the inner side: a 32-pixel icon draws in 28
// by 28 from (2, 2). The disc lambda fills a circle and gives it a darker outline. The glyph
// lambda centres bold serif text at scale times s, 0.6 by default, which is 16 pixels for s = 28.
QPixmap icon(Icon which, int size) {
    QPixmap pm = blank(QSize(size, size));
    QPainter p(&pm);
    prepare(p);
    const QRectF r(2, 2, size - 4, size - 4);
    const qreal s = r.width();
    auto disc = [&](const QColor &c) {
        p.setPen(QPen(c.darker(140), 1.5));
        p.setBrush(c);
        p.drawEllipse(r);
    };
    auto glyph = [&](const QString &text, const QColor &c, qreal scale = 0.6) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        f.setPixelSize(int(s * scale));
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, text);
    };
    switch (which) {
    case Icon::Info:
        disc(blue);
        glyph(QStringLiteral("i"), Qt::white);
        break;
    case Icon::Help:
        disc(QColor(0x2E, 0x8B, 0x57));
        glyph(QStringLiteral("?"), Qt::white);
        break;
    case Icon::Copyright:
        disc(QColor(0x70, 0x70, 0x70));
        glyph(QStringLiteral("©"), Qt::white);
        break;
    case Icon::Exit: {
        disc(crimson);
        p.setPen(QPen(Qt::white, s * 0.1, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
        // at 120° and running 300° leaves a 60° gap centred on the top, where the vertical stroke
        // from 0.18 s down to the centre goes.
        p.drawArc(r.adjusted(s * 0.25, s * 0.25, -s * 0.25, -s * 0.25), 120 * 16, 300 * 16);
        p.drawLine(QPointF(r.center().x(), r.top() + s * 0.18), QPointF(r.center().x(), r.center().y()));
        break;
    }
    case Icon::Padlock: {
        p.setPen(QPen(QColor(120, 120, 120), s * 0.09));
        p.setBrush(Qt::NoBrush);
        // The shackle is the upper half (0° to 180°) of an ellipse with two short legs. The body
        // is drawn afterwards so it covers the legs' ends.
        p.drawArc(QRectF(r.left() + s * 0.25, r.top() + s * 0.05, s * 0.5, s * 0.55), 0, 180 * 16);
        p.drawLine(QPointF(r.left() + s * 0.25, r.top() + s * 0.33), QPointF(r.left() + s * 0.25, r.top() + s * 0.45));
        p.drawLine(QPointF(r.right() - s * 0.25, r.top() + s * 0.33),
                   QPointF(r.right() - s * 0.25, r.top() + s * 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xD4, 0xA0, 0x17));
        p.drawRoundedRect(QRectF(r.left() + s * 0.12, r.top() + s * 0.42, s * 0.76, s * 0.55), s * 0.08, s * 0.08);
        p.setBrush(QColor(90, 60, 0));
        p.drawEllipse(QPointF(r.center().x(), r.top() + s * 0.64), s * 0.07, s * 0.07);
        break;
    }
    case Icon::Key: {
        p.setPen(QPen(QColor(0xB8, 0x86, 0x0B), s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A ring at the left, a shaft running right and two teeth hanging from the shaft.
        p.drawEllipse(QRectF(r.left() + s * 0.05, r.top() + s * 0.3, s * 0.35, s * 0.35));
        p.drawLine(QPointF(r.left() + s * 0.4, r.top() + s * 0.47), QPointF(r.right() - s * 0.05, r.top() + s * 0.47));
        p.drawLine(QPointF(r.right() - s * 0.15, r.top() + s * 0.47),
                   QPointF(r.right() - s * 0.15, r.top() + s * 0.65));
        p.drawLine(QPointF(r.right() - s * 0.3, r.top() + s * 0.47), QPointF(r.right() - s * 0.3, r.top() + s * 0.6));
        break;
    }
    case Icon::Pdf: {
        // The sheet is narrowed by 0.12 s on each side. A full-width coloured band from 0.55 s
        // then carries the white word and juts out past the sheet.
        document(p, r.adjusted(s * 0.12, 0, -s * 0.12, 0), crimson, QString());
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(s * 0.28));
        p.setFont(f);
        p.setPen(Qt::NoPen);
        p.setBrush(crimson);
        p.drawRect(QRectF(r.left(), r.top() + s * 0.55, s, s * 0.32));
        p.setPen(Qt::white);
        p.drawText(QRectF(r.left(), r.top() + s * 0.55, s, s * 0.32), Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case Icon::Envelope: {
        // The square is trimmed by 0.18 s at top and bottom, and two lines from the top corners
        // meet at the centre as the flap.
        const QRectF e = r.adjusted(0, s * 0.18, 0, -s * 0.18);
        p.setPen(QPen(QColor(80, 80, 80), 1.5));
        p.setBrush(QColor(0xF5, 0xE6, 0xC8));
        p.drawRect(e);
        p.drawLine(e.topLeft(), e.center());
        p.drawLine(e.topRight(), e.center());
        break;
    }
    case Icon::Globe: {
        disc(QColor(0x46, 0x82, 0xB4));
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        // A narrow ellipse for a meridian, plus the equator and the axis across the disc.
        p.drawEllipse(r.adjusted(s * 0.3, 0, -s * 0.3, 0));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    }
    case Icon::Calendar: calendarShape(p, r, crimson); break;
    case Icon::Search: {
        p.setPen(QPen(QColor(60, 60, 60), s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(0xDD, 0xEE, 0xFF));
        p.drawEllipse(QRectF(r.left(), r.top(), s * 0.62, s * 0.62));
        // The lens fills the top-left 0.62 s, and the handle runs from its lower right out to the
        // corner.
        p.drawLine(QPointF(r.left() + s * 0.55, r.top() + s * 0.55), r.bottomRight());
        break;
    }
    case Icon::Print: {
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::white);
        // Paper tray, grey body, then the printed sheet in front; the drawing order produces the
        // overlap.
        p.drawRect(QRectF(r.left() + s * 0.22, r.top(), s * 0.56, s * 0.4));
        p.setBrush(QColor(120, 120, 120));
        p.drawRoundedRect(QRectF(r.left(), r.top() + s * 0.3, s, s * 0.42), 4, 4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + s * 0.22, r.top() + s * 0.6, s * 0.56, s * 0.38));
        break;
    }
    case Icon::Save: {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawRoundedRect(r, 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + s * 0.2, r.top(), s * 0.6, s * 0.35));
        // Two white rectangles on the blue square, one at the top and a wider one at the bottom.
        p.drawRect(QRectF(r.left() + s * 0.15, r.top() + s * 0.55, s * 0.7, s * 0.45));
        break;
    }
    case Icon::Sheet: {
        // Same layout as the PDF icon, in green with XLS.
        document(p, r.adjusted(s * 0.12, 0, -s * 0.12, 0), QColor(0x1D, 0x6F, 0x42), QString());
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(int(s * 0.26));
        p.setFont(f);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1D, 0x6F, 0x42));
        p.drawRect(QRectF(r.left(), r.top() + s * 0.55, s, s * 0.32));
        p.setPen(Qt::white);
        p.drawText(QRectF(r.left(), r.top() + s * 0.55, s, s * 0.32), Qt::AlignCenter, QStringLiteral("XLS"));
        break;
    }
    case Icon::Attach: {
        p.setPen(QPen(QColor(80, 80, 90), s * 0.08, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath clip;
        clip.moveTo(r.left() + s * 0.6, r.top() + s * 0.3);
        clip.lineTo(r.left() + s * 0.6, r.bottom() - s * 0.25);
        // QPainterPath::arcTo takes whole degrees, not the sixteenths drawArc uses. The path runs
        // down, round the bottom, up the left, round the top and back down inside, forming a clip.
        clip.arcTo(QRectF(r.left() + s * 0.3, r.bottom() - s * 0.4, s * 0.3, s * 0.3), 0, -180);
        clip.lineTo(r.left() + s * 0.3, r.top() + s * 0.2);
        clip.arcTo(QRectF(r.left() + s * 0.3, r.top() + s * 0.05, s * 0.4, s * 0.3), 180, -180);
        clip.lineTo(r.left() + s * 0.7, r.bottom() - s * 0.2);
        p.drawPath(clip);
        break;
    }
    case Icon::New:
        // A green sheet marked with a plus.
        document(p, r.adjusted(s * 0.12, 0, -s * 0.12, 0), QColor(0x2E, 0x8B, 0x57), QStringLiteral("+"));
        break;
    }
    return pm;
}

// Lowers the pixel size one step at a time from the font's own size until the text, laid out with
// flags in a box of that size, fits both ways. The loop ends at 7 pixels; if even 7 does not fit,
// the font comes back at 7. A font sized in points reports pixelSize() as -1, so the loop does not
// run and the font returns unchanged.
QFont fittingFont(QFont font, const QString &text, const QSizeF &box, int flags) {
    // Pixel sizes, so the pictures come out the same on every screen.
    for (int px = font.pixelSize(); px > 6; --px) {
        font.setPixelSize(px);
        const QRectF need = QFontMetricsF(font).boundingRect(QRectF(QPointF(), box), flags, text);
        if (need.width() <= box.width() && need.height() <= box.height())
            break;
    }
    return font;
}

namespace {
// The size is truncated and kept at least 1, so a tiny picture still gets a valid pixel size.
QFont sans(qreal pixels, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, int(pixels)));
    f.setBold(bold);
    return f;
}

// Fits the font once, here, so the drawing and any caller reading the layout get the same size.
PlacedText placed(const QRectF &box, const QString &text, const QFont &font, int flags) {
    return {box, text, fittingFont(font, text, box.size(), flags), flags};
}

// Draws with the painter's current pen, so the caller sets the colour first.
void draw(QPainter &p, const PlacedText &t) {
    p.setFont(t.font);
    p.drawText(t.box, t.flags, t.text);
}
}  // namespace

// A square 0.7 h across, placed 0.15 h in from the top and left. For an 80-pixel-high banner it
// spans 12 to 68 across, clear of the text, which starts at h (80).
QRectF logoBannerEmblem(QSize size) {
    const qreal h = size.height();
    return {h * 0.15, h * 0.15, h * 0.7, h * 0.7};
}

QList<PlacedText> logoBannerTexts(QSize size, const QString &subtitle) {
    const qreal h = size.height();
    // The text runs from h to 0.05 h short of the right edge; a 600 by 80 banner gives left 80 and
    // width 516.
    const qreal left = h * 1.0, width = size.width() - h * 1.05;
    const QString name = ui::programName;
    // Without a subtitle, the name fills the whole height, centred vertically, starting from a
    // 40-pixel bold font when h = 80.
    if (subtitle.isEmpty())
        return {placed({left, 0, width, h}, name, sans(h * 0.5, true), Qt::AlignLeft | Qt::AlignVCenter)};
    // With a subtitle, the name sits at the bottom of the upper 0.62 h and the subtitle fills a
    // box 0.3 h tall starting at 0.64 h. For h = 80 the starting sizes are 33 and 14 pixels, each
    // shrunk further if the text is too wide.
    return {placed({left, 0, width, h * 0.62}, name, sans(h * 0.42, true), Qt::AlignLeft | Qt::AlignBottom),
            placed({left, h * 0.64, width, h * 0.3}, subtitle, sans(h * 0.18), Qt::AlignLeft | Qt::AlignTop)};
}

// This picture starts opaque white, unlike the transparent ones.
QPixmap logoBanner(QSize size, const QString &subtitle) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    prepare(p);
    const qreal h = size.height();
    // Emblem: three arcs of a running track.
    const QRectF emblem = logoBannerEmblem(size);
    const QColor colours[3] = {blue, orange, QColor(0x2E, 0x8B, 0x57)};
    // Three arcs, each inset 0.09 h more than the last and starting 40° further round, each 260°
    // long. An 80-pixel banner gives a 5.6-pixel pen and insets of 0, 7.2 and 14.4.
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(colours[i], h * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(emblem.adjusted(i * h * 0.09, i * h * 0.09, -i * h * 0.09, -i * h * 0.09), (30 + i * 40) * 16,
                  260 * 16);
    }
    const QList<PlacedText> texts = logoBannerTexts(size, subtitle);
    p.setPen(darkBlue);
    draw(p, texts[0]);
    // The second text exists only when a subtitle was given.
    if (texts.size() > 1) {
        p.setPen(QColor(90, 90, 90));
        draw(p, texts[1]);
    }
    return pm;
}

// The name in bold at 0.7 of the height, centred; unlike the banner texts, it is not fitted.
QPixmap title(QSize size, const QColor &colour) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    prepare(p);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(size.height() * 0.7));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(QPointF(0, 0), QSizeF(size)), Qt::AlignCenter, ui::programName);
    return pm;
}

// A blue gradient bar with 6-pixel rounded corners and the address centred in white at 0.45 of its
// height.
QPixmap webBar(QSize size, const QString &address) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    prepare(p);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0x3A, 0x6E, 0xA5));
    g.setColorAt(1, QColor(0x1E, 0x3F, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(size.height() * 0.45));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, address);
    return pm;
}

// For 800 by 400, side is 200 and the box runs from (576, 176) to (776, 376), 24 pixels in from
// the right and bottom edges.
QRectF splashRings(QSize size) {
    // Bottom right, clear of the title across the top and of the subtitle
    // at the left.
    const qreal h = size.height(), side = h * 0.5;
    return {size.width() - h * 0.06 - side, h - h * 0.06 - side, side, side};
}

QList<PlacedText> splashTexts(QSize size) {
    const qreal h = size.height(), left = h * 0.08;
    const QRectF rings = splashRings(size);
    // The title box spans 0.12 h to 0.36 h across the whole width, above the rings' top at 0.44 h;
    // the subtitle box ends 0.04 h before the rings. For 800 by 400, the title box is at (32, 48),
    // 736 by 96, with a 64-pixel starting font. The two-line subtitle box is at (32, 160), 528 by
    // 96, at 20 pixels.
    return {placed({left, h * 0.12, size.width() - 2 * left, h * 0.24}, ui::programName, sans(h * 0.16, true),
                   Qt::AlignLeft | Qt::AlignVCenter),
            placed({left, h * 0.4, rings.left() - h * 0.04 - left, h * 0.24},
                   QStringLiteral("Gestione di palestre, centri fitness\ne associazioni sportive dilettantistiche"),
                   sans(h * 0.05), Qt::AlignLeft | Qt::AlignTop)};
}

// No fill is needed, because the diagonal gradient below covers every pixel.
QPixmap splash(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    prepare(p);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x1E, 0x3F, 0x66));
    g.setColorAt(1, QColor(0x5B, 0x8F, 0xC7));
    p.fillRect(pm.rect(), g);
    const QColor colours[3] = {QColor(255, 255, 255, 200), orange, QColor(0x7F, 0xD1, 0x9B)};
    const QRectF rings = splashRings(size);
    // Pen and step scale with the rings' box. For a side of 200, the pen is 12 and the step 28, so
    // the insets are 6, 34 and 62, and each arc starts 30° further round and runs 280°.
    const qreal pen = rings.width() * 0.06, step = rings.width() * 0.14;
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(colours[i], pen, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Inside the rings' box, pens included.
        const qreal in = pen / 2 + i * step;
        p.drawArc(rings.adjusted(in, in, -in, -in), (20 + 30 * i) * 16, 280 * 16);
    }
    p.setPen(Qt::white);
    // Both texts are drawn in white with the layout from splashTexts, so they match what other
    // code reads from it.
    for (const PlacedText &t : splashTexts(size))
        draw(p, t);
    return pm;
}

// save and restore leave the caller's pen, brush and hints as they were, since the frame is drawn
// in the middle of a style's own painting. The 1-pixel inset keeps the 2-pixel pen, which is
// centred on the outline, inside r.
void focusFrame(QPainter &p, const QRectF &r, const QColor &colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
    p.restore();
}

void setGradientBackground(QWidget *w, const QColor &top) {
    // ObjectMode makes 0 to 1 span the widget's own rectangle, so the gradient stretches with each
    // resize without being rebuilt.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, Qt::white);
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
    // Without autoFillBackground, the Window brush is not painted behind the widget.
    w->setAutoFillBackground(true);
}

namespace palette {

// The #objectName selector limits the rule to that one widget, so children do not pick up the
// border. The first arg fills %1 to %3 at once and the second fills %4; a radius of 6 gives
// "border-radius: 6px".
QString panelStyle(const QString &objectName, const QColor &background, int radius) {
    return QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
        .arg(objectName, background.name(), panelBorder.name())
        .arg(radius);
}

// This and hintLineStyle differ only in vertical padding: 3 pixels here against 1 there.
QString titleStyle() {
    return QStringLiteral("background: %1; color: white; padding: 3px 8px; border-radius: 4px;").arg(bar.name());
}

QString hintLineStyle() {
    return QStringLiteral("background: %1; color: white; padding: 1px 8px; border-radius: 4px;").arg(bar.name());
}

// The background of the focused field, taken from palette::focus.
QString focusStyle() { return QStringLiteral("background: %1; border-radius: 3px;").arg(focus.name()); }

}  // namespace palette

}  // namespace art
