/*
 * Tests the report model and its rendering. A page holds boxes, texts, lines, pictures and one
 * band of list lines, is filled by object name, is laid out in millimetres on A4, and is drawn to
 * images, PDF files and printers. Helpers build the two kinds of report the program prints most: a
 * landscape list that flows over pages with page-number placeholders in its footer, and a two-copy
 * record form placed twice with name suffixes. Results are read back through pixels, PDF page
 * counts, or external tools when installed. Tests that could open a dialog run under a TestEnv
 * whose modal hook counts, inspects or answers the dialog. The font tests tie each family name the
 * program uses to an installed face.
 */
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/report.h"
#include "platform/reportrender.h"
#include "fulldisk.h"
#include "testenv.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace report;

namespace {

const QColor steelBlue(0xb0, 0xc4, 0xde);
const QColor slateGrey(0x70, 0x80, 0x90);

// A page with one black box, to be found again in the pixels.
Page markerPage(const QMarginsF &margins, const QRectF &box) {
    // The box is in mm from the printable origin, inside the margins, which is how verifyBoxAt
    // looks for it.
    Page page(QStringLiteral("repProva"), QPageLayout::Portrait, QPageSize(QPageSize::A4), margins);
    page.add(Box(QStringLiteral("shpSegno"), box, Qt::black));
    return page;
}

// Grey below mid-scale counts as dark, so anti-aliased edge pixels can fall either way;
// verifyBoxAt's one-pixel tolerance absorbs that.
bool dark(QRgb c) { return qGray(c) < 128; }

// First dark pixel from `from` on, along a row (horizontal) or a column, and
// the first light one after it.
QPair<int, int> darkSpan(const QImage &img, bool horizontal, int at, int from) {
    // n is the image width for a row scan and the height for a column scan.
    const int n = horizontal ? img.width() : img.height();
    auto isDark = [&](int i) { return dark(horizontal ? img.pixel(i, at) : img.pixel(at, i)); };
    // A start before the image is clamped to its first pixel.
    int first = qMax(0, from);
    while (first < n && !isDark(first))
        ++first;
    // end is exclusive: the first light pixel after the run. If no dark pixel is found, both
    // values equal n and the caller's comparison fails.
    int end = first;
    while (end < n && isDark(end))
        ++end;
    return {first, end};
}

// Checks that the box (mm from the printable origin) covers the expected
// pixels of an image at dpi, within one pixel on every edge.
void verifyBoxAt(const QImage &img, int dpi, const QMarginsF &margins, const QRectF &box) {
    // k converts mm to pixels. At 96 dpi it is 96 / 25.4 ≈ 3.78, so a 40 mm box spans about 151
    // px; with 10 mm margins its left edge is expected at (20 + 10) × 3.78 ≈ 113 px.
    const qreal k = dpi / 25.4;
    const QRectF expected((box.left() + margins.left()) * k, (box.top() + margins.top()) * k, box.width() * k,
                          box.height() * k);
    // Scanning through the middle of the box, starting 3 px before the expected edge, tolerates a
    // small shift without picking up anything further out.
    const auto across = darkSpan(img, true, int(expected.center().y()), int(expected.left()) - 3);
    const auto down = darkSpan(img, false, int(expected.center().x()), int(expected.top()) - 3);
    // QRectF::right() is left plus width, which matches the exclusive end from darkSpan.
    QVERIFY2(qAbs(across.first - expected.left()) <= 1, qPrintable(QString::number(across.first)));
    QVERIFY2(qAbs(across.second - expected.right()) <= 1, qPrintable(QString::number(across.second)));
    QVERIFY2(qAbs(down.first - expected.top()) <= 1, qPrintable(QString::number(down.first)));
    QVERIFY2(qAbs(down.second - expected.bottom()) <= 1, qPrintable(QString::number(down.second)));
}

int pdfPageCount(const QByteArray &pdf) {
    // Counts page objects. The negative lookahead keeps /Pages, the page tree node, out of the
    // count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    // Latin-1 maps each byte to one character, so binary stream data cannot break the decoding
    // before the scan.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

// Any dialog that would have been shown is counted and rejected.
void countDialogs(TestEnv &env, int &dialogs) {
    // The lambda holds dialogs by reference, so the counter must outlive every dialog the test
    // could open.
    env.onModal([&dialogs](QDialog *) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
}

QByteArray readAll(const QString &path) {
    QFile f(path);
    // A file that cannot be opened yields an empty array, whose page count is 0.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list report: title on every page, the lines in a band, a footer with the
// page numbers.
Page listPage(const QStringList &lines, qreal bandHeight = 166, qreal lineHeight = 0) {
    // The landscape layout gives 277 mm objects; the title sits at 0–8 mm, the band from 12 mm and
    // the footer at 182 mm.
    Page page(QStringLiteral("frxReport"), QPageLayout::Landscape);
    page.title = QStringLiteral("Riepilogo");
    page.add(Text(QStringLiteral("txtTitolo"), {0, 0, 277, 8}, QStringLiteral("Riepilogo"),
                  {QStringLiteral("Verdana"), 11, true}, Qt::AlignCenter)
                 .withColor(Qt::white)
                 .withFill(slateGrey));
    // A lineHeight of 0 makes the band take its line height from its font, as the "font line
    // height" row relies on.
    Band band(QStringLiteral("txtRiepilogo"), {0, 12, 277, bandHeight}, {QStringLiteral("Courier New"), 8}, lineHeight);
    band.lines = lines;
    page.setBand(band);
    page.add(
        Text(QStringLiteral("txtPagina"), {0, 182, 277, 8}, {}, {QStringLiteral("Verdana"), 9, true}, Qt::AlignCenter)
            .withColor(Qt::white)
            .withFill(slateGrey));
    // [PAGE] and [PAGES] are placeholders in the template's own text; textOn replaces them for
    // each page while textOf returns them raw.
    page.add(Text(QStringLiteral("txtNumeroPagina"), {237, 182, 40, 8}, QStringLiteral("Pagina [PAGE] di [PAGES]"),
                  {QStringLiteral("Verdana"), 8}, Qt::AlignRight | Qt::AlignVCenter)
                 .withColor(Qt::white));
    return page;
}

// One copy of a record form: title band, captioned rows, signature and copy
// label, in mm from the copy's top-left corner.
Layout formBlock(const QStringList &captions, const QStringList &names) {
    // Rows are 5 mm apart and 4.6 mm tall. With the six captions below, the rows run from 7 to
    // 36.6 mm, bottom is 37, the signature text is at 39, its line at 48 and the copy label at 44.
    Layout block;
    const Font row(QStringLiteral("Arial"), 7);
    block.add(Box({}, {0, 1, 188, 5.8}, steelBlue));
    block.add(Text(QStringLiteral("titScheda"), {0, 1, 188, 5.8}, QStringLiteral("SCHEDA ABBONAMENTO"),
                   {QStringLiteral("Arial"), 9, true}, Qt::AlignCenter));
    for (int i = 0; i < captions.size(); ++i) {
        const qreal y = 7 + 5 * i;
        // Unnamed objects cannot be filled by name; only the value texts named by names[i] can.
        block.add(Box({}, {0, y, 188, 4.6}, {}, Qt::black, 0.15));
        block.add(Text({}, {2, y, 37.8, 4.6}, captions[i], row, Qt::AlignLeft | Qt::AlignVCenter));
        block.add(Line({42, y}, {42, y + 4.6}, 0.15));
        // The value text starts 2 mm right of the divider line at 42 mm.
        block.add(Text(names[i], {44, y, 144, 4.6}, {}, row, Qt::AlignLeft | Qt::AlignVCenter));
    }
    const qreal bottom = 7 + 5 * captions.size();
    block.add(Text(QStringLiteral("titFirma"), {0, bottom + 2, 58, 4}, QStringLiteral("FIRMA DELL'INCARICATO:"),
                   {QStringLiteral("Arial"), 9}, Qt::AlignCenter));
    block.add(Line({0, bottom + 11}, {58, bottom + 11}));
    block.add(Text(QStringLiteral("titCopia"), {109, bottom + 7, 80, 5.8}, QStringLiteral("COPIA PER L'ABBONATO"),
                   {QStringLiteral("Arial"), 9, true}, Qt::AlignCenter)
                  .withFill(steelBlue));
    return block;
}

const QStringList formCaptions{QStringLiteral("Abbonamento n."),           QStringLiteral("Data emissione:"),
                               QStringLiteral("Importo in euro:"),         QStringLiteral("Data inizio:"),
                               QStringLiteral("Cognome e nome Abbonato:"), QStringLiteral("Codice fiscale:")};
const QStringList formNames{QStringLiteral("txtNumRic"),  QStringLiteral("txtData"),      QStringLiteral("txtImporto"),
                            QStringLiteral("txtDataRit"), QStringLiteral("txtTesserato"), QStringLiteral("txtCodFisc")};

Page twoCopyForm() {
    // The form is portrait A4; the copies are placed 108 mm apart.
    Page page(QStringLiteral("repDocumento"));
    page.title = QStringLiteral("Scheda abbonamento");
    const Layout block = formBlock(formCaptions, formNames);
    // place copies the block with each name suffixed, so the A copy's value texts become
    // txtNumRic_A and so on.
    page.place(block, {0, 0}, QStringLiteral("_A"));
    // A dashed cut line at 102 mm, between the first copy's end near 50 mm and the second copy at
    // 108 mm.
    page.add(Line({0, 102}, {190, 102}, 0.2, Qt::black, Qt::DashLine).named(QStringLiteral("linTaglio")));
    page.place(block, {0, 108}, QStringLiteral("_B"));
    // The two copies share one block, so the B copy's signature and copy labels are changed by
    // their suffixed names after placement.
    page.setText(QStringLiteral("titFirma_B"), QStringLiteral("FIRMA DELL'ABBONATO:"));
    page.setText(QStringLiteral("titCopia_B"), QStringLiteral("COPIA PER STRUTTURA SPORTIVA"));
    page.add(Box({}, {0, 270, 188, 5.8}, QColor(0xff, 0xd7, 0x00)));
    page.add(Text(QStringLiteral("txtCalce"), {0, 270, 188, 5.8}, QStringLiteral("Data e ora stampa"),
                  {QStringLiteral("Arial"), 8}, Qt::AlignCenter));
    return page;
}

QStringList memberLines(int count) {
    // The set includes a name longer than the 30 columns kept and a two-word short one.
    static const QStringList names{QStringLiteral("Rossi Mattia"), QStringLiteral("Bianchi Nicolò"),
                                   QStringLiteral("Esposito Maria Grazia Immacolata Concetta"),
                                   QStringLiteral("Li Wu")};
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        // Names are padded or cut to exactly 30 characters, so monospaced lines line up; the long
        // name loses its tail.
        const QString name = (names[i % names.size()] + QString(30, QLatin1Char(' '))).left(30);
        const QString card =
            (QStringLiteral("T-%1").arg(i + 1, 4, 10, QLatin1Char('0')) + QString(20, QLatin1Char(' '))).left(20);
        // Each line ends with its own 1-based number, so a lost or repeated line shows up when
        // pages are joined.
        lines << name + QStringLiteral("  Tessera n. ") + card + QStringLiteral("  Scad. 31/12/2015  Tel. ") +
                     QStringLiteral("3331234567  ") + QStringLiteral("riga %1").arg(i + 1);
    }
    return lines;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    // Without a printer the PDF offered takes the whole title, with only
    // characters every file system takes, in the program folder.
    void fallbackPdfIsNamedFromTheWholeTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        // The colon is dropped rather than turned into a blank, and the rest of the title is kept
        // whole.
        QTest::newRow("colon") << "Tipologia riepilogo: Ricevute emesse nel mese di gennaio 2026"
                               << "Tipologia riepilogo Ricevute emesse nel mese di gennaio 2026.pdf";
        // The double blank before C.F. becomes one: runs of blanks collapse.
        QTest::newRow("fiscal code kept") << "Abbonamenti dell'Iscritto Rossi Mario  C.F. RSSMRA80A01H501U"
                                          << "Abbonamenti dell'Iscritto Rossi Mario C.F. RSSMRA80A01H501U.pdf";
        // Each refused character, the tab included, becomes a single blank between the letters.
        QTest::newRow("refused characters") << "a/b\\c*d?e\"f<g>h|i\tj"
                                            << "a b c d e f g h i j.pdf";
        // The title's trailing dot does not produce a double dot before the extension.
        QTest::newRow("trailing dot") << "Elenco iscritti."
                                      << "Elenco iscritti.pdf";
        // When nothing usable is left, the name falls back to Stampa.pdf.
        QTest::newRow("nothing left") << ":/"
                                      << "Stampa.pdf";
    }
    void fallbackPdfIsNamedFromTheWholeTitle() {
        QFETCH(QString, title);
        QFETCH(QString, file);
        QCOMPARE(printing::pdfFileName(title), file);
        TestEnv env;
        report::Page page(QStringLiteral("Prova"));
        page.title = title;
        // The fallback path is the cleaned name inside the folder TestEnv provides.
        QCOMPARE(printing::fallbackPdfPath(page), env.file(file));
    }

    void fillsObjectsByName();
    void unknownNamesAreReportedNotFatal();
    void placesCopiesAtAnOffset();
    void mapsMillimetresOnImages_data();
    void mapsMillimetresOnImages();
    void mapsMillimetresOnPdfAt1200Dpi();
    void listFlowsOverPages_data();
    void listFlowsOverPages();
    void pageNumbersOnEveryPage();
    void filledValuesKeepPagePlaceholders();
    void pdfHoldsEveryPageOfAList();
    void pdfWithoutDialog();
    void pdfOnAFullDiskKeepsTheOldFile_data();
    void pdfOnAFullDiskKeepsTheOldFile();
    void taggedTextDrawsLikeStyledText();
    void wrappedTextShowsWhole_data();
    void wrappedTextShowsWhole();
    void shrinkingTextKeepsItsLine_data();
    void shrinkingTextKeepsItsLine();
    void programFontsMapToInstalledOnes_data();
    void programFontsMapToInstalledOnes();
    void screenAndPrintShowTheTablesFaces_data();
    void screenAndPrintShowTheTablesFaces();
    void recorderKeepsJobsAndShowsNothing();
    void previewGoesThroughTheModalSeam();
    void cancelledPrintDialogSendsNothing();
    void acceptedPrintDialogPrintsEveryPage();
    void samplePdfs();
};

void TestReport::fillsObjectsByName() {
    Page page = twoCopyForm();
    // setText returns true when a text of that name exists; the two copies are separate objects
    // and are filled one by one.
    QVERIFY(page.setText(QStringLiteral("txtTesserato_A"), QStringLiteral("Rossi Mattia")));
    QVERIFY(page.setText(QStringLiteral("txtTesserato_B"), QStringLiteral("Rossi Mattia")));
    QVERIFY(page.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015")));
    QCOMPARE(page.textOf(QStringLiteral("txtTesserato_A")), QStringLiteral("Rossi Mattia"));
    QCOMPARE(page.textOf(QStringLiteral("txtCalce")), QStringLiteral("Stampa eseguita in data 15/06/2015"));
    // A text never filled reads back empty.
    QCOMPARE(page.textOf(QStringLiteral("txtData_A")), QString());

    const QImage logo(20, 10, QImage::Format_RGB32);
    Page card(QStringLiteral("repTesserino"));
    card.add(Picture(QStringLiteral("imgLogo"), {72.2, 34.4, 22, 21}));
    // setPicture takes the image by the picture's name; the stored image keeps its own 20 × 10
    // size, not the frame's.
    QVERIFY(card.setPicture(QStringLiteral("imgLogo"), logo));
    QCOMPARE(card.picture(QStringLiteral("imgLogo"))->image.size(), QSize(20, 10));
    // After only successful fills, no unknown names are recorded.
    QVERIFY(card.unknownNames().isEmpty());
}

void TestReport::unknownNamesAreReportedNotFatal() {
    Page page = twoCopyForm();
    const auto before = page.objects().size();
    // ignoreMessage both silences the warning and requires it: the test fails if the warning is
    // not emitted.
    QTest::ignoreMessage(QtWarningMsg, "report: no object \"txtNessuno\" to fill");
    QVERIFY(!page.setText(QStringLiteral("txtNessuno"), QStringLiteral("x")));
    // A name of another kind is as unknown as a missing one.
    QTest::ignoreMessage(QtWarningMsg, "report: no object \"txtTesserato_A\" to fill");
    // A text's name given to setPicture is refused like a missing one, so lookups match both name
    // and kind.
    QVERIFY(!page.setPicture(QStringLiteral("txtTesserato_A"), QImage(2, 2, QImage::Format_RGB32)));
    QTest::ignoreMessage(QtWarningMsg, "report: no object \"txtRiepilogo\" to fill");
    // txtRiepilogo is the band of listPage, not of the form, so it is unknown here.
    QVERIFY(!page.setLines(QStringLiteral("txtRiepilogo"), {QStringLiteral("a")}));
    // unknownNames lists every failed name in the order of the calls.
    QCOMPARE(page.unknownNames(), QStringList({QStringLiteral("txtNessuno"), QStringLiteral("txtTesserato_A"),
                                               QStringLiteral("txtRiepilogo")}));
    // Failed fills add no objects.
    QCOMPARE(page.objects().size(), before);
    QCOMPARE(page.textOf(QStringLiteral("txtNessuno")), QString());
    // The page still renders after failed fills.
    QVERIFY(!renderImage(page, 0, 24).isNull());
}

void TestReport::placesCopiesAtAnOffset() {
    // Landscape A4 with zero margins, so page mm map straight to image pixels.
    Page page(QStringLiteral("repDuplice"), QPageLayout::Landscape, QPageSize(QPageSize::A4), {});
    Layout block;
    block.add(Box(QStringLiteral("shpNumero"), {74, 12, 69, 11}, Qt::black));
    block.add(Text(QStringLiteral("txtNumRic"), {74, 12, 69, 11}));
    block.add(Line({10, 10}, {145, 10}));
    page.place(block, {0, 0}, QStringLiteral("_A"));
    page.place(block, {140, 0}, QStringLiteral("_B"));

    // Two placements of a three-object block give six objects, and the second copy's line comes
    // last.
    QCOMPARE(page.objects().size(), size_t(6));
    QCOMPARE(page.text(QStringLiteral("txtNumRic_A"))->rect, QRectF(74, 12, 69, 11));
    // The offset of 140 moves the copy's left edge from 74 to 214 mm.
    QCOMPARE(page.text(QStringLiteral("txtNumRic_B"))->rect, QRectF(214, 12, 69, 11));
    // The line's start (10, 10) moves to (150, 10).
    QCOMPARE(std::get<Line>(page.objects()[5]).from, QPointF(150, 10));
    // An unnamed object gets no suffix.
    QVERIFY(std::get<Line>(page.objects()[5]).name.isEmpty());
    // Only suffixed names exist on the page; the block's own name is not added.
    QVERIFY(!page.contains(QStringLiteral("txtNumRic")));

    page.setText(QStringLiteral("txtNumRic_A"), QStringLiteral("12"));
    // Filling the A copy leaves the B copy empty.
    QCOMPARE(page.textOf(QStringLiteral("txtNumRic_B")), QString());

    // Both copies are drawn, each at its own place.
    const QImage img = renderImage(page, 0, 96);
    // Both copies are found on the same image at their own places.
    verifyBoxAt(img, 96, {}, {74, 12, 69, 11});
    verifyBoxAt(img, 96, {}, {214, 12, 69, 11});
}

void TestReport::mapsMillimetresOnImages_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<QRectF>("box");
    // With 10 mm margins the box is drawn 10 mm further right and down than its own coordinates.
    QTest::newRow("96 dpi, 10 mm margins") << 96 << QMarginsF(10, 10, 10, 10) << QRectF(20, 30, 40, 25);
    QTest::newRow("96 dpi, no margins") << 96 << QMarginsF() << QRectF(10, 10, 86, 54);
    // Negative margins move the printable origin outside the page; the box must land at 7 mm
    // across and 8 mm down.
    QTest::newRow("96 dpi, negative margins") << 96 << QMarginsF(-3, -2, 0, 0) << QRectF(10, 10, 86, 54);
    // A small box low on the page at 300 dpi checks fractional millimetres at a higher resolution.
    QTest::newRow("300 dpi") << 300 << QMarginsF(10, 10, 10, 10) << QRectF(0.5, 187.3, 12.7, 3.3);
}

void TestReport::mapsMillimetresOnImages() {
    QFETCH(int, dpi);
    QFETCH(QMarginsF, margins);
    QFETCH(QRectF, box);
    const QImage img = renderImage(markerPage(margins, box), 0, dpi);
    // The image is always the full A4 sheet, whatever the margins. At 96 dpi that is 210 / 25.4 ×
    // 96 = 793.7 → 794 px by 297 / 25.4 × 96 = 1122.5 → 1123 px.
    QCOMPARE(img.size(), QSize(qRound(210 / 25.4 * dpi), qRound(297 / 25.4 * dpi)));
    verifyBoxAt(img, dpi, margins, box);
}

void TestReport::mapsMillimetresOnPdfAt1200Dpi() {
    const QMarginsF margins(10, 10, 10, 10);
    const QRectF box(20, 30, 40, 25);
    const Page page = markerPage(margins, box);

    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("mappa.pdf")));
    // The mapping below expects the writer's default resolution of 1200 dpi.
    QCOMPARE(writer.resolution(), 1200);
    const DeviceMap map(&writer, page);
    const qreal k = 1200 / 25.4;
    // map.rect adds the margins and then scales: (20 + 10, 30 + 10) mm becomes (30k, 40k), with
    // the size scaled unchanged.
    QCOMPARE(map.rect(box), QRectF(30 * k, 40 * k, 40 * k, 25 * k));

