/*
 * Maps layout font names onto installed faces, escapes memo tags, splits a band's lines into
 * pages, and finds and fills a layout's objects by name. Layout keeps an ordered vector of variant
 * objects; find picks one by kind and name, and setText, setPicture and setLines warn about and
 * record each name they cannot match. Page adds paper, margins and an optional band: pageCount and
 * linesOn cut the band's lines into pages of linesPerPage each, and textOn writes page numbers
 * into unfilled template texts.
 */
#include "report.h"

#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QtGlobal>
#include <cmath>

namespace report {
namespace {

// Compared after trimming and lowercasing, so a name listed here counts as monospaced whether or
// not it is installed.
const QStringList &monospacedNames() {
    static const QStringList names{QStringLiteral("courier new"),    QStringLiteral("courier"),
                                   QStringLiteral("lucida console"), QStringLiteral("consolas"),
                                   QStringLiteral("monaco"),         QStringLiteral("menlo"),
                                   QStringLiteral("monospace")};
    return names;
}

// The faces to try for `family`, best first, as the windows resolve it: the
// family itself where installed, else the face the windows show it in;
// then the table's stand-ins (fonts.h).
QStringList candidatesFor(const QString &family) {
    return QStringList{family} + fonts::facesFor(family, monospacedNames().contains(family.trimmed().toLower()));
}

}  // namespace

bool isMonospaced(const QString &family) {
    const QString lower = family.trimmed().toLower();
    if (monospacedNames().contains(lower))
        return true;
    // Any other family is monospaced only when it is installed and the font database reports it
    // fixed-pitch.
    return QFontDatabase::families().contains(family) && QFontDatabase::isFixedPitch(family);
}

QString escapeTags(const QString &text) {
    QString out;
    out.reserve(text.size());
    // Each '&' is escaped too, so a typed "&lt;" becomes "&amp;lt;" and prints as typed; "3<5"
    // becomes "3&lt;5".
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString resolveFamily(const QString &family) {
    // Keyed by the family exactly as passed, so " arial" and "Arial" are looked up separately; a
    // stored answer is kept for the program's lifetime.
    static QHash<QString, QString> cache;
    const auto hit = cache.constFind(family);
    if (hit != cache.constEnd())
        return *hit;

    const QStringList installed = QFontDatabase::families();
    QString found;
    for (const QString &c : candidatesFor(family)) {
        // The first candidate installed under any letter case wins, and the candidate's own
        // spelling is returned.
        if (installed.contains(c, Qt::CaseInsensitive)) {
            found = c;
            break;
        }
    }
    // With no candidate installed, the system's fixed or general font keeps a monospaced name
    // monospaced.
    if (found.isEmpty())
        found = QFontDatabase::systemFont(isMonospaced(family) ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont)
                    .family();
    cache.insert(family, found);
    return found;
}

QFont qfont(const Font &font) {
    QFont f(resolveFamily(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    if (isMonospaced(font.family)) {
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
        f.setKerning(false);
    } else {
        f.setStyleHint(QFont::SansSerif);
    }
    return f;
}

qreal Band::effectiveLineHeight() const {
    if (lineHeight > 0)
        return lineHeight;
    // Points to millimetres at 1.2 times the size: an 8 pt band font gives 8 * 1.2 * 25.4 / 72,
    // about 3.39 mm per line.
    return font.pointSize * 1.2 * 25.4 / 72.0;
}

int Band::linesPerPage() const {
    const qreal h = effectiveLineHeight();
    // A small tolerance so that a height of exactly n lines holds n lines.
    const int n = int(std::floor(rect.height() / h + 1e-6));
    // A 33.87 mm band with 3.387 mm lines gives 10 lines; a 2 mm band gives 0, raised to 1.
    return qMax(1, n);
}

// ---------------------------------------------------------------------------

namespace {
QString &nameOf(Object &o) {
    return std::visit([](auto &x) -> QString & { return x.name; }, o);
}
const QString &nameOf(const Object &o) {
    return std::visit([](const auto &x) -> const QString & { return x.name; }, o);
}
void moveBy(Object &o, const QPointF &d) {
    std::visit(
        [&d](auto &x) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Line>) {
                x.from += d;
                x.to += d;
            } else {
                x.rect.translate(d);
            }
        },
        o);
}
}  // namespace

void Layout::add(Object object) { m_objects.push_back(std::move(object)); }

void Layout::place(const Layout &block, const QPointF &offset, const QString &suffix) {
    m_objects.reserve(m_objects.size() + block.m_objects.size());
    for (Object o : block.m_objects) {
        moveBy(o, offset);
        QString &n = nameOf(o);
        // Fixed objects keep their empty name; "txtTot" placed with suffix "_2" becomes
        // "txtTot_2".
        if (!n.isEmpty())
            n += suffix;
        m_objects.push_back(std::move(o));
    }
}

// Only the first object with the name is erased; an empty name erases nothing.
bool Layout::remove(const QString &name) {
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
        if (!name.isEmpty() && nameOf(*it) == name) {
            m_objects.erase(it);
            return true;
        }
    }
    return false;
}

bool Layout::contains(const QString &name) const {
    if (name.isEmpty())
        return false;
    for (const Object &o : m_objects)
        if (nameOf(o) == name)
            return true;
    return false;
}

template <typename T>
T *Layout::find(const QString &name) {
    if (name.isEmpty())
        return nullptr;
    for (Object &o : m_objects) {
        // get_if also filters by kind, so a Text and a Box sharing a name are each found by their
        // own accessor.
        if (T *x = std::get_if<T>(&o); x && x->name == name)
            return x;
    }
    return nullptr;
}

Text *Layout::text(const QString &name) { return find<Text>(name); }
const Text *Layout::text(const QString &name) const { return const_cast<Layout *>(this)->find<Text>(name); }
Picture *Layout::picture(const QString &name) { return find<Picture>(name); }
const Picture *Layout::picture(const QString &name) const { return const_cast<Layout *>(this)->find<Picture>(name); }
Line *Layout::line(const QString &name) { return find<Line>(name); }
Box *Layout::box(const QString &name) { return find<Box>(name); }

void Layout::noteUnknown(const QString &name) {
    qWarning("report: no object \"%s\" to fill", qPrintable(name));
    // Warned on every miss but listed in unknownNames only once.
    if (!m_unknown.contains(name))
        m_unknown << name;
}

template <typename T, typename V>
bool Layout::fill(const QString &name, V T::*member, const V &value) {
    T *o = find<T>(name);
    if (!o) {
        noteUnknown(name);
        return false;
    }
    o->*member = value;
    return true;
}

bool Layout::setText(const QString &name, const QString &value) {
    Text *t = find<Text>(name);
    if (!t) {
        noteUnknown(name);
        return false;
    }
    t->text = value;
    // Marks the text as a value so textOn prints it without page-number substitution.
    t->filled = true;
    return true;
}

bool Layout::setPicture(const QString &name, const QImage &image) { return fill(name, &Picture::image, image); }

QString Layout::textOf(const QString &name) const {
    const Text *t = text(name);
    return t ? t->text : QString();
}

// ---------------------------------------------------------------------------

Page::Page(const QString &name_, QPageLayout::Orientation orientation_, const QPageSize &size,
           const QMarginsF &margins_)
    : name(name_), pageSize(size), orientation(orientation_), margins(margins_) {}

QSizeF Page::paperSize() const {
    // As QPageLayout does: the size is given upright, landscape turns it.
    const QSizeF s = pageSize.size(QPageSize::Millimeter);
    // A4, 210 x 297 upright, lies as 297 x 210 in landscape.
    return orientation == QPageLayout::Landscape ? s.transposed() : s;
}

bool Page::setLines(const QString &bandName, const QStringList &lines) {
    // No band, an empty name or another band's name is recorded as unknown, like a missing object.
    if (!m_band || bandName.isEmpty() || m_band->name != bandName) {
        noteUnknown(bandName);
        return false;
    }
    m_band->lines = lines;
    return true;
}

int Page::pageCount() const {
    // Without band lines the page still prints once, with its other objects.
    if (!m_band || m_band->lines.isEmpty())
        return 1;
    const int per = m_band->linesPerPage();
    // Rounds up: 25 lines at 10 per page give 3 pages.
    return int((m_band->lines.size() + per - 1) / per);
}

LineRange Page::linesOn(int page) const {
    if (!m_band || page < 0 || page >= pageCount())
        return {};
    const int per = m_band->linesPerPage();
    const int first = page * per;
    // The last page holds the remainder: 25 lines at 10 per page, page 2 gives first 20, count 5.
    return {first, int(qMax<qsizetype>(0, qMin<qsizetype>(per, m_band->lines.size() - first)))};
}

QStringList Page::bandLinesOn(int page) const {
    const LineRange r = linesOn(page);
    // A zero count also covers the case with no band, so m_band is only read when it holds lines.
    return r.count ? m_band->lines.mid(r.first, r.count) : QStringList();
}

QString Page::textOn(const Text &text, int page) const {
    // Filled values and texts without '[' are returned as they are, skipping the replacements.
    if (text.filled || !text.text.contains(QLatin1Char('[')))
        return text.text;
    QString out = text.text;
    out.replace(QLatin1String("[PAGES]"), QString::number(pageCount()));
    // The page index is zero-based, so page 0 prints "1".
    out.replace(QLatin1String("[PAGE]"), QString::number(page + 1));
    return out;
}

QString Page::textOn(const QString &name, int page) const {
    const Text *t = text(name);
    return t ? textOn(*t, page) : QString();
}

}  // namespace report
