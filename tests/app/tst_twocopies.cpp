// Copies of the program on one folder, each a real process running the real
// windows: settings written back on close, and the numbers of new quotes,
// receipts and subscriptions saved at the same time.
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "common/texts.h"
#include "members/frmtessera.h"
#include "platform/inifile.h"
#include "subscriptions/frmabbonamenti.h"
#include "together.h"
#include "windowfixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// ---- what a copy does ------------------------------------------------------

// The two windows that write settings back as they close.
std::unique_ptr<ArchiveWindow> settingsWindow(const QString &kind) {
    if (kind == "card")
        return std::make_unique<TfrmTessera>();
    auto w = std::make_unique<TfrmRicevute>();
    w->openYear("2015", progdir::file("2015.ric"));
    return w;
}

void typeName(ArchiveWindow *w, const QString &kind, const QString &name) {
    if (kind == "card")
        static_cast<TfrmTessera *>(w)->titAssociazione->setText(name);
    else
        static_cast<TfrmRicevute *>(w)->txtDitta->setText(name);
}

// <kind> <name>: copy 0 opens the window and closes it untouched once copy
// 1, which opened it after, has typed `name` and closed it.
int settingsCopy(const QString &number, const QString &kind, const QString &name) {
    auto w = settingsWindow(kind);
    if (number == "1")
        together::waitFor("opened0");
    if (!activate(w.get()))
        return 2;
    if (number == "0") {
        together::leave("opened0");
        together::waitFor("closed1");
    } else {
        typeName(w.get(), kind, name);
    }
    w->close();
    together::leave("closed" + number);
    return 0;
}

// A new document or subscription, valid but for its number, which "Nuovo"
// has proposed.
void fillNew(ArchiveWindow *w, const QString &kind, int i) {
    if (kind != "abbonamenti") {
        auto *d = static_cast<DocumentWindow *>(w);
        d->txtCliente->setText(QStringLiteral("Cliente %1").arg(i));
        d->txtData->setText("12/06/2015");
        return;
    }
    auto *a = static_cast<TfrmAbbonamenti *>(w);
    a->txtGiornoRit->setEditText("01");
    a->txtMeseRit->setEditText("Settembre");
    a->txtData->setText("10/06/2015");
    a->txtImporto->setText("150,00");
    a->txtDescrizione->setText(utf8("Attività annuale sala pesi"));
    a->txtTesserato->setText(QStringLiteral("Abbonato %1").arg(i));
    a->txtCodFisc->setText("RSSMRA80A01H501U");
    a->txtGiornoRic->setEditText("31");
    a->txtMeseRic->setEditText("Agosto");
    a->lblAnnoRic->setText("2016");
}

std::unique_ptr<ArchiveWindow> numberedWindow(const QString &kind) {
    if (kind == "abbonamenti") {
        auto w = std::make_unique<TfrmAbbonamenti>();
        w->openYear("2015", progdir::file("2015.abb"));
        return w;
    }
    if (kind == "preventivi") {
        auto w = std::make_unique<TfrmPreventivi>();
        w->openYear("2015", progdir::file("2015.pre"));
        return w;
    }
    auto w = std::make_unique<TfrmRicevute>();
    w->openYear("2015", progdir::file("2015.ric"));
    return w;
}

const char *const kInserted = "information: La scheda corrente è stata inserita in archivio.";
const char *const kSaved = "information: La scheda corrente è stata salvata in archivio.";

// <kind> <times>: "Nuovo", fill, "Salva" as fast as it goes, every question
// answered "Sì"; each save must end in the append message.
int numbersCopy(const QString &kind, int times, TestEnv &env) {
    auto w = numberedWindow(kind);
    if (!activate(w.get()))
        return 2;
    const QString appended = utf8(kind == "abbonamenti" ? kSaved : kInserted);
    int asked = 0;
    for (int i = 0; i < times; ++i) {
        env.messages().clear();
        w->cmdNuovoClick();
        fillNew(w.get(), kind, i);
        w->cmdSalvaClick();
        const QStringList log = env.messages().log();
        if (log.isEmpty() || log.last() != appended || !w->position()) {
            fprintf(stderr, "save %d: %s\n", i, qPrintable(log.join(" | ")));
            return 3;
        }
        asked += int(log.size()) - 1;
    }
    fprintf(stderr, "%s: %d numbers offered again\n", qPrintable(kind), asked);
    return 0;
}

// --copy <start> <n> <folder> settings|numbers ...
int copyMain(int argc, char **argv) {
    return windowCopy(argc, argv, [](const QStringList &args, TestEnv &env) {
        if (args.value(1) == "settings")
            return settingsCopy(args.value(0), args.value(2), args.value(3));
        return numbersCopy(args.value(2), args.value(3).toInt(), env);
    });
}

// ---- what the test looks at ------------------------------------------------

QString storedName(const QString &kind) {
    IniFile ini(progdir::file(kind == "card" ? "Tesserini.ini" : "Velmora.ini"));
    if (!ini.load())
        return QStringLiteral("(unreadable)");
    return kind == "card" ? ini.readString("Dati Ente", "Denominazione") : ini.readString("Ditta Emittente", "Nome");
}

// The trimmed number of every record of a year file.
QStringList numbersIn(const QString &path, const rec::Layout &layout = rec::TSchedaDocumento::layout()) {
    rec::RecordFile f(path, layout);
    QStringList numbers;
    const int field = f.layout().indexOf(QStringLiteral("NumRic"));
    if (!f.open() || !f.scan({field}, [&](qint64, const rec::Record &r) { numbers << r.text(field).trimmed(); }))
        numbers << QStringLiteral("(unreadable)");
    f.close();
    return numbers;
}

}  // namespace

