/*
 * Builds the two-copy page and fills it. block lays out one copy with coordinates measured from
 * its own title band and with names that have no suffix. page places that block twice, at each
 * copy's top and with each copy's suffix on its names, then adds a dashed cut line between the
 * copies and a gold footer. fill walks the same rows, so each value memo that page creates has a
 * value to receive.
 */
#include "twocopyprint.h"

#include "common/routines.h"

namespace twocopy {

namespace {
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);  // light steel blue
const QColor kGold(0xFF, 0xD7, 0x00);
const QColor kRowFill(0xF4, 0xF7, 0xFB);
const QColor kRowFrame(0x9A, 0xA5, 0xB1);
const QString kArial = QStringLiteral("Arial");

// Millimetres of the block, from the printable origin's left edge and the
// top of the block's title band.
constexpr qreal kLeft = 1, kWidth = 188, kBandHeight = 5.8;
// Rows stand 5 mm apart but are 4.6 mm tall, which leaves a 0.4 mm gap. The third row, for
// instance, runs from 6 + 2 × 5 = 16 mm to 20.6 mm below the top of the band.
constexpr qreal kRowsTop = 6, kPitch = 5, kRowHeight = 4.6;
constexpr qreal kCaptionLeft = 2, kCaptionWidth = 37.8, kRule = 42, kValueLeft = 44, kValueWidth = 144;
constexpr qreal kSignatureWidth = 58, kSignatureLine = 9;
constexpr qreal kLabelLeft = 109, kLabelWidth = 80;
constexpr qreal kPageWidth = 190, kFooterTop = 270;

// One copy at the top of the page, its names without suffix.
report::Layout block(const Form &form, const Copy &copy) {
    report::Layout b;
    b.add(report::Text(kTitle, {kLeft, 0, kWidth, kBandHeight}, form.title, {kArial, 9, true}, Qt::AlignCenter)
              .withFill(kSteelBlue)
              .withFrame(kRowFrame));
    qreal top = kRowsTop;
    for (const Row &r : form.rows) {
        // The row frame, its rule and the caption are left unnamed, since only the value memo is
        // filled later.
        b.add(report::Box({}, {kLeft, top, kWidth, kRowHeight}, kRowFill, kRowFrame));
        b.add(report::Line({kRule, top}, {kRule, top + kRowHeight}, 0.2, kRowFrame));
        b.add(report::Text({}, {kCaptionLeft, top, kCaptionWidth, kRowHeight}, r.label, {kArial, 7},
                           Qt::AlignLeft | Qt::AlignVCenter));
        // A value too long for the row is drawn smaller, on two lines if
        // need be, so a long description or guardian is not cut.
        b.add(report::Text(r.memo, {kValueLeft, top, kValueWidth, kRowHeight}, {}, {kArial, 7},
                           Qt::AlignLeft | Qt::AlignVCenter)
                  .withShrinkToFit()
                  .withWordWrap());
        top += kPitch;
    }
    b.add(report::Text(kSignature, {kLeft, form.signatureTop, kSignatureWidth, kRowHeight}, copy.signature,
                       {kArial, 9, true}, Qt::AlignCenter));
    // With signatureTop 70, the signature caption starts at 70 mm and its line is drawn at 79 mm.
    const qreal line = form.signatureTop + kSignatureLine;
    b.add(report::Line({kLeft, line}, {kLeft + kSignatureWidth, line}, 0.3));
    b.add(report::Text(kLabel, {kLabelLeft, form.labelTop, kLabelWidth, kBandHeight}, copy.label, {kArial, 9, true},
                       Qt::AlignCenter)
              .withFill(kSteelBlue)
              .withFrame(kRowFrame));
    return b;
}

}  // namespace

report::Page page(const Form &form) {
    report::Page p(QStringLiteral("repDocumento"));
    p.title = form.title;
    // The upper copy's block is shifted down by its top and its names are suffixed, so its value
    // memo txtNumRic becomes txtNumRic_A.
    p.place(block(form, form.upper), {0, form.upper.top}, form.upper.suffix);
    p.add(report::Line({0, form.cutLine}, {kPageWidth, form.cutLine}, 0.2, Qt::black, Qt::DashLine));
    p.place(block(form, form.lower), {0, form.lower.top}, form.lower.suffix);
    p.add(report::Text(kFooter, {kLeft, kFooterTop, kWidth, kBandHeight}, QStringLiteral("Data e ora stampa"),
                       {kArial, 8}, Qt::AlignCenter)
              .withFill(kGold));
    return p;
}

void fill(report::Page &page, const Form &form, const Lookup &lookup, const QDateTime &moment) {
    for (const Row &r : form.rows) {
        // Each value is worked out once and written to both copies, so the two copies always read
        // the same.
        const QString value = valueOf(r, lookup);
        page.setText(r.memo + form.upper.suffix, value);
        page.setText(r.memo + form.lower.suffix, value);
    }
    // The footer's design text is replaced by the moment of printing.
    page.setText(kFooter, footerText(moment));
}

}  // namespace twocopy
