#include "dialogs/checkers.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "platform/messages.h"
#include "testenv.h"
#include "widgets.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
const QString kPivaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kPivaWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
QString pivaValid(const QString &office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
           office + QLatin1Char('.');
}

}  // namespace

class TestCheckers : public QObject {
    Q_OBJECT

private slots:
    void checkCF_data();
    void checkCF();
    void checkPIVA_data();
    void checkPIVA();
    void officeTable_data();
    void officeTable();
    void officeCodesWithoutGaps();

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

void TestCheckers::checkCF_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "RSSMRA85T10A562S" << true;
    QTest::newRow("valid female") << "BNCGNN80A41F205A" << true;
    QTest::newRow("fifteen zeros and I") << "000000000000000I" << true;
    QTest::newRow("characters between 9 and A count 0") << "A:;<=>?@BCDEFGHY" << true;
    QTest::newRow("wrong check letter") << "RSSMRA85T10A562T" << false;
    QTest::newRow("two characters swapped") << "RSSMRA85T10A526S" << false;
    QTest::newRow("lower case is outside the tables") << "rssmra85t10a562s" << false;
    QTest::newRow("accented letter") << QStringLiteral("RSSMR\u00C085T10A562S") << false;
    QTest::newRow("star") << "RSSMRA85T10A5*2S" << false;
    QTest::newRow("blank") << "RSSMRA85 10A562S" << false;
    QTest::newRow("beyond Z") << "RSSMRA85T10A56[S" << false;
    QTest::newRow("check character outside the tables") << "RSSMRA85T10A562\u00E9" << false;
    QTest::newRow("15 characters") << "RSSMRA85T10A562" << false;
    QTest::newRow("17 characters") << "RSSMRA85T10A562SS" << false;
}

void TestCheckers::checkCF() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(checkers::CheckCF(code), valid);
}

void TestCheckers::checkPIVA_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "00743110157" << true;
    QTest::newRow("valid, check digit 0") << "98765430404" << true;
    QTest::newRow("all zeros") << "00000000000" << true;
    QTest::newRow("valid, office 120") << "12345671205" << true;
    QTest::newRow("wrong check digit") << "00743110158" << false;
    QTest::newRow("letter among digits") << "0074311015A" << false;
    QTest::newRow("blank") << "0074311 157" << false;
    QTest::newRow("10 digits") << "0074311015" << false;
    QTest::newRow("12 digits") << "007431101570" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCheckers::checkPIVA() {
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(checkers::CheckPIVA(code), valid);
}

void TestCheckers::officeTable_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("office");
    QTest::newRow("first") << "001" << "Torino";
    QTest::newRow("accented") << "040" << QStringLiteral("Forl\u00EC");
    QTest::newRow("with brackets") << "096" << "Monza (Milano 2)";
    QTest::newRow("099") << "099" << "Chiavari (Genova 2)";
    QTest::newRow("last of the run") << "102" << "Napoli 2";
    QTest::newRow("120 repeats 101") << "120" << "Bologna 2";
    QTest::newRow("121 repeats 102") << "121" << "Napoli 2";
    QTest::newRow("gap") << "103" << "";
    QTest::newRow("none") << "888" << "";
    QTest::newRow("not three digits") << "15" << "";
}

void TestCheckers::officeTable() {
    QFETCH(QString, code);
    QFETCH(QString, office);
    QCOMPARE(checkers::UfficioIva(code), office);
}

