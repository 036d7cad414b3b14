/*
 * Unit-tests the functions behind the bank dialogs with no widgets involved. They cover the
 * letter-to-number expansion, the IBAN verdict and its raw mod-97 remainder, and the card check
 * that returns both a validity flag and a card family. Data-driven slots pair each input with its
 * expected outcome.
 */
#include "training/bankchecks.h"

#include <QTest>

namespace {
const QString kValidIban = QStringLiteral("IT60X0542811101000000123456");
}  // namespace

// The IBAN and payment-card checks.
class TestBankRules : public QObject {
    Q_OBJECT

private slots:
    void changeAlpha() {
        // A becomes 10 and Z becomes 35, the digits stay, and the lower-case b passes through
        // untouched, giving 103509 followed by b.
        QCOMPARE(bankchecks::ChangeAlpha("AZ09b"), QStringLiteral("10350"
                                                                  "9b"));
    }

    void iban_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << kValidIban << true;
        QTest::newRow("another valid") << "IT56A0300203280000400162854" << true;
        QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << false;
        QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << false;
        QTest::newRow("two digits swapped") << "IT60X0542811101000000123465" << false;
        // These rows show that letter case, inner blanks and a leading IBAN word do not change the
        // verdict.
        QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
        QTest::newRow("inner blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
        QTest::newRow("leading IBAN") << "IBAN IT60X0542811101000000123456" << true;
        // IBAN inside the account part is not stripped: with it the IT63 number is valid, and the
        // same number with IT64 is rejected.
        QTest::newRow("IBAN inside the account") << "IT63I0300203280IBAN00162854" << true;
        QTest::newRow("IBAN inside, wrong") << "IT64I0300203280IBAN00162854" << false;
        QTest::newRow("one character short") << "IT60X054281110100000012345" << false;
        // A hyphen or an accented letter makes the whole IBAN invalid rather than being skipped.
        QTest::newRow("punctuation") << "IT60X0542811101000000-23456" << false;
        QTest::newRow("accented letter") << QStringLiteral("IT60\u00C00542811101000000123456") << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
    }
    void iban() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(bankchecks::CheckIBAN(text), valid);
    }

    void ibanRemainder() {
        // The remainder itself, not only its verdict.
        QCOMPARE(bankchecks::CalculateDigits(kValidIban), 1);
        // With check digits 00 the remainder is 38, and 98 minus 38 gives 60, the check digits of
        // the valid IBAN.
        QCOMPARE(bankchecks::CalculateDigits("IT00X0542811101000000123456"), 38);
        // A character that is neither letter nor digit yields 0, which is never the passing
        // remainder.
        QCOMPARE(bankchecks::CalculateDigits("IT60X05428111010000001234!6"), 0);
    }

    void card_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("family");
        QTest::newRow("Visa 16") << "4111111111111111" << true << "Visa";
        // In every row an invalid number has an empty family.
        QTest::newRow("Visa, last digit changed") << "4111111111111112" << false << "";
        QTest::newRow("two digits swapped") << "4111111111111121" << false << "";
        // Valid lengths run from 12 to 19 digits; the 11- and 20-digit rows fail.
        QTest::newRow("12 digits") << "411111111117" << true << "Visa";
        QTest::newRow("19 digits") << "4111111111111111110" << true << "Visa";
        QTest::newRow("20 digits") << "41111111111111111115" << false << "";
        QTest::newRow("11 digits") << "40000000006" << false << "";
        QTest::newRow("42 is no card") << "42" << false << "";
        QTest::newRow("25 digits, first 20 pass") << "4111111111111111111512345" << false << "";
        QTest::newRow("inner blanks") << "4111 1111 1111 1111" << true << "Visa";
        // MasterCard covers prefix 55 here and 2221 to 2720 inclusive. The 2220 and 2721 rows,
        // like the first-digit-7 and first-digit-1 rows, pass the Luhn sum, so prefix alone
        // rejects them. Prefixes 32 and 39 are accepted with no family.
        QTest::newRow("MasterCard 5") << "5512345678901231" << true << "MasterCard";
        QTest::newRow("MasterCard 2221") << "2221000000000009" << true << "MasterCard";
        QTest::newRow("MasterCard 2720") << "2720999999999996" << true << "MasterCard";
        QTest::newRow("2721 is no MasterCard") << "2721000000000004" << false << "";
        QTest::newRow("2220 is no MasterCard") << "2220000000000000" << false << "";
        QTest::newRow("American Express") << "341234567890127" << true << "American Express";
        QTest::newRow("Diner's Club") << "3612345678901235" << true << "Diner's Club / Carte Blanche";
        QTest::newRow("JCB") << "3512345678901236" << true << "JCB";
        QTest::newRow("32: valid, no family") << "3212345678901239" << true << "";
        QTest::newRow("39: valid, no family") << "3912345678901232" << true << "";
        QTest::newRow("Discover") << "6011000000000004" << true << "Discover";
        QTest::newRow("first digit 7") << "7111111111111114" << false << "";
        QTest::newRow("first digit 1") << "111111111113" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    void card() {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, family);
        const bankchecks::CardCheck c = bankchecks::CheckCard(number);
        // Both fields are compared, so a family reported for an invalid number would fail the row.
        QCOMPARE(c.valid, valid);
        QCOMPARE(c.family, family);
    }
};

QTEST_GUILESS_MAIN(TestBankRules)
#include "tst_bankrules.moc"