    // End to end: the written file, rasterised, has the box in its place.
    const QString pdf = dir.filePath(QStringLiteral("segno.pdf"));
    QVERIFY(writePdf(page, pdf));
    // The skip comes after writePdf, so the write itself is still checked on machines without the
    // tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("segno"))});
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitCode(), 0);
    const QImage img(dir.filePath(QStringLiteral("segno.png")));
    QVERIFY(!img.isNull());
    // A 96 dpi raster of the single A4 page gives the same 794 × 1123 as renderImage.
    QCOMPARE(img.size(), QSize(794, 1123));
    verifyBoxAt(img, 96, margins, box);
}

void TestReport::listFlowsOverPages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<qreal>("bandHeight");
    QTest::addColumn<qreal>("lineHeight");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("firstLines");  // first line of each page
    QTest::addColumn<int>("lastCount");

    // An empty list still makes one page, with a range starting at 0 and holding no lines.
    QTest::newRow("empty list: one page") << 0 << 100.0 << 10.0 << 1 << QList<int>{0} << 0;
    QTest::newRow("one line") << 1 << 100.0 << 10.0 << 1 << QList<int>{0} << 1;
    // A 100 mm band with 10 mm lines holds 10 lines, so 10 lines fill exactly one page.
    QTest::newRow("exactly full") << 10 << 100.0 << 10.0 << 1 << QList<int>{0} << 10;
    // The eleventh line opens a second page that starts at index 10 and holds that one line.
    QTest::newRow("one over") << 11 << 100.0 << 10.0 << 2 << QList<int>{0, 10} << 1;
    // Three pages of 10, 10 and 5 lines.
    QTest::newRow("three pages") << 25 << 100.0 << 10.0 << 3 << QList<int>{0, 10, 20} << 5;
    // A band lower than one line still takes one line per page, so 3 lines give 3 pages.
    QTest::newRow("band lower than a line") << 3 << 4.0 << 10.0 << 3 << QList<int>{0, 1, 2} << 1;
    // 8 pt lines of 3.387 mm: 49 to a 166 mm band.
    QTest::newRow("font line height") << 120 << 166.0 << 0.0 << 3 << QList<int>{0, 49, 98} << 22;
}

