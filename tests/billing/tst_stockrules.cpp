// The price list's number rules: normalised amounts and quantities, the
// stock value, the stock dialog's arithmetic and the under-stock rule.
#include "billing/stockrules.h"

#include <QTest>

// QtTest runs each private slot once, or once per row of its *_data slot. The test slots read
// columns with QFETCH, which needs the same column names and types as addColumn.
class TestStockRules : public QObject {
    Q_OBJECT

private slots:
    // An amount keeps up to four decimals, is padded to at least two, and has its fifth decimal
    // rounded (1,23456 gives 1,2346). A comma is the only separator, so "12.50" is unreadable.
    void amounts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "?" for unreadable
        QTest::newRow("empty") << ""
                               << "0,00";
        QTest::newRow("blanks") << "   "
                                << "0,00";
        QTest::newRow("stray comma after the units") << "5,"
                                                     << "5,00";
        QTest::newRow("leading comma") << ",5"
                                       << "0,50";
        QTest::newRow("one decimal") << "2,5"
                                     << "2,50";
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("four decimals kept") << "1,2345"
                                            << "1,2345";
        QTest::newRow("fifth decimal rounded") << "1,23456"
                                               << "1,2346";
        QTest::newRow("two commas") << "1,2,3"
                                    << "?";
        QTest::newRow("bare comma") << ","
                                    << "?";
        QTest::newRow("point instead of comma") << "12.50"
                                                << "?";
        QTest::newRow("letters") << "abc"
                                 << "?";
    }
    void amounts() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // amount returns an optional text: an empty result means unreadable.
        const auto got = stock::amount(typed);
        // value_or maps the empty result to "?", so one string column can hold both readable and
        // unreadable outcomes.
        QCOMPARE(got.value_or(QStringLiteral("?")), stored);
        // Leaving the box: an unreadable text becomes zero.
        QCOMPARE(stock::amountOnExit(typed, 15), stored == "?" ? QStringLiteral("0,00") : stored);
    }

    // A quantity keeps its text as typed, leading zeros and sign included, after trimming blanks.
    // A decimal is rounded half up toward plus infinity: 2,5 gives 3 but -2,5 gives -2. Fifteen
    // digits, past 32-bit range, are still accepted.
    void quantities_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("whole") << "12"
                               << "12";
        QTest::newRow("leading zeros kept") << "007"
                                            << "007";
        QTest::newRow("negative kept") << "-8"
                                       << "-8";
        QTest::newRow("blanks trimmed") << " 3 "
                                        << "3";
        QTest::newRow("half rounds up") << "2,5"
                                        << "3";
        QTest::newRow("negative half rounds up") << "-2,5"
                                                 << "-2";
        QTest::newRow("beyond 32 bits") << "999999999999999"
                                        << "999999999999999";
        QTest::newRow("letters") << "x1"
                                 << "?";
        QTest::newRow("lone minus") << "-"
                                    << "?";
    }
    void quantities() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(stock::quantity(typed).value_or(QStringLiteral("?")), stored);
        // With a width of 15 every row fits, so leaving the box turns unreadable text into "0" and
        // changes nothing else.
        QCOMPARE(stock::quantityOnExit(typed, 15), stored == "?" ? QStringLiteral("0") : stored);
    }

    // A normalised text the box cannot hold is left as typed, so the save
    // can refuse it instead of cutting it.
    void exitNeverCuts() {
        // "1234567890" would normalise to "1234567890,00", 13 characters, more than 10, so it
        // comes back unchanged.
        QCOMPARE(stock::amountOnExit("1234567890", 10), QStringLiteral("1234567890"));
        // "123456,70" is 9 characters, which fits in 10, so here the normalised form is returned.
        QCOMPARE(stock::amountOnExit("123456,7", 10), QStringLiteral("123456,70"));
    }

    // The stock value is cost times stock, rounded to cents half up toward plus infinity: 0,125 ×
    // 1 gives 0,13 but 0,125 × -1 gives -0,12. 0,3333 × 3 = 0,9999 rounds to 1,00. Empty cost and
    // stock count as zero, and either input unreadable gives no value.
    void values_data() {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        QTest::newRow("cost 2,5 x 3") << "2,5"
                                      << "3"
                                      << "7,50";
        QTest::newRow("rounded to cents") << "0,3333"
                                          << "3"
                                          << "1,00";
        QTest::newRow("half cent up") << "0,125"
                                      << "1"
                                      << "0,13";
        QTest::newRow("empty cost and stock") << ""
                                              << ""
                                              << "0,00";
        QTest::newRow("zero stock") << "9,99"
                                    << "0"
                                    << "0,00";
        QTest::newRow("negative stock") << "2,00"
                                        << "-8"
                                        << "-16,00";
        QTest::newRow("negative half cent") << "0,125"
                                            << "-1"
                                            << "-0,12";
        QTest::newRow("large") << "1234,56"
                               << "1000"
                               << "1234560,00";
        QTest::newRow("unreadable cost") << "1,2,3"
                                         << "4"
                                         << "?";
        QTest::newRow("unreadable stock") << "1,00"
                                          << "4a"
                                          << "?";
    }
    void values() {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        QCOMPARE(stock::value(cost, stock).value_or(QStringLiteral("?")), value);
    }

    // A change adds or subtracts a quantity from the stock. The result may go negative. A total is
    // refused as TooLong when its text, sign included, passes 15 characters: 0 - 999999999999999
    // gives 16 characters, while 0 - 99999999999999 gives 15 and fits.
    void changes_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("add");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("total");
        // The enum values are kept as ints so they fit the int outcome column and compare with
        // int(r.outcome).
        const int done = stock::ChangeResult::Done, bad = stock::ChangeResult::Unreadable,
                  tooLong = stock::ChangeResult::TooLong;
        QTest::newRow("add") << "12"
                             << "5" << true << done << "17";
        QTest::newRow("subtract below zero") << "12"
                                             << "20" << false << done << "-8";
        QTest::newRow("negative stock plus") << "-8"
                                             << "3" << true << done << "-5";
        QTest::newRow("blank counts as zero") << ""
                                              << "" << true << done << "0";
        QTest::newRow("fifteen digits fit") << "999999999999998"
                                            << "1" << true << done << "999999999999999";
        QTest::newRow("sixteen digits refused") << "999999999999999"
                                                << "1" << true << tooLong << "";
        QTest::newRow("minus sign makes it too long") << "0"
                                                      << "999999999999999" << false << tooLong << "";
        QTest::newRow("negative that fits") << "0"
                                            << "99999999999999" << false << done << "-99999999999999";
        QTest::newRow("unreadable stock") << "1a"
                                          << "2" << true << bad << "";
    }
    void changes() {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, add);
        QFETCH(int, outcome);
        QFETCH(QString, total);
        const auto r = stock::change(stock, quantity, add ? stock::Change::Add : stock::Change::Subtract);
        QCOMPARE(int(r.outcome), outcome);
        // The total is only checked for Done, so this test leaves the total of a refused change
        // unspecified.
        if (outcome == stock::ChangeResult::Done)
            QCOMPARE(r.total, total);
    }

    // Under stock means stock at or below the warning level, compared as numbers: "10" against "9"
    // is not under, though as text "10" sorts before "9". Blank stock or an unreadable warning is
    // never under, although elsewhere a blank counts as zero.
    void underStock_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("under");
        QTest::newRow("equal") << "3"
                               << "3" << true;
        QTest::newRow("above") << "4"
                               << "3" << false;
        QTest::newRow("below") << "2"
                               << "3" << true;
        QTest::newRow("both zero") << "0"
                                   << "0" << true;
        QTest::newRow("negative under zero") << "-8"
                                             << "0" << true;
        QTest::newRow("numbers, not texts") << "10"
                                            << "9" << false;
        QTest::newRow("leading zeros") << "010"
                                       << "9" << false;
        QTest::newRow("blank stock") << ""
                                     << "3" << false;
        QTest::newRow("unreadable warning") << "1"
                                            << "x" << false;
    }
    void underStock() {
        QFETCH(QString, stock);
        QFETCH(QString, warning);
        QFETCH(bool, under);
        QCOMPARE(stock::underStock(stock, warning), under);
        // The lists read plain whole numbers from their bytes: same answer.
        const auto s = stock::storedWhole(stock.toStdString());
        const auto w = stock::storedWhole(warning.toStdString());
        if (s && w)
            QCOMPARE(*s <= *w, under);
    }

    // storedWhole accepts an optional minus and digits only, with up to eighteen digits. It
    // refuses nineteen digits, empty text, a lone minus, a comma or a plus sign.
    void storedWholeNumbers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");  // "?" for none
        QTest::newRow("plain") << "12"
                               << "12";
        QTest::newRow("negative") << "-8"
                                  << "-8";
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("eighteen digits") << "999999999999999999"
                                         << "999999999999999999";
        QTest::newRow("nineteen digits") << "9999999999999999999"
                                         << "?";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("lone minus") << "-"
                                    << "?";
        QTest::newRow("decimals") << "2,5"
                                  << "?";
        QTest::newRow("plus sign") << "+3"
                                   << "?";
    }
    void storedWholeNumbers() {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        const auto v = stock::storedWhole(stored.toStdString());
        // The value goes back to text through QString::number, so "007" compares as "7".
        QCOMPARE(v ? QString::number(*v) : QStringLiteral("?"), read);
    }
};

// Builds a main that runs the tests with no GUI application. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestStockRules)
#include "tst_stockrules.moc"
