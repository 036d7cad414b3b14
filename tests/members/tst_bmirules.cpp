/*
 * Checks the pure rule behind the body-mass-index dialog, bmi::calculate, which takes weight and
 * height as text plus a sex. It returns an Outcome that carries the index formatted for display,
 * the category sentence, a warning and which field to focus. The index is the weight in kg divided
 * by the square of the height in metres. The data rows fix every category bound for each sex,
 * along with the rounding and parsing rules. The checks rows fix the order in which the two fields
 * are validated and which warning each bad input gives.
 */
#include "members/bmi.h"

#include <QTest>

// The body-mass-index rule: the index as shown, the category sentence for a
// man and for a woman at and around every bound, and the checks of the two
// fields.
namespace {
// These sentences are shared by both sexes; the ones that differ between man and woman are written
// inline in the rows.
const QString norma = QStringLiteral("IL TUO PESO E' NELLA NORMA!");
const QString sottopeso = QStringLiteral("SEI SOTTOPESO!");
const QString leggero = QStringLiteral("SEI LEGGERMENTE SOVRAPPESO!");
const QString sovrappeso = QStringLiteral("SEI SOVRAPPESO!");
const QString gravissima = QStringLiteral("LA TUA OBESITA' E' GRAVISSIMA!");

// A weight that is empty, blank or not a number gets the "indicate" warning. A value below one
// gets the zero warning instead. Height has the same pair of warnings.
const QString pesoVuoto = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg.");
const QString pesoZero = QStringLiteral("Attenzione: il peso non può essere uguale a zero.");
const QString staturaVuota =
    QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm.");
const QString staturaZero = QStringLiteral("Attenzione: la statura non può essere uguale a zero.");
}  // namespace

class TestBmiRules : public QObject {
    Q_OBJECT
private slots:
    void calculation_data();
    void calculation();
    void checks_data();
    void checks();
};

void TestBmiRules::calculation_data() {
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("statura");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("man");
    QTest::addColumn<QString>("woman");

    // 70 / 1.75² = 70 / 3.0625 = 22.857. It is rounded to two decimals and shown with a comma.
    QTest::newRow("70/175") << "70"
                            << "175"
                            << "22,86" << norma << norma;
    // Below 19.1 a woman is underweight; for a man underweight lasts up to 20.7.
    QTest::newRow("55/170 under 19.1") << "55"
                                       << "170"
                                       << "19,03" << sottopeso << sottopeso;
    QTest::newRow("60/170") << "60"
                            << "170"
                            << "20,76" << norma << norma;
    // 69 / 2.00² = 17.25, which is under 17.5, the lowest bound for both sexes.
    QTest::newRow("just under 17.5") << "69"
                                     << "200"
                                     << "17,25"
                                     << "SEI ANORESSICO!"
                                     << "SEI ANORESSICA!";
    // An index equal to a bound belongs to the next row.
    QTest::newRow("17.5") << "70"
                          << "200"
                          << "17,5" << sottopeso << sottopeso;
    // From here on, a height of 1000 cm makes the index the weight divided by 100, so each bound
    // can be hit exactly. The sexes split at 19.1: a woman is already normal there, a man is still
    // underweight until 20.7.
    QTest::newRow("19.1") << "1910"
                          << "1000"
                          << "19,1" << sottopeso << norma;
    QTest::newRow("20.7") << "2070"
                          << "1000"
                          << "20,7" << norma << norma;
    // The "slightly overweight" range starts at 25.8 for a woman and at 26.4 for a man.
    // "Overweight" starts at 27.3 for a woman and at 27.8 for a man.
    QTest::newRow("25.8") << "2580"
                          << "1000"
                          << "25,8" << norma << leggero;
    QTest::newRow("26.4") << "2640"
                          << "1000"
                          << "26,4" << leggero << leggero;
    QTest::newRow("27.3") << "2730"
                          << "1000"
                          << "27,3" << leggero << sovrappeso;
    QTest::newRow("27.8") << "2780"
                          << "1000"
                          << "27,8" << sovrappeso << sovrappeso;
    // Obesity starts at 31.1 for a man but only at 32.3 for a woman. From 35 upwards the bounds
    // (35, 40, 50, 60) are the same for both sexes.
    QTest::newRow("31.1") << "3110"
                          << "1000"
                          << "31,1"
                          << "SEI OBESO!" << sovrappeso;
    QTest::newRow("32.3") << "3230"
                          << "1000"
                          << "32,3"
                          << "SEI OBESO!"
                          << "SEI OBESA!";
    QTest::newRow("just under 35") << "3499"
                                   << "1000"
                                   << "34,99"
                                   << "SEI OBESO!"
                                   << "SEI OBESA!";
    // 35 / 1.00² = 35. A whole index is shown without any decimal part.
    QTest::newRow("35") << "35"
                        << "100"
                        << "35"
                        << "SEI GRAVEMENTE OBESO!"
                        << "SEI GRAVEMENTE OBESA!";
    QTest::newRow("40") << "40"
                        << "100"
                        << "40"
                        << "SEI PATOLOGICAMENTE OBESO!"
                        << "SEI PATOLOGICAMENTE OBESA!";
    QTest::newRow("50") << "50"
                        << "100"
                        << "50"
                        << "SEI SUPER-OBESO!"
                        << "SEI SUPER-OBESA!";
    QTest::newRow("just under 60") << "5999"
                                   << "1000"
                                   << "59,99"
                                   << "SEI SUPER-OBESO!"
                                   << "SEI SUPER-OBESA!";
    QTest::newRow("60") << "60"
                        << "100"
                        << "60" << gravissima << gravissima;
    // 99999999 / 0.01² = 999999990000. A huge value still falls into the top category and is shown
    // in full, with no exponent.
    QTest::newRow("far above") << "99999999"
                               << "1"
                               << "999999990000" << gravissima << gravissima;
    // The category takes the unrounded index: 17.498 shows as 17,5 but
    // is still below 17.5.
    QTest::newRow("rounds up to a bound") << "1749,8"
                                          << "1000"
                                          << "17,5"
                                          << "SEI ANORESSICO!"
                                          << "SEI ANORESSICA!";
    // 80 / 4 = 20 is shown as "20", not "20,00". At 20 a man is still underweight while a woman is
    // normal.
    QTest::newRow("no trailing zeros") << "80"
                                       << "200"
                                       << "20" << sottopeso << norma;
    QTest::newRow("one decimal") << "2280"
                                 << "1000"
                                 << "22,8" << norma << norma;
    // 2 / 4.00² = 0.125. The half rounds up, giving "0,13".
    QTest::newRow("half rounds up") << "2"
                                    << "400"
                                    << "0,13"
                                    << "SEI ANORESSICO!"
                                    << "SEI ANORESSICA!";
    // Blanks around either number are ignored.
    QTest::newRow("blanks around") << " 70 "
                                   << " 175 "
                                   << "22,86" << norma << norma;
    // The comma is the decimal separator: 70.5 / 3.0625 = 23.020, shown as 23,02.
    QTest::newRow("decimal comma") << "70,5"
                                   << "175"
                                   << "23,02" << norma << norma;
}

