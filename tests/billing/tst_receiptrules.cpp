// The receipt summaries' rules: which receipts a period takes, and their sums.
#include "archive/store/records.h"
#include "billing/receiptsummary.h"
#include "common/routines.h"
#include "coreenv.h"
#include "receiptyear.h"
#include "recordfixtures.h"

#include <QTest>

using receiptsummary::Period;

// Checks the text rule inPeriod on its own, then that summarise over stored records keeps to the
// same rule and sums exactly what the text conversion gives.
class TestReceiptRules : public QObject {
    Q_OBJECT
private slots:
    // Month and year read by position: only "dd/mm/yyyy" of the year counts.
    void periodRule_data() {
        // Index: month 1 to 12, quarter 1 to 4, and 0 for the year, where it is not used.
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("in");
        QTest::newRow("march in march") << "05/03/2016" << int(Period::Month) << 3 << true;
        QTest::newRow("march not in april") << "05/03/2016" << int(Period::Month) << 4 << false;
        QTest::newRow("march in first quarter") << "05/03/2016" << int(Period::Quarter) << 1 << true;
        QTest::newRow("april in second quarter") << "01/04/2016" << int(Period::Quarter) << 2 << true;
        QTest::newRow("december in fourth quarter") << "31/12/2016" << int(Period::Quarter) << 4 << true;
        // With spaces around the date the year still matches, while the short form "5/3/2016"
        // matches neither month nor year.
        QTest::newRow("march in the year") << " 05/03/2016 " << int(Period::Year) << 0 << true;
        QTest::newRow("short form in no month") << "5/3/2016" << int(Period::Month) << 3 << false;
        QTest::newRow("short form in no year") << "5/3/2016" << int(Period::Year) << 0 << false;
        QTest::newRow("another year") << "05/03/2015" << int(Period::Year) << 0 << false;
        // Month 13 passes the year test, which checks only the year, but fits no month or quarter;
        // month 00 fits no month either.
        QTest::newRow("month 13 in the year") << "13/13/2016" << int(Period::Year) << 0 << true;
        QTest::newRow("month 13 in no month") << "13/13/2016" << int(Period::Month) << 12 << false;
        QTest::newRow("month 13 in no quarter") << "13/13/2016" << int(Period::Quarter) << 4 << false;
        QTest::newRow("month 00 in no month") << "05/00/2016" << int(Period::Month) << 1 << false;
        QTest::newRow("empty") << "" << int(Period::Year) << 0 << false;
    }
    void periodRule() {
        QFETCH(QString, date);
        QFETCH(int, period);
        QFETCH(int, index);
        QFETCH(bool, in);
        // The int column is cast back to Period; the year selected is always "2016" here.
        QCOMPARE(receiptsummary::inPeriod(date, {Period(period), index, QStringLiteral("2016")}), in);
    }

    // The summary reads the stored bytes of the date; it takes exactly the
    // receipts the text rule puts in the period, for every selection.
    void storedDatesFollowTheTextRule() {
        // Valid dates mixed with out-of-range months, spaces, signs, letters, a superscript digit,
        // a two-digit or missing year and trailing text.
        const QStringList dates = {
            "05/03/2016", "20/03/2016", "01/04/2016",  "31/12/2016",  "13/13/2016",
            "05/00/2016", "5/3/2016",   "05/03/2015",  "01/1 /2016",  "01/ 1/2016",
            "01/+1/2016", "01/1a/2016", "01/09/2016 ", " 01/10/2016", "01/11/20",
            "01/12",      "0",          "01/02/ 2016", "01/02/2016x", QStringLiteral("01/0²/2016"),
        };
        CoreEnv env;
        std::vector<rec::Record> records;
        // Every record carries the same amounts, so only which records are listed can differ
        // between selections.
        for (const QString &d : dates)
            records.push_back(fixtures::record<rec::TSchedaDocumento>({{"Data", d},
                                                                       {"TotCorrispettivi", "1,00"},
                                                                       {"Acconti", "0,00"},
                                                                       {"Tassa", "0,00"},
                                                                       {"Totale", "1,00"}}));
        fixtures::append(QStringLiteral("2016.ric"), records);
        std::vector<receiptsummary::Selection> selections;
        // For each year, 1 + 12 + 4 = 17 selections, 51 in all; " 2016 " checks a padded year in
        // the selection itself.
        for (const QString &year : {QStringLiteral("2016"), QStringLiteral(" 2016 "), QStringLiteral("2015")}) {
            selections.push_back({Period::Year, 0, year});
            for (int m = 1; m <= 12; ++m)
                selections.push_back({Period::Month, m, year});
            for (int q = 1; q <= 4; ++q)
                selections.push_back({Period::Quarter, q, year});
        }
        for (const receiptsummary::Selection &sel : selections) {
            // The expected count comes from inPeriod over the same texts, so any divergence
            // between the stored-bytes path and the text rule shows as a mismatch.
            int expected = 0;
            for (const QString &d : dates)
                expected += receiptsummary::inPeriod(d, sel) ? 1 : 0;
            const auto s = receiptsummary::summarise(env.file("2016.ric"), sel);
            QVERIFY(s);
            QVERIFY2(s->listed() == expected, qPrintable(QStringLiteral("period %1, index %2, year \"%3\": %4 listed")
                                                             .arg(int(sel.period))
                                                             .arg(sel.index)
                                                             .arg(sel.year)
                                                             .arg(s->listed())));
        }
    }