void TestReport::listFlowsOverPages() {
    QFETCH(int, lines);
    QFETCH(qreal, bandHeight);
    QFETCH(qreal, lineHeight);
    QFETCH(int, pages);
    QFETCH(QList<int>, firstLines);
    QFETCH(int, lastCount);

    const QStringList all = memberLines(lines);
    const Page page = listPage(all, bandHeight, lineHeight);
    // At the band's font line height of 3.387 mm, 166 / 3.387 = 49.01, so 49 lines fit a page and
    // 120 lines fill 49 + 49 + 22.
    QCOMPARE(page.pageCount(), pages);
    QStringList joined;
    for (int i = 0; i < pages; ++i) {
        // linesOn gives the index of the first line on a page and how many lines it holds.
        const LineRange r = page.linesOn(i);
        QCOMPARE(r.first, firstLines[i]);
        if (i == pages - 1)
            QCOMPARE(r.count, lastCount);
        joined += page.bandLinesOn(i);
    }
    // Joining the pages' lines gives back the whole input, so no line is lost or repeated at a
    // page break.
    QCOMPARE(joined, all);
    // A page index past the last one gives an empty range.
    QCOMPARE(page.linesOn(pages), LineRange());
}

void TestReport::pageNumbersOnEveryPage() {
    Page page = listPage(memberLines(120));
    QVERIFY(page.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo anagrafica Iscritti")));
    // 120 lines give three pages; the footer's template text stays raw until it is asked for per
    // page.
    QCOMPARE(page.textOf(QStringLiteral("txtNumeroPagina")), QStringLiteral("Pagina [PAGE] di [PAGES]"));
    // textOn takes a 0-based page index and prints 1-based numbers.
    QCOMPARE(page.textOn(QStringLiteral("txtNumeroPagina"), 0), QStringLiteral("Pagina 1 di 3"));
    QCOMPARE(page.textOn(QStringLiteral("txtNumeroPagina"), 2), QStringLiteral("Pagina 3 di 3"));
    // A filled value without placeholders reads the same on every page.
    QCOMPARE(page.textOn(QStringLiteral("txtTitolo"), 2), QStringLiteral("Riepilogo anagrafica Iscritti"));
}

void TestReport::filledValuesKeepPagePlaceholders() {
    // A customer typed as "Rossi [PAGES] [PAGE]" prints as typed; only the
    // template's own footer numbers the pages.
    Page page = listPage(memberLines(120));
    const QString typed = QStringLiteral("Rossi [PAGES] [PAGE]");
    // Placeholders inside filled values must not be replaced; only the template's own text is.
    QVERIFY(page.setText(QStringLiteral("txtTitolo"), typed));
    QVERIFY(page.setText(QStringLiteral("txtPagina"), QStringLiteral("Pagina [PAGE]")));
    // Even a template text overwritten with placeholders keeps them literal once filled.
    QCOMPARE(page.textOn(QStringLiteral("txtTitolo"), 1), typed);
    QCOMPARE(page.textOn(QStringLiteral("txtPagina"), 1), QStringLiteral("Pagina [PAGE]"));
    // The footer's template text is still numbered per page.
    QCOMPARE(page.textOn(QStringLiteral("txtNumeroPagina"), 1), QStringLiteral("Pagina 2 di 3"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("valori.pdf"));
    QVERIFY(writePdf(page, pdf));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitCode(), 0);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // The title appears once on each of the three pages.
    QCOMPARE(text.count(typed), 3);
    QVERIFY(text.contains(QStringLiteral("Pagina 3 di 3")));
    // "Rossi 3" would appear if [PAGES] in the filled title had been replaced.
    QVERIFY(!text.contains(QStringLiteral("Rossi 3")));
}

void TestReport::pdfHoldsEveryPageOfAList() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.pdf"));
    QVERIFY(writePdf(listPage(memberLines(120)), path));
    QCOMPARE(pdfPageCount(readAll(path)), 3);
    // An empty list still writes a one-page PDF.
    QVERIFY(writePdf(listPage({}), path));
    QCOMPARE(pdfPageCount(readAll(path)), 1);
}

