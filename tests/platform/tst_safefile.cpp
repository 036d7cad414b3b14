#include "platform/safefile.h"

#include "fulldisk.h"
#include "ordinaryuser.h"
#include "coreenv.h"
#include "together.h"

#include <QDataStream>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using safefile::Step;

Q_DECLARE_METATYPE(Step)

namespace {

const QByteArray kOld = QByteArrayLiteral("[Accesso]\r\nValore=0A1B2C\r\n");

// Bytes that show any misplaced, lost or repeated block.
QByteArray pattern(int size) {
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + i / 251) & 0xFF);
    return out;
}

int modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Writes `bytes` through the writer's plain calls or through its device, in
// pieces, as a report or spreadsheet writer would.
bool writeAll(const QString &path, const QByteArray &bytes, bool throughDevice) {
    safefile::Writer w(path);
    if (!w.open())
        return false;
    constexpr int kPiece = 1000;
    for (int at = 0; at < bytes.size(); at += kPiece) {
        const QByteArray piece = bytes.mid(at, kPiece);
        const bool ok = throughDevice ? w.device()->write(piece) == piece.size() : w.write(piece);
        if (!ok)
            return false;
    }
    return w.commit();
}

// What the child numbered `n` of twoProcessesWriteOneFile writes.
QByteArray content(int n) { return QByteArray(3000 + n * 1000, char('A' + n)); }

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { safefile::setFault(std::nullopt); }

    void writesAndReplacesWhole_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("throughDevice");
        QTest::newRow("small") << kOld + "Altro=1\r\n" << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("larger than the buffer") << pattern(300000) << false;
        QTest::newRow("device, larger than the buffer") << pattern(300000) << true;
    }
    void writesAndReplacesWhole() {
        QFETCH(QByteArray, content);
        QFETCH(bool, throughDevice);
        CoreEnv env;
        QVERIFY(writeAll(env.file("nuovo.dat"), content, throughDevice));
        QCOMPARE(env.readFile("nuovo.dat"), content);
        QVERIFY(QFileInfo::exists(env.file("nuovo.dat")));

        env.writeFile("vecchio.dat", pattern(500000));
        QVERIFY(writeAll(env.file("vecchio.dat"), content, throughDevice));
        QCOMPARE(env.readFile("vecchio.dat"), content);
        QCOMPARE(folderEntries(env.folder()), QStringList({"nuovo.dat", "vecchio.dat"}));
    }

    // Whatever step fails, the call says so, the old file (or its absence)
    // is exactly as before and no temporary file is left.
    void failingStepKeepsTheOldFile_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("throughDevice");
        const std::pair<const char *, Step> steps[] = {
            {"open", Step::Open}, {"write", Step::Write},   {"flush", Step::Flush},
            {"sync", Step::Sync}, {"rename", Step::Rename}, {"bytes lost, success answered", Step::LostBytes}};
        for (const auto &[name, step] : steps) {
            QTest::addRow("%s, old file", name) << step << true << false;
            QTest::addRow("%s, new file", name) << step << false << false;
            QTest::addRow("%s, old file, device", name) << step << true << true;
        }
    }
    void failingStepKeepsTheOldFile() {
        QFETCH(Step, step);
        QFETCH(bool, existing);
        QFETCH(bool, throughDevice);
        CoreEnv env;
        if (existing)
            env.writeFile("unins000.dll", kOld);
        const QStringList before = folderEntries(env.folder());
        safefile::setFault(step);
        QVERIFY(!writeAll(env.file("unins000.dll"), pattern(5000), throughDevice));
        safefile::setFault(std::nullopt);
        QCOMPARE(folderEntries(env.folder()), before);
        if (existing)
            QCOMPARE(env.readFile("unins000.dll"), kOld);
    }

    // A real short write of the system: the disk fills up after `room` bytes.
    // Small files fail only when the last buffered bytes go out at commit.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("throughDevice");
        QTest::newRow("nothing fits") << 5000 << 0 << false;
        QTest::newRow("small file, 100 bytes fit") << 5000 << 100 << false;
        QTest::newRow("small file, all but one byte fit") << 5000 << 4999 << false;
        QTest::newRow("large file, full half-way") << 300000 << 150000 << false;
        QTest::newRow("large file through the device") << 300000 << 150000 << true;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, size);
        QFETCH(int, room);
        QFETCH(bool, throughDevice);
        CoreEnv env;
        env.writeFile("Velmora.ini", kOld);
        bool written;
        {
            FullDisk disk(room);
            written = writeAll(env.file("Velmora.ini"), pattern(size), throughDevice);
        }
        QVERIFY(!written);
        QCOMPARE(env.readFile("Velmora.ini"), kOld);
        QCOMPARE(folderEntries(env.folder()), QStringList{"Velmora.ini"});

        // With room again the same write goes through.
        QVERIFY(writeAll(env.file("Velmora.ini"), pattern(size), throughDevice));
        QCOMPARE(env.readFile("Velmora.ini"), pattern(size));
    }

    // A large file replaced is held open over the rename and let go after
    // it, off the caller's thread: it is replaced whole, or kept whole when
    // the rename fails, and its name then holds the new file at once.
    void largeFileReplaced_data() {
        QTest::addColumn<bool>("renameFails");
        QTest::newRow("replaced") << false;
        QTest::newRow("rename fails") << true;
    }
    void largeFileReplaced() {
        QFETCH(bool, renameFails);
        CoreEnv env;
        const QByteArray old = pattern(6 << 20), replacement = QByteArray(300000, 'n');
        env.writeFile("Iscritti.xls", old);
        if (renameFails)
            safefile::setFault(Step::Rename);
        QCOMPARE(safefile::write(env.file("Iscritti.xls"), replacement), !renameFails);
        safefile::setFault(std::nullopt);
        QVERIFY(env.readFile("Iscritti.xls") == (renameFails ? old : replacement));
        QCOMPARE(folderEntries(env.folder()), QStringList{"Iscritti.xls"});
        // Written again at once over what was just put in place.
        QVERIFY(writeAll(env.file("Iscritti.xls"), old, false));
        QVERIFY(env.readFile("Iscritti.xls") == old);
    }

    void deviceRefusesBytesAfterAFailure() {
        CoreEnv env;
        safefile::Writer w(env.file("a.pdf"));
        QVERIFY(w.open());
        QIODevice *device = w.device();
        QCOMPARE(device->write("abc"), qint64(3));
        safefile::setFault(Step::Write);
        QCOMPARE(device->write("def"), qint64(-1));
        safefile::setFault(std::nullopt);
        QVERIFY(w.failed());
        QCOMPARE(device->write("ghi"), qint64(-1));
        QVERIFY(!w.write("ghi"));
        QVERIFY(!w.commit());
        QVERIFY(folderEntries(env.folder()).isEmpty());
    }

    void droppedWriterLeavesNothing() {
        CoreEnv env;
        env.writeFile("Logo.jpg", kOld);
        {
            safefile::Writer w(env.file("Logo.jpg"));
            QVERIFY(w.open());
            QVERIFY(w.write(pattern(200000)));
        }
        {
            safefile::Writer w(env.file("Logo.jpg"));
            QVERIFY(w.open());
            QVERIFY(w.write("x"));
            w.cancel();
            QVERIFY(!w.commit());
        }
        QCOMPARE(env.readFile("Logo.jpg"), kOld);
        QCOMPARE(folderEntries(env.folder()), QStringList{"Logo.jpg"});
    }

    // Two writers of one file at once (two copies of the program): each
    // writes its own temporary file, so the result is one whole content.
    void interleavedWritersEachWriteWhole() {
        CoreEnv env;
        const QString path = env.file("Velmora.ini");
        const QByteArray first = pattern(100000), second = QByteArray(80000, 'b');
        safefile::Writer a(path), b(path);
        QVERIFY(a.open());
        QVERIFY(b.open());
        QVERIFY(a.write(first.left(50000)));
        QVERIFY(b.write(second.left(40000)));
        QVERIFY(a.write(first.mid(50000)));
        QVERIFY(b.write(second.mid(40000)));
        QVERIFY(a.commit());
        QCOMPARE(env.readFile("Velmora.ini"), first);
        QVERIFY(b.commit());
        QCOMPARE(env.readFile("Velmora.ini"), second);
        QCOMPARE(folderEntries(env.folder()), QStringList{"Velmora.ini"});
    }

    // Two copies of the program saving one file many times at once: no
    // save fails because of the other, and the file ends whole, as one of
    // them wrote it, with no temporary file left.
    void twoProcessesWriteOneFile() {
        CoreEnv env;
        const QString path = env.file("Velmora.ini");
        env.writeFile("Velmora.ini", kOld);
        QVERIFY(together::run("--write-many", env.folder(), {{path, "600"}, {path, "600"}}));
        const QByteArray end = env.readFile("Velmora.ini");
        QVERIFY2(end == content(0) || end == content(1), end.left(40).constData());
        QCOMPARE(folderEntries(env.folder()), QStringList{"Velmora.ini"});
    }

    // A run killed half-way leaves its temporary file; the next write of
    // the same file removes it.
    void killedWriterLeftoverIsRemoved() {
        CoreEnv env;
        env.writeFile("unins000.dll", kOld);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--killed-while-writing", env.file("unins000.dll")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(env.readFile("unins000.dll"), kOld);
        QCOMPARE(folderEntries(env.folder()).size(), 2);  // the store and the leftover

        QVERIFY(safefile::write(env.file("unins000.dll"), "nuovo"));
        QCOMPARE(folderEntries(env.folder()), QStringList{"unins000.dll"});
        QCOMPARE(env.readFile("unins000.dll"), QByteArray("nuovo"));
    }

    void permissionsOfTheReplacedFileStay_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("owner only") << 0600;
        QTest::newRow("group readable") << 0640;
        QTest::newRow("everyone readable") << 0644;
    }
    void permissionsOfTheReplacedFileStay() {
        QFETCH(int, mode);
        CoreEnv env;
        const QString path = env.file("unins000.dll");
        env.writeFile("unins000.dll", kOld);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        QVERIFY(safefile::write(path, "nuovo"));
        QCOMPARE(modeOf(path), mode);

        // A new file gets what any new file of this process gets.
        env.writeFile("plain.dat", "x");
        QVERIFY(safefile::write(env.file("new.dat"), "x"));
        QCOMPARE(modeOf(env.file("new.dat")), modeOf(env.file("plain.dat")));
    }

    void targetsThatAreNotReplaced() {
        CoreEnv env;
        QVERIFY(QDir(env.folder()).mkdir("Iscritti.xls"));
        QVERIFY(!safefile::write(env.file("Iscritti.xls"), "x"));
        QVERIFY(QFileInfo(env.file("Iscritti.xls")).isDir());
        QVERIFY(!safefile::write(env.file("manca/Iscritti.xls"), "x"));

        env.writeFile("Velmora.ini", kOld);
        QVERIFY(QFile::setPermissions(env.file("Velmora.ini"), QFile::ReadOwner | QFile::ReadGroup));
        {
            // Root may write any file; an ordinary user owning the folder
            // could still rename over a read-only file in it.
            const OrdinaryUser user(env.folder());
            QVERIFY(user.ok());
            QVERIFY(!safefile::write(env.file("Velmora.ini"), "x"));
        }
        QCOMPARE(env.readFile("Velmora.ini"), kOld);
        QCOMPARE(folderEntries(env.folder()), QStringList({"Iscritti.xls", "Velmora.ini"}));
    }

    // A settings file kept elsewhere through a link: the link stays.
    void linkIsFollowed() {
        CoreEnv env;
        QVERIFY(QDir(env.folder()).mkdir("altrove"));
        env.writeFile("altrove/Velmora.ini", kOld);
        QVERIFY(QFile::link(env.file("altrove/Velmora.ini"), env.file("Velmora.ini")));
        QVERIFY(safefile::write(env.file("Velmora.ini"), "nuovo"));
        QVERIFY(QFileInfo(env.file("Velmora.ini")).isSymLink());
        QCOMPARE(env.readFile("altrove/Velmora.ini"), QByteArray("nuovo"));
        QCOMPARE(folderEntries(env.folder() + "/altrove"), QStringList{"Velmora.ini"});
    }
};

int main(int argc, char **argv) {
    if (argc == 3 && qstrcmp(argv[1], "--killed-while-writing") == 0) {
        safefile::Writer w(QString::fromLocal8Bit(argv[2]));
        if (w.open() && w.write(pattern(200000)))
            ::raise(SIGKILL);
        return 1;
    }
    if (argc > 1 && qstrcmp(argv[1], "--write-many") == 0) {
        const QStringList args = together::waitForStart(argc, argv);
        const QByteArray bytes = content(args.value(0).toInt());
        for (int i = args.value(2).toInt(); i > 0; --i)
            if (!safefile::write(args.value(1), bytes))
                return 1;
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSafeFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safefile.moc"
