/*
 * Tests monthly::totals, which reads one archive's year file and returns twelve month values and a
 * count of skipped records. It also tests the date helpers monthOf, monthAt and inYear it relies
 * on. Archive bundles a file name, the Source passed to totals (layout, date field, amount field)
 * and a writer that stores rows through fixtures::append. byName picks one of four archives. init
 * and cleanup give each test function a fresh CoreEnv, so files written by one test never reach
 * another.
 */
#include "archive/charts/monthlytotals.h"
#include "archive/store/records.h"
#include "recordfixtures.h"
#include "coreenv.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QTest>

using Values = std::array<double, 12>;
// Needed so that Values can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Values)

namespace {

// Months are 1-based: {3, 21} puts 21 at index 2. Months left out stay 0.
Values months(std::initializer_list<std::pair<int, double>> set) {
    Values v{};
    for (const auto &[month, value] : set)
        v[std::size_t(month - 1)] = value;
    return v;
}

// The same year of records written to each archive's file: amounts where
// the archive sums, plain records where it counts.
struct Archive {
    QString file;
    monthly::Source source;
    // Takes the file name and rows of date and amount text, and writes them as records of the
    // archive's layout.
    std::function<void(const QString &file, const std::vector<std::pair<QString, QString>> &dateAmounts)> write;
};

template <class R>
Archive archive(const QString &file, rec::FieldOf<R> date, rec::FieldOf<R> amount) {
    return {file,
            {&R::layout(), date.index, amount.index},
            [date, amount](const QString &name, const std::vector<std::pair<QString, QString>> &rows) {
                std::vector<rec::Record> records;
                for (const auto &[d, a] : rows) {
                    rec::Record r(R::layout());
                    r.setText(date.index, d);
                    // A default FieldOf is not valid. Archives given one only store the date, and
                    // totals counts their records instead of summing amounts.
                    if (amount.valid())
                        r.setText(amount.index, a);
                    records.push_back(r);
                }
                fixtures::append(name, records);
            }};
}

Archive byName(const QString &name) {
    using A = rec::TSchedaAbbonamento;
    using I = rec::TSchedaIngresso;
    using C = rec::TSchedaCorso;
    using T = rec::TSchedaAllenamento;
    if (name == "abbonamenti")
        return archive<A>("2015.abb", "Data", "Importo");
    if (name == "ingressi")
        return archive<I>("2015.ing", "DataRit", rec::FieldOf<I>());
    if (name == "corsi")
        return archive<C>("2015.cor", "Data", "TotIncassato");
    // "allenamenti", and any name not matched above, gets the training archive.
    return archive<T>("2015.all", "Data", rec::FieldOf<T>());
}

}  // namespace

class TestMonthlyTotals : public QObject {
    Q_OBJECT
    std::unique_ptr<CoreEnv> env;

private slots:
    void init() { env = std::make_unique<CoreEnv>(); }
    void cleanup() { env.reset(); }