void TestReport::pdfWithoutDialog() {
    TestEnv env;
    int dialogs = 0;
    countDialogs(env, dialogs);
    Page page = twoCopyForm();
    const QString path = env.file(QStringLiteral("Ricevuta.pdf"));
    // A file already in place must be replaced.
    env.writeFile(QStringLiteral("Ricevuta.pdf"), "old");
    // The first option's text is the title that the check below looks for in the file.
    QVERIFY(printing::DeviceSink().pdf(page, path, {QStringLiteral("Ricevuta"), {}, 1200}));
    const QByteArray bytes = env.readFile(QStringLiteral("Ricevuta.pdf"));
    QVERIFY(bytes.startsWith("%PDF"));
    // In PDF, a text string in UTF-16 big-endian starts with the byte-order mark FE FF, followed
    // by the encoded title.
    QVERIFY(bytes.contains(QByteArray("/Title (\xfe\xff") +
                           QStringEncoder(QStringEncoder::Utf16BE)(QStringLiteral("Ricevuta"))));
    QCOMPARE(pdfPageCount(bytes), 1);

    // A folder that does not exist: failure, and nothing left behind.
    const QString bad = env.file(QStringLiteral("manca/Ricevuta.pdf"));
    // A target folder that does not exist: the call returns false and leaves no file.
    QVERIFY(!printing::DeviceSink().pdf(page, bad, {}));
    QVERIFY(!QFileInfo::exists(bad));
    // Neither write opened a dialog.
    QCOMPARE(dialogs, 0);
}

