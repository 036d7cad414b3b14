/*
 * Drives the two checker dialogs, TfrmCodFisc and TfrmPartitaIva, through their public widgets and
 * slots. TestEnv captures message boxes and modal runs, so each test reads back the kind and text
 * of every message the dialogs raise instead of waiting on a real window. The constants below hold
 * the exact texts expected, and pivaValid builds the valid-VAT answer around an office name. The
 * tests cover the Controlla click, key-by-key filtering in the fields, the static CheckField
 * routes that open a dialog modally over an owner, and, with real windows, where the answer box
 * lands on screen.
 */
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "platform/messages.h"
#include "testenv.h"
#include "widgets.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kCfLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
const QString kPivaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The body uses CR LF pairs, so a comparison fails if the dialog emits bare newlines instead.
const QString kPivaWrong =
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                   "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// Puts the full stop straight after the office, so an empty office gives "...del Comune di ." and
// the no-office row expects exactly that.
QString pivaValid(const QString &office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
           office + QLatin1Char('.');
}

}  // namespace

class TestCheckers : public QObject {
    Q_OBJECT

private slots:
    void controlla_data();
    void controlla();
    void codFiscTyping();
    void partitaIvaTyping();
    void prefillCutToLimit();
    void fiscalCodeButtonRoute_data();
    void fiscalCodeButtonRoute();
    void vatButtonTrims();
    void answerLeavesTheCodeInSight_data();
    void answerLeavesTheCodeInSight();
};

void TestCheckers::controlla_data() {
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    // Kinds go into the table as int, so the column needs no registered metatype.
    const int warning = int(msg::Kind::Warning);
    const int info = int(msg::Kind::Information);
    // Input of the wrong length only warns and leaves the dialog open; once the length is right,
    // the dialog closes whether the code is valid or wrong.
    QTest::newRow("CF empty") << false << "" << warning << kCfLength << false;
    QTest::newRow("CF 15 characters") << false << "RSSMRA85T10A562" << warning << kCfLength << false;
    QTest::newRow("CF valid") << false << "RSSMRA85T10A562S" << info << kCfValid << true;
    // btnControllaClick upper-cases before checking, so this code, which CheckCF rejects in lower
    // case, passes here.
    QTest::newRow("CF lower case is upper-cased first") << false << "rssmra85t10a562s" << info << kCfValid << true;
    QTest::newRow("CF wrong") << false << "RSSMRA85T10A562T" << warning << kCfWrong << true;
    // à upper-cases to À, which lies outside the tables, so the code has the right length and is
    // reported as wrong rather than short.
    QTest::newRow("CF accented letter") << false << QStringLiteral("RSSMR\u00E085T10A562S") << warning << kCfWrong
                                        << true;
    QTest::newRow("VAT empty") << true << "" << warning << kPivaLength << false;
    QTest::newRow("VAT 10 digits") << true << "0074311015" << warning << kPivaLength << false;
    // In these codes the office is the three digits before the last one: 00743110157 holds 015,
    // 12345670017 holds 001 and 12345678887 holds 888.
    QTest::newRow("VAT valid, Milano 1") << true << "00743110157" << info << pivaValid("Milano 1") << true;
    QTest::newRow("VAT valid, office 001") << true << "12345670017" << info << pivaValid("Torino") << true;
    QTest::newRow("VAT valid, office 096") << true << "12345670967" << info << pivaValid("Monza (Milano 2)") << true;
    QTest::newRow("VAT valid, office 121") << true << "12345671213" << info << pivaValid("Napoli 2") << true;
    // Office 888 has no name, yet the answer is still VALID, with nothing between "Comune di" and
    // the full stop.
    QTest::newRow("VAT valid, no office") << true << "12345678887" << info << pivaValid("") << true;
    QTest::newRow("VAT wrong") << true << "00743110158" << warning << kPivaWrong << true;
    // Eleven characters pass the length test even with a letter among them, so the letter is
    // reported as ERRATO and not as a length error.
    QTest::newRow("VAT 11 characters with a letter") << true << "0074311015A" << warning << kPivaWrong << true;
}

