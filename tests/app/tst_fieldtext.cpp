// Text on its way to the record and settings files. A character that
// Windows-1252 cannot hold stops a save, or a close that writes settings,
// naming the field and the character, with nothing written; a line break or
// control character pasted into a one-line box arrives as a blank, and a
// value already stored with one is written to the settings on one line.
#include "archive/window/archivewindow.h"
#include "archive/store/records.h"
#include "archive/years/yeartarget.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "billing/frmservizi.h"
#include "billing/issuer.h"
#include "common/texts.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/numbering.h"
#include "members/frmdatiente.h"
#include "members/frmiscritti.h"
#include "members/frmtessera.h"
#include "recordfixtures.h"
#include "subscriptions/frmabbonamenti.h"
#include "testenv.h"
#include "training/frmcorsi.h"
#include "training/frmistruttori.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

QString refused(const QString &caption, const QString &character) {
    return utf8("warning: Attenzione: il campo \"") + caption + utf8("\" contiene il carattere \"") + character +
           utf8("\", che l'archivio non può memorizzare. Sostituirlo e salvare di nuovo.");
}

// One of each kind the code page has no byte for; the emoji takes two
// UTF-16 units and is still one character.
void addCharacters() {
    QTest::addColumn<QString>("character");
    QTest::newRow("c acute") << utf8("ć");
    QTest::newRow("cyrillic") << utf8("Ж");
    QTest::newRow("chinese") << utf8("李");
    QTest::newRow("emoji") << utf8("😀");
}

// Settings with numbering and issuer sections, as bytes to compare.
const QByteArray kSettings = "[Numerazione Ricevute]\r\nInizio=5\r\nIndicazione Anno Solare=No\r\n"
                             "[Numerazione Preventivi]\r\nInizio=8\r\nIndicazione Anno Solare=No\r\n"
                             "[Ditta Emittente]\r\nNome=Palestra Sole\r\nBanca=Banca Uno\r\n";

struct Archive {
    std::function<std::unique_ptr<ArchiveWindow>()> make;
    QString yearFile;  // empty: a master file
};

template <class W>
Archive archive(const QString &yearFile = {}) {
    return {[] { return std::unique_ptr<ArchiveWindow>(new W); }, yearFile};
}

