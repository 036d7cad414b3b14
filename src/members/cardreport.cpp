/*
 * Builds the membership card as a report page. page() places named boxes, texts and pictures in
 * millimetre rectangles on an A4 sheet with zero margins, and fill() then sets each named text and
 * picture from a Values. The object names given in page() are the keys fill() uses, so renaming
 * one in either place needs the same change in the other. setMargins replaces the page margins
 * with the given top and left values, which moves the whole layout together.
 */
#include "cardreport.h"

#include "common/routines.h"

namespace cardreport {

namespace {
// Navy fills the header and footer bands, brown colours the card number, and beige fills the two
// date boxes.
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBrown(0xA5, 0x2A, 0x2A);
const QColor kBeige(0xF5, 0xF5, 0xDC);

// Every text is drawn in Arial at the given point size; the default alignment is left and
// vertically centred.
report::Text text(const char *name, const QRectF &r, const QString &design, qreal size, bool bold, const QColor &colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // A member's name of 50 characters is wider than the card: it is drawn
    // smaller rather than cut.
    return report::Text(QString::fromLatin1(name), r, design, {QStringLiteral("Arial"), size, bold}, align)
        .withColor(colour)
        .withShrinkToFit();
}
}  // namespace

report::Page page() {
    report::Page p(QStringLiteral("repTesserino"), QPageLayout::Portrait, QPageSize(QPageSize::A4),
                   QMarginsF(0, 0, 0, 0));
    p.title = QStringLiteral("Tessera");
    const Qt::Alignment centred = Qt::AlignCenter;
    // The card outline spans 10 to 96 mm across and 10 to 64 mm down, and every other object lies
    // inside it, with the bands inset by 1 mm.
    p.add(report::Box(QStringLiteral("shpSfondo"), {10, 10, 86, 54}, Qt::white, Qt::black));
    p.add(report::Box(QStringLiteral("shpHeader"), {11, 11, 83.8, 12}, kNavy));
    p.add(text("txtAssociazione", {12, 12, 82, 3.8}, QStringLiteral("Denominazione Ente o Associazione"), 8, true,
               Qt::white));
    p.add(text("txtSottotitolo01", {12, 15.7, 82, 3.7}, QStringLiteral("Indirizzo e città"), 7, false, Qt::white));
    p.add(
        text("txtSottotitolo02", {12, 19, 82, 3.7}, QStringLiteral("Telefono e altri recapiti"), 7, false, Qt::white));
    p.add(report::Picture(QStringLiteral("imgFoto"), {12, 25.8, 26, 28.8}));
    p.add(text("txtTesserato", {40, 25, 55, 4}, QStringLiteral("Cognome e nome Socio"), 9, true, Qt::black));
    p.add(text("txtCarica", {40, 29, 55, 3.8}, QStringLiteral("Carica ricoperta"), 7.3, true, Qt::black));
    // The card number is 31 mm wide and ends at 71 mm, just left of the logo, which starts at 72.2
    // mm.
    p.add(text("txtNumTessera", {40, 33.8, 31, 3.5}, QStringLiteral("Tessera n."), 7.3, true, kBrown));
    p.add(text("titDataRil", {40, 38, 23, 3.4}, QStringLiteral("Data rilascio:"), 7, false, Qt::black));
    // Each date box is 25 mm wide; its date text is inset 1.4 mm on either side and centred.
    p.add(report::Box(QStringLiteral("shpDataRil"), {40, 42, 25, 4}, kBeige));
    // The text "GG/MM/AAAA" shows only in the empty template; fill replaces it with the real date.
    p.add(text("txtDataRil", {41.4, 42.4, 22.2, 3}, QStringLiteral("GG/MM/AAAA"), 7.3, true, Qt::black, centred));
    p.add(text("titDataScade", {40, 47, 23, 3.4}, QStringLiteral("Data scadenza:"), 7, false, Qt::black));
    p.add(report::Box(QStringLiteral("shpDataScade"), {40, 51, 25, 4}, kBeige));
    p.add(text("txtDataScade", {41.4, 51.4, 22.2, 3}, QStringLiteral("GG/MM/AAAA"), 7.3, true, Qt::black, centred));
    p.add(report::Picture(QStringLiteral("imgLogo"), {72.2, 34.4, 22, 21}));
    p.add(report::Box(QStringLiteral("shpFooter"), {11, 57, 83.8, 6}, kNavy));
    p.add(text("txtAnnotazioni", {12, 58.3, 82, 3.8}, QStringLiteral("Annotazioni"), 8, true, Qt::white));
    return p;
}

void fill(report::Page &p, const Values &v) {
    p.setText(QStringLiteral("txtAssociazione"), rtl::Trim(v.associazione));
    p.setText(QStringLiteral("txtSottotitolo01"), rtl::Trim(v.sottotitolo01));
    p.setText(QStringLiteral("txtSottotitolo02"), rtl::Trim(v.sottotitolo02));
    p.setText(QStringLiteral("txtAnnotazioni"), rtl::Trim(v.annotazioni));
    p.setText(QStringLiteral("txtTesserato"), rtl::Trim(v.tesserato));
    p.setText(QStringLiteral("txtCarica"), rtl::Trim(v.attivita));
    p.setText(QStringLiteral("txtNumTessera"), rtl::Trim(v.numTessera));
    p.setText(QStringLiteral("txtDataRil"), rtl::Trim(v.dataRil));
    p.setText(QStringLiteral("txtDataScade"), rtl::Trim(v.dataScade));
    // Only the two captions are not taken from v: they are written again with the same wording
    // they have in page().
    p.setText(QStringLiteral("titDataRil"), QStringLiteral("Data rilascio:"));
    p.setText(QStringLiteral("titDataScade"), QStringLiteral("Data scadenza:"));
    // The pictures are passed as they are given; nothing here trims or scales them.
    p.setPicture(QStringLiteral("imgFoto"), v.foto);
    p.setPicture(QStringLiteral("imgLogo"), v.logo);
}

// QMarginsF takes left first, then top, so the order is reversed from this function's signature;
// right and bottom stay 0. Example: top 5 and left -3 move the card 5 mm down and 3 mm left.
void setMargins(report::Page &p, int top, int left) { p.margins = QMarginsF(left, top, 0, 0); }

}  // namespace cardreport
