// Totals, issuer settings and the stored bytes of quotes and receipts.
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "billing/documenttotals.h"
#include "billing/issuer.h"
#include "common/texts.h"
#include "platform/cp1252.h"
#include "coreenv.h"

#include <QTest>

using documents::AmountInputs;

namespace {

// "a;b;c" fills lines 1, 2, 3; the others stay blank.
AmountInputs inputs(const QString &lines, const QString &acconti, const QString &tassa) {
    AmountInputs in;
    if (!lines.isEmpty()) {
        const QStringList parts = lines.split(QLatin1Char(';'));
        for (int i = 0; i < parts.size(); ++i)
            in.lines[std::size_t(i)] = parts[i];
    }
    // acconti and tassa are copied exactly as typed, blanks included, so the tests see how compute
    // and firstUnreadable treat the raw text.
    in.acconti = acconti;
    in.tassa = tassa;
    return in;
}

}  // namespace

// QTest runs each private slot as one test, and a slot with a _data twin runs once per row added
// there.
class TestDocumentCore : public QObject {
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void totalsOfThirtyLines();
    void amountExit_data();
    void amountExit();
    void unreadableAmounts_data();
    void unreadableAmounts();
    void issuerRoundTripKeepsNumbering();
    void issuerMissingFileReadsEmpty();
    void recordBytesOfThirtyLines();
};

// Each row gives the three typed inputs, then the three texts and the total compute must return,
// and whether the conversion succeeded.
void TestDocumentCore::totals_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("acconti");
    QTest::addColumn<QString>("tassa");
    QTest::addColumn<QString>("tot");
    QTest::addColumn<QString>("accontiAfter");
    QTest::addColumn<QString>("tassaAfter");
    QTest::addColumn<QString>("totale");
    QTest::addColumn<bool>("converted");
    // 10,00 + 5,50 gives tot 15,50, and less acconti 3,00 gives totale 12,50; the empty tassa
    // comes back as 0,00.
    QTest::newRow("two lines, advances, no stamp duty") << "10,00;5,50"
                                                        << "3,00"
                                                        << ""
                                                        << "15,50"
                                                        << "3,00"
                                                        << "0,00"
                                                        << "12,50" << true;
    // totale may go below zero: 10,00 − 20,00 = −10,00.
    QTest::newRow("advances above the sum") << "10,00"
                                            << "20,00"
                                            << ""
                                            << "10,00"
                                            << "20,00"
                                            << "0,00"
                                            << "-10,00" << true;
    // Both shown parts round to 0,00, yet totale is 0,004 + 0,004 = 0,008, rounded to 0,01, so the
    // total is summed before rounding and not from the shown texts.
    QTest::newRow("total from unrounded parts") << "0,004"
                                                << "0,00"
                                                << "0,004"
                                                << "0,00"
                                                << "0,00"
                                                << "0,00"
                                                << "0,01" << true;
    // Whole numbers gain two decimals in tot and tassa, while a non-empty acconti comes back
    // exactly as typed: "10", not "10,00".
    QTest::newRow("quote of 70 with advances and duty") << "50;20"
                                                        << "10"
                                                        << "2"
                                                        << "70,00"
                                                        << "10"
                                                        << "2,00"
                                                        << "62,00" << true;
    // With every input empty, all four texts become 0,00 and the conversion still counts as done.
    QTest::newRow("all empty: advances become 0,00") << ""
                                                     << ""
                                                     << ""
                                                     << "0,00"
                                                     << "0,00"
                                                     << "0,00"
                                                     << "0,00" << true;
    // Empty and blank parts count as zero: 7,25 + 1 = 8,25, tassa 1,5 becomes 1,50, and totale is
    // 8,25 + 1,50 = 9,75.
    QTest::newRow("blank lines between amounts") << ";;7,25;; ;1"
                                                 << "0,00"
                                                 << "1,5"
                                                 << "8,25"
                                                 << "0,00"
                                                 << "1,50"
                                                 << "9,75" << true;
    // 2,345 is shown as 2,35, and totale 1 + 2,345 = 3,345 also ends at 3,35.
    QTest::newRow("stamp duty rounded to the cent") << "1"
                                                    << "0,00"
                                                    << "2,345"
                                                    << "1,00"
                                                    << "0,00"
                                                    << "2,35"
                                                    << "3,35" << true;
    // No lines and acconti 5 give tot 0,00 and totale −5,00, while acconti keeps its text "5".
    QTest::newRow("negative total of advances only") << ""
                                                     << "5"
                                                     << ""
                                                     << "0,00"
                                                     << "5"
                                                     << "0,00"
                                                     << "-5,00" << true;
    // One unreadable line sets converted to false and every computed text, tassa included, to
    // 0,00; acconti is still echoed.
    QTest::newRow("line that is not a number") << "10,00;1,2,3"
                                               << "3,00"
                                               << "2,00"
                                               << "0,00"
                                               << "3,00"
                                               << "0,00"
                                               << "0,00" << false;
    // An unreadable acconti is returned unchanged ("abc") even though the conversion failed.
    QTest::newRow("advances that are not a number") << "10,00"
                                                    << "abc"
                                                    << "2,00"
                                                    << "0,00"
                                                    << "abc"
                                                    << "0,00"
                                                    << "0,00" << false;
    // A dot is not read as the decimal separator, so "1.5" is unreadable.
    QTest::newRow("stamp duty that is not a number") << "10,00"
                                                     << ""
                                                     << "1.5"
                                                     << "0,00"
                                                     << "0,00"
                                                     << "0,00"
                                                     << "0,00" << false;
}

