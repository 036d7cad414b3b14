#include "ordinaryuser.h"
#include "platform/inifile.h"
#include "testenv.h"

#include <QDir>
#include <QTest>

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileSectionOrKeyReadsEmpty() {
        TestEnv env;
        IniFile missing(env.file("none.ini"));
        QVERIFY(missing.load());
        QCOMPARE(missing.readString("Accesso", "Valore"), QString());
        env.writeFile("a.ini", "[Accesso]\r\nValore=ABC\r\n");
        IniFile ini(env.file("a.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Accesso", "Valore"), QStringLiteral("ABC"));
        QCOMPARE(ini.readString("Accesso", "Altro"), QString());
        QCOMPARE(ini.readString("Nessuna", "Valore"), QString());
    }

    void writeKeepsEveryOtherLineAndKeysAsWritten() {
        TestEnv env;
        const QByteArray before =
            "; commento\r\n[Numerazione Abbonamenti]\r\nIndicazione Anno Solare=S\xEC\r\nInizio=5\r\n\r\n"
            "[Accesso]\r\nValore=OLD\r\n[Ditta Emittente]\r\nRagione Sociale=A & B, \"Centro\" 50%\r\n";
        env.writeFile("Velmora.ini", before);
        IniFile ini(env.file("Velmora.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Numerazione Abbonamenti", "Indicazione Anno Solare"), QStringLiteral("Sì"));
        QCOMPARE(ini.readString("Ditta Emittente", "Ragione Sociale"), QStringLiteral("A & B, \"Centro\" 50%"));
        ini.writeString("Accesso", "Valore", "NEW");
        ini.writeString("Numerazione Abbonamenti", "Nuova Chiave", "è");
        ini.writeString("Sezione Nuova", "Chiave", "1");
        QVERIFY(ini.save());
        QCOMPARE(env.readFile("Velmora.ini"),
                 QByteArray("; commento\r\n[Numerazione Abbonamenti]\r\nIndicazione Anno Solare=S\xEC\r\nInizio=5\r\n"
                            "Nuova Chiave=\xE8\r\n\r\n[Accesso]\r\nValore=NEW\r\n[Ditta Emittente]\r\n"
                            "Ragione Sociale=A & B, \"Centro\" 50%\r\n[Sezione Nuova]\r\nChiave=1\r\n"));
    }

    void newFileIsCreatedOnSave() {
        TestEnv env;
        IniFile ini(env.file("nuovo.ini"));
        QVERIFY(ini.load());
        ini.writeString("Dati Ente", "Riga 1", "Palestra");
        QVERIFY(ini.save());
        QCOMPARE(env.readFile("nuovo.ini"), QByteArray("[Dati Ente]\r\nRiga 1=Palestra\r\n"));
    }

    void failedWriteLeavesTheFileWhole() {
        TestEnv env;
        QDir(env.folder()).mkdir("ro");
        const QString path = env.folder() + "ro/s.ini";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[A]\nk=v\n");
        }
        const OrdinaryUser user(env.folder());
        QVERIFY(user.ok());
        QFile::setPermissions(env.folder() + "ro", QFile::ReadOwner | QFile::ExeOwner);
        IniFile ini(path);
        QVERIFY(ini.load());
        ini.writeString("A", "k", "changed");
        const bool saved = ini.save();
        QFile::setPermissions(env.folder() + "ro", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!saved);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[A]\nk=v\n"));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