class TestTwoCopies : public QObject {
    Q_OBJECT
private slots:
    void untouchedWindowKeepsTheOtherCopysChange_data();
    void untouchedWindowKeepsTheOtherCopysChange();
    void takenNumberIsOfferedAgain();
    void fourCopiesNeverGiveANumberTwice_data();
    void fourCopiesNeverGiveANumberTwice();
};

// Copy A opens the window, copy B opens it, changes the name and closes;
// A closes untouched: B's name stays, and what nobody touched too.
void TestTwoCopies::untouchedWindowKeepsTheOtherCopysChange_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("issuer of quotes and receipts")
        << "issuer"
        << "Velmora.ini"
        << QByteArray("[Numerazione Ricevute]\r\nInizio=5\r\n[Ditta Emittente]\r\nNome=Palestra Vecchia\r\n"
                      "Banca=Banca Uno\r\n");
    QTest::newRow("card header") << "card"
                                 << "Tesserini.ini"
                                 << QByteArray("[Dati Ente]\r\nDenominazione=Palestra Vecchia\r\nAnnotazioni=2015\r\n"
                                               "[Margini Stampa]\r\nSuperiore=3\r\n");
}

void TestTwoCopies::untouchedWindowKeepsTheOtherCopysChange() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    CoreEnv env;
    env.writeFile(file, before);
    QVERIFY(
        together::run("--copy", env.folder(),
                      {{env.folder(), "settings", kind, {}}, {env.folder(), "settings", kind, "Palestra Nuova SRL"}}));
    QCOMPARE(storedName(kind), QStringLiteral("Palestra Nuova SRL"));
    QByteArray expected = before;
    expected.replace("Palestra Vecchia", "Palestra Nuova SRL");
    QCOMPARE(env.readFile(file), expected);
}

// One window saves the number another proposed too: the second is asked,
// writes nothing on "No", and saves with the next free number on "Sì". A
// copy alone saves a number typed by hand as it always has.
void TestTwoCopies::takenNumberIsOfferedAgain() {
    TestEnv env;
    const QString path = env.file("2015.ric");
    TfrmRicevute a, b;
    a.openYear("2015", path);
    b.openYear("2015", path);
    QVERIFY(activate(&a));
    a.cmdNuovoClick();
    fillNew(&a, "ricevute", 1);
    QVERIFY(activate(&b));
    b.cmdNuovoClick();
    fillNew(&b, "ricevute", 2);
    b.cmdSalvaClick();
    QCOMPARE(a.txtNumRic->text(), QStringLiteral("1"));
    QCOMPARE(numbersIn(path), QStringList{"1"});
    env.messages().clear();

    const QString question = utf8("question: Attenzione: il numero 1 è già stato assegnato a un'altra scheda in "
                                  "archivio.") +
                             texts::LFCR + texts::LFCR + utf8("Salvare la scheda corrente con il numero 2?");
    env.answer({false});
    a.cmdSalvaClick();
    QCOMPARE(env.messages().log(), QStringList{question});
    QCOMPARE(env.messages().entries.back().shown,
             utf8("Attenzione: il numero 1 è già stato assegnato a un'altra scheda in archivio.\n\nSalvare la "
                  "scheda corrente con il numero 2?"));
    QCOMPARE(numbersIn(path), QStringList{"1"});
    QCOMPARE(a.txtNumRic->text(), QStringLiteral("1"));
    QCOMPARE(a.txtCliente->text(), QStringLiteral("Cliente 1"));
    QVERIFY(!a.position());

    env.messages().clear();
    env.answer({true});
    a.cmdSalvaClick();
    QCOMPARE(env.messages().log(), (QStringList{question, utf8(kInserted)}));
    QCOMPARE(a.txtNumRic->text(), QStringLiteral("2"));
    QCOMPARE(a.position(), std::optional<int>(2));
    QCOMPARE(numbersIn(path), (QStringList{"1", "2"}));

    // Alone: a held number typed over the proposal is saved as before.
    env.messages().clear();
    a.cmdNuovoClick();
    fillNew(&a, "ricevute", 3);
    a.txtNumRic->setText("1");
    a.cmdSalvaClick();
    QCOMPARE(env.messages().log(), QStringList{utf8(kInserted)});
    QCOMPARE(numbersIn(path), (QStringList{"1", "2", "1"}));
}

void TestTwoCopies::fourCopiesNeverGiveANumberTwice_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("receipts") << "ricevute"
                              << "2015.ric";
    QTest::newRow("quotes") << "preventivi"
                            << "2015.pre";
    QTest::newRow("subscriptions") << "abbonamenti"
                                   << "2015.abb";
}

// Four copies each saving 40 new records as fast as they can, "Sì" to
// every number offered again: all saved, no number twice.
void TestTwoCopies::fourCopiesNeverGiveANumberTwice() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    CoreEnv env;
    const QStringList copy{env.folder(), "numbers", kind, "40"};
    QVERIFY(together::run("--copy", env.folder(), {copy, copy, copy, copy}));
    const QStringList numbers = numbersIn(env.file(file), kind == "abbonamenti" ? rec::TSchedaAbbonamento::layout()
                                                                                : rec::TSchedaDocumento::layout());
    QCOMPARE(numbers.size(), 160);
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 160);
    for (int n = 1; n <= 160; ++n)
        QVERIFY2(numbers.contains(QString::number(n)), qPrintable(QString::number(n)));
}

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], "--copy") == 0)
        return copyMain(argc, argv);
    QApplication app(argc, argv);
    TestTwoCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_twocopies.moc"