void TestReport::pdfOnAFullDiskKeepsTheOldFile_data() {
    QTest::addColumn<int>("room");
    QTest::newRow("no room") << 0;
    // 2000 bytes let the start of the document be written, so the failure comes part way through.
    QTest::newRow("room for the start of the document") << 2000;
}

void TestReport::pdfOnAFullDiskKeepsTheOldFile() {
    QFETCH(int, room);
    TestEnv env;
    const QString path = env.file(QStringLiteral("Preventivo.pdf"));
    QVERIFY(writePdf(listPage(memberLines(120)), path));
    const QByteArray before = env.readFile(QStringLiteral("Preventivo.pdf"));
    bool written;
    {
        // The disk limit ends with this scope, before the checks below read the folder.
        FullDisk disk(room);
        written = writePdf(twoCopyForm(), path);
    }
    QVERIFY(!written);
    // The earlier file is unchanged byte for byte.
    QCOMPARE(env.readFile(QStringLiteral("Preventivo.pdf")), before);
    // The folder holds only the one name, so the failed write left no partial or temporary file
    // behind.
    QCOMPARE(folderEntries(env.folder()), QStringList{"Preventivo.pdf"});
}

void TestReport::taggedTextDrawsLikeStyledText() {
    auto pageWith = [](const QString &text, bool tags, bool bold) {
        // The text is drawn on a bare A4 marker page with no margins.
        Page page = markerPage({}, {});
        page.add(Text({}, {10, 10, 120, 10}, text, {QStringLiteral("Arial"), 14, bold}).withTags(tags));
        return renderImage(page, 0, 96);
    };
    const QImage tagged = pageWith(QStringLiteral("<b>Ricevuta n. 7</b>"), true, false);
    // Bold tags must give exactly the pixels of a bold font.
    QCOMPARE(tagged, pageWith(QStringLiteral("Ricevuta n. 7"), false, true));
    // The tagged text differs from plain text, so the tags really switched on bold.
    QVERIFY(tagged != pageWith(QStringLiteral("Ricevuta n. 7"), false, false));
    // Without tags the markup is text like any other.
    QVERIFY(pageWith(QStringLiteral("<b>Ricevuta n. 7</b>"), false, false) != tagged);
    // Escaped typed text inside tags prints as typed, switching nothing.
    const QString typed = QStringLiteral("3<5 & <i>x</i> &lt;");
    // escapeTags makes typed angle brackets and ampersands literal, so the tagged rendering equals
    // the plain rendering of the typed text.
    QCOMPARE(pageWith(escapeTags(typed), true, false), pageWith(typed, false, false));
    // taggedPlainText strips the tags and resolves the escapes, giving back the text exactly as
    // typed.
    QCOMPARE(taggedPlainText(QStringLiteral("<b>n. ") + escapeTags(typed) + QStringLiteral("</b>")),
             QStringLiteral("n. ") + typed);
}

