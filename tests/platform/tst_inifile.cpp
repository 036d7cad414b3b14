#include "platform/cp1252.h"
#include "platform/inifile.h"
#include "platform/safefile.h"
#include "coreenv.h"
#include "together.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Sets one key through the locked change.
bool put(const QString &path, const QString &section, const QString &key, const QString &value) {
    return IniFile::update(path, [&](IniFile &ini) {
        ini.writeString(section, key, value);
        return true;
    });
}

const QByteArray kOther = "[Altro]\r\nK=V\r\n";

}  // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { safefile::setFault(std::nullopt); }

    // What is written stays one line by the code page's one-line rule,
    // each control character a blank.
    void writtenTextIsOneLine_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Rossi Mario");
        QTest::newRow("CR LF") << QStringLiteral("V\r\n[Numerazione Ricevute]\r\nInizio=777");
        QTest::newRow("LF CR, lone LF, lone CR") << QStringLiteral("a\n\rb\nc\rd");
        QTest::newRow("NUL, tab, DEL, C1")
            << (QStringLiteral("a") + QChar(0) + u'b' + u'\t' + u'c' + QChar(0x7F) + u'd' + QChar(0x85));
    }
    void writtenTextIsOneLine() {
        QFETCH(QString, text);
        CoreEnv env;
        QVERIFY(put(env.file("a.ini"), "Numerazione Ricevute", "Inizio", text));
        IniFile ini(env.file("a.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Numerazione Ricevute", "Inizio"), cp1252::oneLine(text, cp1252::Pairs::EachCharacter));
        QCOMPARE(env.readFile("a.ini").count('\n'), 2);
    }

    void missingFileSectionOrKeyReadsEmpty() {
        CoreEnv env;
        IniFile missing(env.file("none.ini"));
        QVERIFY(missing.load());
        QCOMPARE(missing.readString("Accesso", "Valore"), QString());
        env.writeFile("a.ini", "[Accesso]\r\nValore=ABC\r\n");
        IniFile ini(env.file("a.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Accesso", "Valore"), QStringLiteral("ABC"));
        QCOMPARE(ini.readString("Accesso", "Altro"), QString());
        QCOMPARE(ini.readString("Nessuna", "Valore"), QString());

        // Something that is there but cannot be read is not "no settings".
        QVERIFY(QDir(env.folder()).mkdir("cartella.ini"));
        QVERIFY(!IniFile(env.file("cartella.ini")).load());
        QVERIFY(!put(env.file("cartella.ini"), "A", "k", "v"));
    }

    void writeKeepsEveryOtherLineAndKeysAsWritten() {
        CoreEnv env;
        const QByteArray before =
            "; commento\r\n[Numerazione Abbonamenti]\r\nIndicazione Anno Solare=S\xEC\r\nInizio=5\r\n\r\n"
            "[Accesso]\r\nValore=OLD\r\n[Ditta Emittente]\r\nRagione Sociale=A & B, \"Centro\" 50%\r\n";
        env.writeFile("Velmora.ini", before);
        IniFile ini(env.file("Velmora.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Numerazione Abbonamenti", "Indicazione Anno Solare"), QStringLiteral("Sì"));
        QCOMPARE(ini.readString("Ditta Emittente", "Ragione Sociale"), QStringLiteral("A & B, \"Centro\" 50%"));
        QVERIFY(IniFile::update(env.file("Velmora.ini"), [](IniFile &ini) {
            ini.writeString("Accesso", "Valore", "NEW");
            ini.writeString("Numerazione Abbonamenti", "Nuova Chiave", "è");
            ini.writeString("Sezione Nuova", "Chiave", "1");
            return true;
        }));
        QCOMPARE(env.readFile("Velmora.ini"),
                 QByteArray("; commento\r\n[Numerazione Abbonamenti]\r\nIndicazione Anno Solare=S\xEC\r\nInizio=5\r\n"
                            "Nuova Chiave=\xE8\r\n\r\n[Accesso]\r\nValore=NEW\r\n[Ditta Emittente]\r\n"
                            "Ragione Sociale=A & B, \"Centro\" 50%\r\n[Sezione Nuova]\r\nChiave=1\r\n"));
    }

    void newFileIsCreatedOnSave() {
        CoreEnv env;
        QVERIFY(put(env.file("nuovo.ini"), "Dati Ente", "Riga 1", "Palestra"));
        QCOMPARE(env.readFile("nuovo.ini"), QByteArray("[Dati Ente]\r\nRiga 1=Palestra\r\n"));
    }

    // A change that answers false, or a save that fails, leaves the file as
    // it was.
    void unsavedChangeLeavesTheFileWhole() {
        CoreEnv env;
        env.writeFile("s.ini", "[A]\nk=v\n");
        QVERIFY(!IniFile::update(env.file("s.ini"), [](IniFile &ini) {
            ini.writeString("A", "k", "changed");
            return false;
        }));
        QCOMPARE(env.readFile("s.ini"), QByteArray("[A]\nk=v\n"));
        safefile::setFault(safefile::Step::Rename);
        QVERIFY(!put(env.file("s.ini"), "A", "k", "changed"));
        QCOMPARE(env.readFile("s.ini"), QByteArray("[A]\nk=v\n"));
    }

    // Whatever a value, key or section name holds (typed, pasted, read from
    // a record), each stays on its own line: line breaks and other control
    // characters are written as blanks.
    void controlCharactersAreWrittenAsBlanks_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("section injected through a value")
            << "Ditta Emittente"
            << "Nome"
            << "V\r\n[Numerazione Ricevute]\r\nInizio=777"
            << QByteArray("Nome=V  [Numerazione Ricevute]  Inizio=777\r\n");
        QTest::newRow("bare line feed and carriage return") << "Ditta Emittente"
                                                            << "Nome"
                                                            << "A\nB\rC" << QByteArray("Nome=A B C\r\n");
        QTest::newRow("NUL, escape, tab, delete")
            << "Ditta Emittente"
            << "Nome" << QString::fromLatin1("F\0x\x1B\t\x7F", 6) << QByteArray("Nome=F x   \r\n");
        QTest::newRow("Unicode next line") << "Ditta Emittente"
                                           << "Nome" << QString::fromUtf8("a\u0085b") << QByteArray("Nome=a b\r\n");
        QTest::newRow("in the key") << "Ditta Emittente"
                                    << "No\nme"
                                    << "x" << QByteArray("No me=x\r\n");
        QTest::newRow("in the section") << "Ditta\r\nEmittente"
                                        << "Nome"
                                        << "x" << QByteArray("[Ditta  Emittente]\r\nNome=x\r\n");
    }
    void controlCharactersAreWrittenAsBlanks() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        CoreEnv env;
        const QByteArray before = "[Numerazione Ricevute]\r\nInizio=5\r\n[Ditta Emittente]\r\nNome=Vecchio\r\n";
        env.writeFile("Velmora.ini", before);
        QVERIFY(put(env.file("Velmora.ini"), section, key, value));
        const QByteArray after = env.readFile("Velmora.ini");
        QVERIFY2(after.contains(line), after.constData());
        QVERIFY(after.startsWith("[Numerazione Ricevute]\r\nInizio=5\r\n[Ditta Emittente]\r\n"));
        // Only the line breaks of the file itself, one after each line.
        QCOMPARE(after.count('\n'), after.count("\r\n"));
        QCOMPARE(after.count('\r'), after.count("\r\n"));
        for (char c : after)
            QVERIFY(c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x20);
        IniFile ini(env.file("Velmora.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Numerazione Ricevute", "Inizio"), QStringLiteral("5"));
        QCOMPARE(ini.sections().size(), section == "Ditta Emittente" ? 2 : 3);
    }

    // A window writes back only what it changed since it showed the
    // settings; what it did not change stays as the file has it now (another
    // copy may have written it), and nothing changed touches nothing.
    void onlyChangedKeysAreWritten_data() {
        QTest::addColumn<QByteArray>("before");  // empty: no file
        QTest::addColumn<QStringList>("edits");  // key, shown, value ...
        QTest::addColumn<QByteArray>("after");   // empty: no file
        const QByteArray other = "[Ditta Emittente]\r\nNome=Nuova\r\nBanca=Uno\r\n";
        QTest::newRow("nothing changed, no file") << QByteArray() << QStringList{"Nome", "A", "A"} << QByteArray();
        QTest::newRow("nothing changed, the other copy's value kept")
            << other << QStringList{"Nome", "Vecchia", "Vecchia", "Banca", "Uno", "Uno"} << other;
        QTest::newRow("one changed, the other as the file has it")
            << other << QStringList{"Nome", "Vecchia", "Vecchia", "Banca", "Uno", "Due"}
            << QByteArray("[Ditta Emittente]\r\nNome=Nuova\r\nBanca=Due\r\n");
        QTest::newRow("emptied") << other << QStringList{"Nome", "Vecchia", "Vecchia", "Banca", "Uno", ""}
                                 << QByteArray("[Ditta Emittente]\r\nNome=Nuova\r\nBanca=\r\n");
        QTest::newRow("no file, only the changed key")
            << QByteArray() << QStringList{"Nome", "", "", "Banca", "", "Due"}
            << QByteArray("[Ditta Emittente]\r\nBanca=Due\r\n");
    }
    void onlyChangedKeysAreWritten() {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, edits);
        QFETCH(QByteArray, after);
        CoreEnv env;
        const QString path = env.file("Velmora.ini");
        if (!before.isEmpty())
            env.writeFile("Velmora.ini", before);
        struct stat was {};
        ::stat(QFile::encodeName(path).constData(), &was);
        std::vector<IniFile::Edit> list;
        for (qsizetype i = 0; i + 2 < edits.size(); i += 3)
            list.push_back({edits.at(i), edits.at(i + 1), edits.at(i + 2)});
        QVERIFY(IniFile::updateChanged(path, "Ditta Emittente", list));
        QCOMPARE(QFile::exists(path), !after.isEmpty());
        QCOMPARE(env.readFile("Velmora.ini"), after);
        struct stat now {};
        ::stat(QFile::encodeName(path).constData(), &now);
        // A file with nothing to change is not even written again.
        if (before == after && !before.isEmpty())
            QCOMPARE(now.st_ino, was.st_ino);
        QVERIFY(!QFile::exists(path + ".lock"));
    }

    // Four copies of the program each changing a key of its own many times,
    // and one reading all the while: every last change is there, the
    // section nobody changed is kept, and no read ever finds the file
    // missing or empty.
    void fourProcessesKeepEveryChange() {
        CoreEnv env;
        const QString path = env.file("Velmora.ini");
        env.writeFile("Velmora.ini", kOther);
        const QString times = QStringLiteral("200");
        QVERIFY(together::run("--settings", env.folder(),
                              {{"write", path, times},
                               {"write", path, times},
                               {"write", path, times},
                               {"write", path, times},
                               {"read", path, times}}));
        IniFile ini(path);
        QVERIFY(ini.load());
        for (int n = 0; n < 4; ++n)
            QCOMPARE(ini.readString("Sez", QStringLiteral("Count%1").arg(n)), times);
        QCOMPARE(ini.readString("Altro", "K"), QStringLiteral("V"));
    }
};

