/*
 * Drives the IBAN and payment-card dialogs through their widgets. For each Check press it verifies
 * the messages logged, whether the dialog closes and where focus goes. Each test builds a fresh
 * TestEnv, whose message log holds every shown message as its kind, a colon and its text, and
 * activates the dialog before touching it. The data-driven slots pair one input with the single
 * message it must produce and a closes flag. The typing tests send real key events to see how each
 * field filters what is typed.
 */
#include "training/frmcarta.h"
#include "training/frmiban.h"
#include "testenv.h"
#include "widgets.h"

#include <QTest>

namespace {

const QString kValidIban = QStringLiteral("IT60X0542811101000000123456");
const QString kCardWrong =
    QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                   "Non \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");

// Builds the expected success text for a card. The sentence quoting the number is followed, after
// a blank line, by the family sentence only when family is non-empty, as in the "no family" row.
QString cardValid(const QString &number, const QString &family) {
    const QString sentence =
        QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.");
    return family.isEmpty() ? sentence
                            : sentence + QStringLiteral("\r\n\r\nLa carta di credito \u00E8 del tipo ") + family + ".";
}

}  // namespace

class TestBankChecks : public QObject {
    Q_OBJECT

private slots:
    // The two dialogs (the checks themselves: tst_bankrules).
    void ibanDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("valid") << kValidIban << "information: L'IBAN digitato \u00E8 VALIDO." << true;
        QTest::newRow("wrong") << "IT60X0542811101000000123457"
                               << "warning: Attenzione: l'IBAN digitato \u00E8 ERRATO!" << true;
        // One character short fails on length before any checksum is tried, so the dialog stays
        // open with focus back in the field.
        QTest::newRow("26 characters")
            << "IT60X054281110100000012345"
            << "warning: Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici." << false;
        // A correct IBAN of 26 characters and a blank: the blank counts
        // toward the length, the check ignores it.
        QTest::newRow("inner blank") << "TR33 0006100519786457841326"
                                     << "information: L'IBAN digitato \u00E8 VALIDO." << true;
    }
    void ibanDialog() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        TestEnv env;
        TfrmIban d;
        QVERIFY(activate(&d));
        d.txtIban->setText(text);
        // The click handler is called directly, so the outcome depends only on the text set just
        // above.
        d.btnControllaClick();
        QCOMPARE(env.messages().log(), QStringList{message});
        // A dialog kept open must hand focus back to the field so the user can correct it.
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
        // The leading blank is dropped and the letters come out upper-cased.
        QTest::keyClicks(d.txtIban, " it60x");
        QCOMPARE(d.txtIban->text(), QStringLiteral("IT60X"));
        // Return only moves focus to the Check button; the empty log shows that no check ran.
        QTest::keyClick(d.txtIban, Qt::Key_Return);
        QVERIFY(d.btnControlla->hasFocus());
        QVERIFY(env.messages().log().isEmpty());  // Enter does not check
        // The field takes at most 27 characters, the length the 26-character row's warning
        // demands.
        QCOMPARE(d.txtIban->maxLength(), 27);
    }

    void cardDialog_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Visa") << "4111111111111111"
                              << "information: " + cardValid("4111111111111111", "Visa") << true;
        QTest::newRow("wrong") << "4111111111111112"
                               << "warning: " + kCardWrong << true;
        QTest::newRow("MasterCard 2-series") << "2221000000000009"
                                             << "information: " + cardValid("2221000000000009", "MasterCard") << true;
        QTest::newRow("no family") << "3912345678901232"
                                   << "information: " + cardValid("3912345678901232", "") << true;
        // A 25-digit number gets the same wrong-number warning as a bad checksum, and the dialog
        // still closes.
        QTest::newRow("too long, quoted whole") << "4111111111111111111512345"
                                                << "warning: " + kCardWrong << true;
        // Of these rows, only the empty field keeps the card dialog open, with focus back on it.
        QTest::newRow("empty")
            << ""
            << "warning: Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."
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
        // Letters, the hyphen and the blank are filtered out, leaving just the digits 4111.
        QTest::keyClicks(d.txtNumero, "41a1-1 ");
        QCOMPARE(d.txtNumero->text(), QStringLiteral("4111"));
        QTest::keyClick(d.txtNumero, Qt::Key_Return);
        QVERIFY(d.btnControlla->hasFocus());
        // 30 characters is more than the 25-digit row above, so such input reaches the check and
        // is rejected there.
        QCOMPARE(d.txtNumero->maxLength(), 30);
    }

    void closeDoesNotCheck() {
        TestEnv env;
        TfrmCarta card;
        QVERIFY(activate(&card));
        card.txtNumero->setText("4111111111111111");
        // Closing with a valid number typed in logs nothing, and neither does closing the IBAN
        // dialog.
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