    void monthOfDate_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("month");
        QTest::newRow("plain") << "15/03/2015" << 3;
        QTest::newRow("December") << "31/12/2015" << 12;
        // Blanks around the date are accepted, but a one-digit day, a wrong year, a month outside
        // 01 to 12, or a signed month all give 0.
        QTest::newRow("blanks around") << "  05/01/2015 " << 1;
        QTest::newRow("other year") << "31/12/2014" << 0;
        QTest::newRow("month 13") << "01/13/2015" << 0;
        QTest::newRow("month 00") << "01/00/2015" << 0;
        QTest::newRow("single-digit day shifts the month") << "5/03/2015" << 0;
        QTest::newRow("year cut short") << "01/03/201" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "ab/cd/2015" << 0;
        QTest::newRow("month with a sign") << "01/+3/2015" << 0;
    }
    void monthOfDate() {
        QFETCH(QString, date);
        QFETCH(int, month);
        QCOMPARE(monthly::monthOf(date, "2015"), month);
    }

    // The month read from the stored bytes is the month read from the text,
    // whatever two characters stand where the month goes.
    void monthOfBytesAsOfText() {
        // Digits, a blank, a sign, a slash, two letters and two bytes above 0x7F make 18
        // characters. Every ordered pair of them is tried at the month's place: 324 dates.
        const QByteArray chars = QByteArray("0123456789 +-/aO") + char(0xB2) + char(0xBD);
        for (const char tens : chars)
            for (const char units : chars) {
                const QByteArray stored = QByteArray("01/") + tens + units + "/2015";
                const QString text = cp1252::decode(stored);
                // monthAt is asked twice, once over the raw bytes and once over their cp1252
                // decoding. A mismatch prints the stored bytes.
                QVERIFY2(monthly::monthAt(std::string_view(stored.constData(), std::size_t(stored.size()))) ==
                             monthly::monthAt(text),
                         stored.constData());
                // monthOf must equal monthAt when inYear accepts the date, and 0 otherwise.
                QCOMPARE(monthly::monthOf(text, "2015"), monthly::inYear(text, "2015") ? monthly::monthAt(text) : 0);
            }
    }

    // Each configured archive: its date field picks the month, its amount
    // field (or the record itself) the value; other years, bad dates and
    // unreadable amounts add nothing, and each month is rounded to units.
    void archivesByMonth_data() {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<Values>("expected");
        QTest::addColumn<int>("skipped");
        // Worked through the rows below: January 49,60 rounds to 50; March 10,40 + 10,40 = 20,80
        // rounds to 21. "dieci" and "" are the two skipped records. The 2014 date and "1/05/2015"
        // add nothing and are not counted as skipped. Counting archives see four March records and
        // skip none.
        QTest::newRow("subscriptions sum Importo") << "abbonamenti" << months({{1, 50}, {3, 21}, {12, 100}}) << 2;
        QTest::newRow("entries count records") << "ingressi" << months({{1, 1}, {3, 4}, {12, 1}}) << 0;
        QTest::newRow("courses sum TotIncassato") << "corsi" << months({{1, 50}, {3, 21}, {12, 100}}) << 2;
        QTest::newRow("training sheets count records") << "allenamenti" << months({{1, 1}, {3, 4}, {12, 1}}) << 0;
    }
    void archivesByMonth() {
        QFETCH(QString, archive);
        QFETCH(Values, expected);
        QFETCH(int, skipped);
        const Archive a = byName(archive);
        a.write(a.file, {
                            {"10/01/2015", "49,60"},  // 50
                            {"02/03/2015", "10,40"},  // March: 10,40 + 10,40 = 20,80 -> 21
                            {"28/03/2015", "10,40"},
                            {"29/03/2015", "dieci"},   // unreadable: skipped, the rest still counts
                            {"30/03/2015", ""},        // empty: skipped as well
                            {"31/12/2014", "500,00"},  // last year's record in this year's file
                            {"1/05/2015", "70,00"},    // not dd/mm/yyyy
                            {"31/12/2015", "100"},
                        });
        // totals answers empty when the file cannot be read, so it is checked before its fields
        // are used.
        const auto totals = monthly::totals(env->file(a.file), a.source, "2015");
        QVERIFY(totals);
        QCOMPARE(totals->values, expected);
        QCOMPARE(totals->skipped, skipped);
    }

    void roundingOfEachMonth_data() {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<double>("value");
        QTest::newRow("0,49 is drawn as 0") << QStringList{"0,49"} << 0.0;
        QTest::newRow("0,50 is drawn as 1") << QStringList{"0,50"} << 1.0;
        // 0,30 + 0,30 = 0,60 rounds to 1, whereas rounding each amount first would give 0. In the
        // next row, 100,00 − 30,50 = 69,50 rounds to 70.
        QTest::newRow("the sum is rounded, not each amount") << QStringList{"0,30", "0,30"} << 1.0;
        QTest::newRow("a refund lowers the month") << QStringList{"100,00", "-30,50"} << 70.0;
    }
    void roundingOfEachMonth() {
        QFETCH(QStringList, amounts);
        QFETCH(double, value);
        const Archive a = byName("abbonamenti");
        std::vector<std::pair<QString, QString>> rows;
        for (const QString &amount : amounts)
            rows.push_back({"15/06/2015", amount});
        a.write(a.file, rows);
        const auto totals = monthly::totals(env->file(a.file), a.source, "2015");
        QVERIFY(totals);
        // Every row is dated 15/06, so the value lands at index 5, June.
        QCOMPARE(totals->values[5], value);
    }

    // A missing file is not a failure: totals gives twelve zeros and leaves an empty file in its
    // place.
    void missingFileIsCreatedEmpty() {
        const Archive a = byName("ingressi");
        const auto totals = monthly::totals(env->file(a.file), a.source, "2015");
        QVERIFY(totals);
        QCOMPARE(totals->values, Values{});
        QVERIFY(QFile::exists(env->file(a.file)));
        QCOMPARE(QFileInfo(env->file(a.file)).size(), 0);
    }

    void unreadableFileGivesNothing() {
        const Archive a = byName("abbonamenti");
        // A directory with the file's name makes totals answer nothing at all, instead of zeros.
        QVERIFY(QDir(env->folder()).mkdir(a.file));
        QVERIFY(!monthly::totals(env->file(a.file), a.source, "2015"));
    }
};

QTEST_GUILESS_MAIN(TestMonthlyTotals)
#include "tst_monthlytotals.moc"
