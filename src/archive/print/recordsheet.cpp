#include "recordsheet.h"

#include "archive/window/archivewindow.h"
#include "common/routines.h"
#include "platform/windowregistry.h"

#include <memory>

namespace sheet {

Row controlRow(const char *label, const char *control, int units) {
    const QString name = QString::fromLatin1(control);
    return {QString::fromUtf8(label), name, {name}, QStringLiteral(" "), units};
}
namespace {
const QColor kTitleBand(0xB0, 0xC4, 0xDE);   // light steel blue
const QColor kFooterBand(0xFF, 0xD7, 0x00);  // gold
const QColor kRowFrame(0xA9, 0xA9, 0xA9);
const QString kArial = QStringLiteral("Arial");

QWidget *controlIn(const QWidget *window, const QString &name) {
    if (!window || name.isEmpty())
        return nullptr;
    for (QWidget *w : window->findChildren<QWidget *>(name))
        if (w->window() == window->window())
            return w;
    return nullptr;
}
}  // namespace

namespace {
// Height of one line of text at a point size, mm (the usual 1.2 leading).
qreal lineMm(qreal pointSize) { return pointSize * 1.2 * 25.4 / 72; }
}  // namespace

report::Page page(const QString &name, const QString &title, const QList<Row> &rows, const Geometry &g) {
    report::Page p(name);
    p.title = title;
    p.add(report::Text(kTitle, {g.left, g.titleTop, g.width, g.titleHeight}, title, {kArial, 11, true}, Qt::AlignCenter)
              .withFill(kTitleBand)
              .withFrame(Qt::black));
    qreal top = g.rowsTop;
    for (const Row &r : rows) {
        const qreal h = g.pitch * r.units - g.gap;
        p.add(report::Box({}, {g.left, top, g.width, h}, {}, kRowFrame));
        p.add(report::Line({g.ruleLeft, top}, {g.ruleLeft, top + h}, 0.2, kRowFrame));
        p.add(report::Text({}, {g.labelLeft, top, g.labelWidth, h}, r.label, {kArial, g.fontSize},
                           Qt::AlignLeft | Qt::AlignVCenter));
        // A row with room for a second line wraps its value; a one-line row
        // draws a too long value smaller, on two lines if need be; so a
        // value is not cut at the right edge. One that fits prints at the
        // row's size.
        const bool tall = r.units > 1 || h >= 2 * lineMm(g.fontSize);
        p.add(report::Text(r.memo, {g.valueLeft, top, g.valueWidth, h}, {}, {kArial, g.fontSize},
                           Qt::AlignLeft | Qt::AlignVCenter)
                  .withWordWrap()
                  .withShrinkToFit(!tall));
        top += g.pitch * r.units;
    }
    p.add(report::Text(kFooter, {g.left, g.footerTop, g.width, g.footerHeight}, QStringLiteral("Data e ora stampa"),
                       {kArial, 8}, Qt::AlignCenter)
              .withFill(kFooterBand));
    return p;
}

QString footerText(const QDateTime &moment) {
    return QStringLiteral("Stampa eseguita in data ") + rtl::DateToStr(moment.date()) + QStringLiteral(" alle ore ") +
           moment.time().toString(QStringLiteral("hh:mm:ss"));
}

Lookup controlsOf(const QWidget *window) {
    // An archive window answers from the record it builds and its typed
    // values, read once for the whole print.
    if (const auto *archive = qobject_cast<const ArchiveWindow *>(window)) {
        const auto values = std::make_shared<const QHash<QString, QString>>(archive->printValues());
        return [values](const QString &name) { return values->value(name); };
    }
    return [window](const QString &name) { return ArchiveWindow::textOf(controlIn(window, name)); };
}

Lookup controlsOfWindow(const QString &windowClass, const QWidget *fallback) {
    const QWidget *window = windows::find(windowClass);
    return controlsOf(window ? window : fallback);
}

QStringList missingControls(const QWidget *window, const QList<Row> &rows) {
    QStringList missing;
    for (const Row &r : rows)
        for (const QString &s : r.sources)
            if (!controlIn(window, s))
                missing << s;
    return missing;
}

QString valueOf(const Row &row, const Lookup &lookup) {
    QStringList parts;
    for (const QString &s : row.sources)
        parts << rtl::Trim(lookup(s));
    return parts.join(row.separator);
}

void fill(report::Page &page, const QList<Row> &rows, const Lookup &lookup, const QDateTime &moment) {
    for (const Row &r : rows)
        page.setText(r.memo, valueOf(r, lookup));
    page.setText(kFooter, footerText(moment));
}

}  // namespace sheet
