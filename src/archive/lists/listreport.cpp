/*
 * Builds the A4 landscape page of a result list and prints it. `page` adds a grey title box, a
 * band of Courier New lines and a grey footer by name, then fills those same names with the title,
 * the lines and the footer with today's date. `print` passes the filled page to the print dialog.
 */
#include "listreport.h"

#include "common/routines.h"
#include "platform/environment.h"
#include "platform/printer.h"

namespace listreport {
namespace {
const QColor kSlateGrey(0x70, 0x80, 0x90);
const QString kFooter = QStringLiteral("Stampa eseguita in data [DATE]");
// Turns report units (pixels at 96 dpi) into millimetres: a line of 12.822 units is about 3.39 mm.
constexpr double kMmPerUnit = 25.4 / 96.0;
}  // namespace

report::Page page(const QString &title, const QStringList &lines) {
    // 297 x 210 mm with 10 mm margins leaves 277 x 190 mm.
    report::Page p(QStringLiteral("frxReport"), QPageLayout::Landscape, QPageSize(QPageSize::A4), {10, 10, 10, 10});
    p.title = title;
    p.add(report::Text(QStringLiteral("txtTitolo"), {0, 0, 277, 8}, QStringLiteral("Riepilogo"),
                       {QStringLiteral("Verdana"), 11, true}, Qt::AlignCenter)
              .withColor(Qt::white)
              .withFill(kSlateGrey));
    // The band runs from 11 to 179 mm; at about 3.39 mm a line, 168 mm holds 49 whole lines.
    p.setBand(report::Band(QStringLiteral("txtRiepilogo"), {0, 11, 277, 168}, {QStringLiteral("Courier New"), 8},
                           kLineUnits * kMmPerUnit));
    p.add(report::Text(QStringLiteral("txtPagina"), {0, 182, 277, 8}, kFooter, {QStringLiteral("Verdana"), 9, true},
                       Qt::AlignCenter)
              .withColor(Qt::white)
              .withFill(kSlateGrey));

    p.setText(QStringLiteral("txtTitolo"), title);
    p.setLines(QStringLiteral("txtRiepilogo"), lines);
    // The report layer knows page numbers only; the date is the print's.
    QString footer = kFooter;
    // `replace` edits its string in place, so a copy is filled and kFooter keeps its [DATE]
    // marker.
    p.setText(QStringLiteral("txtPagina"), footer.replace(QLatin1String("[DATE]"), rtl::DateToStr(sysclock::today())));
    return p;
}

bool print(const QString &title, const QStringList &lines, QWidget *parent) {
    return printing::print(page(title, lines), parent);
}

}  // namespace listreport
