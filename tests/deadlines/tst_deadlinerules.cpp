/*
 * Tests the deadline rules apart from any window: deadlines::isImminent on plain dates and on
 * stored record fields, and the whole-file scan that counts records, skipped records and imminent
 * ones. It also checks that a scan cut into parts gives the same counts, the warning-days and
 * receipt-length checks, and the building and appending of an expiry record. Fixture records are
 * written into a CoreEnv folder through fixtures::append or appendRecords. The bytes expected of
 * an expiry record are assembled by hand from offsets and length-prefixed texts. The test that
 * changes the scan split restores it with a scope guard, so later tests get the usual split.
 */
#include "archive/store/records.h"
#include "common/texts.h"
#include "archive/store/scanparts.h"
#include "deadlines/deadlinerules.h"
#include "recordfixtures.h"
#include "coreenv.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

using S = rec::TSchedaScadenza;

namespace {

// A 1368-byte record from (offset, Windows-1252 text) pairs: each field is a
// length byte and its text, every other byte zero.
QByteArray recordBytes(const std::vector<std::pair<int, QByteArray>> &fields) {
    // Starts from S::size() zero bytes, so every byte not covered by a listed field stays zero, as
    // in a record written with empty fields.
    QByteArray out(S::size(), '\0');
    for (const auto &[offset, text] : fields) {
        // A field's first byte holds its text length, for example 7 for "Gennaio", and the text
        // follows from offset + 1.
        out[offset] = char(text.size());
        // replace overwrites the zero bytes in place, so the array keeps the fixed record size.
        out.replace(offset + 1, text.size(), text);
    }
    return out;
}

// Fields as the subscription side hands them over; anything not set here keeps the type's default.
deadlines::Expiry expiry() {
    deadlines::Expiry e;
    e.giorno = "10";
    e.mese = "Gennaio";
    e.anno = "2016";
    e.avviso = "1";
    e.pagatore = "Rossi Mario";
    e.codFisc = "RSSMRA80A01H501U";
    e.numTessera = "T-15";
    e.recapito = "333 1234567";
    e.dettagli = "Abbonamento annuale";
    e.costo = "150,00";
    e.contatto = utf8("Ric. n. 7 del 10/01/2015");
    return e;
}

// What the insertion of expiry() stores, field by field at the record's offsets.
QByteArray expiryBytes() {
    // Besides the handed-over fields, the insertion is expected to store a joined date, zero hours
    // and minutes, a "00:00" time and two flag texts at the end. The last field starts at 1365, so
    // its length byte and two text bytes end exactly at 1368, the record size.
    return recordBytes({{0, "10"},
                        {3, "Gennaio"},
                        {14, "2016"},
                        {19, "10/01/2016"},
                        {30, "00"},
                        {33, "00"},
                        {36, "00:00"},
                        {42, "1"},
                        {46, "Rossi Mario"},
                        {97, "RSSMRA80A01H501U"},
                        {114, "T-15"},
                        {247, "333 1234567"},
                        {642, "Abbonamento annuale"},
                        {1044, "150,00"},
                        {1060, "Ric. n. 7 del 10/01/2015"},
                        {1362, "No"},
                        {1365, "S\xEC"}});
}

}  // namespace

