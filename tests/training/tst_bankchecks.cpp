#include "training/bankchecks.h"
#include "training/frmcarta.h"
#include "training/frmiban.h"
#include "testenv.h"
#include "widgets.h"

#include <QTest>

namespace {

const QString kValidIban = QStringLiteral("IT60X0542811101000000123456");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");

QString cardValid(const QString &number, const QString &family) {
    const QString sentence = QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
    return family.isEmpty() ? sentence
                            : sentence + QStringLiteral("\r\n\r\nLa carta di credito \u00E8 del tipo ") + family + ".";
}

}  // namespace

class TestBankChecks : public QObject {
    Q_OBJECT

private slots:
    void changeAlpha() {
        QCOMPARE(bankchecks::ChangeAlpha("AZ09b"), QStringLiteral("10350" "9b"));
    }

    void iban_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << kValidIban << true;
        QTest::newRow("another valid") << "IT56A0300203280000400162854" << true;
        QTest::newRow("one digit changed") << "IT60X0542811101000000123457" << false;
        QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << false;
        QTest::newRow("two digits swapped") << "IT60X0542811101000000123465" << false;
        QTest::newRow("lower case") << "it60x0542811101000000123456" << true;
        QTest::newRow("inner blanks") << "IT60 X054 2811 1010 0000 0123 456" << true;
        QTest::newRow("leading IBAN") << "IBAN IT60X0542811101000000123456" << true;
        QTest::newRow("IBAN inside the account") << "IT63I0300203280IBAN00162854" << true;
        QTest::newRow("IBAN inside, wrong") << "IT64I0300203280IBAN00162854" << false;
        QTest::newRow("one character short") << "IT60X054281110100000012345" << false;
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
        QCOMPARE(bankchecks::CalculateDigits("IT00X0542811101000000123456"), 38);
        QCOMPARE(bankchecks::CalculateDigits("IT60X05428111010000001234!6"), 0);
    }

    void card_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("family");
        QTest::newRow("Visa 16") << "4111111111111111" << true << "Visa";
        QTest::newRow("Visa, last digit changed") << "4111111111111112" << false << "";
        QTest::newRow("two digits swapped") << "4111111111111121" << false << "";
        QTest::newRow("12 digits") << "411111111117" << true << "Visa";
        QTest::newRow("19 digits") << "4111111111111111110" << true << "Visa";
        QTest::newRow("20 digits") << "41111111111111111115" << false << "";
        QTest::newRow("11 digits") << "40000000006" << false << "";
        QTest::newRow("42 is no card") << "42" << false << "";
        QTest::newRow("25 digits, first 20 pass") << "4111111111111111111512345" << false << "";
        QTest::newRow("inner blanks") << "4111 1111 1111 1111" << true << "Visa";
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
        QCOMPARE(c.valid, valid);
        QCOMPARE(c.family, family);
    }

    // ---- the two dialogs ---------------------------------------------------

    void ibanDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("valid") << kValidIban << "information: L'IBAN digitato \u00E8 VALIDO." << true;
        QTest::newRow("wrong") << "IT60X0542811101000000123457" << "warning: Attenzione: l'IBAN digitato \u00E8 ERRATO!"
                               << true;
        QTest::newRow("26 characters")
            << "IT60X054281110100000012345"
            << "warning: Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici." << false;
        // A correct IBAN of 26 characters and a blank: the blank counts
        // toward the length, the check ignores it.
        QTest::newRow("inner blank") << "TR33 0006100519786457841326" << "information: L'IBAN digitato \u00E8 VALIDO."
                                     << true;
    }
    void ibanDialog() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        TestEnv env;
        TfrmIban d;
        QVERIFY(activate(&d));
        d.txtIban->setText(text);
        d.btnControllaClick();
        QCOMPARE(env.messages().log(), QStringList{message});
        QCOMPARE(d.isVisible(), !closes);
        if (!closes)
            QVERIFY(d.txtIban->hasFocus());
    }

    void ibanTyping() {
        TestEnv env;
        TfrmIban d;
        QVERIFY(activate(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Controllo IBAN"));
        QVERIFY(d.txtIban->hasFocus());
        QTest::keyClicks(d.txtIban, " it60x");
        QCOMPARE(d.txtIban->text(), QStringLiteral("IT60X"));
        QTest::keyClick(d.txtIban, Qt::Key_Return);
        QVERIFY(d.btnControlla->hasFocus());
        QVERIFY(env.messages().log().isEmpty());  // Enter does not check
        QCOMPARE(d.txtIban->maxLength(), 27);
    }

    void cardDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Visa") << "4111111111111111" << "information: " + cardValid("4111111111111111", "Visa") << true;
        QTest::newRow("wrong") << "4111111111111112" << "warning: " + kCardWrong << true;
        QTest::newRow("MasterCard 2-series")
            << "2221000000000009" << "information: " + cardValid("2221000000000009", "MasterCard") << true;
        QTest::newRow("no family") << "3912345678901232" << "information: " + cardValid("3912345678901232", "")
                                   << true;
        QTest::newRow("too long, quoted whole") << "4111111111111111111512345" << "warning: " + kCardWrong << true;
        QTest::newRow("empty")
            << "" << "warning: Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."
            << false;
    }
    void cardDialog() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        TestEnv env;
        TfrmCarta d;
        QVERIFY(activate(&d));
        d.txtNumero->setText(text);
        d.btnControllaClick();
        QCOMPARE(env.messages().log(), QStringList{message});
        QCOMPARE(d.isVisible(), !closes);
        if (!closes)
            QVERIFY(d.txtNumero->hasFocus());
    }

    void cardTyping() {
        TestEnv env;
        TfrmCarta d;
        QVERIFY(activate(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Controllo carta di credito"));
        QTest::keyClicks(d.txtNumero, "41a1-1 ");
        QCOMPARE(d.txtNumero->text(), QStringLiteral("4111"));
        QTest::keyClick(d.txtNumero, Qt::Key_Return);
        QVERIFY(d.btnControlla->hasFocus());
        QCOMPARE(d.txtNumero->maxLength(), 30);
    }

    void closeDoesNotCheck() {
        TestEnv env;
        TfrmCarta card;
        QVERIFY(activate(&card));
        card.txtNumero->setText("4111111111111111");
        card.btnChiudiClick();
        TfrmIban iban;
        QVERIFY(activate(&iban));
        iban.btnChiudiClick();
        QVERIFY(!card.isVisible() && !iban.isVisible());
        QVERIFY(env.messages().log().isEmpty());
    }
};

QTEST_MAIN(TestBankChecks)
#include "tst_bankchecks.moc"