// --settings <start> <n> write|read <path> <times>: one copy of the program
// in fourProcessesKeepEveryChange. A writer sets its key to 1, 2, ...
// `times`, then leaves a mark (also when it failed); the reader reads until
// the four marks are there.
static int settingsChild(int argc, char **argv) {
    const QStringList args = together::waitForStart(argc, argv);
    const QString path = args.value(2), mark = path + QStringLiteral(".fatto");
    if (args.value(1) == "write") {
        bool ok = true;
        for (int i = 1; ok && i <= args.value(3).toInt(); ++i)
            ok = put(path, "Sez", QStringLiteral("Count") + args.value(0), QString::number(i));
        QFile(mark + args.value(0)).open(QIODevice::WriteOnly);
        return ok ? 0 : 1;
    }
    for (int reads = 1;; ++reads) {
        IniFile ini(path);
        if (!ini.load() || ini.readString("Altro", "K") != "V") {
            fprintf(stderr, "read %d found no settings\n", reads);
            return 1;
        }
        int done = 0;
        for (int n = 0; n < 4; ++n)
            done += QFile::exists(mark + QString::number(n));
        if (done == 4)
            return 0;
    }
}

int main(int argc, char **argv) {
    if (argc > 1 && qstrcmp(argv[1], "--settings") == 0)
        return settingsChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestIniFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inifile.moc"