    // The sums and counts of a year with records in and out of the period,
    // an undated one and one whose stamp duty cannot be read.
    void sumsOfAFixtureYear_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("unreadable");
        // In each row the fourth sum is the first plus the third minus the second, e.g. 30,30 +
        // 2,00 − 1,00 = 31,30.
        QTest::newRow("march") << int(Period::Month) << 3 << 2
                               << QStringList{QStringLiteral("€ 30,30"), QStringLiteral("€ 1,00"),
                                              QStringLiteral("€ 2,00"), QStringLiteral("€ 31,30")}
                               << QStringList{"9/2016"};
        // The first quarter lists the same two March receipts as the month row, so no January or
        // February receipt is listed.
        QTest::newRow("first quarter") << int(Period::Quarter) << 1 << 2
                                       << QStringList{QStringLiteral("€ 30,30"), QStringLiteral("€ 1,00"),
                                                      QStringLiteral("€ 2,00"), QStringLiteral("€ 31,30")}
                                       << QStringList{"9/2016"};
        // Receipt 9/2016 is named unreadable only when its period is selected; it is left out of
        // the count and sums.
        QTest::newRow("third quarter") << int(Period::Quarter) << 3 << 1
                                       << QStringList{QStringLiteral("€ 7,00"), QStringLiteral("€ 0,00"),
                                                      QStringLiteral("€ 2,00"), QStringLiteral("€ 9,00")}
                                       << QStringList{};
        QTest::newRow("year") << int(Period::Year) << 0 << 4
                              << QStringList{QStringLiteral("€ 107,30"), QStringLiteral("€ 1,00"),
                                             QStringLiteral("€ 4,00"), QStringLiteral("€ 110,30")}
                              << QStringList{"9/2016"};
        // Even a period with nothing gives four zero texts, not empty strings.
        QTest::newRow("october: nothing") << int(Period::Month) << 10 << 0
                                          << QStringList{QStringLiteral("€ 0,00"), QStringLiteral("€ 0,00"),
                                                         QStringLiteral("€ 0,00"), QStringLiteral("€ 0,00")}
                                          << QStringList{};
    }
    void sumsOfAFixtureYear() {
        QFETCH(int, period);
        QFETCH(int, index);
        QFETCH(int, listed);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, unreadable);
        CoreEnv env;
        receiptyear::write("2016.ric");
        const auto s = receiptsummary::summarise(env.file("2016.ric"), {Period(period), index, QStringLiteral("2016")});
        QVERIFY(s);
        QCOMPARE(s->listed(), listed);
        // True in every row, October included: the year holds dated receipts even when the period
        // lists none.
        QVERIFY(s->anyDated());
        const receiptsummary::Sums &sum = s->sums();
        QStringList got;
        // The order matches the texts column: takings, advances, stamp duty, total.
        for (double v : {sum.totCorrispettivi, sum.acconti, sum.tassa, sum.totale})
            got << receiptsummary::totalText(v);
        QCOMPARE(got, texts);
        QCOMPARE(s->unreadable(), unreadable);
    }
    // The amounts read from the stored bytes (ten characters) give exactly
    // the value of the text's conversion, or the same refusal.
    void amountsAsTheTextReadsThem_data() {
        QTest::addColumn<QString>("amount");
        // Each text is ten characters at most, the width the stored amount takes; the list mixes
        // accepted forms, exponents, a dot decimal and refusals such as "", "," and "1,2,3".
        for (const char *a : {"12",  "-0",  "0",          "1,5",        "12,",        ",75",        "+3",  "-1234,5678",
                              "0,1", "0,3", "9999999,99", "9999999999", "0,00000001", "-0,0000003", "1e3", "1,5e-2",
                              "1.5", "",    ",",          "-",          "12a",        "1,2,3",      "- 1"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void amountsAsTheTextReadsThem() {
        QFETCH(QString, amount);
        CoreEnv env;
        // One March receipt whose other amounts are zero, so the year's takings sum equals this
        // amount alone.
        fixtures::append<rec::TSchedaDocumento>("2016.ric", {{{"NumRic", "1/2016"},
                                                              {"Data", "05/03/2016"},
                                                              {"TotCorrispettivi", amount},
                                                              {"Acconti", "0"},
                                                              {"Tassa", "0"},
                                                              {"Totale", "0"}}});
        const auto s = receiptsummary::summarise(env.file("2016.ric"), {Period::Year, 0, QStringLiteral("2016")});
        QVERIFY(s);
        // The expectation is whatever rtl::StrToFloat gives, not a fixed table; a refusal must
        // drop the receipt from the listing.
        const std::optional<double> expected = rtl::StrToFloat(amount);
        QCOMPARE(s->listed(), expected ? 1 : 0);
        // Exactly equal (the sums start from 0, which takes the sign of zero).
        if (expected)
            QVERIFY2(s->sums().totCorrispettivi == 0.0 + *expected,
                     qPrintable(QString::number(s->sums().totCorrispettivi, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(TestReceiptRules)
#include "tst_receiptrules.moc"
