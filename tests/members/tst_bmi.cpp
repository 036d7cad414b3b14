/*
 * Tests the body-mass-index dialog TfrmImc in two ways: by calling its click methods and sending
 * it keys, and through TfrmImc::Calculate from a members window TfrmIscritti. Each test builds its
 * own TestEnv. Its message log records warnings as "warning: " lines, and its onModal handler acts
 * as the user of a modal dialog, with its return value becoming the dialog's result. Calculate
 * copies the members window's trimmed weight and height into a dialog whose parent is that window.
 * Closing with btnChiudi writes the shown index back, or empties the field if nothing was
 * calculated; btnAnnulla leaves the field as it was.
 */
#include "members/frmimc.h"
#include "members/frmiscritti.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "testenv.h"
#include "widgets.h"

#include <QTest>

// The body-mass-index calculator's dialog: the chosen sentence, the checks'
// warnings, key handling and the import into the members window (the rule
// itself: tst_bmirules).
class TestBmi : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsOnlyTheChosenSentence();
    void dialogWarnsAndFocusesTheField();
    void typingEmptiesTheResultAndFiltersKeys();
    void enterMovesAlong();
    void prefillFromMembersWindow();
    void importWritesTheMembersWindow();
    void importWithoutCalculationEmptiesTheField();
    void cancelWritesNothing();
    void importGoesToTheStartupInstance();
#ifdef TRIVANTA_SHOTS
    void shots();
#endif
};

namespace {
// Only the two sentences these tests expect to see are spelled out here; tst_bmirules checks every
// other category.
const QString sottopeso = QStringLiteral("SEI SOTTOPESO!");
const QString leggero = QStringLiteral("SEI LEGGERMENTE SOVRAPPESO!");

// Only the warnings these tests trigger are listed; a warning goes to the message log with a
// "warning: " prefix.
const QString pesoVuoto = QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg.");
const QString staturaZero = QStringLiteral("Attenzione: la statura non può essere uguale a zero.");
}  // namespace

// Each sex button fills its own label and empties the other one. 55 kg at 170 cm is 55 / 2.89 =
// 19.03, which a man's row calls underweight.
void TestBmi::dialogShowsOnlyTheChosenSentence() {
    TestEnv env;
    TfrmImc d;
    d.txtPeso->setText("55");
    d.txtStatura->setText("170");
    d.btnUomoClick();
    QCOMPARE(d.txtImc->text(), QStringLiteral("19,03"));
    QCOMPARE(d.repUomo->text(), sottopeso);
    QCOMPARE(d.repDonna->text(), QString());

    // A height of 1000 cm is 10 m, so the index is the weight divided by 100: 2580 gives 25,8. The
    // result is shown with a decimal comma and without trailing zeros. At that value a woman is
    // slightly overweight.
    d.txtPeso->setText("2580");
    d.txtStatura->setText("1000");
    d.btnDonnaClick();
    QCOMPARE(d.txtImc->text(), QStringLiteral("25,8"));
    QCOMPARE(d.repDonna->text(), leggero);
    QCOMPARE(d.repUomo->text(), QString());
    // A successful calculation logs no warning at all.
    QVERIFY(env.messages().log().isEmpty());
}

void TestBmi::dialogWarnsAndFocusesTheField() {
    TestEnv env;
    TfrmImc d;
    // The dialog must be the active window before QApplication::focusWidget can report where the
    // failed check moved the focus.
    QVERIFY(activate(&d));
    d.txtPeso->setText("70");
    d.txtStatura->setText("0");
    d.btnDonna->setFocus();
    d.btnDonnaClick();
    QCOMPARE(env.messages().log(), QStringList{"warning: " + staturaZero});
    QCOMPARE(QApplication::focusWidget(), d.txtStatura);
    QCOMPARE(d.txtImc->text(), QString());

    env.messages().clear();
    d.txtPeso->setText("");
    d.btnUomoClick();
    QCOMPARE(env.messages().log(), QStringList{"warning: " + pesoVuoto});
    QCOMPARE(QApplication::focusWidget(), d.txtPeso);
}

void TestBmi::typingEmptiesTheResultAndFiltersKeys() {
    TestEnv env;
    TfrmImc d;
    QVERIFY(activate(&d));
    d.txtPeso->setText("70");
    d.txtStatura->setText("175");
    // Both input fields must behave the same way, so the same steps run on each. Every round
    // recalculates first, because the previous round emptied the result.
    for (QLineEdit *field : {d.txtPeso, d.txtStatura}) {
        d.btnUomoClick();
        d.btnDonnaClick();
        QVERIFY(!d.txtImc->text().isEmpty());
        d.btnUomoClick();  // both labels were filled in turn; one is left
        QVERIFY(!d.repUomo->text().isEmpty());
        field->setFocus();
        field->end(false);
        // Any key press clears the index and both sentences, even one the field then refuses. The
        // 'a' never reaches the text, because the field still reads "70" at the end.
        QTest::keyClick(field, Qt::Key_A);
        QCOMPARE(d.txtImc->text(), QString());
        QCOMPARE(d.repUomo->text(), QString());
        QCOMPARE(d.repDonna->text(), QString());
        // The letter, the comma, the dot and the minus are all filtered out. The digit 5 gets in
        // and Backspace removes it, so the text returns to its starting value. A decimal comma
        // therefore cannot be typed here, even though bmi::calculate accepts one.
        QTest::keyClicks(field, "x,.-");
        QTest::keyClick(field, Qt::Key_5);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    QCOMPARE(d.txtPeso->text(), QStringLiteral("70"));
    QCOMPARE(d.txtStatura->text(), QStringLiteral("175"));
    // Both fields are limited to eight characters. The index field is read-only, so the user can
    // change the result only by retyping an input.
    QCOMPARE(d.txtPeso->maxLength(), 8);
    QCOMPARE(d.txtStatura->maxLength(), 8);
    QVERIFY(d.txtImc->isReadOnly());
}

void TestBmi::enterMovesAlong() {
    TestEnv env;
    TfrmImc d;
    QVERIFY(activate(&d));
    d.txtPeso->setFocus();
    // Return and Enter (the keypad key) both move the focus to the next field instead of
    // calculating.
    QTest::keyClick(d.txtPeso, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.txtStatura);
    QTest::keyClick(d.txtStatura, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), d.txtImc);
    // Moving along changes no text.
    QCOMPARE(d.txtPeso->text(), QString());
}