void TestCheckers::controlla() {
    QFETCH(bool, vat);
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    // Declared before the dialogs, so it is destroyed after them and captures every message they
    // raise.
    TestEnv env;
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    // Both dialogs are built for every row; only the one chosen by vat is filled, clicked and
    // watched.
    QDialog *dialog = vat ? static_cast<QDialog *>(&piva) : &cf;
    // finished fires on both accept and reject, so its count shows whether the click closed the
    // dialog.
    QSignalSpy finished(dialog, &QDialog::finished);
    if (vat) {
        piva.txtPartitaIva->setText(field);
        piva.btnControllaClick();
    } else {
        cf.txtCodFisc->setText(field);
        cf.btnControllaClick();
    }
    // Exactly one message per click; a second one would mean the same input was reported twice.
    QCOMPARE(env.messages().entries.size(), size_t(1));
    QCOMPARE(int(env.messages().lastKind()), kind);
    QCOMPARE(env.messages().lastText(), message);
    QCOMPARE(finished.size(), closes ? 1 : 0);
}

void TestCheckers::codFiscTyping() {
    TestEnv env;
    TfrmCodFisc dialog;
    // The leading blank is dropped and letters are upper-cased as they are typed, which gives the
    // 16-character code.
    QTest::keyClicks(dialog.txtCodFisc, " rssmra85t10a562s");
    QCOMPARE(dialog.txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
    // The field holds 16 characters at most.
    QTest::keyClicks(dialog.txtCodFisc, "X");
    QCOMPARE(dialog.txtCodFisc->text().size(), 16);
}

void TestCheckers::partitaIvaTyping() {
    TestEnv env;
    TfrmPartitaIva dialog;
    // Only digits are kept: the a, the minus, the blank and the point are refused, which leaves
    // 007431.
    QTest::keyClicks(dialog.txtPartitaIva, "00a7-4 3.1");
    QCOMPARE(dialog.txtPartitaIva->text(), QStringLiteral("007431"));
    // Backspace removes the final 1, Left puts the cursor before the 3, and the 9 goes in there,
    // so 00743 becomes 007493.
    QTest::keyClick(dialog.txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClick(dialog.txtPartitaIva, Qt::Key_Left);
    QTest::keyClicks(dialog.txtPartitaIva, "9");
    QCOMPARE(dialog.txtPartitaIva->text(), QStringLiteral("007493"));
    // Nine more digits would make 15; the field stops at 11.
    QTest::keyClicks(dialog.txtPartitaIva, "123456789");
    QCOMPARE(dialog.txtPartitaIva->text().size(), 11);
}

void TestCheckers::prefillCutToLimit() {
    // A prefilled text longer than the field is cut to the field's limit.
    TestEnv env;
    TfrmPartitaIva vat;
    vat.txtPartitaIva->setText("007431101579");
    QCOMPARE(vat.txtPartitaIva->text(), QStringLiteral("00743110157"));
    TfrmCodFisc cf;
    cf.txtCodFisc->setText("RSSMRA85T10A562SX");
    QCOMPARE(cf.txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
}

void TestCheckers::fiscalCodeButtonRoute_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("prefill");
    QTest::newRow("empty") << ""
                           << "TfrmCodFisc"
                           << "";
    QTest::newRow("blanks") << "   "
                            << "TfrmCodFisc"
                            << "";
    // The expected prefill is trimmed but keeps its lower case.
    QTest::newRow("code, trimmed") << "  rssmra85t10a562s "
                                   << "TfrmCodFisc"
                                   << "rssmra85t10a562s";
    QTest::newRow("eleven digits") << " 00743110157 "
                                   << "TfrmPartitaIva"
                                   << "00743110157";
    // Any all-digit text goes to the VAT dialog whatever its length, while a single letter among
    // the digits sends the text to TfrmCodFisc.
    QTest::newRow("any all-digit text") << "123"
                                        << "TfrmPartitaIva"
                                        << "123";
    QTest::newRow("digits and a letter") << "0074311015A"
                                         << "TfrmCodFisc"
                                         << "0074311015A";
}

void TestCheckers::fiscalCodeButtonRoute() {
    QFETCH(QString, field);
    QFETCH(QString, window);
    QFETCH(QString, prefill);
    TestEnv env;
    QWidget owner;
    QString shown, text;
    QWidget *parent = nullptr;
    // Replaces the modal run. The callback records the class, prefill and parent of the dialog
    // CheckField built, then returns Rejected without showing it.
    env.onModal([&](QDialog *d) {
        shown = QString::fromLatin1(d->metaObject()->className());
        if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
            text = cf->txtCodFisc->text();
        if (auto *vat = qobject_cast<TfrmPartitaIva *>(d))
            text = vat->txtPartitaIva->text();
        parent = d->parentWidget();
        return int(QDialog::Rejected);
    });
    TfrmCodFisc::CheckField(&owner, field);
    QCOMPARE(shown, window);
    QCOMPARE(text, prefill);
    // The dialog must be parented to the owner, and once CheckField returns no QDialog may remain
    // among the owner's children, so the dialog does not outlive the call.
    QCOMPARE(parent, &owner);
    QVERIFY(owner.findChildren<QDialog *>().isEmpty());
}

void TestCheckers::vatButtonTrims() {
    TestEnv env;
    QWidget owner;
    env.onModal([&](QDialog *d) {
        auto *vat = qobject_cast<TfrmPartitaIva *>(d);
        // Returning -1 for any other dialog makes the Accepted comparison below fail.
        if (!vat)
            return -1;
        // Clicks Controlla inside the modal run; a valid code makes the dialog accept, and
        // result() carries that out as CheckField's return value.
        vat->btnControllaClick();
        return vat->result();
    });
    QCOMPARE(TfrmPartitaIva::CheckField(&owner, " 00743110157  "), int(QDialog::Accepted));
    // The answer names Milano 1, which shows that the blanks around the code were trimmed before
    // both the check and the office lookup.
    QCOMPARE(env.messages().lastText(), pivaValid("Milano 1"));
}

void TestCheckers::answerLeavesTheCodeInSight_data() {
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QString>("answer");
    QTest::newRow("fiscal code") << false << kCfValid;
    QTest::newRow("VAT number") << true << pivaValid("Monza (Milano 2)");
}

// The real answer dialog, shown over the checker, leaves the code in sight.
void TestCheckers::answerLeavesTheCodeInSight() {
    // There is no TestEnv here, so the real DialogSink box is built and shown, and the test needs
    // a display.
    QFETCH(bool, vat);
    QFETCH(QString, answer);
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    QDialog *dialog = vat ? static_cast<QDialog *>(&piva) : &cf;
    QLineEdit *code = vat ? piva.txtPartitaIva : cf.txtCodFisc;
    // 12345670967 holds office 096, which matches the Monza answer in the data row.
    code->setText(vat ? "12345670967" : "RSSMRA85T10A562S");
    // The checker must be active on screen before the box is placed over it.
    QVERIFY(activate(dialog));
    const std::unique_ptr<QMessageBox> box = msg::DialogSink::build(msg::Kind::Information, answer, dialog);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // The field's rectangle in global coordinates, for comparison with the box's frame, which
    // includes its title bar.
    const QRect codeOnScreen(code->mapToGlobal(QPoint(0, 0)), code->size());
    QVERIFY2(
        !box->frameGeometry().intersects(codeOnScreen),
        qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box->x()).arg(box->y()).arg(box->width()).arg(box->height())));
    // The box must also fit within the usable screen area, so keeping clear of the field cannot
    // push it off screen.
    QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
    box->close();
}

// Uses QTEST_MAIN rather than the GUI-less form, since the dialogs and message boxes are widgets.
QTEST_MAIN(TestCheckers)
#include "tst_checkers.moc"