void TestCheckers::officeCodesWithoutGaps() {
    int named = 0;
    for (int c = 0; c <= 999; ++c)
        if (!checkers::UfficioIva(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty())
            ++named;
    QCOMPARE(named, 104);
    for (int c = 1; c <= 102; ++c)
        QVERIFY2(!checkers::UfficioIva(QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0'))).isEmpty(),
                 qPrintable(QString::number(c)));
}

void TestCheckers::controlla_data() {
    QTest::addColumn<bool>("vat");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    const int warning = int(msg::Kind::Warning);
    const int info = int(msg::Kind::Information);
    QTest::newRow("CF empty") << false << "" << warning << kCfLength << false;
    QTest::newRow("CF 15 characters") << false << "RSSMRA85T10A562" << warning << kCfLength << false;
    QTest::newRow("CF valid") << false << "RSSMRA85T10A562S" << info << kCfValid << true;
    QTest::newRow("CF lower case is upper-cased first") << false << "rssmra85t10a562s" << info << kCfValid << true;
    QTest::newRow("CF wrong") << false << "RSSMRA85T10A562T" << warning << kCfWrong << true;
    QTest::newRow("CF accented letter") << false << QStringLiteral("RSSMR\u00E085T10A562S") << warning << kCfWrong << true;
    QTest::newRow("VAT empty") << true << "" << warning << kPivaLength << false;
    QTest::newRow("VAT 10 digits") << true << "0074311015" << warning << kPivaLength << false;
    QTest::newRow("VAT valid, Milano 1") << true << "00743110157" << info << pivaValid("Milano 1") << true;
    QTest::newRow("VAT valid, office 001") << true << "12345670017" << info << pivaValid("Torino") << true;
    QTest::newRow("VAT valid, office 096") << true << "12345670967" << info << pivaValid("Monza (Milano 2)") << true;
    QTest::newRow("VAT valid, office 121") << true << "12345671213" << info << pivaValid("Napoli 2") << true;
    QTest::newRow("VAT valid, no office") << true << "12345678887" << info << pivaValid("") << true;
    QTest::newRow("VAT wrong") << true << "00743110158" << warning << kPivaWrong << true;
    QTest::newRow("VAT 11 characters with a letter") << true << "0074311015A" << warning << kPivaWrong << true;
}

void TestCheckers::controlla() {
    QFETCH(bool, vat);
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    TestEnv env;
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    QDialog *dialog = vat ? static_cast<QDialog *>(&piva) : &cf;
    QSignalSpy finished(dialog, &QDialog::finished);
    if (vat) {
        piva.txtPartitaIva->setText(field);
        piva.btnControllaClick();
    } else {
        cf.txtCodFisc->setText(field);
        cf.btnControllaClick();
    }
    QCOMPARE(env.messages().entries.size(), size_t(1));
    QCOMPARE(int(env.messages().lastKind()), kind);
    QCOMPARE(env.messages().lastText(), message);
    QCOMPARE(finished.size(), closes ? 1 : 0);
}

void TestCheckers::codFiscTyping() {
    TestEnv env;
    TfrmCodFisc dialog;
    QTest::keyClicks(dialog.txtCodFisc, " rssmra85t10a562s");
    QCOMPARE(dialog.txtCodFisc->text(), QStringLiteral("RSSMRA85T10A562S"));
    // The field holds 16 characters at most.
    QTest::keyClicks(dialog.txtCodFisc, "X");
    QCOMPARE(dialog.txtCodFisc->text().size(), 16);
}

void TestCheckers::partitaIvaTyping() {
    TestEnv env;
    TfrmPartitaIva dialog;
    QTest::keyClicks(dialog.txtPartitaIva, "00a7-4 3.1");
    QCOMPARE(dialog.txtPartitaIva->text(), QStringLiteral("007431"));
    QTest::keyClick(dialog.txtPartitaIva, Qt::Key_Backspace);
    QTest::keyClick(dialog.txtPartitaIva, Qt::Key_Left);
    QTest::keyClicks(dialog.txtPartitaIva, "9");
    QCOMPARE(dialog.txtPartitaIva->text(), QStringLiteral("007493"));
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
    QTest::newRow("empty") << "" << "TfrmCodFisc" << "";
    QTest::newRow("blanks") << "   " << "TfrmCodFisc" << "";
    QTest::newRow("code, trimmed") << "  rssmra85t10a562s " << "TfrmCodFisc" << "rssmra85t10a562s";
    QTest::newRow("eleven digits") << " 00743110157 " << "TfrmPartitaIva" << "00743110157";
    QTest::newRow("any all-digit text") << "123" << "TfrmPartitaIva" << "123";
    QTest::newRow("digits and a letter") << "0074311015A" << "TfrmCodFisc" << "0074311015A";
}

void TestCheckers::fiscalCodeButtonRoute() {
    QFETCH(QString, field);
    QFETCH(QString, window);
    QFETCH(QString, prefill);
    TestEnv env;
    QWidget owner;
    QString shown, text;
    QWidget *parent = nullptr;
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
    QCOMPARE(parent, &owner);
    QVERIFY(owner.findChildren<QDialog *>().isEmpty());
}

void TestCheckers::vatButtonTrims() {
    TestEnv env;
    QWidget owner;
    env.onModal([&](QDialog *d) {
        auto *vat = qobject_cast<TfrmPartitaIva *>(d);
        if (!vat)
            return -1;
        vat->btnControllaClick();
        return vat->result();
    });
    QCOMPARE(TfrmPartitaIva::CheckField(&owner, " 00743110157  "), int(QDialog::Accepted));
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
    QFETCH(bool, vat);
    QFETCH(QString, answer);
    TfrmCodFisc cf;
    TfrmPartitaIva piva;
    QDialog *dialog = vat ? static_cast<QDialog *>(&piva) : &cf;
    QLineEdit *code = vat ? piva.txtPartitaIva : cf.txtCodFisc;
    code->setText(vat ? "12345670967" : "RSSMRA85T10A562S");
    QVERIFY(activate(dialog));
    const std::unique_ptr<QMessageBox> box = msg::DialogSink::build(msg::Kind::Information, answer, dialog);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect codeOnScreen(code->mapToGlobal(QPoint(0, 0)), code->size());
    QVERIFY2(!box->frameGeometry().intersects(codeOnScreen),
             qPrintable(QStringLiteral("box %1,%2 %3x%4").arg(box->x()).arg(box->y()).arg(box->width()).arg(box->height())));
    QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
    box->close();
}

QTEST_MAIN(TestCheckers)
#include "tst_checkers.moc"