void TestBmi::prefillFromMembersWindow() {
    TestEnv env;
    TfrmIscritti w;
    // The surrounding blanks are trimmed before the values reach the dialog.
    w.txtPeso->setText(" 82 ");
    w.txtStatura->setText("180 ");
    QString peso, statura, caption;
    QObject *owner = nullptr;
    env.onModal([&](QDialog *d) {
        auto *imc = qobject_cast<TfrmImc *>(d);
        if (!imc)
            return int(QDialog::Rejected);
        peso = imc->txtPeso->text();
        statura = imc->txtStatura->text();
        caption = imc->windowTitle();
        owner = imc->parent();
        return int(QDialog::Rejected);
    });
    // onModal returns Rejected, so nothing is written back to w; this test only reads what the
    // dialog was given.
    TfrmImc::Calculate(&w);
    QCOMPARE(peso, QStringLiteral("82"));
    QCOMPARE(statura, QStringLiteral("180"));
    QCOMPARE(caption, QStringLiteral(" Calcolo Indice di Massa Corporea"));
    QCOMPARE(owner, &w);
    QVERIFY(w.findChildren<TfrmImc *>().isEmpty());  // freed after use
}

void TestBmi::importWritesTheMembersWindow() {
    TestEnv env;
    TfrmIscritti w;
    w.txtPeso->setText("70");
    w.txtStatura->setText("175");
    // The stale "30" must be replaced by the 70 kg / 175 cm result: 70 / 3.0625 = 22.857, shown as
    // 22,86.
    w.txtImc->setText("30");
    int result = -1;
    env.onModal([&](QDialog *d) {
        auto *imc = qobject_cast<TfrmImc *>(d);
        if (!imc)
            return int(QDialog::Rejected);
        imc->btnUomoClick();
        imc->btnChiudiClick();
        result = imc->result();
        return imc->result();
    });
    // btnChiudiClick sets the dialog's result to Accepted, and Calculate passes that result on.
    QCOMPARE(TfrmImc::Calculate(&w), int(QDialog::Accepted));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(w.txtImc->text(), QStringLiteral("22,86"));
}

void TestBmi::importWithoutCalculationEmptiesTheField() {
    TestEnv env;
    TfrmIscritti w;
    // Closing without a calculation writes the dialog's empty index, so the old value is erased
    // rather than kept.
    w.txtImc->setText("22,86");
    env.onModal([](QDialog *d) {
        if (auto *imc = qobject_cast<TfrmImc *>(d))
            imc->btnChiudiClick();
        return d->result();
    });
    TfrmImc::Calculate(&w);
    QCOMPARE(w.txtImc->text(), QString());
}

void TestBmi::cancelWritesNothing() {
    TestEnv env;
    TfrmIscritti w;
    w.txtPeso->setText("70");
    w.txtStatura->setText("175");
    w.txtImc->setText("30");
    env.onModal([](QDialog *d) {
        if (auto *imc = qobject_cast<TfrmImc *>(d)) {
            imc->btnUomoClick();
            imc->btnAnnullaClick();
        }
        return d->result();
    });
    // Cancelling after a calculation gives Rejected and keeps the members window's old "30".
    QCOMPARE(TfrmImc::Calculate(&w), int(QDialog::Rejected));
    QCOMPARE(w.txtImc->text(), QStringLiteral("30"));
}

void TestBmi::importGoesToTheStartupInstance() {
    TestEnv env;
    // A single factory is registered, so windows::get can return the one TfrmIscritti that the
    // registry created.
    windows::createAll({{"TfrmIscritti", [] { return static_cast<QWidget *>(new TfrmIscritti); }}});
    TfrmIscritti *w = windows::get<TfrmIscritti>();
    QVERIFY(w);
    TfrmImc d;  // no owner: the start-up instance receives the index
    d.txtPeso->setText("60");
    d.txtStatura->setText("170");
    d.btnDonnaClick();
    d.btnChiudiClick();
    // 60 / 1.70² = 60 / 2.89 = 20.76.
    QCOMPARE(w->txtImc->text(), QStringLiteral("20,76"));
    windows::destroyAll();
}

#ifdef TRIVANTA_SHOTS
void TestBmi::shots() {
    SHOTS_OR_SKIP(folder);
    TestEnv env;
    TfrmImc d;
    d.txtPeso->setText("70");
    d.txtStatura->setText("175");
    d.btnDonnaClick();
    // Man is clicked last, so the picture shows the man's sentence and an empty woman's label.
    d.btnUomoClick();
    QVERIFY(shots::save(&d, "imc"));
}
#endif

QTEST_MAIN(TestBmi)
#include "tst_bmi.moc"
