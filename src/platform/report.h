#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

// Report descriptions: a page of named objects placed in millimetres, filled
// by name and then drawn (reportrender.h) or sent to the printer, the preview
// or a PDF file (printer.h). Filling never draws, so tests can check the
// filled values alone.
namespace report {

// Font as the layouts name it; the family is mapped onto an installed one
// when the QFont is made.
struct Font {
    Font(const QString &family_ = QStringLiteral("Arial"), qreal pointSize_ = 10, bool bold_ = false,
         bool italic_ = false)
        : family(family_), pointSize(pointSize_), bold(bold_), italic(italic_) {}
    QString family;
    qreal pointSize;
    bool bold;
    bool italic;
};

// Installed family used for one of the program's family names ("Courier New",
// "Arial", "Verdana", "Tahoma"...): the family itself when installed, else the
// closest installed one. Monospaced names always map to a monospaced family.
QString resolveFamily(const QString &family);
bool isMonospaced(const QString &family);
QFont qfont(const Font &font);

// Typed text placed inside a tagged memo: "<", ">" and "&" become entities,
// so "3<5" or a typed "<b>" prints as typed and switches no style.
QString escapeTags(const QString &text);

// Objects are built from their usual properties and refined with the
// chained setters, e.g.
//   Text("txtTitolo", {0, 0, 277, 8}, "Riepilogo", {"Verdana", 11, true}, Qt::AlignCenter)
//       .withColor(Qt::white).withFill(grey)
// Positions and sizes are millimetres from the printable origin (the
// paper's corner moved by the page margins); an empty name is a fixed object.

struct Text {
    Text(const QString &name_ = {}, const QRectF &rect_ = {}, const QString &text_ = {}, const Font &font_ = {},
         Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignTop)
        : name(name_), rect(rect_), text(text_), font(font_), align(align_) {}
    QString name;
    QRectF rect;
    QString text;
    Font font;
    Qt::Alignment align;
    bool wordWrap = false;  // without it, text is cut at the box's edges
    // A line too wide for the box is drawn smaller, down to a floor, so a
    // long value is not cut; with wordWrap, a text that is too wide even
    // then wraps instead. Texts that fit keep their size.
    bool shrinkToFit = false;
    // <b>, <i>, <u> switch the style instead of printing; "&lt;", "&gt;"
    // and "&amp;" print as "<", ">" and "&" (see escapeTags).
    bool tags = false;
    QColor color = Qt::black;
    QColor fill;   // invalid: transparent
    QColor frame;  // invalid: no frame
    qreal frameWidth = 0.2;
    qreal padding = 0.5;  // left and right gap between box edge and text
    // Set when the text is filled with a value (Layout::setText): a value
    // prints as given, so only the template's own texts number the pages.
    bool filled = false;

    Text &withColor(const QColor &c) {
        color = c;
        return *this;
    }
    Text &withFill(const QColor &c) {
        fill = c;
        return *this;
    }
    Text &withFrame(const QColor &c, qreal width = 0.2) {
        frame = c;
        frameWidth = width;
        return *this;
    }
    Text &withWordWrap(bool on = true) {
        wordWrap = on;
        return *this;
    }
    Text &withTags(bool on = true) {
        tags = on;
        return *this;
    }
    Text &withShrinkToFit(bool on = true) {
        shrinkToFit = on;
        return *this;
    }
};

// A picture scaled into its box: centred with its proportions, or stretched.
struct Picture {
    Picture(const QString &name_ = {}, const QRectF &rect_ = {}, bool keepAspect_ = true)
        : name(name_), rect(rect_), keepAspect(keepAspect_) {}
    QString name;
    QRectF rect;
    QImage image;
    bool keepAspect;
};

struct Line {
    Line(const QPointF &from_ = {}, const QPointF &to_ = {}, qreal width_ = 0.2, const QColor &color_ = Qt::black,
         Qt::PenStyle style_ = Qt::SolidLine)
        : from(from_), to(to_), width(width_), color(color_), style(style_) {}
    QString name;
    QPointF from;
    QPointF to;
    qreal width;
    QColor color;
    Qt::PenStyle style;