void TestReport::wrappedTextShowsWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sameSize");
    // Five repeats of the 48-character sentence make 240 characters, which fit at 8 pt; twelve
    // repeats do not.
    QTest::newRow("fits at its size")
        << QString("Lieve asma da sforzo, controllare la pressione. ").repeated(5).left(250) << true;
    QTest::newRow("too long for the box")
        << QString("Lieve asma da sforzo, controllare la pressione. ").repeated(12) << false;
    // A 250-letter word must be broken across lines to show whole.
    QTest::newRow("one word longer than a line") << QString("W").repeated(250) << false;
}

// A word-wrapped text keeps its size where it fits its box; otherwise it is
// drawn smaller, so that it still shows whole, long words broken.
void TestReport::wrappedTextShowsWhole() {
    QFETCH(QString, text);
    QFETCH(bool, sameSize);
    const Text t = Text(QStringLiteral("txtNote"), {50, 11, 138, 12.65}, text, {QStringLiteral("Arial"), 8},
                        Qt::AlignLeft | Qt::AlignVCenter)
                       .withWordWrap();
    QImage image(800, 800, QImage::Format_RGB32);
    // The image is given 300 dpi, 300 / 0.0254 ≈ 11811 dots per metre, so the measurement is at
    // print resolution.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    const WrappedText w = wrappedText(t, text, &image);
    // The size is never raised above the text's own 8 pt.
    QVERIFY(w.pointSize <= 8);
    QCOMPARE(w.pointSize == 8, sameSize);
    // The wrapped height in pixels must fit the box: 12.65 mm × 300 / 25.4 ≈ 149.4 px.
    QVERIFY2(w.height <= (t.rect.height()) * 300 / 25.4, qPrintable(QString::number(w.height)));
    // The lines joined with nothing give back the text exactly, so wrapping only splits and
    // neither drops nor adds characters.
    QCOMPARE(w.lines.join(QString()), text);
}

void TestReport::shrinkingTextKeepsItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("size");  // "same", "smaller" or "none"
    QTest::newRow("fits at its size") << QString("Tessera associativa annuale") << "same";
    QTest::newRow("too long for the box")
        << QString::fromUtf8("Abbonamento annuale sala pesi e corsi, più tessera") << "smaller";
    // 60 W's are too wide even at the smallest size, so oneLineSize reports 0.
    QTest::newRow("too long even at the floor") << QString("W").repeated(60) << "none";
}

// A shrinking one-line text keeps its size where it fits; otherwise it is
// drawn on its line at the largest size that fits, and only a text too wide
// even at the floor is cut. The drawing uses the size measured.
void TestReport::shrinkingTextKeepsItsLine() {
    QFETCH(QString, text);
    QFETCH(QString, size);
    const Text t = Text(QStringLiteral("txtDesc"), {10, 10, 49.6, 3}, text, {QStringLiteral("Arial"), 7}, Qt::AlignLeft)
                       .withShrinkToFit();
    // Only the dpi set on the image matters for measuring, so 8 × 8 pixels are enough.
    QImage image(8, 8, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(150 / 0.0254));
    image.setDotsPerMeterY(qRound(150 / 0.0254));
    // oneLineSize gives the point size chosen: 7 when the text fits, less when it is shrunk, 0
    // when nothing fits.
    const qreal got = oneLineSize(t, text, &image);
    if (size == QLatin1String("same"))
        QCOMPARE(got, 7.0);
    else if (size == QLatin1String("smaller"))
        QVERIFY2(got >= 5 && got < 7, qPrintable(QString::number(got)));
    else
        QCOMPARE(got, 0.0);

    Page shrunk(QStringLiteral("p"));
    shrunk.add(t);
    Page fixedSize(QStringLiteral("p"));
    Text plain = t;
    plain.shrinkToFit = false;
    // For a text that fits at no size, the fixed page draws at 5 pt, so the shrinking text must be
    // drawn at that floor.
    plain.font.pointSize = got > 0 ? got : 5;
    fixedSize.add(plain);
    // Pixel equality shows the drawing uses the very size measured.
    QCOMPARE(renderImage(shrunk, 0, 150), renderImage(fixedSize, 0, 150));
}

