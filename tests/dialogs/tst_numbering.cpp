/*
 * Tests numbering::newNumber, which turns a document kind, the count of records already present
 * and today's date into the next number as text. It reads the start value and the year flag from
 * the settings file that CoreEnv places in a scratch folder. Each row writes its file, or none,
 * and compares the whole optional result; an unreadable settings file gives no number at all.
 */
#include "dialogs/numbering.h"
#include "coreenv.h"

#include <QDir>
#include <QTest>

using numbering::Document;
// Needed so that Document can be a QtTest column type and QFETCH can read it back.
Q_DECLARE_METATYPE(numbering::Document)

namespace {
// "Sì" as the settings file stores it (Windows-1252).
const QByteArray kSi = "S\xEC";
}  // namespace

class TestNumbering : public QObject {
    Q_OBJECT
private slots:
    void newNumber_data();
    void newNumber();
    void newNumberUnreadableSettings();
};

void TestNumbering::newNumber_data() {
    QTest::addColumn<QByteArray>("ini");  // empty: no settings file
    QTest::addColumn<Document>("doc");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("number");
    const QDate y2015(2015, 6, 15), y2016(2016, 1, 4);
    const Document abb = Document::Abbonamenti;
    // With no file the start is 1, and the number is start plus count: 0 records give 1 and 9 give
    // 10.
    QTest::newRow("no settings file, empty year file") << QByteArray() << abb << qint64(0) << y2015 << "1";
    QTest::newRow("no settings file, 9 records") << QByteArray() << abb << qint64(9) << y2015 << "10";
    // Start 100 plus 5 records gives 105, and the year flag appends "/" and the year of today,
    // 2016 here.
    QTest::newRow("start 100, year") << "[Numerazione Abbonamenti]\r\nInizio=100\r\nIndicazione Anno Solare=" + kSi +
                                            "\r\n"
                                     << abb << qint64(5) << y2016 << "105/2016";
    QTest::newRow("start 100, no year")
        << QByteArray("[Numerazione Abbonamenti]\r\nInizio=100\r\nIndicazione Anno Solare=No\r\n") << abb << qint64(5)
        << y2016 << "105";
    // The flag is read with its blank trimmed; the dialog, by contrast, shows this same value
    // unticked.
    QTest::newRow("year flag with a blank is honoured")
        << "[Numerazione Ricevute]\r\nInizio=100\r\nIndicazione Anno Solare= " + kSi + "\r\n"
        << Document::Ricevute << qint64(5) << y2016 << "105/2016";
    QTest::newRow("year flag in another case is not")
        << QByteArray("[Numerazione Ricevute]\r\nIndicazione Anno Solare=S\xCC\r\n") << Document::Ricevute << qint64(0)
        << y2016 << "1";
    // A start of 0 is kept as 0 and not raised to 1; only empty or unusable starts fall back to 1.
    QTest::newRow("start 0") << QByteArray("[Numerazione Preventivi]\r\nInizio=0\r\n") << Document::Preventivi
                             << qint64(0) << y2015 << "0";
    QTest::newRow("start with blanks") << QByteArray("[Numerazione Preventivi]\r\nInizio= 7 \r\n")
                                       << Document::Preventivi << qint64(3) << y2015 << "10";
    // An empty start counts as 1, so 1 plus 3 records gives 4.
    QTest::newRow("empty start") << QByteArray("[Numerazione Preventivi]\r\nInizio=\r\n") << Document::Preventivi
                                 << qint64(3) << y2015 << "4";
    QTest::newRow("start with a comma counts as 1") << QByteArray("[Numerazione Preventivi]\r\nInizio=1,5\r\n")
                                                    << Document::Preventivi << qint64(3) << y2015 << "4";
    QTest::newRow("start not a number counts as 1")
        << "[Numerazione Preventivi]\r\nInizio=abc\r\nIndicazione Anno Solare=" + kSi + "\r\n"
        << Document::Preventivi << qint64(3) << y2015 << "4/2015";
    // An eleven-digit start falls back to 1, so 0 records give "1".
    QTest::newRow("start too large counts as 1") << QByteArray("[Numerazione Preventivi]\r\nInizio=99999999999\r\n")
                                                 << Document::Preventivi << qint64(0) << y2015 << "1";
    // Only the section named after the document kind counts; Inizio values in other sections are
    // ignored, so 2 records give 3.
    QTest::newRow("other section does not count")
        << QByteArray("[Numerazione Ricevute]\r\nInizio=100\r\n[Ditta Emittente]\r\nInizio=50\r\n")
        << Document::Preventivi << qint64(2) << y2015 << "3";
    // 3000000000 exceeds a 32-bit int, and 3000000000 + 99999 = 3000099999 shows that the sum is
    // done in 64 bits.
    QTest::newRow("large record count") << QByteArray("[Numerazione Abbonamenti]\r\nInizio=99999\r\n") << abb
                                        << qint64(3000000000) << y2015 << "3000099999";
}

void TestNumbering::newNumber() {
    QFETCH(QByteArray, ini);
    QFETCH(Document, doc);
    QFETCH(qint64, count);
    QFETCH(QDate, today);
    QFETCH(QString, number);
    CoreEnv env;
    if (!ini.isEmpty())
        env.writeFile("Velmora.ini", ini);
    QCOMPARE(numbering::newNumber(doc, count, today), std::optional<QString>(number));
}

void TestNumbering::newNumberUnreadableSettings() {
    CoreEnv env;
    // A folder with the settings file's name makes the file unreadable, and newNumber then returns
    // nullopt rather than a number built from defaults.
    QVERIFY(QDir(env.folder()).mkdir("Velmora.ini"));
    QCOMPARE(numbering::newNumber(Document::Abbonamenti, 0, QDate(2015, 1, 1)), std::nullopt);
}

// GUI-less, since newNumber needs no widgets.
QTEST_GUILESS_MAIN(TestNumbering)
#include "tst_numbering.moc"