// Each QTEST compares one field of the returned Totals with the column of the current row named in
// quotes.
void TestDocumentCore::totals() {
    QFETCH(QString, lines);
    QFETCH(QString, acconti);
    QFETCH(QString, tassa);
    const documents::Totals t = documents::compute(inputs(lines, acconti, tassa));
    QTEST(t.totCorrispettivi, "tot");
    QTEST(t.acconti, "accontiAfter");
    QTEST(t.tassa, "tassaAfter");
    QTEST(t.totale, "totale");
    QTEST(t.converted, "converted");
}

// Thirty lines of 9999999,99 give 30 × 9999999,99 = 299999999,70; compute itself does not cap the
// length of its results.
void TestDocumentCore::totalsOfThirtyLines() {
    AmountInputs in;
    for (auto &line : in.lines)
        line = QStringLiteral("9999999,99");
    in.acconti = QStringLiteral("0,00");
    const documents::Totals t = documents::compute(in);
    // Longer than the stored field: the window refuses to save it.
    QCOMPARE(t.totCorrispettivi, QStringLiteral("299999999,70"));
    in.lines.fill(QString());
    in.lines[0] = in.lines[1] = QStringLiteral("9999999,99");
    QCOMPARE(documents::compute(in).totale, QStringLiteral("19999999,98"));
    // Even this two-line totale is wider than kAmountWidth, the case the window's save check turns
    // on.
    QVERIFY(documents::compute(in).totale.size() > documents::kAmountWidth);
}

// typed is the text left in a box; line is what a price line shows after focus leaves it, and
// other is what acconti and tassa show.
void TestDocumentCore::amountExit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("other");
    // A whole number gains ",00", and a comma at either end is filled out to two decimals.
    QTest::newRow("whole") << "5"
                           << "5,00"
                           << "5,00";
    QTest::newRow("trailing comma") << "5,"
                                    << "5,00"
                                    << "5,00";
    QTest::newRow("leading comma") << ",5"
                                   << "0,50"
                                   << "0,50";
    // Up to four decimals are kept as typed; a fifth is rounded away, so 12,34567 becomes 12,3457.
    QTest::newRow("four decimals kept") << "12,3456"
                                        << "12,3456"
                                        << "12,3456";
    QTest::newRow("five decimals rounded") << "12,34567"
                                           << "12,3457"
                                           << "12,3457";
    QTest::newRow("bare comma") << ","
                                << "0,00"
                                << "0,00";
    // Empty or blank text stays empty on a price line but becomes 0,00 elsewhere, the only cases
    // in which the two functions differ.
    QTest::newRow("empty") << ""
                           << ""
                           << "0,00";
    QTest::newRow("blanks") << "   "
                            << ""
                            << "0,00";
    // Unreadable text is replaced by 0,00 in both functions rather than kept.
    QTest::newRow("not a number") << "1,2,3"
                                  << "0,00"
                                  << "0,00";
}

void TestDocumentCore::amountExit() {
    QFETCH(QString, typed);
    QTEST(documents::lineAmountOnExit(typed), "line");
    QTEST(documents::amountOnExit(typed), "other");
}

