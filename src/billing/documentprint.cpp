/*
 * Describes the printed page of a quote or receipt: one A4 landscape sheet holding two copies of
 * the same document, built in millimetre-like units. copyBlock builds one framed copy, and page()
 * places it twice. The customer's copy sits at the origin with names ending in "_A", and the
 * issuer's copy is shifted by kCopyOffset with names ending in "_B". page() then widens the
 * issuer's line columns and, for receipts, adds the stamp box to the customer's copy. fields()
 * lists every filled object and how its value is built from controls, and fill() writes those
 * values and the logo into both copies. The pdf flag drops the number box fill and prints the
 * footer smaller.
 */
#include "documentprint.h"

#include "billing/documenttotals.h"
#include "common/texts.h"

#include <QList>

namespace documentprint {
namespace {

using report::Box;
using report::Font;
using report::Line;
using report::Picture;
using report::Text;

// The customer's copy is tinted with the first colour, the issuer's with the second.
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QColor kBeige(0xF5, 0xF5, 0xDC);
const QColor kFrame(Qt::black);

const QString kArial = QStringLiteral("Arial");
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignCenter;

// The lines table: row i (1-based) of the customer's copy.
constexpr qreal kRowsTop = 88;
// Each line takes 3 units: row 1 starts at 88, row 2 at 91, row 10 at 115.
constexpr qreal kRowPitch = 3;
constexpr qreal kDescLeft = 13;
constexpr qreal kDescWidth = 106.2;
constexpr qreal kPriceLeft = 122;
constexpr qreal kPriceWidth = 19.8;
// Receipts: the customer's descriptions beside the stamp box.
constexpr int kFirstBesideStamp = 17;
constexpr qreal kBesideStampLeft = 69.6;
constexpr qreal kBesideStampWidth = 49.6;
// The issuer's copy's wider columns (absolute positions).
constexpr qreal kIssuerDescLeft = 153;
constexpr qreal kIssuerDescWidth = 100;
constexpr qreal kIssuerPriceLeft = 256;
constexpr qreal kIssuerPriceWidth = 26;

// Top of 1-based row line; rowTop(1) is kRowsTop.
qreal rowTop(int line) { return kRowsTop + kRowPitch * (line - 1); }

// Two-digit, zero-padded numbering: ("txtDesc", 3) gives "txtDesc03", and ("txtPrezzo", 12) gives
// "txtPrezzo12".
QString lineName(const char *prefix, int line) {
    return QLatin1String(prefix) + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

bool isQuote(Document d) { return d == Document::Preventivo; }

// The print job's and the PDF's title.
QString titleOf(Document d) { return isQuote(d) ? QStringLiteral("Preventivo") : QStringLiteral("Ricevuta"); }

// A fixed text; the headings accept the bold tags like the number.
Text fixed(const QString &name, const QRectF &rect, const QString &text, const Font &font,
           Qt::Alignment align = kLeft) {
    // The bold tags in the text are read as formatting rather than printed.
    return Text(name, rect, text, font, align).withTags();
}

// A filled object: its name, the text before the value, the controls whose
// trimmed texts make the value and what joins them, the text after it.
struct Field {
    sheet::Row row;
    QString prefix;
    QString suffix;
    bool tagged = false;  // a memo that reads the bold tags
};

// A memo named after its single control, with nothing before or after the value.
Field plain(const QString &name) { return {{{}, name, {name}}, {}, {}}; }

QList<Field> fields(Document document) {
    // One memo whose value joins three controls, as the city memo holds postal code, city and
    // province.
    auto place = [](const char *memo, const char *cap, const char *city, const char *prov) {
        return Field{{{}, QLatin1String(memo), {QLatin1String(cap), QLatin1String(city), QLatin1String(prov)}}, {}, {}};
    };
    // Prefixes the fiscal code with "C.F. " and joins the VAT number after "   P.Iva: ", both
    // controls trimmed.
    auto codes = [](const char *memo, const char *iva) {
        return Field{{{}, QLatin1String(memo), {QLatin1String(memo), QLatin1String(iva)}, QStringLiteral("   P.Iva: ")},
                     QStringLiteral("C.F. "),
                     {}};
    };
    auto prefixed = [](const char *memo, const QString &prefix) {
        return Field{{{}, QLatin1String(memo), {QLatin1String(memo)}}, prefix, {}};
    };
    // Number and date are tagged: the prefix opens a bold tag and the suffix closes it around the
    // escaped value. Receipt number "12" thus becomes "<b>Ricevuta n. 12</b>" in bold.
    QList<Field> f{
        {{{}, QStringLiteral("txtNumRic"), {QStringLiteral("txtNumRic")}},
         isQuote(document) ? QStringLiteral("<b>Preventivo n. ") : QStringLiteral("<b>Ricevuta n. "),
         QStringLiteral("</b>"),
         true},
        {{{}, QStringLiteral("txtData"), {QStringLiteral("txtData")}},
         QStringLiteral("<b>Data emissione:  "),
         QStringLiteral("</b>"),
         true},
        plain(QStringLiteral("txtCliente")),
        plain(QStringLiteral("txtViaCliente")),
        place("txtCittaCliente", "txtCapCliente", "txtCittaCliente", "txtProvCliente"),
        codes("txtCodFiscCliente", "txtIvaCliente"),
        prefixed("txtRiferimenti", QStringLiteral("Rif. ")),
        prefixed("txtPagamento", QStringLiteral("Pagamento: ")),
        prefixed("txtBanca", QStringLiteral("Banca: ")),
        plain(QStringLiteral("txtDitta")),
        plain(QStringLiteral("txtViaDitta")),
        place("txtCittaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta"),
        codes("txtCodFiscDitta", "txtIvaDitta"),
        plain(QStringLiteral("txtLibero01")),
        plain(QStringLiteral("txtLibero02")),
    };
    Field note = plain(QStringLiteral("txtNote"));
    // Tagged, so typed text is escaped and the note is excluded from shrinking, like the number
    // and the date.
    note.tagged = true;
    f << note;
    // Descriptions and prices are listed by number; the memo names must match the ones copyBlock
    // creates.
    for (int i = 1; i <= documents::kLines; ++i)
        f << plain(lineName("txtDesc", i));
    for (int i = 1; i <= documents::kLines; ++i)
        f << plain(lineName("txtPrezzo", i));
    for (const char *total : {"txtTotCorrispettivi", "txtAcconti", "txtTassa", "txtTotale"})
        f << plain(QLatin1String(total));
    return f;
}

// One copy, as the customer's copy lies; the issuer's copy is the same
// block moved right.
report::Layout copyBlock(Document document, bool pdf, const QColor &tint, const QString &label) {
    report::Layout b;
    // The frame.
    const qreal l = 10, r = 145, t = 10, bottom = 198;
    b.add(Line({l, t}, {r, t}, 0.3));
    b.add(Line({l, bottom}, {r, bottom}, 0.3));
    b.add(Line({l, t}, {l, bottom}, 0.3));
    b.add(Line({r, t}, {r, bottom}, 0.3));

    b.add(Picture(QStringLiteral("imgLogo"), {12, 12, 60, 38}));

    // Number and date.
    b.add(Box({}, {74, 12, 69, 11}, pdf ? QColor() : tint, kFrame));
    b.add(Text(QStringLiteral("txtNumRic"), {74, 12.6, 69, 5}, {}, {kArial, 9}, kCentre).withTags());
    b.add(Text(QStringLiteral("txtData"), {74, 17.4, 69, 5}, {}, {kArial, 9}, kCentre).withTags());

    // Customer.
    b.add(fixed({}, {74.5, 26, 40, 4}, QStringLiteral("Spettabile"), {kArial, 8, false, true}));
    b.add(Text(QStringLiteral("txtCliente"), {76, 30, 67, 4.6}, {}, {kArial, 8, true}, kLeft));
    b.add(Text(QStringLiteral("txtViaCliente"), {76, 35, 67, 4.6}, {}, {kArial, 8}, kLeft));
    b.add(Text(QStringLiteral("txtCittaCliente"), {76, 40, 67, 4.6}, {}, {kArial, 8}, kLeft));
    b.add(Text(QStringLiteral("txtCodFiscCliente"), {74, 47, 69, 7}, {}, {kArial, 7}, kLeft)
              .withFill(tint)
              .withFrame(kFrame));
    b.add(Text(QStringLiteral("txtRiferimenti"), {74, 54.4, 69, 4}, {}, {kArial, 7}, kLeft));
    b.add(Text(QStringLiteral("txtPagamento"), {74, 58.4, 69, 4.6}, {}, {kArial, 7}, kLeft));
    b.add(Text(QStringLiteral("txtBanca"), {74, 63, 69, 4}, {}, {kArial, 7}, kLeft));
    b.add(fixed(QStringLiteral("lblCopia"), {74, 68, 69, 6}, label, {kArial, 8, true}, kCentre)
              .withFill(tint)
              .withFrame(kFrame));

    // Issuer.
    b.add(Text(QStringLiteral("txtDitta"), {12, 51, 60, 4}, {}, {kArial, 7, true}, kLeft));
    b.add(Text(QStringLiteral("txtViaDitta"), {12, 55, 60, 4}, {}, {kArial, 7}, kLeft));
    b.add(Text(QStringLiteral("txtCittaDitta"), {12, 59, 60, 4}, {}, {kArial, 7}, kLeft));
    b.add(Text(QStringLiteral("txtCodFiscDitta"), {12, 63, 60, 4}, {}, {kArial, 6}, kLeft));
    b.add(Text(QStringLiteral("txtLibero01"), {12, 67, 60, 4}, {}, {kArial, 6}, kLeft));
    b.add(Text(QStringLiteral("txtLibero02"), {12, 71, 60, 4}, {}, {kArial, 6}, kLeft));

    b.add(Text(QStringLiteral("txtNote"), {12, 75.8, 131, 4.6}, {}, {kArial, 7}, kLeft).withTags().withFrame(kFrame));

    // The lines table.
    const qreal tableBottom = rowTop(documents::kLines) + kRowPitch;
    b.add(Box({}, {12, 82, 131, 5}, tint, kFrame));
    b.add(fixed({}, {13, 82, 106, 5}, QStringLiteral("PRODOTTI E SERVIZI FORNITI"), {kArial, 7, true}));
    b.add(fixed({}, {120.5, 82, 22.5, 5}, QStringLiteral("IMPORTO"), {kArial, 7, true}, kCentre));
    b.add(Box({}, {12, 87, 131, tableBottom - 87}, {}, kFrame));
    // The column divider at 120.5 lines up with the start of the "IMPORTO" heading; the price
    // cells begin just right of it at 122.
    b.add(Line({120.5, 87}, {120.5, tableBottom}));
    for (int i = 1; i <= documents::kLines; ++i) {
        b.add(Text(lineName("txtDesc", i), {kDescLeft, rowTop(i), kDescWidth, kRowPitch}, {}, {kArial, 7}, kLeft));
        b.add(Text(lineName("txtPrezzo", i), {kPriceLeft, rowTop(i), kPriceWidth, kRowPitch}, {}, {kArial, 7}, kRight));
    }

    // Signature box.
    b.add(Box({}, {12, 180, 64, 16}, {}, kFrame));
    b.add(fixed(QStringLiteral("lblFirma"), {12, 180, 64, 4},
                isQuote(document) ? QStringLiteral("FIRMA DELL'INCARICATO") : QStringLiteral("FIRMA PER QUIETANZA"),
                {kArial, 7, true}, kCentre)
              .withFill(tint)
              .withFrame(kFrame));
    b.add(Line({14.7, 193.8}, {73.3, 193.8}));

    // Totals.
    b.add(Box({}, {78, 180, 65, 16}, tint, kFrame));
    const QString labels[] = {QStringLiteral("TOTALE CORRISPETTIVI:"), QStringLiteral("Acconti da detrarre:"),
                              QStringLiteral("Imposta di bollo:"),
                              isQuote(document) ? QStringLiteral("TOTALE PREVENTIVO:")
                                                : QStringLiteral("TOTALE SALDATO:")};
    const char *values[] = {"txtTotCorrispettivi", "txtAcconti", "txtTassa", "txtTotale"};
    // Rows start at 180.8, 184.6, 188.4 and 192.2; the last ends at 196.0, the bottom of the
    // totals box (180 + 16). Only the last row, the total, is bold and has a name.
    for (int k = 0; k < 4; ++k) {
        const qreal top = 180.8 + 3.8 * k;
        const bool last = k == 3;
        b.add(fixed(last ? QStringLiteral("lblTotale") : QString(), {79, top, 38, 3.8}, labels[k], {kArial, 7, last}));
        b.add(Text(QLatin1String(values[k]), {117, top, 24.5, 3.8}, {}, {kArial, 7, last}, kRight));
    }

    // The footer sits just under the frame's bottom line at 198, at 6 points in the PDF and 6.5
    // otherwise.
    b.add(fixed({}, {10, 198.4, 135, 3.6},
                utf8("Somma non soggetta a IVA ai sensi del quarto comma dell'art. 4 del D.P.R. 633/72 e successive "
                     "modifiche e integrazioni."),
                {kArial, pdf ? 6.0 : 6.5}, kCentre));

    // A value longer than its place (a 55-character description beside
    // the stamp box, a long customer name) is drawn smaller on its one
    // line rather than cut; a value that fits keeps the layout's size.
    for (const auto &f : fields(document)) {
        // Tagged memos keep their size, so the bold headings and the note are never shrunk.
        if (Text *t = b.text(f.row.memo); t && !f.tagged)
            t->shrinkToFit = true;
    }
    return b;
}

QString valueOf(const Field &field, const sheet::Lookup &lookup) {
    // Only the typed value of a tagged field is escaped, so a "<" typed in the note prints as
    // itself while the field's own bold tags still apply.
    const QString value = sheet::valueOf(field.row, lookup);
    return field.prefix + (field.tagged ? report::escapeTags(value) : value) + field.suffix;
}

}  // namespace

report::Page page(Document document, bool pdf) {
    // The page has zero margins, so the block coordinates are positions on the sheet itself.
    report::Page p(QStringLiteral("repDuplice"), QPageLayout::Landscape, QPageSize(QPageSize::A4), {0, 0, 0, 0});
    p.title = titleOf(document);
    // Placing a block appends the suffix to each of its names: "txtDesc01" becomes "txtDesc01_A"
    // here and "txtDesc01_B" in the issuer's copy.
    p.place(copyBlock(document, pdf, kAliceBlue, QStringLiteral("COPIA PER IL CLIENTE")), {0, 0}, QStringLiteral("_A"));
    p.place(copyBlock(document, pdf, kBeige, QStringLiteral("COPIA PER LA DITTA EMITTENTE")), {kCopyOffset, 0},
            QStringLiteral("_B"));
    // The issuer's rows keep the customer's tops but take the wider absolute columns: descriptions
    // at 153, 100 wide, instead of 13 and 106.2.
    for (int i = 1; i <= documents::kLines; ++i) {
        const qreal top = rowTop(i);
        p.text(lineName("txtDesc", i) + QStringLiteral("_B"))->rect =
            QRectF(kIssuerDescLeft, top, kIssuerDescWidth, kRowPitch);
        p.text(lineName("txtPrezzo", i) + QStringLiteral("_B"))->rect =
            QRectF(kIssuerPriceLeft, top, kIssuerPriceWidth, kRowPitch);
    }
    // For receipts only, rows 17 onward start at 69.6 and are 49.6 wide. That clears the stamp
    // box, which spans 13 to 68 across and 136.8 to 177.8 down.
    if (!isQuote(document)) {
        // The revenue stamp goes on the customer's copy, its lines beside it.
        for (int i = kFirstBesideStamp; i <= documents::kLines; ++i)
            p.text(lineName("txtDesc", i) + QStringLiteral("_A"))->rect =
                QRectF(kBesideStampLeft, rowTop(i), kBesideStampWidth, kRowPitch);
        p.add(Box(QStringLiteral("shpBollo_A"), {13, 136.8, 55, 41}, {}, kFrame));
        p.add(fixed(QStringLiteral("lblBollo_A"), {13, 151, 55, 5}, QStringLiteral("BOLLO VIGENTE"), {kArial, 8, true},
                    kCentre));
        p.add(fixed(QStringLiteral("lblOvePrevisto_A"), {13, 156, 55, 4}, QStringLiteral("(ove previsto)"), {kArial, 7},
                    kCentre));
    }
    return p;
}

void fill(report::Page &page, Document document, const sheet::Lookup &lookup, const QImage &logo) {
    // Both copies get the same logo and then the same value for each field, so the two halves
    // always print identical data.
    page.setPicture(QStringLiteral("imgLogo_A"), logo);
    page.setPicture(QStringLiteral("imgLogo_B"), logo);
    // Built for the same document type as page(), so the heading text matches the kind of page
    // being filled.
    const QList<Field> all = fields(document);
    for (const QString &suffix : {QStringLiteral("_A"), QStringLiteral("_B")})
        for (const Field &f : all)
            page.setText(f.row.memo + suffix, valueOf(f, lookup));
}

QString pdfFileName(Document document) {
    return isQuote(document) ? QStringLiteral("Preventivo.pdf") : QStringLiteral("Ricevuta.pdf");
}

report::PdfOptions pdfOptions(Document document) {
    report::PdfOptions o;
    // The PDF's title is the same one the page uses for the print job.
    o.title = titleOf(document);
    o.creator = QStringLiteral("Trivanta 3.0");
    return o;
}

// The class name of the archive window that prints this document type.
const char *windowClass(Document document) { return isQuote(document) ? "TfrmPreventivi" : "TfrmRicevute"; }

}  // namespace documentprint
