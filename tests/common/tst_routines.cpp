/*
 * Checks the rtl helper routines: substring slicing, digit and date tests, rounding, amount texts,
 * decimal and whole-number parsing, and text forms of numbers and dates. Most checks are
 * data-driven: a *_data slot builds named rows, and the slot of the same name fetches the columns
 * by name and type, so the two must stay in step. In slicing and tests the routine runs while the
 * table is built, so each row already holds the result and the test slot only compares. IntOfBytes
 * is checked against StrToInt on fixed rows and on random byte mixes, so the two readers must
 * agree.
 */
#include "common/routines.h"

#include <QTest>

#include <charconv>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

class TestRoutines : public QObject {
    Q_OBJECT
private slots:
    // The slicing routines clamp counts to the string and give an empty result instead of failing.
    // MidStr counts from 1: MidStr("01/02/2015", 4, 2) starts at the fourth character and gives
    // "02", and a start of 0 acts like 1.
    void slicing_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        QTest::newRow("LeftStr empty") << rtl::LeftStr("", 3) << "";
        QTest::newRow("LeftStr 0") << rtl::LeftStr("abc", 0) << "";
        QTest::newRow("LeftStr beyond") << rtl::LeftStr("abc", 5) << "abc";
        QTest::newRow("RightStr year") << rtl::RightStr("2015", 2) << "15";
        QTest::newRow("RightStr 0") << rtl::RightStr("abc", 0) << "";
        QTest::newRow("RightStr beyond") << rtl::RightStr("abc", 9) << "abc";
        QTest::newRow("MidStr month") << rtl::MidStr("01/02/2015", 4, 2) << "02";
        QTest::newRow("MidStr from 0") << rtl::MidStr("abc", 0, 2) << "ab";
        QTest::newRow("MidStr past end") << rtl::MidStr("abc", 5, 1) << "";
        QTest::newRow("MidStr long count") << rtl::MidStr("abc", 2, 9) << "bc";
        QTest::newRow("MidStr count 0") << rtl::MidStr("abc", 1, 0) << "";
    }
    void slicing() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    // IsStrANumber is true for empty text and accepts only ASCII digits, so blanks, signs, commas
    // and other scripts' digits fail. IsDate wants dd/mm/yyyy with a real day for that month and
    // year, so 29/02 holds in 2016 but not in 2015.
    void tests_data() {
        QTest::addColumn<bool>("got");
        QTest::addColumn<bool>("expected");
        QTest::newRow("number empty") << rtl::IsStrANumber("") << true;
        QTest::newRow("number digits") << rtl::IsStrANumber("0123456789") << true;
        QTest::newRow("number blank") << rtl::IsStrANumber("12 ") << false;
        QTest::newRow("number sign") << rtl::IsStrANumber("-1") << false;
        QTest::newRow("number comma") << rtl::IsStrANumber("1,5") << false;
        QTest::newRow("number arabic digit") << rtl::IsStrANumber(QString(QChar(0x0661))) << false;
        QTest::newRow("date leap") << rtl::IsDate("29/02/2016") << true;
        QTest::newRow("date common year") << rtl::IsDate("29/02/2015") << false;
        QTest::newRow("date 31 April") << rtl::IsDate("31/04/2015") << false;
        QTest::newRow("date empty") << rtl::IsDate("") << false;
        QTest::newRow("date letters") << rtl::IsDate("ab/cd/efgh") << false;
        QTest::newRow("date ok") << rtl::IsDate("31/12/2015") << true;
        QTest::newRow("date iso") << rtl::IsDate("2015-12-31") << false;
    }
    void tests() {
        QFETCH(bool, got);
        QFETCH(bool, expected);
        QCOMPARE(got, expected);
    }

    // Rounder rounds half toward plus infinity on the stored double. 2.675 and 1.005 are stored
    // just below their halves, so they round down, and -2.5 becomes -2. A negative digit count
    // acts as 0: 1234.5 gives 1235.
    void rounder_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("4 decimals") << 12.345678 << 4 << 12.3457;
        QTest::newRow("2.675 stays below") << 2.675 << 2 << 2.67;
        QTest::newRow("half up") << 7.5 << 0 << 8.0;
        QTest::newRow("negative digits act as 0") << 1234.5 << -1 << 1235.0;
        QTest::newRow("2.5") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5 toward +inf") << -2.5 << 0 << -2.0;
        QTest::newRow("-3 unchanged") << -3.0 << 0 << -3.0;
        QTest::newRow("-12.30") << -12.30 << 2 << -12.30;
        QTest::newRow("1.005 double below") << 1.005 << 2 << 1.0;
        QTest::newRow("0.00005") << 0.00005 << 4 << 0.0001;
    }
    void rounder() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, expected);
        // QCOMPARE on doubles is fuzzy, yet it still tells apart results such as 2.67 and 2.68.
        QCOMPARE(rtl::Rounder(value, digits), expected);
    }

    // AmountText rounds to at most 4 decimals and pads to 2. Anything unreadable, a point
    // included, shows as "0,00", and 0,00004 rounds to zero, so it does too. Unlike a quantity,
    // leading zeros are dropped.
    void amountField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << "0,00";
        QTest::newRow("blanks") << "   "
                                << "0,00";
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("one decimal") << "12,5"
                                     << "12,50";
        QTest::newRow("rounded to 4") << "12,345678"
                                      << "12,3457";
        QTest::newRow("too small") << "0,00004"
                                   << "0,00";
        QTest::newRow("smallest") << "0,00005"
                                  << "0,0001";
        QTest::newRow("two commas") << "1,2,3"
                                    << "0,00";
        QTest::newRow("leading zeros") << "007"
                                       << "7,00";
        QTest::newRow("decimal point") << "1.5"
                                       << "0,00";
        QTest::newRow("leading comma") << ",5"
                                       << "0,50";
        QTest::newRow("trailing comma") << "5,"
                                        << "5,00";
        QTest::newRow("blanks around") << " 3,25 "
                                       << "3,25";
        QTest::newRow("negative") << "-4,5"
                                  << "-4,50";
        QTest::newRow("large") << "123456789,12"
                               << "123456789,12";
    }
    void amountField() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(rtl::AmountText(typed, 4), shown);
    }

    // PadDecimals fills an empty side of the comma with zeros and pads the decimals to at least
    // two; three or four decimals are left as they are.
    void padDecimalsOnHandMadeTexts_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("bare comma") << ","
                                    << "0,00";
        QTest::newRow("leading comma") << ",5"
                                       << "0,50";
        QTest::newRow("trailing comma") << "12,"
                                        << "12,00";
        QTest::newRow("four decimals") << "3,1416"
                                       << "3,1416";
        QTest::newRow("three decimals") << "3,141"
                                        << "3,141";
    }
    void padDecimalsOnHandMadeTexts() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(rtl::PadDecimals(in), out);
    }

    void trimAndUpperCaseAreTheProgramsOwn() {
        // Trim drops characters up to code 32 from both ends, the \x01 control character included.
        // UpperCase changes only a to z and leaves accented letters alone.
        QCOMPARE(rtl::Trim(QStringLiteral("\t\r\n  àbc \x01")), QStringLiteral("àbc"));
        // A no-break space is not trimmed (it is above code 32).
        QCOMPARE(rtl::Trim(QString(QChar(0xA0)) + "a"), QString(QChar(0xA0)) + "a");
        QCOMPARE(rtl::UpperCase(QStringLiteral("abc àèé xyz")), QStringLiteral("ABC àèé XYZ"));
    }

    // Plain amounts and the others: exactly the value of the decimal text
    // (written here with a point), or no number.
    void strToFloat_data() {
        // The comma is the decimal separator. Blanks around the text, a plus sign and an exponent
        // are accepted, while a point, a blank inside, a second comma or a lone sign give no
        // number. The rows also test exactness at fifteen to seventeen significant digits.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");  // empty: not a number
        const char *const cases[][2] = {{"12", "12"},
                                        {"  12 ", "12"},
                                        {"-0,5", "-0.5"},
                                        {"0,1", "0.1"},
                                        {"0,3", "0.3"},
                                        {"2,675", "2.675"},
                                        {"123456789,12345", "123456789.12345"},
                                        {"999999999999999", "999999999999999"},
                                        {"0,000000000000001", "0.000000000000001"},
                                        {"9999999999999999", "9999999999999999"},
                                        {"1234567,891234567", "1234567.891234567"},
                                        {",5", "0.5"},
                                        {"5,", "5"},
                                        {"+7", "7"},
                                        {"1e3", "1000"},
                                        {"1,5E-2", "0.015"},
                                        {"1.5", ""},
                                        {"", ""},
                                        {" ", ""},
                                        {"- 1", ""},
                                        {"1,2,3", ""},
                                        {"12a", ""},
                                        {",", ""},
                                        {"-", ""}};
        // Each row is named after its input text.
        for (const auto &c : cases)
            QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
    }
    void strToFloat() {
        QFETCH(QString, text);
        QFETCH(QString, value);
        const std::optional<double> got = rtl::StrToFloat(text);
        // Presence must match: an empty reference means StrToFloat must give no value.
        QCOMPARE(got.has_value(), !value.isEmpty());
        if (!got)
            return;
        // The reference reads a decimal point whatever the process locale.
        const QByteArray ref = value.toLatin1();
        double expected = 0;
        QCOMPARE(std::from_chars(ref.constData(), ref.constData() + ref.size(), expected).ec, std::errc());
        // This is an exact == rather than the fuzzy QCOMPARE, so StrToFloat must give the double
        // from_chars reads. On failure the message prints 17 significant digits, enough to tell
        // two doubles apart.
        QVERIFY2(*got == expected, qPrintable(QString::number(*got, 'g', 17)));
    }

    // Whole numbers read from stored bytes as from their text: the value
    // where one is expected ("?": whatever the text reading gives), and the
    // same answer for every short mix of signs, digits and blanks.
    void intOfBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");  // empty: not a number
        // Blanks and control characters around the number are skipped, and the range is that of a
        // 32-bit int: 2147483647 and -2147483648 read, 2147483648 does not. "\x01" "5" is split
        // because a hex escape takes every hex digit that follows it. The rows marked "?" hold
        // bytes above 127 and are checked only against StrToInt.
        const std::pair<QByteArray, const char *> cases[] = {{"5", "5"},
                                                             {" 15 ", "15"},
                                                             {"\t9\r", "9"},
                                                             {"+3", "3"},
                                                             {"-7", "-7"},
                                                             {"007", "7"},
                                                             {"-0", "0"},
                                                             {"123456789", "123456789"},
                                                             {"2147483647", "2147483647"},
                                                             {"2147483648", ""},
                                                             {"-2147483648", "-2147483648"},
                                                             {"99999999999", ""},
                                                             {"", ""},
                                                             {"  ", ""},
                                                             {"-", ""},
                                                             {"+", ""},
                                                             {"+-1", ""},
                                                             {"12a", ""},
                                                             {"1 2", ""},
                                                             {"\x01"
                                                              "5",
                                                              "5"},
                                                             {"5\xa0", "?"},
                                                             {"\xb2", "?"},
                                                             {"- 1", ""}};
        for (const auto &c : cases)
            QTest::newRow(c.first.toPercentEncoding().constData()) << c.first << QString::fromLatin1(c.second);
    }
    void intOfBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        // The view takes an explicit size, so it covers exactly the row's bytes.
        const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
        const std::optional<int> got = rtl::IntOfBytes(view);
        // fromLatin1 turns each byte into the character of the same code, so StrToInt sees the
        // same input as IntOfBytes.
        QCOMPARE(got, rtl::StrToInt(QString::fromLatin1(bytes)));
        if (value != QLatin1String("?"))
            QCOMPARE(got, value.isEmpty() ? std::nullopt : std::optional<int>(value.toInt()));
    }
    // Builds 20000 random texts of 0 to 12 bytes from digits, signs, a blank, a letter, a tab, a
    // control byte and a byte above 127. The fixed seed 29 makes every run draw the same texts,
    // and a failure prints the percent-encoded bytes.
    void intOfBytesOfEveryShortMix() {
        const QByteArray alphabet("0123456789 +-a\t\x01\xa0", 17);
        std::mt19937 random(29);
        for (int n = 0; n < 20000; ++n) {
            QByteArray bytes;
            for (int k = int(random() % 13); k > 0; --k)
                bytes += alphabet.at(int(random() % std::uint32_t(alphabet.size())));
            const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
            QVERIFY2(rtl::IntOfBytes(view) == rtl::StrToInt(QString::fromLatin1(bytes)),
                     bytes.toPercentEncoding().constData());
        }
    }

    // FloatToStr writes a comma and no trailing zeros. AmountOf rounds to the given decimals, and
    // DateToStr pads day and month to two digits. StrToDate also accepts single-digit parts, and
    // MonthNumber matches only the capitalised name, giving 0 otherwise.
    void numberAndDateTexts() {
        QCOMPARE(rtl::FloatToStr(12.5), QStringLiteral("12,5"));
        QCOMPARE(rtl::FloatToStr(-0.25), QStringLiteral("-0,25"));
        QCOMPARE(rtl::FloatToStr(1234567.0), QStringLiteral("1234567"));
        QCOMPARE(rtl::AmountOf(10.0 / 3.0, 2), QStringLiteral("3,33"));
        QCOMPARE(rtl::DateToStr(QDate(2015, 3, 7)), QStringLiteral("07/03/2015"));
        QCOMPARE(rtl::StrToDate("7/3/2015"), QDate(2015, 3, 7));
        QCOMPARE(rtl::MonthNumber("Settembre"), 9);
        QCOMPARE(rtl::MonthNumber("settembre"), 0);
    }
};

// Builds a main that runs these tests with no GUI application. The moc include that follows is
// needed for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(TestRoutines)
#include "tst_routines.moc"