void TestReport::programFontsMapToInstalledOnes_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("monospaced");
    QTest::newRow("Courier New") << QStringLiteral("Courier New") << true;
    QTest::newRow("Arial") << QStringLiteral("Arial") << false;
    QTest::newRow("Verdana") << QStringLiteral("Verdana") << false;
    QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << false;
}

void TestReport::programFontsMapToInstalledOnes() {
    QFETCH(QString, family);
    QFETCH(bool, monospaced);
    const QString resolved = resolveFamily(family);
    // The mapped family must be one the font database holds, in any case.
    QVERIFY2(QFontDatabase::families().contains(resolved, Qt::CaseInsensitive), qPrintable(resolved));
    QCOMPARE(isMonospaced(family), monospaced);
    if (monospaced) {
        // qfont marks a monospaced family as fixed pitch, and the font it matches really is fixed
        // pitch.
        const QFont f = qfont({family, 8});
        QVERIFY(f.fixedPitch());
        QVERIFY2(QFontInfo(f).fixedPitch(), qPrintable(QFontInfo(f).family()));
    }
}

// Each family the program names is shown and printed in its face, which
// the setup installs (the tests see the setup's fonts only), whatever else
// the machine holds.
void TestReport::screenAndPrintShowTheTablesFaces_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("package");
    // The README's table.
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans"
                           << "fonts-liberation2";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif"
                                     << "fonts-liberation2";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono"
                                 << "fonts-liberation2";
    QTest::newRow("Verdana") << "Verdana"
                             << "DejaVu Sans"
                             << "fonts-dejavu-core";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "DejaVu Sans Condensed"
                            << "fonts-dejavu-extra";
    QTest::newRow("Sans Serif") << "Sans Serif"
                                << "DejaVu Sans"
                                << "fonts-dejavu-core";
    QTest::newRow("other case") << " verdana "
                                << "DejaVu Sans"
                                << "fonts-dejavu-core";
}

void TestReport::screenAndPrintShowTheTablesFaces() {
    QFETCH(QString, family);
    QFETCH(QString, face);
    QFETCH(QString, package);
    // The face must be installed before the mapping can be checked.
    QVERIFY2(QFontDatabase::families().contains(face), qPrintable(face + QStringLiteral(" is not installed")));
    // faceFor trims the name and ignores case, as the " verdana " row needs.
    QCOMPARE(fonts::faceFor(family), face);
    // The table lookup trims and compares case-insensitively in the same way, so each row finds
    // its entry and its package.
    const auto entry = std::find_if(fonts::table().cbegin(), fonts::table().cend(), [&](const fonts::Face &f) {
        return f.family.compare(family.trimmed(), Qt::CaseInsensitive) == 0;
    });
    QVERIFY(entry != fonts::table().cend());
    QCOMPARE(entry->package, package);
    // Both weights must resolve to the same face on screen and for print.
    for (const bool bold : {false, true}) {
        QFont screen(family.trimmed(), 10);
        screen.setBold(bold);
        QCOMPARE(QFontInfo(screen).family(), face);
        QCOMPARE(QFontInfo(qfont({family, 10, bold})).family(), face);
        // The same widths on screen and on paper.
        const QString text = QStringLiteral("Emissione Ricevute 1234,56");
        // Equal advance widths mean text measured on screen takes the same room on paper.
        QCOMPARE(QFontMetricsF(qfont({family, 10, bold})).horizontalAdvance(text),
                 QFontMetricsF(screen).horizontalAdvance(text));
    }
    // A QFont built from resolveFamily's result also lands on the face.
    QCOMPARE(QFontInfo(QFont(resolveFamily(family))).family(), face);
}