class TestDeadlineRules : public QObject {
    Q_OBJECT
private slots:
    // Each row probes one edge of the warning window, which runs from the date minus the warning
    // days up to the date itself, both ends included. With 10 warning days, a date ten days ahead
    // is in; with 9 it is one day short. The new-year and leap-day rows check that the window is
    // counted in days across month and year ends, e.g. 30/12 to 02/01 is 3 days, inside 5.
    void imminentRule_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("warning");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("imminent");
        const QDate today(2015, 6, 15);
        QTest::newRow("today, no warning days") << today << 0 << today << true;
        QTest::newRow("yesterday, no warning days") << today.addDays(-1) << 0 << today << false;
        QTest::newRow("tomorrow, no warning days") << today.addDays(1) << 0 << today << false;
        QTest::newRow("first day of the window") << today.addDays(10) << 10 << today << true;
        QTest::newRow("one day before the window") << today.addDays(10) << 9 << today << false;
        QTest::newRow("last day of the window") << today << 5 << today << true;
        QTest::newRow("the day after") << today.addDays(-1) << 5 << today << false;
        QTest::newRow("window across new year") << QDate(2016, 1, 2) << 5 << QDate(2015, 12, 30) << true;
        QTest::newRow("leap day") << QDate(2016, 2, 29) << 1 << QDate(2016, 2, 28) << true;
    }
    void imminentRule() {
        QFETCH(QDate, date);
        QFETCH(int, warning);
        QFETCH(QDate, today);
        QFETCH(bool, imminent);
        QCOMPARE(deadlines::isImminent(date, warning, today), imminent);
    }

    // The rule on stored fields; what cannot be read gives no answer.
    void imminentRecord_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("avviso");
        // An int instead of a bool, so that -1 can stand for the rule returning no value.
        QTest::addColumn<int>("expected");  // -1: unreadable
        QTest::newRow("imminent") << "20/06/2015"
                                  << "5" << 1;
        QTest::newRow("not yet") << "20/06/2015"
                                 << "4" << 0;
        // 31/02 is no valid date, so the rule must give no answer rather than a guess.
        QTest::newRow("date that does not exist") << "31/02/2015"
                                                  << "5" << -1;
        QTest::newRow("empty date") << ""
                                    << "5" << -1;
        QTest::newRow("empty warning days") << "15/06/2015"
                                            << "" << -1;
        QTest::newRow("letters in warning days") << "15/06/2015"
                                                 << "1a" << -1;
    }
    // Only Data and Avviso are set and every other field stays empty, so the answer depends on
    // those two fields alone.
    void imminentRecord() {
        QFETCH(QString, data);
        QFETCH(QString, avviso);
        QFETCH(int, expected);
        rec::Record r(S::layout());
        r.set("Data", data);
        r.set("Avviso", avviso);
        // The rule is checked through a View over the encoded bytes, the form a file holds, not on
        // the Record object.
        const QByteArray bytes = r.encode();
        const std::optional<bool> got =
            deadlines::isImminent(rec::View(S::layout(), bytes.constData()), QDate(2015, 6, 15));
        // Maps an empty optional to -1 and true or false to 1 or 0, so one int column covers all
        // three outcomes.
        QCOMPARE(got ? int(*got) : -1, expected);
    }

    // One damaged record neither hides the later deadlines nor stops the pass.
    void scanSkipsDamagedRecords() {
        CoreEnv env;
        // With today at 15/06, the March deadline is past and not imminent. The impossible date
        // and the empty warning days are skipped. The paid one due on the 16th with one warning
        // day still counts as imminent, and 30/06 with 20 days is imminent too. That gives 5
        // records, 2 skipped and 2 imminent.
        fixtures::append<S>("2015.sca", {
                                            {{"Data", "01/03/2015"}, {"Avviso", "3"}},
                                            {{"Data", "31/02/2015"}, {"Avviso", "3"}},
                                            {{"Data", "16/06/2015"}, {"Avviso", ""}},
                                            {{"Data", "16/06/2015"}, {"Avviso", "1"}, {"Effettuata", utf8("Sì")}},
                                            {{"Data", "30/06/2015"}, {"Avviso", "20"}},
                                        });
        const deadlines::Scan scan = deadlines::scanImminent(env.file("2015.sca"), QDate(2015, 6, 15));
        QVERIFY(scan.ok);
        QCOMPARE(scan.records, 5);
        QCOMPARE(scan.skipped, 2);
        QCOMPARE(scan.imminent, 2);
    }

    // A large file is counted in parts on threads: the same counts as one
    // pass, however it is cut.
    void scanInPartsCountsAsOnePass() {
        CoreEnv env;
        std::vector<QHash<QString, QString>> records;
        // A fixed seed gives the same 503 records on every run, so a failure can be repeated.
        QRandomGenerator random(5);
        for (int i = 0; i < 503; ++i) {
            // Days 1 to 31 over months 5 to 7 include dates that do not exist, such as 31/06.
            // About one warning in nine is left empty. So the reference pass has both skipped and
            // imminent records.
            const int day = 1 + int(random.bounded(31)), month = 5 + int(random.bounded(3));
            records.push_back({{"Data", QStringLiteral("%1/%2/2015").arg(day).arg(month, 2, 10, QLatin1Char('0'))},
                               {"Avviso", random.bounded(9) ? QString::number(random.bounded(30)) : QString()}});
        }
        QVERIFY(appendRecords(env.file("2015.sca"), S::layout(), records));
        // Registered before the first setSplit, so the default split returns even when a QVERIFY
        // below ends the test early.
        const auto usualSplit = qScopeGuard([] { scanparts::setSplit(); });
        // A part size of 2^40 bytes with at most one part keeps the whole file in a single part,
        // which gives the reference counts.
        scanparts::setSplit(qint64(1) << 40, 1);
        const deadlines::Scan one = deadlines::scanImminent(env.file("2015.sca"), QDate(2015, 6, 15));
        QVERIFY(one.ok);
        QCOMPARE(one.records, 503);
        QVERIFY(one.imminent > 0 && one.skipped > 0);
        // Each pair is (records per part, most parts). 503 is prime, so with 30 or 200 records per
        // part the last part is always short.
        for (const auto &[size, maxParts] : {std::pair{1, 8}, {30, 3}, {200, 4}}) {
            // The split is given in bytes, so the record count is multiplied by the layout size;
            // for example, 30 records make 30 record sizes.
            scanparts::setSplit(size * qint64(S::layout().size()), maxParts);
            const deadlines::Scan parts = deadlines::scanImminent(env.file("2015.sca"), QDate(2015, 6, 15));
            QVERIFY(parts.ok);
            QCOMPARE(parts.records, one.records);
            QCOMPARE(parts.imminent, one.imminent);
            QCOMPARE(parts.skipped, one.skipped);
        }
    }

    // A missing year file is no error: the scan creates it empty and reports success with zero
    // records.
    void scanOfMissingFileCreatesIt() {
        CoreEnv env;
        const deadlines::Scan scan = deadlines::scanImminent(env.file("2015.sca"), QDate(2015, 6, 15));
        QVERIFY(scan.ok);
        QCOMPARE(scan.records, 0);
        QVERIFY(QFile::exists(env.file("2015.sca")));
    }

    void scanOfUnreadableFileFails() {
        CoreEnv env;
        // A directory at the file's path exists but cannot be opened as a file, so the scan must
        // report failure.
        QVERIFY(QDir(env.folder()).mkdir("2015.sca"));
        QVERIFY(!deadlines::scanImminent(env.file("2015.sca"), QDate(2015, 6, 15)).ok);
    }

    // Up to three digits are accepted, so 999 passes and 1000 does not. Zero is allowed, while a
    // sign or letters are refused.
    void warningDays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one digit") << "1" << true;
        QTest::newRow("zero") << "0" << true;
        QTest::newRow("three digits") << "999" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "1a" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("wider than the field") << "1000" << false;
    }
    void warningDays() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(deadlines::isWarningDays(text), valid);
    }

    void receiptReferenceWidth() {
        // 50 characters is the longest receipt reference accepted; 51 is refused.
        QVERIFY(deadlines::fitsReceipt(QString(50, QLatin1Char('x'))));
        QVERIFY(!deadlines::fitsReceipt(QString(51, QLatin1Char('x'))));
    }

    // The record is compared byte for byte with expiryBytes, then appended twice. appendRecord
    // returns the 1-based position of the new record: 1 in a new file, 2 after one existing
    // record.
    void expiryRecordInNewAndExistingFile() {
        CoreEnv env;
        const rec::Record r = deadlines::expiryRecord(expiry());
        QCOMPARE(r.encode(), expiryBytes());

        // A new year file is created and holds the record alone.
        QCOMPARE(deadlines::appendRecord(env.file("2016.sca"), r), std::optional<int>(1));
        QCOMPARE(env.readFile("2016.sca"), expiryBytes());

        // An existing one keeps its records and gets it at the end.
        const QByteArray first = expiryBytes();
        QCOMPARE(deadlines::appendRecord(env.file("2016.sca"), r), std::optional<int>(2));
        QCOMPARE(env.readFile("2016.sca"), first + expiryBytes());
    }

    void appendFailureIsReported() {
        CoreEnv env;
        // As with the scan, a directory in the file's place makes the append fail, reported as
        // nullopt rather than as a position.
        QVERIFY(QDir(env.folder()).mkdir("2016.sca"));
        QCOMPARE(deadlines::appendRecord(env.file("2016.sca"), deadlines::expiryRecord(expiry())), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDeadlineRules)
#include "tst_deadlinerules.moc"