    Line &named(const QString &n) {
        name = n;
        return *this;
    }
};

struct Box {
    Box(const QString &name_ = {}, const QRectF &rect_ = {}, const QColor &fill_ = {}, const QColor &frame_ = {},
        qreal frameWidth_ = 0.2)
        : name(name_), rect(rect_), fill(fill_), frame(frame_), frameWidth(frameWidth_) {}
    QString name;
    QRectF rect;
    QColor fill;   // invalid: transparent
    QColor frame;  // invalid: no frame
    qreal frameWidth;
};

using Object = std::variant<Text, Picture, Line, Box>;

// Lines of text that fill the same area on as many pages as they need; the
// page's other objects repeat on every page.
struct Band {
    Band(const QString &name_ = {}, const QRectF &rect_ = {}, const Font &font_ = {QStringLiteral("Courier New"), 8},
         qreal lineHeight_ = 0)
        : name(name_), rect(rect_), font(font_), lineHeight(lineHeight_) {}
    QString name;
    QRectF rect;
    Font font;
    qreal lineHeight;  // mm; 0: 1.2 times the font size
    QColor color = Qt::black;
    QStringList lines;

    qreal effectiveLineHeight() const;
    // At least one, so a band too short for a line still moves on.
    int linesPerPage() const;
};

struct LineRange {
    int first = 0;
    int count = 0;
    bool operator==(const LineRange &) const = default;
};

// An ordered set of objects, drawn in order (later objects over earlier).
class Layout {
public:
    void add(Object object);
    // Copies every object of block moved by offset (mm), adding suffix to
    // every non-empty name: one layout placed twice makes a two-copy form.
    void place(const Layout &block, const QPointF &offset, const QString &suffix = {});
    bool remove(const QString &name);

    const std::vector<Object> &objects() const { return m_objects; }
    bool contains(const QString &name) const;
    // Objects by name and kind, for changes after placing; nullptr when
    // missing. Valid until the next add, place or remove.
    Text *text(const QString &name);
    const Text *text(const QString &name) const;
    Picture *picture(const QString &name);
    const Picture *picture(const QString &name) const;
    Line *line(const QString &name);
    Box *box(const QString &name);

    // Filling by name. A name with no object of that kind changes nothing,
    // returns false and is kept in unknownNames().
    bool setText(const QString &name, const QString &value);
    bool setPicture(const QString &name, const QImage &image);
    QString textOf(const QString &name) const;
    QStringList unknownNames() const { return m_unknown; }

protected:
    void noteUnknown(const QString &name);

private:
    template <typename T>
    T *find(const QString &name);
    template <typename T, typename V>
    bool fill(const QString &name, V T::*member, const V &value);
    std::vector<Object> m_objects;
    QStringList m_unknown;
};

// One report: paper, margins, objects and an optional band. The template's
// own texts may hold "[PAGE]" and "[PAGES]", replaced by the page number and
// count when drawn; a filled value prints as it is, brackets and all.
class Page : public Layout {
public:
    explicit Page(const QString &name = {}, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                  const QPageSize &size = QPageSize(QPageSize::A4), const QMarginsF &margins = {10, 10, 10, 10});

    QString name;   // the template's name, e.g. "repDocumento"
    QString title;  // job and document title
    QPageSize pageSize;
    QPageLayout::Orientation orientation;
    QMarginsF margins;  // mm; may be negative

    // Paper size in mm as it lies (landscape swaps the sides).
    QSizeF paperSize() const;

    void setBand(const Band &band) { m_band = band; }
    Band *band() { return m_band ? &*m_band : nullptr; }
    const Band *band() const { return m_band ? &*m_band : nullptr; }
    bool setLines(const QString &bandName, const QStringList &lines);

    // Pages the band needs; always at least one.
    int pageCount() const;
    LineRange linesOn(int page) const;
    QStringList bandLinesOn(int page) const;
    // A text object's text as drawn on a page (page numbers filled in).
    QString textOn(const QString &name, int page) const;
    QString textOn(const Text &text, int page) const;

private:
    std::optional<Band> m_band;
};

}  // namespace report
