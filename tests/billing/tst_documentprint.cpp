// The two-copy quote and receipt: the page, its filling from the window on
// screen, print and preview, the PDF file and its failures.
#include "app/windowtable.h"
#include "billing/documentprint.h"
#include "billing/documentprintdialog.h"
#include "billing/frmlogo.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "common/texts.h"
#include "platform/reportrender.h"
#include "platform/windowregistry.h"
#include "fulldisk.h"
#include "printfit.h"
#include "shots.h"
#include "testenv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

using documentprint::Document;
using Kind = printing::Recorder::Kind;

// Preventivo gives a quote window and every other value a receipt window; the caller owns the
// result.
std::unique_ptr<DocumentWindow> makeWindow(Document d) {
    if (d == Document::Preventivo)
        return std::make_unique<TfrmPreventivi>();
    return std::make_unique<TfrmRicevute>();
}

// A document with customer, issuer, two lines (one of them the 17th) and
// totals computed by the window; texts carry blanks around them, which
// the print trims.
void fillDocument(DocumentWindow *w) {
    // The number and the customer have blanks around them, so comparisons against "7/2015" and
    // "Rossi Mario" prove that the print trims.
    w->txtNumRic->setText(" 7/2015 ");
    w->txtData->setText("12/06/2015");
    w->txtCliente->setText("  Rossi Mario ");
    w->txtViaCliente->setText("Via Roma 1");
    w->txtCapCliente->setText("20100");
    w->txtCittaCliente->setText("Milano");
    // The province fields are combo boxes, so they are filled through their edit text.
    w->txtProvCliente->setEditText("MI");
    w->txtCodFiscCliente->setText("RSSMRA80A01H501U");
    w->txtIvaCliente->setText("01234567890");
    w->txtRiferimenti->setText("Ordine 12");
    w->txtPagamento->setText("Contanti");
    w->txtBanca->setText("Banca del Borgo");
    w->txtDitta->setText(utf8("Palestra Sole S.r.l."));
    w->txtViaDitta->setText("Corso Italia 5");
    w->txtCapDitta->setText("00100");
    w->txtCittaDitta->setText("Roma");
    w->txtProvDitta->setEditText("RM");
    w->txtCodFiscDitta->setText("09876543210");
    w->txtIvaDitta->setText("09876543210");
    w->txtLibero01->setText("Tel. 06 1234567");
    w->txtLibero02->setText("info@sole.example");
    w->txtNote->setText("Consegna entro giugno");
    w->txtDesc[0]->setText("Abbonamento annuale sala pesi");
    w->txtPrezzo[0]->setText("300,00");
    // Index 16 is the 17th line, which the page names txtDesc17 and txtPrezzo17: index i maps to
    // the memo numbered i+1 with two digits.
    w->txtDesc[16]->setText("Tessera associativa");
    w->txtPrezzo[16]->setText("15,50");
    w->txtAcconti->setText("50,00");
    w->txtTassa->setText("2,00");
    // This fills the totals in the window. The tests then compare the print against these window
    // texts rather than recomputing them.
    w->cmdCalcolaClick();
}

// Presses the action of the next dialog; notes its class, caption, title,
// action text and whether it closed.
struct DialogSeen {
    // These are read before the action is pressed, so they hold the dialog's labels as opened.
    QString className, caption, title, action;
    bool closed = false;
};

// The handler is registered for the next modal dialog. Any dialog that is not a
// DocumentPrintDialog is rejected untouched. It returns the dialog's own result, so the window
// sees whatever the press led to.
void pressAction(TestEnv &env, DialogSeen &seen) {
    env.onModal([&seen](QDialog *d) {
        auto *dialog = qobject_cast<DocumentPrintDialog *>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        seen.className = QString::fromLatin1(d->metaObject()->className());
        seen.caption = d->windowTitle();
        seen.title = dialog->lblTitolo->text();
        seen.action = dialog->btnStampa->text();
        dialog->btnStampaClick();
        // The dialog counts as closed only if pressing the action accepted it; a failure or a "no"
        // leaves it open.
        seen.closed = dialog->result() == QDialog::Accepted;
        return dialog->result();
    });
}