// kind holds the AmountField as an int so that −1 can mean none; line is the 1-based line number,
// or 0 for a field that is not a line.
void TestDocumentCore::unreadableAmounts_data() {
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("acconti");
    QTest::addColumn<QString>("tassa");
    QTest::addColumn<int>("kind");  // -1: none
    QTest::addColumn<int>("line");
    // Blank lines between amounts are readable; lines "1" and "2,5" also feed the checks on
    // normalised below.
    QTest::newRow("all readable, blanks included") << "1;;2,5"
                                                   << ""
                                                   << "" << -1 << 0;
    QTest::newRow("third line") << "1;;1,2,3;x"
                                << ""
                                << "" << int(documents::AmountField::Line) << 3;
    // acconti and tassa are both unreadable here and acconti is reported, so it is checked before
    // tassa.
    QTest::newRow("advances") << "1"
                              << ",,"
                              << "x" << int(documents::AmountField::Acconti) << 0;
    // "1.0" is unreadable because only the comma separates decimals.
    QTest::newRow("stamp duty") << "1"
                                << "2"
                                << "1.0" << int(documents::AmountField::Tassa) << 0;
}

void TestDocumentCore::unreadableAmounts() {
    QFETCH(QString, lines);
    QFETCH(QString, acconti);
    QFETCH(QString, tassa);
    QFETCH(int, kind);
    const AmountInputs in = inputs(lines, acconti, tassa);
    // bad is empty when every amount can be read; otherwise it carries the field kind and, for a
    // line, its number.
    const auto bad = documents::firstUnreadable(in);
    if (kind < 0) {
        QVERIFY(!bad);
        const AmountInputs n = documents::normalised(in);
        QCOMPARE(n.lines[0], QStringLiteral("1,00"));
        QCOMPARE(n.lines[1], QString());
        QCOMPARE(n.acconti, QStringLiteral("0,00"));
        return;
    }
    QVERIFY(bad);
    QCOMPARE(int(bad->kind), kind);
    QTEST(bad->line, "line");
}

void TestDocumentCore::issuerRoundTripKeepsNumbering() {
    CoreEnv env;
    // The two numbering sections written beforehand must stay byte for byte at the start of the
    // file, with the issuer section added after them.
    const QByteArray before = "[Numerazione Ricevute]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n"
                              "[Numerazione Preventivi]\r\nInizio=7\r\nIndicazione Anno Solare=No\r\n";
    env.writeFile(QStringLiteral("Velmora.ini"), before);
    issuer::Values v;
    for (int k = 0; k < issuer::KeyCount; ++k)
        v[std::size_t(k)] = QStringLiteral("  v%1  ").arg(k);
    // A Comune with a non-ASCII letter shows that the text is converted to the file's single-byte
    // encoding on write and back on read.
    v[issuer::Comune] = utf8("Città di Castello");
    QVERIFY(issuer::write({}, v));
    const QByteArray after = env.readFile(QStringLiteral("Velmora.ini"));
    // On failure the whole file is printed, so the changed bytes can be seen.
    QVERIFY2(after.startsWith(before), after.constData());
    QVERIFY(after.contains("[Ditta Emittente]\r\nNome=v0\r\n"));
    QVERIFY(after.contains("Comune=Citt\xE0 di Castello\r\n"));
    // The keys with indices 5 to 11 must follow one another in this order within the section.
    QVERIFY(after.contains("Partita IVA=v5\r\nCodice Fiscale=v6\r\nCampo Libero 1=v7\r\nCampo Libero 2=v8\r\n"
                           "Tassa=v9\r\nPagamento=v10\r\nBanca=v11\r\n"));

    // read gives an empty optional on failure; here it must succeed and return the trimmed values.
    const auto back = issuer::read();
    QVERIFY(back);
    for (int k = 0; k < issuer::KeyCount; ++k)
        if (k != issuer::Comune)
            QCOMPARE((*back)[std::size_t(k)], QStringLiteral("v%1").arg(k));
    QCOMPARE((*back)[issuer::Comune], utf8("Città di Castello"));
}

// A missing settings file is not an error: read succeeds and every value comes back empty.
void TestDocumentCore::issuerMissingFileReadsEmpty() {
    CoreEnv env;
    const auto v = issuer::read();
    QVERIFY(v);
    for (const QString &s : *v)
        QVERIFY(s.isEmpty());
}

