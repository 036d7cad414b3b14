/*
 * Tests the pure rule functions in checkers. CheckCF and CheckPIVA each map a code string to valid
 * or not, and UfficioIva maps a three-character office code to an office name, or to an empty
 * string when there is none. Each *_data slot fills a table, and QtTest feeds its rows one at a
 * time to the matching slot, which makes a single comparison. officeCodesWithoutGaps sweeps every
 * code from 000 to 999 to fix how many names the table holds and where they lie.
 */
#include "dialogs/checkers.h"

#include <QTest>

class TestCheckerRules : public QObject {
    Q_OBJECT
private slots:
    void checkCF_data();
    void checkCF();
    void checkPIVA_data();
    void checkPIVA();
    void officeTable_data();
    void officeTable();
    void officeCodesWithoutGaps();
};

void TestCheckerRules::checkCF_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
    QTest::newRow("valid female") << "BNCGNN80A41F205A" << true;
    QTest::newRow("fifteen zeros and I") << "000000000000000I" << true;
    // The row expects the characters that fall between '9' and 'A' in code order, such as ':' and
    // '@', to be accepted and weighed as 0 rather than refused.
    QTest::newRow("characters between 9 and A count 0") << "A:;<=>?@BCDEFGHY" << true;
    QTest::newRow("wrong check letter") << "RSSMRA85T10A562T" << false;
    QTest::newRow("two characters swapped") << "RSSMRA85T10A526S" << false;
    // CheckCF itself rejects lower case; the dialog tests accept the same code typed in lower case
    // because the dialog upper-cases it before calling here.
    QTest::newRow("lower case is outside the tables") << "rssmra85t10a562s" << false;
    QTest::newRow("accented letter") << QStringLiteral("RSSMR\u00C085T10A562S") << false;
    QTest::newRow("star") << "RSSMRA85T10A5*2S" << false;
    QTest::newRow("blank") << "RSSMRA85 10A562S" << false;
    QTest::newRow("beyond Z") << "RSSMRA85T10A56[S" << false;
    // Only the last character is out of range here, so the check character is also tested against
    // the tables, not just compared.
    QTest::newRow("check character outside the tables") << "RSSMRA85T10A562\u00E9" << false;
    // Length is checked exactly: one character short or one too many fails, even when the first 16
    // characters would be valid on their own.
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
}

void TestCheckerRules::checkCF() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(checkers::CheckCF(code), valid);
}

void TestCheckerRules::checkPIVA_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "00743110157" << true;
    QTest::newRow("valid, check digit 0") << "98765430404" << true;
    QTest::newRow("all zeros") << "00000000000" << true;
    // Office 120 lies outside the run 001–102, yet the row expects the code to be valid.
    QTest::newRow("valid, office 120") << "12345671205" << true;
    QTest::newRow("wrong check digit") << "00743110158" << false;
    QTest::newRow("letter among digits") << "0074311015A" << false;
    QTest::newRow("blank") << "0074311 157" << false;
    QTest::newRow("10 digits") << "0074311015" << false;
    QTest::newRow("12 digits") << "007431101570" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCheckerRules::checkPIVA() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(checkers::CheckPIVA(code), valid);
}

void TestCheckerRules::officeTable_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("first") << "001"
                           << "Torino";
    QTest::newRow("accented") << "040" << QStringLiteral("Forl\u00EC");
    QTest::newRow("with brackets") << "096"
                                   << "Monza (Milano 2)";
    QTest::newRow("099") << "099"
                         << "Chiavari (Genova 2)";
    QTest::newRow("last of the run") << "102"
                                     << "Napoli 2";
    QTest::newRow("120 repeats 101") << "120"
                                     << "Bologna 2";
    QTest::newRow("121 repeats 102") << "121"
                                     << "Napoli 2";
    // 103 sits just past the run 001–102, so an empty name marks where the contiguous table ends.
    QTest::newRow("gap") << "103"
                         << "";
    QTest::newRow("none") << "888"
                          << "";
    // A two-character code matches nothing; it is not padded to three before the lookup.
    QTest::newRow("not three digits") << "15"
                                      << "";
}

void TestCheckerRules::officeTable() {
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(checkers::UfficioIva(code), office);
}

void TestCheckerRules::officeCodesWithoutGaps() {
    // Counts every code from 000 to 999 that has a name; arg(c, 3, 10, '0') zero-pads, so 7
    // becomes "007".
    int named = 0;
    for (int c = 0; c <= 999; ++c)
        if (!checkers::UfficioIva(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty())
            ++named;
    // 104 = the 102 codes from 001 to 102 plus 120 and 121, so together with the loop below this
    // leaves 000 and every other code without a name.
    QCOMPARE(named, 104);
    // Each code from 001 to 102 must have a name; the failure message gives the number that had
    // none.
    for (int c = 1; c <= 102; ++c)
        QVERIFY2(!checkers::UfficioIva(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty(),
                 qPrintable(QString::number(c)));
}

// Runs without a GUI, since none of these functions needs a widget.
QTEST_GUILESS_MAIN(TestCheckerRules)
#include "tst_checkerrules.moc"