const std::map<QString, Archive> &archives() {
    static const std::map<QString, Archive> all = {
        {"members", archive<TfrmIscritti>()},        {"instructors", archive<TfrmIstruttori>()},
        {"price list", archive<TfrmServizi>()},      {"subscriptions", archive<TfrmAbbonamenti>("2015.abb")},
        {"courses", archive<TfrmCorsi>("2015.cor")}, {"receipts", archive<TfrmRicevute>("2015.ric")},
    };
    return all;
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// Pastes `text` over the whole box with the keyboard, as a user would.
void paste(QLineEdit *box, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

class TestFieldText : public QObject {
    Q_OBJECT
private slots:
    // The shared save of the archive windows: the first field (in a section
    // that is not on show, for the members) names itself, gets the focus
    // with its text as typed, and the file keeps its bytes.
    void archiveSaveRefusesUnstorableText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("character");
        const QList<QStringList> fields = {
            {"members", "txtMedico", "Medico di base"},
            {"instructors", "txtCognome", "Cognome"},
            {"price list", "txtDescrizione", "Descrizione prodotto o servizio"},
            {"subscriptions", "txtDescrizione", "Descrizione abbonamento"},
            {"courses", "txtTipologia", "Tipologia"},
            {"receipts", "txtCliente", "Cognome e nome o ragione sociale Cliente"},
        };
        for (const QStringList &f : fields)
            for (const QString &c : {utf8("ć"), utf8("Ж"), utf8("李"), utf8("😀")})
                QTest::addRow("%s %s", qPrintable(f[0]), qPrintable(c)) << f[0] << f[1] << f[2] << c;
    }
    void archiveSaveRefusesUnstorableText() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, character);
        TestEnv env;
        env.writeFile("Velmora.ini", kSettings);
        const Archive &a = archives().at(window);
        const auto w = a.make();
        QVERIFY(activate(w.get()));
        if (!a.yearFile.isEmpty())
            dynamic_cast<YearTarget &>(*w).openYear("2015", env.file(a.yearFile));
        // One stored record, which neither an append nor an overwrite may touch.
        fixtures::append(QFileInfo(w->filePath()).fileName(), {rec::Record(w->layout())});
        const QByteArray before = fileBytes(w->filePath());
        QWidget *box = w->findChild<QWidget *>(field);
        QVERIFY(box);
        const QString typed = utf8("Rossi ") + character + utf8(" prova");
        ArchiveWindow::setTextOf(box, typed);
        env.messages().entries.clear();

        w->cmdSalvaClick();
        QCOMPARE(env.messages().log(), QStringList{refused(caption, character)});
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(box->isVisible());
        QCOMPARE(ArchiveWindow::textOf(box), typed);
        QCOMPARE(fileBytes(w->filePath()), before);
        QVERIFY(!w->position());
        QCOMPARE(fileBytes(env.file("Velmora.ini")), kSettings);
    }

    void numberingRefusesUnstorableText_data() { addCharacters(); }
    void numberingRefusesUnstorableText() {
        QFETCH(QString, character);
        TestEnv env;
        env.writeFile("Velmora.ini", kSettings);
        TfrmNumerazione d;
        d.lblMemory->setText("ricevute");
        QVERIFY(activate(&d));
        d.txtInizio->setText("1" + character);
        d.btnApplicaClick();
        QCOMPARE(env.messages().log(), QStringList{refused(utf8("Inizia numerazione da"), character)});
        QCOMPARE(d.focusWidget(), d.txtInizio);
        QCOMPARE(d.txtInizio->text(), utf8("1") + character);
        QVERIFY(d.result() != QDialog::Accepted);
        QCOMPARE(fileBytes(env.file("Velmora.ini")), kSettings);
        // Closed as the modal loop would before the dialog is destroyed.
        d.reject();
    }

    // The card header: refused in its dialog, and the card window, which
    // writes it as it closes, stays open.
    void cardHeaderRefusesUnstorableText_data() { addCharacters(); }
    void cardHeaderRefusesUnstorableText() {
        QFETCH(QString, character);
        WindowFixture<TfrmTessera> f;
        const QByteArray settings = "[Dati Ente]\r\nDenominazione=Palestra Sole\r\nAnnotazioni=Nota\r\n";
        f.env.writeFile("Tesserini.ini", settings);
        QVERIFY(f.show());
        {
            TfrmDatiEnte d(f.window.get());
            d.lblMemory->setText("tessera");
            QVERIFY(activate(&d));
            d.txtSottotitolo02->setText(utf8("Tel. ") + character);
            d.btnApplicaClick();
            QCOMPARE(f.env.messages().log(), QStringList{refused("Sottotitolo 2", character)});
            QCOMPARE(d.focusWidget(), d.txtSottotitolo02);
            QCOMPARE(d.txtSottotitolo02->text(), utf8("Tel. ") + character);
            QVERIFY(d.result() != QDialog::Accepted);
            QCOMPARE(f->titSottotitolo02->text(), QString());
        }
        f.env.messages().entries.clear();
        f->titAnnotazioni->setText(utf8("Nota ") + character);
        f->close();
        QCOMPARE(f.env.messages().log(), QStringList{refused("Annotazioni", character)});
        QVERIFY(f->isVisible());
        QCOMPARE(fileBytes(f.env.file("Tesserini.ini")), settings);
        // Replaced, the header is written and the window closes.
        f->titAnnotazioni->setText("Nota");
        f->close();
        QVERIFY(!f->isVisible());
    }

    // The issuer's boxes become the settings' defaults as the quotes or
    // receipts window closes: the close stops instead.
    void issuerRefusesUnstorableTextOnClose_data() { addCharacters(); }
    void issuerRefusesUnstorableTextOnClose() {
        QFETCH(QString, character);
        WindowFixture<TfrmRicevute> f;
        f.env.writeFile("Velmora.ini", kSettings);
        QVERIFY(f.show());
        f->openYear("2015", f.env.file("2015.ric"));
        f->txtBanca->setText(utf8("Banca ") + character);
        f.env.messages().entries.clear();
        f->close();
        QCOMPARE(f.env.messages().log(), QStringList{refused("Banca d'appoggio", character)});
        QVERIFY(f->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->txtBanca);
        QCOMPARE(f->txtBanca->text(), utf8("Banca ") + character);
        QCOMPARE(fileBytes(f.env.file("Velmora.ini")), kSettings);
    }

    // A two-line text pasted into "Ditta emittente" cannot add a section or
    // a key to the settings: the next receipt number stays, and the issuer
    // keys after it stay in their section. A pasted NUL does not cut a
    // record field.
    void pastedLinesAndControlsBecomeBlanks() {
        WindowFixture<TfrmRicevute> f;
        f.env.writeFile("Velmora.ini", kSettings);
        QVERIFY(f.show());
        f->openYear("2015", f.env.file("2015.ric"));
        paste(f->txtDitta, "V\n[Numerazione Ricevute]\nInizio=777");
        QCOMPARE(f->txtDitta->text(), utf8("V [Numerazione Ricevute] Inizio=777"));
        paste(f->txtBanca, QStringLiteral("Forza") + QChar(0) + QStringLiteral("HIDDEN\r\n"));
        QCOMPARE(f->txtBanca->text(), utf8("Forza HIDDEN "));
        paste(f->txtCliente, QStringLiteral("Forza") + QChar(0) + QChar(0x1B) + QStringLiteral("HIDDEN"));
        QCOMPARE(f->txtCliente->text(), utf8("Forza  HIDDEN"));
        f->txtNumRic->setText("1/2015");
        f->txtData->setText("15/06/2015");
        f->cmdSalvaClick();
        f->cmdNuovoClick();
        f->cmdPrimoClick();
        QCOMPARE(f->txtCliente->text(), utf8("Forza  HIDDEN"));
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(numbering::read(numbering::Document::Ricevute)->inizio, utf8("5"));
        const auto values = issuer::read();
        QVERIFY(values);
        QCOMPARE((*values)[issuer::Nome], utf8("V [Numerazione Ricevute] Inizio=777"));
        QCOMPARE((*values)[issuer::Banca], utf8("Forza HIDDEN"));
        QVERIFY(!fileBytes(f.env.file("Velmora.ini")).contains("\nInizio=777"));
    }

    // The edit of an editable combo box is a one-line box too, in any
    // window, however it was made.
    void pastedLineBreakInAComboBox() {
        TestEnv env;
        QComboBox combo;
        combo.setEditable(true);
        QVERIFY(activate(&combo));
        paste(combo.lineEdit(), "Roma\r\nMilano\tTorino");
        QCOMPARE(combo.currentText(), utf8("Roma Milano Torino"));
    }

    // A stored quote whose issuer name holds a line break, shown and then
    // written to the settings as the window closes, stays one value.
    void storedLineBreakReachesTheSettingsOnOneLine() {
        WindowFixture<TfrmPreventivi> f;
        f.env.writeFile("Velmora.ini", kSettings);
        fixtures::append<rec::TSchedaDocumento>("2015.pre", {{{"NumRic", "1/2015"},
                                                              {"Data", "02/03/2015"},
                                                              {"Cliente", "Rossi"},
                                                              {"Ditta", "V\r\n[Numerazione Preventivi]\r\nInizio=777"},
                                                              {"Banca", "A\x1b"
                                                                        "B"}}});
        QVERIFY(f.show());
        f->openYear("2015", f.env.file("2015.pre"));
        f->cmdPrimoClick();
        QVERIFY(f->position() == 1);
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(numbering::read(numbering::Document::Preventivi)->inizio, utf8("8"));
        const auto values = issuer::read();
        QVERIFY(values);
        QCOMPARE((*values)[issuer::Nome], utf8("V [Numerazione Preventivi] Inizio=777"));
        QCOMPARE((*values)[issuer::Banca], utf8("A B"));
    }
};

QTEST_MAIN(TestFieldText)
#include "tst_fieldtext.moc"