// This runs pdftotext with UTF-8 output to standard output and waits without a time limit. If the
// process does not finish or exits with an error, the result is an empty string.
QString pdfText(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// A 40 by 20 solid picture, used as a logo that is easy to tell from the default one.
QImage solidImage(const QColor &c) {
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

// This makes Document usable as a QTest data column and in QFETCH.
Q_DECLARE_METATYPE(Document)

class TestDocumentPrint : public QObject {
    Q_OBJECT
private slots:
    // Registered windows are destroyed before and after each test so that no window from one test
    // is still found by the next.
    void init() { windows::destroyAll(); }
    void cleanup() { windows::destroyAll(); }

    void pageOfEachDocument_data();
    void pageOfEachDocument();
    void buttonsOpenTheirDialogs_data();
    void buttonsOpenTheirDialogs();
    void printFillsBothCopiesFromTheWindow();
    void emptyDocumentPrintsBarePrefixes();
    void longestValuesAreNotCut();
    void previewAndPdfDrawThePrintedPage();
    void typedMarkupPrintsAsTyped();
    void logoFileOrDefault_data();
    void logoFileOrDefault();
    void pdfHoldsBothCopies_data();
    void pdfHoldsBothCopies();
    void pdfAnsweredNoStaysOpenAndOverwrites();
    void failedPdfIsReportedAndKeepsTheOldFile();
    void cancelOutputsNothing();
#ifdef TRIVANTA_SHOTS
    void shots();
#endif
};

void TestDocumentPrint::pageOfEachDocument_data() {
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<bool>("stamp");
    QTest::newRow("quote") << Document::Preventivo << "TOTALE PREVENTIVO:"
                           << "FIRMA DELL'INCARICATO" << false;
    QTest::newRow("receipt") << Document::Ricevuta << "TOTALE SALDATO:"
                             << "FIRMA PER QUIETANZA" << true;
}

// Landscape A4 with both copies; the issuer's copy has the wider columns and
// a receipt's stamp box narrows the customer's lines 17 to 30 only.
void TestDocumentPrint::pageOfEachDocument() {
    QFETCH(Document, document);
    QFETCH(bool, stamp);
    // Both the print layout and the PDF layout must pass every check below.
    for (const bool pdf : {false, true}) {
        const report::Page p = documentprint::page(document, pdf);
        QCOMPARE(p.name, QStringLiteral("repDuplice"));
        // Sizes are in millimetres: A4 in landscape, 297 by 210.
        QCOMPARE(p.paperSize(), QSizeF(297, 210));
        QCOMPARE(p.pageCount(), 1);
        QCOMPARE(p.textOf("lblCopia_A"), QStringLiteral("COPIA PER IL CLIENTE"));
        QCOMPARE(p.textOf("lblCopia_B"), QStringLiteral("COPIA PER LA DITTA EMITTENTE"));
        for (const QString &s : {QStringLiteral("_A"), QStringLiteral("_B")}) {
            QTEST(p.textOf("lblTotale" + s), "total");
            QTEST(p.textOf("lblFirma" + s), "signature");
            QVERIFY(p.picture("imgLogo" + s));
        }
        // Only the customer's copy of a receipt has the stamp box; quotes have it on neither copy.
        QCOMPARE(p.contains("lblBollo_A"), stamp);
        QVERIFY(!p.contains("lblBollo_B"));

        struct Cell {
            const char *name;
            QRectF rect;
        };
        // Beside the stamp box, lines start at 69.6 and are 49.6 wide. 69.6 + 49.6 = 119.2, the
        // same right edge as 13 + 106.2, so only the left side moves.
        const qreal narrowLeft = stamp ? 69.6 : 13, narrowWidth = stamp ? 49.6 : 106.2;
        const Cell cells[] = {
            {"txtDesc01_A", {13, 88, 106.2, 3}},
            {"txtDesc16_A", {13, 133, 106.2, 3}},
            {"txtDesc17_A", {narrowLeft, 136, narrowWidth, 3}},
            {"txtDesc30_A", {narrowLeft, 175, narrowWidth, 3}},
            {"txtPrezzo30_A", {122, 175, 19.8, 3}},
            {"txtDesc17_B", {153, 136, 100, 3}},
            {"txtPrezzo01_B", {256, 88, 26, 3}},
            {"txtCliente_B", {216, 30, 67, 4.6}},
        };
        for (const Cell &c : cells) {
            const report::Text *t = p.text(QLatin1String(c.name));
            // The memo name is the failure message, so a missing memo is reported by name before
            // it is dereferenced.
            QVERIFY2(t, c.name);
            QCOMPARE(t->rect, c.rect);
        }
        // Only the number, date, note and fixed headings read the bold tags.
        QVERIFY(p.text("txtNumRic_A")->tags && p.text("txtData_B")->tags && p.text("txtNote_A")->tags);
        QVERIFY(!p.text("txtCliente_A")->tags && !p.text("txtDesc01_B")->tags);
    }
}

void TestDocumentPrint::buttonsOpenTheirDialogs_data() {
    QTest::addColumn<Document>("document");
    QTest::addColumn<int>("button");  // 0 print, 1 preview, 2 PDF
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("action");
    QTest::newRow("quote print") << Document::Preventivo << 0 << "TfrmStampaPreventivo"
                                 << " Stampa preventivo corrente"
                                 << "Stampa preventivo corrente"
                                 << "Stampa";
    QTest::newRow("quote preview") << Document::Preventivo << 1 << "TfrmAnteprimaPreventivo"
                                   << " Anteprima di stampa preventivo corrente"
                                   << "Anteprima di stampa"
                                   << "Mostra anteprima";
    QTest::newRow("quote PDF") << Document::Preventivo << 2 << "TfrmPDF_Preventivo"
                               << " Esportazione preventivo corrente in PDF"
                               << "Esporta in PDF"
                               << "Crea PDF";
    QTest::newRow("receipt print") << Document::Ricevuta << 0 << "TfrmStampaRicevuta"
                                   << " Stampa ricevuta corrente"
                                   << "Stampa ricevuta corrente"
                                   << "Stampa";
    QTest::newRow("receipt preview") << Document::Ricevuta << 1 << "TfrmAnteprimaRicevuta"
                                     << " Anteprima di stampa ricevuta corrente"
                                     << "Anteprima di stampa"
                                     << "Mostra anteprima";
    QTest::newRow("receipt PDF") << Document::Ricevuta << 2 << "TfrmPDF_Ricevuta"
                                 << " Esportazione ricevuta corrente in PDF"
                                 << "Esporta in PDF"
                                 << "Crea PDF";
}

// Each toolbar button opens its own dialog, whose action sends one job of
// its kind, and the registry holds each dialog class.
void TestDocumentPrint::buttonsOpenTheirDialogs() {
    QFETCH(Document, document);
    QFETCH(int, button);
    QFETCH(QString, className);
    TestEnv env;
    auto w = makeWindow(document);
    fillDocument(w.get());
    // One "no" is queued for the question that only the PDF row raises; for the other rows it goes
    // unused.
    env.answer({false});
    DialogSeen seen;
    pressAction(env, seen);
    if (button == 0)
        w->cmdStampaClick();
    else if (button == 1)
        w->cmdAnteprimaClick();
    else
        w->cmdPDFClick();
    QCOMPARE(seen.className, className);
    QTEST(seen.caption, "caption");
    QTEST(seen.title, "title");
    QTEST(seen.action, "action");
    QCOMPARE(env.printer.jobs.size(), std::size_t(1));
    // The array is indexed by the button column, so row 2 expects a PDF job.
    const Kind kinds[] = {Kind::Print, Kind::Preview, Kind::Pdf};
    QCOMPARE(env.printer.last().kind, kinds[button]);
    // The registry is filled from the application's window table and must know each dialog class
    // by the class name seen above.
    windows::install(app::windowTable());
    QVERIFY(windows::find(className));
}

void TestDocumentPrint::printFillsBothCopiesFromTheWindow() {
    TestEnv env;
    TfrmPreventivi w;
    fillDocument(&w);
    DialogSeen seen;
    pressAction(env, seen);
    w.cmdStampaClick();
    QVERIFY(seen.closed);
    QCOMPARE(env.printer.jobs.size(), std::size_t(1));
    const printing::Recorder::Job &job = env.printer.last();
    QCOMPARE(job.kind, Kind::Print);
    QCOMPARE(job.title, QStringLiteral("Preventivo"));
    // One copy in one job: the page already holds both copies side by side, as the landscape page
    // below shows.
    QCOMPARE(job.copies, 1);
    QVERIFY(job.showDialog);
    QVERIFY(!job.jobPerCopy);
    QCOMPARE(job.page.orientation, QPageLayout::Landscape);
    QCOMPARE(job.page.pageSize.id(), QPageSize::A4);
    QCOMPARE(job.pages.size(), 1);
    QVERIFY(job.pages.front().width() > job.pages.front().height());

    // Each memo is checked on both copies with the same text. Postcode, city and province are
    // joined by blanks, tax code and VAT number by three blanks, and only the number and date are
    // wrapped in bold tags.
    const std::pair<const char *, QString> values[] = {
        {"txtNumRic", "<b>Preventivo n. 7/2015</b>"},
        {"txtData", "<b>Data emissione:  12/06/2015</b>"},
        {"txtCliente", "Rossi Mario"},
        {"txtViaCliente", "Via Roma 1"},
        {"txtCittaCliente", "20100 Milano MI"},
        {"txtCodFiscCliente", "C.F. RSSMRA80A01H501U   P.Iva: 01234567890"},
        {"txtRiferimenti", "Rif. Ordine 12"},
        {"txtPagamento", "Pagamento: Contanti"},
        {"txtBanca", "Banca: Banca del Borgo"},
        {"txtDitta", utf8("Palestra Sole S.r.l.")},
        {"txtViaDitta", "Corso Italia 5"},
        {"txtCittaDitta", "00100 Roma RM"},
        {"txtCodFiscDitta", "C.F. 09876543210   P.Iva: 09876543210"},
        {"txtLibero01", "Tel. 06 1234567"},
        {"txtLibero02", "info@sole.example"},
        {"txtNote", "Consegna entro giugno"},
        {"txtDesc01", "Abbonamento annuale sala pesi"},
        {"txtPrezzo01", "300,00"},
        {"txtDesc17", "Tessera associativa"},
        {"txtPrezzo17", "15,50"},
        {"txtDesc02", ""},
        {"txtPrezzo30", ""},
        // As the window shows them, not computed again.
        {"txtTotCorrispettivi", w.txtTotCorrispettivi->text()},
        {"txtAcconti", "50,00"},
        {"txtTassa", "2,00"},
        {"txtTotale", w.txtTotale->text()},
    };
    for (const auto &[memo, value] : values) {
        QCOMPARE(job.text(QLatin1String(memo) + "_A"), value);
        QCOMPARE(job.text(QLatin1String(memo) + "_B"), value);
    }
    QVERIFY(!w.txtTotale->text().isEmpty());
    // The job's page reports no unknown names for anything that was filled.
    QVERIFY(job.page.unknownNames().isEmpty());
}

void TestDocumentPrint::emptyDocumentPrintsBarePrefixes() {
    TestEnv env;
    TfrmRicevute w;
    DialogSeen seen;
    pressAction(env, seen);
    w.cmdStampaClick();
    const printing::Recorder::Job &job = env.printer.last();
    // With every field empty, the prefixes stay. "C.F. " plus an empty code plus "   P.Iva: "
    // gives four blanks, and an empty postcode, city and province leave their two joining blanks.
    const std::pair<const char *, QString> values[] = {
        {"txtNumRic", "<b>Ricevuta n. </b>"},
        {"txtCodFiscCliente", "C.F.    P.Iva: "},
        {"txtRiferimenti", "Rif. "},
        {"txtPagamento", "Pagamento: "},
        {"txtBanca", "Banca: "},
        {"txtCittaCliente", "  "},
        {"txtCittaDitta", "  "},
    };
    for (const auto &[memo, value] : values)
        QCOMPARE(job.text(QLatin1String(memo) + "_B"), value);
}

// Every field at its width and all 30 lines of 55 characters: the
// descriptions beside the receipt's stamp box (49.6 mm) and a long
// customer are drawn smaller on their line instead of being cut.
void TestDocumentPrint::longestValuesAreNotCut() {
    using printfit::longest;
    TestEnv env;
    TfrmRicevute w;
    fillDocument(&w);
    // Every single-line field of customer and issuer gets the longest 50-character text that
    // printfit provides.
    for (QLineEdit *e : {w.txtCliente, w.txtViaCliente, w.txtCittaCliente, w.txtRiferimenti, w.txtPagamento, w.txtBanca,
                         w.txtDitta, w.txtViaDitta, w.txtCittaDitta, w.txtLibero01, w.txtLibero02})
        e->setText(longest(50));
    // All 30 lines get 55 characters and the widest price, which includes the lines beside the
    // 49.6 mm stamp box.
    for (int i = 0; i < 30; ++i) {
        w.txtDesc[i]->setText(longest(55));
        w.txtPrezzo[i]->setText("9999999,99");
    }
    DialogSeen seen;
    pressAction(env, seen);
    w.cmdStampaClick();
    const report::Page &page = env.printer.last().page;
    QCOMPARE(page.textOf("txtDesc30_A"), longest(55));
    // printfit reports no memo whose text does not fit its box.
    QCOMPARE(printfit::cutTexts(page), QStringList());
}

// One page description: the preview and the PDF (read back as an image)
// show what the printer gets.
void TestDocumentPrint::previewAndPdfDrawThePrintedPage() {
    TestEnv env;
    TfrmRicevute w;
    fillDocument(&w);
    DialogSeen seen;
    pressAction(env, seen);
    // The "no" answers the PDF's open question, so the third dialog stays open and nothing is
    // opened.
    env.answer({false});
    w.cmdStampaClick();
    w.cmdAnteprimaClick();
    w.cmdPDFClick();
    QCOMPARE(env.printer.jobs.size(), std::size_t(3));
    const auto &print = env.printer.jobs[0];
    const auto &preview = env.printer.jobs[1];
    const auto &pdf = env.printer.jobs[2];
    QCOMPARE(preview.kind, Kind::Preview);
    // The preview draws the very same pages as the print job.
    QCOMPARE(preview.pages, print.pages);
    // The PDF variant differs only in its untinted number boxes and the
    // smaller bottom note; every filled memo is the same.
    for (const report::Object &o : print.page.objects())
        if (const auto *t = std::get_if<report::Text>(&o); t && !t->name.isEmpty())
            QCOMPARE(pdf.text(t->name), t->text);
}

// Typed text in the memos that read bold tags prints as typed: "<" is no
// tag and a typed tag switches no style.
void TestDocumentPrint::typedMarkupPrintsAsTyped() {
    TestEnv env;
    TfrmPreventivi w;
    fillDocument(&w);
    w.txtNumRic->setText("3<5");
    w.txtData->setText("<i>12/06</i>");
    w.txtNote->setText("Sconto 10% & <b>omaggio</b> &lt;");
    DialogSeen seen;
    pressAction(env, seen);
    env.answer({false});
    w.cmdPDFClick();
    const printing::Recorder::Job &job = env.printer.last();
    const std::pair<const char *, QString> read[] = {
        {"txtNumRic", "Preventivo n. 3<5"},
        {"txtData", "Data emissione:  <i>12/06</i>"},
        {"txtNote", "Sconto 10% & <b>omaggio</b> &lt;"},
    };
    for (const auto &[memo, text] : read) {
        // taggedPlainText gives the text as displayed. A typed "<" and a typed "<i>" or "<b>" stay
        // literal, so the entered text must be escaped before it is tagged.
        QCOMPARE(report::taggedPlainText(job.text(QLatin1String(memo) + "_A")), text);
        QCOMPARE(report::taggedPlainText(job.text(QLatin1String(memo) + "_B")), text);
    }
    // The checks on the job above have already run when the test is skipped.
    if (!havePoppler())
        QSKIP("pdftotext is not installed");
    const QString text = pdfText(env.file("Preventivo.pdf"));
    // Each text appears twice, once on each copy.
    QCOMPARE(text.count("Preventivo n. 3<5"), 2);
    QCOMPARE(text.count("Sconto 10% & <b>omaggio</b> &lt;"), 2);
}

void TestDocumentPrint::logoFileOrDefault_data() {
    QTest::addColumn<QByteArray>("file");  // "" no file; "bmp": a written bitmap
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("no Logo.bmp") << QByteArray() << false;
    QTest::newRow("unreadable Logo.bmp") << QByteArray("BM not a picture") << false;
    QTest::newRow("Logo.bmp") << QByteArray("bmp") << true;
}

void TestDocumentPrint::logoFileOrDefault() {
    QFETCH(QByteArray, file);
    QFETCH(bool, fromFile);
    TestEnv env;
    const QImage red = solidImage(Qt::red);
    // "bmp" writes a real picture. Any other non-empty value is written as raw bytes, a file that
    // exists but holds no readable picture, so the default logo is expected.
    if (file == "bmp")
        QVERIFY(red.save(env.file("Logo.bmp"), "BMP"));
    else if (!file.isEmpty())
        env.writeFile("Logo.bmp", file);
    TfrmRicevute w;
    DialogSeen seen;
    pressAction(env, seen);
    w.cmdAnteprimaClick();
    const report::Page &p = env.printer.last().page;
    const QImage expected = fromFile ? red : TfrmLogo::defaultPicture();
    for (const char *name : {"imgLogo_A", "imgLogo_B"})
        QCOMPARE(p.picture(QLatin1String(name))->image.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
}

void TestDocumentPrint::pdfHoldsBothCopies_data() {
    QTest::addColumn<Document>("document");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("total");
    QTest::newRow("quote") << Document::Preventivo << "Preventivo.pdf"
                           << "Preventivo n. 7/2015"
                           << "TOTALE PREVENTIVO:";
    QTest::newRow("receipt") << Document::Ricevuta << "Ricevuta.pdf"
                             << "Ricevuta n. 7/2015"
                             << "TOTALE SALDATO:";
}

// "Yes" opens the written file and closes the dialog; the file is a whole
// PDF holding both copies.
void TestDocumentPrint::pdfHoldsBothCopies() {
    QFETCH(Document, document);
    QFETCH(QString, file);
    QFETCH(QString, number);
    QFETCH(QString, total);
    TestEnv env;
    auto w = makeWindow(document);
    fillDocument(w.get());
    // The "yes" to the success question opens the written file and lets the dialog close.
    env.answer({true});
    DialogSeen seen;
    pressAction(env, seen);
    w->cmdPDFClick();

    const QString path = env.file(file);
    QCOMPARE(env.messages().log(),
             QStringList{msg::kindName(msg::Kind::Question) + ": " +
                         utf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                              "Si vuole aprire il file?")});
    QCOMPARE(env.opened(), QStringList{path});
    QVERIFY(seen.closed);
    QCOMPARE(env.printer.last().path, path);
    QCOMPARE(env.printer.last().title, document == Document::Preventivo ? "Preventivo" : "Ricevuta");
    const QByteArray bytes = env.readFile(file);
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    // The folder holds only the PDF: no temporary or second file is left behind.
    QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{file});

    if (!havePoppler())
        QSKIP("pdftotext is not installed");
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    const QString expected[] = {number,
                                "Rossi Mario",
                                "20100 Milano MI",
                                "C.F. RSSMRA80A01H501U P.Iva: 01234567890",
                                "Abbonamento annuale sala pesi",
                                total,
                                "TOTALE CORRISPETTIVI:",
                                w->txtTotCorrispettivi->text(),
                                w->txtTotale->text()};
    // pdftotext folds runs of blanks into one.
    QString folded = text;
    // Folding blanks is also why the expected tax line carries a single blank before "P.Iva:".
    folded.replace(QRegularExpression(" +"), " ");
    for (const QString &e : expected)
        QVERIFY2(folded.count(e) >= 2, qPrintable(e + " in\n" + text));
    // Each copy heading appears only once, on its own copy.
    QCOMPARE(folded.count("COPIA PER IL CLIENTE"), 1);
    QCOMPARE(folded.count("COPIA PER LA DITTA EMITTENTE"), 1);
}

// "No" leaves the dialog open; a second try overwrites the file without
// asking first.
void TestDocumentPrint::pdfAnsweredNoStaysOpenAndOverwrites() {
    TestEnv env;
    // An old file of the same name must be overwritten without a question.
    env.writeFile("Preventivo.pdf", "old");
    TfrmPreventivi w;
    fillDocument(&w);
    env.answer({false, false});
    bool openAfterFirst = false, openAfterSecond = false;
    // The handler presses the action twice and changes the number in between, so the second PDF
    // must carry 8/2015.
    env.onModal([&](QDialog *d) {
        auto *dialog = qobject_cast<DocumentPrintDialog *>(d);
        dialog->btnStampaClick();
        openAfterFirst = dialog->result() != QDialog::Accepted;
        w.txtNumRic->setText("8/2015");
        dialog->btnStampaClick();
        openAfterSecond = dialog->result() != QDialog::Accepted;
        return dialog->result();
    });
    w.cmdPDFClick();
    // After each "no" the dialog stayed open.
    QVERIFY(openAfterFirst && openAfterSecond);
    // Only the two success questions: nothing asks before overwriting.
    const QString success = msg::kindName(msg::Kind::Question) + ": " +
                            utf8("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\n"
                                 "Si vuole aprire il file?");
    QCOMPARE(env.messages().log(), (QStringList{success, success}));
    QVERIFY(env.opened().isEmpty());
    QCOMPARE(env.printer.jobs.size(), std::size_t(2));
    QVERIFY(env.readFile("Preventivo.pdf").startsWith("%PDF-"));
    if (havePoppler())
        QVERIFY(pdfText(env.file("Preventivo.pdf")).contains("Preventivo n. 8/2015"));
}

// A PDF that cannot be written is reported as such: no success message, no
// offer to open it, the previous file kept whole and no partial file left.
void TestDocumentPrint::failedPdfIsReportedAndKeepsTheOldFile() {
    TestEnv env;
    // The old content begins like a PDF so that a partly replaced file could not pass unnoticed.
    const QByteArray before = "%PDF-1.4 the previous receipt";
    env.writeFile("Ricevuta.pdf", before);
    TfrmRicevute w;
    fillDocument(&w);
    bool closed = true;
    env.onModal([&](QDialog *d) {
        auto *dialog = qobject_cast<DocumentPrintDialog *>(d);
        {
            // FullDisk lives only around the press, so only the PDF write meets it.
            FullDisk disk(4096);
            dialog->btnStampaClick();
        }
        closed = dialog->result() == QDialog::Accepted;
        return dialog->result();
    });
    w.cmdPDFClick();
    // A single plain message and no success question.
    QCOMPARE(env.messages().log(), QStringList{msg::kindName(msg::Kind::Plain) + ": " + texts::documentNotExported()});
    QVERIFY(env.opened().isEmpty());
    QVERIFY(!closed);
    QCOMPARE(env.readFile("Ricevuta.pdf"), before);
    // Besides the old file, nothing was created.
    QCOMPARE(folderEntries(env.folder()), QStringList{"Ricevuta.pdf"});
}

void TestDocumentPrint::cancelOutputsNothing() {
    TestEnv env;
    TfrmPreventivi w;
    fillDocument(&w);
    // Every dialog opened here is cancelled; all three are SheetDialogs.
    env.onModal([](QDialog *d) {
        qobject_cast<SheetDialog *>(d)->btnAnnullaClick();
        return d->result();
    });
    w.cmdStampaClick();
    w.cmdAnteprimaClick();
    w.cmdPDFClick();
    QVERIFY(env.printer.jobs.empty());
    // Cancelling shows no message of any kind.
    QVERIFY(env.messages().entries.empty());
    QVERIFY(!QFile::exists(env.file("Preventivo.pdf")));
}

#ifdef TRIVANTA_SHOTS
// Pictures for a look at the layout: TRIVANTA_SHOTS=folder. Each variant as
// drawn (print and preview share one), the PDFs as written, and a dialog.
void TestDocumentPrint::shots() {
    SHOTS_OR_SKIP(folder);
    TestEnv env;
    for (const Document d : {Document::Preventivo, Document::Ricevuta}) {
        auto w = makeWindow(d);
        fillDocument(w.get());
        for (int i = 1; i < 20; ++i) {
            w->txtDesc[i]->setText(
                QStringLiteral("Riga di prova numero %1 con una descrizione piuttosto lunga").arg(i + 1));
            w->txtPrezzo[i]->setText(QStringLiteral("%1,00").arg(i * 10));
        }
        // The totals are recomputed after the new lines.
        w->cmdCalcolaClick();
        env.answer({false});
        DialogSeen seen;
        pressAction(env, seen);
        w->cmdStampaClick();
        w->cmdPDFClick();
        const QString base = d == Document::Preventivo ? "preventivo" : "ricevuta";
        // The PDF job is the last one, so the print job of this document is the one before it.
        QVERIFY(report::renderImage(env.printer.jobs[env.printer.jobs.size() - 2].page, 0, 110)
                    .save(folder + "/" + base + "-stampa.png"));
        // The PDF is copied under the name documentprint uses for this document.
        QFile::copy(env.file(documentprint::pdfFileName(d)), folder + "/" + documentprint::pdfFileName(d));
    }
    TfrmPDF_Ricevuta dialog;
    QVERIFY(shots::save(&dialog, "frmPDF_Ricevuta"));
    TfrmStampaPreventivo print;
    QVERIFY(shots::save(&print, "frmStampaPreventivo"));
}
#endif

QTEST_MAIN(TestDocumentPrint)
#include "tst_documentprint.moc"