void TestDocumentCore::recordBytesOfThirtyLines() {
    using R = rec::TSchedaDocumento;
    CoreEnv env;
    // r is built on the document layout, so every field named below, lines included, exists before
    // set is called.
    rec::Record r(R::layout());
    struct Expect {
        const char *field;
        int offset;
        int width;
    };
    // Each field is a count byte at offset followed by width bytes, so the next one starts at
    // offset + 1 + width: NumRic ends at 0 + 1 + 30 = 31, where Data begins.
    const Expect table[] = {
        {"NumRic", 0, 30},
        {"Data", 31, 20},
        {"Ditta", 52, 50},
        {"ViaDitta", 103, 50},
        {"CapDitta", 154, 12},
        {"CittaDitta", 167, 50},
        {"ProvDitta", 218, 2},
        {"IvaDitta", 221, 30},
        {"CodFiscDitta", 252, 30},
        {"Libero01", 283, 50},
        {"Libero02", 334, 50},
        {"Cliente", 385, 50},
        {"ViaCliente", 436, 50},
        {"CapCliente", 487, 12},
        {"CittaCliente", 500, 50},
        {"ProvCliente", 551, 2},
        {"IvaCliente", 554, 30},
        {"CodFiscCliente", 585, 30},
        {"Riferimenti", 616, 50},
        {"Pagamento", 667, 50},
        {"Banca", 718, 50},
        {"Note", 769, 250},
        {"TotCorrispettivi", 3030, 10},
        {"Acconti", 3041, 10},
        {"Tassa", 3052, 10},
        {"Totale", 3063, 10},
    };
    // Every field filled past its width, so each one shows where it ends.
    const QString longText(300, QLatin1Char('x'));
    // Each field gets its own name followed by 300 x, longer than any width, so the stored prefix
    // shows both which field it is and where it is cut.
    for (const Expect &e : table)
        r.set(QLatin1String(e.field), QLatin1String(e.field) + longText);
    for (int i = 1; i <= R::kLines; ++i) {
        // Line fields take two-digit names, Desc01 to Desc30; the è in each description checks
        // that the text is stored in cp1252.
        r.set(QStringLiteral("Desc%1").arg(i, 2, 10, QLatin1Char('0')), utf8("Descrizione è ") + QString::number(i));
        r.set(QStringLiteral("Prezzo%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("%1,00").arg(i));
    }
    // Saldata is set as a flag and is stored as text in the last field of the record.
    r.setFlag(QStringLiteral("Saldata"), true);

    const QString path = env.file(QStringLiteral("2015.pre"));
    {
        // The file lives in its own scope, so the bytes are read only after close has returned
        // true.
        rec::RecordFile f(path, R::layout());
        QVERIFY(f.open());
        QVERIFY(f.append(r));
        QVERIFY(f.close());
    }
    const QByteArray bytes = env.readFile(QStringLiteral("2015.pre"));
    // One record is 3077 bytes: the Saldata field at 3074 holds a count byte and two text bytes,
    // and 3074 + 3 = 3077.
    QCOMPARE(bytes.size(), 3077);
    for (const Expect &e : table) {
        // Over-long text is cut to the width, so the count byte equals the width.
        QCOMPARE(quint8(bytes[e.offset]), quint8(e.width));
        const QByteArray expected = (QByteArray(e.field) + QByteArray(300, 'x')).left(e.width);
        QCOMPARE(bytes.mid(e.offset + 1, e.width), expected);
    }
    for (int i = 1; i <= R::kLines; ++i) {
        const int d = 1020 + 56 * (i - 1);
        // The expected bytes go through the same cp1252 encoding, and the count byte is the length
        // of the encoded text.
        const QByteArray desc = cp1252::encode(utf8("Descrizione è ") + QString::number(i));
        QCOMPARE(quint8(bytes[d]), quint8(desc.size()));
        QCOMPARE(bytes.mid(d + 1, desc.size()), desc);
        // Descriptions end at 1020 + 30 × 56 = 2700, where prices begin at 1 + 10 = 11 bytes each;
        // 2700 + 30 × 11 = 3030 is where TotCorrispettivi starts.
        const int p = 2700 + 11 * (i - 1);
        const QByteArray price = QStringLiteral("%1,00").arg(i).toLatin1();
        QCOMPARE(quint8(bytes[p]), quint8(price.size()));
        QCOMPARE(bytes.mid(p + 1, price.size()), price);
    }
    // Totale ends at 3063 + 1 + 10 = 3074; the last three bytes are a count of 2 and the two bytes
    // stored for a true Saldata.
    QCOMPARE(bytes.mid(3074, 3), QByteArray("\x02S\xEC"));
}

// The GUI-less main is enough because these tests create no widgets.
QTEST_GUILESS_MAIN(TestDocumentCore)
#include "tst_documentcore.moc"