void TestReport::recorderKeepsJobsAndShowsNothing() {
    TestEnv env;
    int dialogs = 0;
    countDialogs(env, dialogs);
    // While the Recorder lives, print, preview and PDF requests are recorded as jobs, and no
    // dialog is shown.
    printing::Recorder printer;

    Page page = listPage(memberLines(60));
    page.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo tessere in attesa di rinnovo"));
    // The options ask for 2 copies, as job.copies shows.
    QVERIFY(printing::print(page, nullptr, {2, true}));
    // Changing the title after printing leaves the recorded job's text unchanged, as the check
    // below shows.
    page.setText(QStringLiteral("txtTitolo"), QStringLiteral("cambiato dopo"));
    printing::preview(twoCopyForm());
    printer.acceptPrint = false;
    // With acceptPrint off, print returns false and the job is recorded with sent false.
    QVERIFY(!printing::print(page));
    const QString pdf = env.file(QStringLiteral("Preventivo.pdf"));
    // A PDF export is recorded and still writes a real file, as the %PDF check below shows.
    QVERIFY(printing::exportPdf(twoCopyForm(), pdf, {QStringLiteral("Ricevuta"), {}, 1200}));

    // Four jobs in call order: print, preview, refused print, PDF.
    QCOMPARE(printer.jobs.size(), size_t(4));
    const auto &job = printer.jobs[0];
    QCOMPARE(job.kind, printing::Recorder::Kind::Print);
    QCOMPARE(job.name, QStringLiteral("frxReport"));
    // The job's title is the page's title field, not the text of txtTitolo.
    QCOMPARE(job.title, QStringLiteral("Riepilogo"));
    QCOMPARE(job.copies, 2);
    QVERIFY(job.sent);
    QCOMPARE(job.text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo tessere in attesa di rinnovo"));
    // 60 lines at 49 per page give 2 pages.
    QCOMPARE(job.pages.size(), 2);
    // Pages are kept at 48 dpi in landscape: 297 / 25.4 × 48 = 561.3 → 561 px by 210 / 25.4 × 48 =
    // 396.9 → 397 px.
    QCOMPARE(job.pages[0].size(), QSize(qRound(297 / 25.4 * 48), qRound(210 / 25.4 * 48)));

    QCOMPARE(printer.jobs[1].kind, printing::Recorder::Kind::Preview);
    QCOMPARE(printer.jobs[1].name, QStringLiteral("repDocumento"));
    // The third job is the refused print.
    QVERIFY(!printer.jobs[2].sent);
    QCOMPARE(printer.jobs[3].kind, printing::Recorder::Kind::Pdf);
    QCOMPARE(printer.jobs[3].path, pdf);
    QVERIFY(env.readFile(QStringLiteral("Preventivo.pdf")).startsWith("%PDF"));
    QCOMPARE(dialogs, 0);
}

void TestReport::previewGoesThroughTheModalSeam() {
    TestEnv env;
    int pages = -1;
    bool landscape = false;
    QStringList visibleActions;
    bool isPreview = false;
    env.onModal([&](QDialog *d) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(d);
        isPreview = preview != nullptr;
        if (preview) {
            // Showing the dialog lays out and draws the pages, so pageCount and orientation are
            // known; it is hidden again before the hook returns.
            preview->show();  // draws the pages
            const auto *widget = preview->findChild<QPrintPreviewWidget *>();
            pages = widget->pageCount();
            landscape = widget->orientation() == QPageLayout::Landscape;
            for (QAction *a : preview->findChildren<QAction *>())
                if (a->isVisible() && !a->text().isEmpty())
                    visibleActions << a->text();
            preview->hide();
        }
        return int(QDialog::Rejected);
    });
    printing::DeviceSink().preview(listPage(memberLines(120)), nullptr);
    QVERIFY(isPreview);
    QCOMPARE(pages, 3);
    QVERIFY(landscape);
    // Page setup is not offered, while Print stays available.
    QVERIFY(!visibleActions.contains(QStringLiteral("Page setup")));
    QVERIFY(visibleActions.contains(QStringLiteral("Print")));
}

void TestReport::cancelledPrintDialogSendsNothing() {
    TestEnv env;
    bool isPrintDialog = false;
    env.onModal([&](QDialog *d) {
        isPrintDialog = qobject_cast<QPrintDialog *>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    // A rejected print dialog sends nothing and print returns false.
    QVERIFY(!printing::DeviceSink().print(twoCopyForm(), {}, nullptr));
    QVERIFY(isPrintDialog);
}

// The print dialog accepted: the report goes whole to the printer the
// dialog holds (here a PDF file), with the copies asked for; without a
// printer installed the dialog offers the PDF named after the title in the
// program folder.
void TestReport::acceptedPrintDialogPrintsEveryPage() {
    TestEnv env;
    const Page page = listPage(memberLines(120));
    const QString out = env.file(QStringLiteral("stampa.pdf"));
    QString offered;
    int copies = 0;
    env.onModal([&](QDialog *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        // The output name is read before it is changed, so offered holds what the dialog proposed.
        offered = dialog->printer()->outputFileName();
        copies = dialog->printer()->copyCount();
        // Pointing the printer at a file in the test folder turns the print into a PDF that can be
        // counted.
        dialog->printer()->setOutputFileName(out);
        return int(QDialog::Accepted);
    });
    QVERIFY(printing::DeviceSink().print(page, {2, true, true}, nullptr));
    QCOMPARE(copies, 2);
    // Only with no printer installed is the offered name the fallback PDF path.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        QCOMPARE(offered, printing::fallbackPdfPath(page));
    // The PDF holds the report's three pages.
    QCOMPARE(pdfPageCount(env.readFile(QStringLiteral("stampa.pdf"))), 3);
}

// The two kinds of report the program prints most, written as PDF files;
// kept (in the temporary folder) when TRIVANTA_KEEP_SAMPLES is set, to be
// looked at.
void TestReport::samplePdfs() {
    // QTemporaryDir replaces the XXXXXX with a unique suffix.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/trivanta-report-XXXXXX"));
    const bool keep = qEnvironmentVariableIsSet("TRIVANTA_KEEP_SAMPLES");
    // With the variable set, auto-removal is off so the files outlive the test.
    dir.setAutoRemove(!keep);

    Page form = twoCopyForm();
    const QStringList values{QStringLiteral("27"),
                             QStringLiteral("15/06/2015"),
                             QStringLiteral("350,00"),
                             QStringLiteral("01 Settembre 2015"),
                             QStringLiteral("Bianchi Nicolò"),
                             QStringLiteral("BNCNCL80A01H501U")};
    for (int i = 0; i < formNames.size(); ++i) {
        // Both copies get the same value, each by its own suffixed name.
        QVERIFY(form.setText(formNames[i] + QStringLiteral("_A"), values[i]));
        QVERIFY(form.setText(formNames[i] + QStringLiteral("_B"), values[i]));
    }
    form.setText(QStringLiteral("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:00"));
    QVERIFY(writePdf(form, dir.filePath(QStringLiteral("modulo.pdf"))));

    Page list = listPage(memberLines(120));
    list.setText(QStringLiteral("txtTitolo"), QStringLiteral("Riepilogo anagrafica Iscritti"));
    list.setText(QStringLiteral("txtPagina"), QStringLiteral("Stampa eseguita in data 15/06/2015"));
    QVERIFY(writePdf(list, dir.filePath(QStringLiteral("lista.pdf"))));
    // The 120-line list written as a sample also fills three pages.
    QCOMPARE(pdfPageCount(readAll(dir.filePath(QStringLiteral("lista.pdf")))), 3);
    if (keep)
        qInfo("samples in %s", qPrintable(dir.path()));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