void TestBmiRules::calculation() {
    QFETCH(QString, peso);
    QFETCH(QString, statura);
    QFETCH(QString, shown);
    QFETCH(QString, man);
    QFETCH(QString, woman);

    const bmi::Outcome m = bmi::calculate(peso, statura, bmi::Sex::Man);
    // Every row must pass the checks; if one does not, the warning is printed as the failure
    // message.
    QVERIFY2(m.ok(), qPrintable(m.warning));
    QCOMPARE(m.shown, shown);
    QCOMPARE(m.sentence, man);
    // The shown index does not depend on the sex; only the sentence does.
    const bmi::Outcome w = bmi::calculate(peso, statura, bmi::Sex::Woman);
    QCOMPARE(w.shown, shown);
    QCOMPARE(w.sentence, woman);
}

void TestBmiRules::checks_data() {
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("statura");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("onHeight");

    // onHeight says whether the failed check moves the focus to the height field instead of the
    // weight field.
    QTest::newRow("weight empty") << ""
                                  << "175" << pesoVuoto << false;
    QTest::newRow("weight blank") << "   "
                                  << "175" << pesoVuoto << false;
    // A number with trailing letters counts as missing, not as partly read.
    QTest::newRow("weight not a number") << "7a"
                                         << "175" << pesoVuoto << false;
    QTest::newRow("weight zero") << "0"
                                 << "175" << pesoZero << false;
    // 0,5 is a valid number but below one, so it gets the zero warning rather than the "indicate"
    // warning.
    QTest::newRow("weight under one") << "0,5"
                                      << "175" << pesoZero << false;
    // Weight is checked before height, so an empty height goes unreported while the weight is
    // wrong.
    QTest::newRow("weight checked first") << ""
                                          << "" << pesoVuoto << false;
    QTest::newRow("zero weight before empty height") << "0"
                                                     << "" << pesoZero << false;
    QTest::newRow("height empty") << "70"
                                  << "" << staturaVuota << true;
    // A dot is not a decimal separator, so "1.75" does not parse and counts as a missing height.
    QTest::newRow("height not a number") << "70"
                                         << "1.75" << staturaVuota << true;
    QTest::newRow("height zero") << "70"
                                 << "0" << staturaZero << true;
    // Height has the same floor as weight: anything below one counts as zero.
    QTest::newRow("height under one") << "70"
                                      << "0,9" << staturaZero << true;
    // One is the smallest value accepted. The outcome has no warning, so onHeight is never read
    // for this row.
    QTest::newRow("height one passes") << "70"
                                       << "1" << QString() << false;
}

void TestBmiRules::checks() {
    QFETCH(QString, peso);
    QFETCH(QString, statura);
    QFETCH(QString, warning);
    QFETCH(bool, onHeight);

    // The checks must not depend on the sex, so both sexes have to give the same warning.
    for (bmi::Sex sex : {bmi::Sex::Man, bmi::Sex::Woman}) {
        const bmi::Outcome o = bmi::calculate(peso, statura, sex);
        QCOMPARE(o.warning, warning);
        // A failed check must never leave a displayed index behind, and it must choose the
        // expected field for the focus.
        if (!o.ok()) {
            QCOMPARE(o.focusOnHeight, onHeight);
            QVERIFY(o.shown.isEmpty());
        }
    }
}

QTEST_GUILESS_MAIN(TestBmiRules)
#include "tst_bmirules.moc"
