#include "archive/store/archivefiles.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "fulldisk.h"
#include "coreenv.h"
#include "ordinaryuser.h"
#include "together.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <numeric>
#include <set>
#include <thread>
#include <vector>
#include <unistd.h>

using namespace rec;

namespace {

QByteArray member(const QString &name) {
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", name);
    r.set("CodFisc", QStringLiteral("CF") + name);
    return r.encode();
}

// Records named "Socio 1", "Socio 2", ... followed by `fragment` bytes.
QByteArray members(int n, int fragment = 0) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += member(QStringLiteral("Socio %1").arg(i));
    return bytes + QByteArray(fragment, '\xAA');
}

}  // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsCreatedEmpty();
    void openFailureLeavesFileAlone_data();
    void openFailureLeavesFileAlone();
    void trailingFragmentIsNoRecord();
    void overwriteTouchesOnlyItsRecord();
    void append_data();
    void append();
    void countsAndPositionsPastAnInt_data();
    void countsAndPositionsPastAnInt();
    void failedAppendLeavesWholeRecords_data();
    void failedAppendLeavesWholeRecords();
    void overwriteCutShortIsUndoneOnOpen_data();
    void overwriteCutShortIsUndoneOnOpen();
    void damagedJournalLeavesTheFileAlone_data();
    void damagedJournalLeavesTheFileAlone();
    void journalMeetsTheFileItFinds_data();
    void journalMeetsTheFileItFinds();
    void journalOfAnyRecordIsPutBack_data();
    void journalOfAnyRecordIsPutBack();
    void journalFromFixedBytes();
    void killedOverwritesLeaveWholeRecords();
    void twoProcessesAppendWithoutLosingRecords();
    void cleanup() { rec::setFault(std::nullopt); }
    void scanReadsInBlocks_data();
    void scanReadsInBlocks();
    void scanStopsWhenTheFileShrinks();
    void partsSeeTheirOwnRecords_data();
    void partsSeeTheirOwnRecords();
    void scanOfEmptyFile();
};

void TestRecordFile::missingFileIsCreatedEmpty() {
    CoreEnv env;
    const QString path = archivefiles::yearFile(2015, archivefiles::Abbonamenti);
    RecordFile f(path, TSchedaAbbonamento::layout());
    QVERIFY(f.open());
    QCOMPARE(f.count(), std::optional<qint64>(0));
    Record r(TSchedaAbbonamento::layout());
    QVERIFY(!f.read(0, r));
    QVERIFY(!f.isOpen());
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestRecordFile::openFailureLeavesFileAlone_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("directory in its place") << "directory";
    QTest::newRow("folder is a file") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
}

void TestRecordFile::openFailureLeavesFileAlone() {
    QFETCH(QString, how);
    CoreEnv env;
    const QByteArray content = members(2);
    QString path = env.file("Iscritti.vlm");
    QString kept = path;
    if (how == "directory") {
        QVERIFY(QDir(env.folder()).mkdir("Iscritti.vlm"));
    } else if (how == "folder") {
        env.writeFile("Archivio", content);
        kept = env.file("Archivio");
        path = kept + "/Iscritti.vlm";
    }
    // Root would open the unreadable file all the same.
    const OrdinaryUser user(env.folder());
    QVERIFY(user.ok());
    if (how == "unreadable") {
        env.writeFile("Iscritti.vlm", content);
        QVERIFY(QFile::setPermissions(path, {}));
    }

    RecordFile f(path, TSchedaIscritto::layout());
    QVERIFY(!f.open());
    QVERIFY(!f.isOpen());
    QVERIFY(!f.count());
    QVERIFY(!f.append(Record(TSchedaIscritto::layout())));

    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (how == "directory") {
        QVERIFY(QFileInfo(kept).isDir());
    } else {
        QFile back(kept);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), content);
    }
}

void TestRecordFile::trailingFragmentIsNoRecord() {
    CoreEnv env;
    env.writeFile("Iscritti.vlm", members(3, 100));
    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), TSchedaIscritto::layout());
    QVERIFY(f.open());
    QCOMPARE(f.count(), std::optional<qint64>(3));
    Record r(TSchedaIscritto::layout());
    QVERIFY(f.read(2, r));
    QCOMPARE(r.get("Tesserato"), QStringLiteral("Socio 3"));
    QCOMPARE(f.position(), 3);
    QVERIFY(f.read(0, r));
    QCOMPARE(r.get("CodFisc"), QStringLiteral("CFSocio 1"));
    QCOMPARE(f.position(), 1);

    // The fragment is never read; the failure closes the file and keeps the
    // buffer as it was.
    QVERIFY(!f.read(3, r));
    QCOMPARE(r.get("Tesserato"), QStringLiteral("Socio 1"));
    QVERIFY(!f.isOpen());
    QVERIFY(!f.read(0, r));
    QVERIFY(!f.count());
    QCOMPARE(env.readFile("Iscritti.vlm"), members(3, 100));
}

void TestRecordFile::overwriteTouchesOnlyItsRecord() {
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    const QByteArray before = members(5);
    env.writeFile("Iscritti.vlm", before);
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("  Bianchi Anna  "));
    r.setFlag("Annullata", true);

    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), TSchedaIscritto::layout());
    QVERIFY(f.open());
    QVERIFY(f.overwrite(1, r));
    QCOMPARE(f.position(), 2);
    QVERIFY(f.close());

    const QByteArray after = env.readFile("Iscritti.vlm");
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(size), before.left(size));
    QCOMPARE(after.mid(2 * size), before.mid(2 * size));
    QCOMPARE(after.mid(size, size), r.encode());
    QCOMPARE(after.mid(size, 13), QByteArray("\x0C"
                                             "Bianchi Anna"));

    // Only existing records are overwritten: no holes past the end.
    QVERIFY(f.open());
    QVERIFY(!f.overwrite(5, r));
    QVERIFY(!f.isOpen());
    QCOMPARE(env.readFile("Iscritti.vlm"), after);
}

void TestRecordFile::append_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("fragment");
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("five records") << 5 << 0;
    QTest::newRow("three records and a fragment") << 3 << 100;
}

void TestRecordFile::append() {
    QFETCH(int, records);
    QFETCH(int, fragment);
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    env.writeFile("Iscritti.vlm", members(records, fragment));
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("Nuovo"));

    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), TSchedaIscritto::layout());
    QVERIFY(f.open());
    QCOMPARE(f.append(r), std::optional<qint64>(records));
    QCOMPARE(f.position(), records + 1);
    QCOMPARE(f.count(), std::optional<qint64>(records + 1));
    QVERIFY(f.close());

    const QByteArray after = env.readFile("Iscritti.vlm");
    QCOMPARE(after.size(), (records + 1) * size);
    QCOMPARE(after.left(records * size), members(records));
    QCOMPARE(after.mid(records * size), r.encode());
}

// A (sparse) file of more records than an int counts: the count, the
// append's place and the positions are the file's own, never wrapped onto
// a record near the start.
void TestRecordFile::countsAndPositionsPastAnInt_data() {
    QTest::addColumn<qint64>("records");
    QTest::addColumn<int>("fragment");
    QTest::newRow("2^31 + 5") << (qint64(1) << 31) + 5 << 0;
    QTest::newRow("2^32 + 5, once read as 5") << (qint64(1) << 32) + 5 << 0;
    QTest::newRow("2^32 + 5 and a fragment") << (qint64(1) << 32) + 5 << 100;
}

void TestRecordFile::countsAndPositionsPastAnInt() {
    QFETCH(qint64, records);
    QFETCH(int, fragment);
    CoreEnv env;
    const qint64 size = TSchedaAbbonamento::size();
    Record r(TSchedaAbbonamento::layout());
    QByteArray start;
    for (int i = 1; i <= 6; ++i) {
        r.set("Tesserato", QStringLiteral("Socio %1").arg(i));
        start += r.encode();
    }
    env.writeFile("2015.abb", start);
    const QString path = archivefiles::yearFile(2015, archivefiles::Abbonamenti);
    QVERIFY(QFile::resize(path, records * size + fragment));

    RecordFile f(path, TSchedaAbbonamento::layout());
    QVERIFY(f.open());
    QCOMPARE(f.count(), std::optional<qint64>(records));
    r.set("Tesserato", QStringLiteral("Nuovo"));
    QCOMPARE(f.append(r), std::optional<qint64>(records));
    QCOMPARE(f.position(), records + 1);
    QCOMPARE(f.count(), std::optional<qint64>(records + 1));
    QCOMPARE(QFileInfo(path).size(), (records + 1) * size);

    Record back(TSchedaAbbonamento::layout());
    QVERIFY(f.read(records, back));
    QCOMPARE(back.get("Tesserato"), QStringLiteral("Nuovo"));
    QVERIFY(f.read(5, back));
    QCOMPARE(back.get("Tesserato"), QStringLiteral("Socio 6"));
    r.set("Tesserato", QStringLiteral("Cambiato"));
    QVERIFY(f.overwrite(records, r));
    QByteArray run;
    QVERIFY(f.readRun(records - 1, 2, run));
    QCOMPARE(run, QByteArray(int(size), '\0') + r.encode());
    QCOMPARE(f.position(), records + 1);
    QVERIFY(!f.read(records + 1, back));

    // Code that keeps positions as ints is told, never given a wrapped one.
    QCOMPARE(rec::fitInt(records), std::nullopt);
    QCOMPARE(rec::fitInt(std::numeric_limits<int>::max()), std::optional<int>(std::numeric_limits<int>::max()));
    QCOMPARE(rec::fitInt(std::nullopt), std::nullopt);
}

void TestRecordFile::failedAppendLeavesWholeRecords_data() {
    QTest::addColumn<int>("fragment");
    QTest::addColumn<int>("room");   // bytes past the three records the disk still takes, -1 for no limit
    QTest::addColumn<bool>("lost");  // the system keeps half and answers that it took it all
    QTest::newRow("part of the record written") << 0 << 100 << false;
    QTest::newRow("nothing written") << 0 << 0 << false;
    QTest::newRow("written over a fragment, then full") << 100 << 2000 << false;
    QTest::newRow("half kept, success answered") << 0 << -1 << true;
    QTest::newRow("half kept over a fragment, success answered") << 100 << -1 << true;
    QTest::newRow("half kept over a long fragment, success answered") << 4000 << -1 << true;
}

void TestRecordFile::failedAppendLeavesWholeRecords() {
    QFETCH(int, fragment);
    QFETCH(int, room);
    QFETCH(bool, lost);
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    env.writeFile("Iscritti.vlm", members(3, fragment));
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("Nuovo"));

    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), TSchedaIscritto::layout());
    QVERIFY(f.open());
    std::optional<qint64> appended;
    {
        std::optional<FullDisk> disk;
        if (room >= 0)
            disk.emplace(3 * size + room);
        if (lost)
            rec::setFault(Fault::LostBytes);
        appended = f.append(r);
        rec::setFault(std::nullopt);
    }
    QVERIFY(!appended);
    QVERIFY(!f.isOpen());
    QCOMPARE(env.readFile("Iscritti.vlm"), members(3));

    // With room again the record goes after the third.
    QVERIFY(f.open());
    QCOMPARE(f.append(r), std::optional<qint64>(3));
    QVERIFY(f.close());
    QCOMPARE(env.readFile("Iscritti.vlm"), members(3) + r.encode());
}

namespace {

QByteArray memberRecord(const QByteArray &file, int index) {
    const int size = TSchedaIscritto::size();
    return file.mid(qsizetype(index) * size, size);
}

// Five members and the journal of an overwrite of the third by "Nuovo",
// stopped as a kill would stop it right after the journal was synced.
QByteArray journalOfThird(CoreEnv &env) {
    env.writeFile("Iscritti.vlm", members(5));
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("Nuovo"));
    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), TSchedaIscritto::layout());
    if (!f.open())
        return {};
    rec::setFault(Fault::AfterJournal);
    const bool written = f.overwrite(2, r);
    rec::setFault(std::nullopt);
    return written ? QByteArray() : env.readFile("Iscritti.vlm.jrn");
}

}  // namespace

// An overwrite stopped part-way leaves its journal; the next open puts the
// old record back and removes it, and the file is usable again.
void TestRecordFile::overwriteCutShortIsUndoneOnOpen_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("stopped");  // as a kill: the journal is left for the next open
    QTest::addColumn<bool>("torn");     // the record on disk half new until then
    QTest::newRow("stopped after the journal") << int(Fault::AfterJournal) << true << false;
    QTest::newRow("stopped after half the record") << int(Fault::HalfRecord) << true << true;
    // Seen by reading back: the old record is put back at once.
    QTest::newRow("half kept, success answered") << int(Fault::LostBytes) << false << false;
}

void TestRecordFile::overwriteCutShortIsUndoneOnOpen() {
    QFETCH(int, fault);
    QFETCH(bool, stopped);
    QFETCH(bool, torn);
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    const QByteArray before = members(5);
    env.writeFile("Iscritti.vlm", before);
    const QString path = archivefiles::masterFile(archivefiles::Iscritti);
    Record r(TSchedaIscritto::layout());
    // New bytes at both ends, so no half of the record is as it was.
    r.set("Tesserato", QStringLiteral("Nuovo"));
    r.set("Desc03", QStringLiteral("Nuovo"));

    RecordFile f(path, TSchedaIscritto::layout());
    QVERIFY(f.open());
    rec::setFault(Fault(fault));
    QVERIFY(!f.overwrite(2, r));
    rec::setFault(std::nullopt);
    QVERIFY(!f.isOpen());
    QCOMPARE(QFileInfo::exists(rec::journalPath(path)), stopped);
    const QByteArray cut = env.readFile("Iscritti.vlm");
    QCOMPARE(cut.size(), before.size());
    QCOMPARE(memberRecord(cut, 2) != memberRecord(before, 2), torn);
    if (torn)
        QCOMPARE(memberRecord(cut, 2).left(size / 2), r.encode().left(size / 2));

    // Any copy opening the file puts the old record back.
    RecordFile other(path, TSchedaIscritto::layout());
    QVERIFY(other.open());
    QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
    QCOMPARE(env.readFile("Iscritti.vlm"), before);
    QVERIFY(other.close());

    QVERIFY(f.open());
    QVERIFY(f.overwrite(2, r));
    QVERIFY(f.close());
    QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
    QCOMPARE(env.readFile("Iscritti.vlm"), before.left(2 * size) + r.encode() + before.mid(3 * size));
}

// A journal that is not whole was cut short before it was synced, so the
// record was never touched: it is removed and the file left as it is. A
// whole one whose record is no longer in the file, or one of another mark,
// is not ours: it is set aside, the file left as it is too.
void TestRecordFile::damagedJournalLeavesTheFileAlone_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("putBack");
    QTest::addColumn<bool>("aside");
    QTest::newRow("whole") << "none" << true << false;
    QTest::newRow("empty") << "empty" << false << false;
    QTest::newRow("only the mark") << "mark" << false << false;
    QTest::newRow("cut in the mark") << "cut mark" << false << false;
    QTest::newRow("cut in the old record") << "cut record" << false << false;
    QTest::newRow("cut in the new record") << "cut new" << false << false;
    QTest::newRow("cut in the sum") << "cut sum" << false << false;
    QTest::newRow("a byte of the old record changed") << "flip record" << false << false;
    QTest::newRow("a byte of the new record changed") << "flip new" << false << false;
    QTest::newRow("another mark") << "flip mark" << false << true;
    QTest::newRow("the mark of the journals before") << "old mark" << false << true;
    QTest::newRow("a size that is not the record's") << "flip size" << false << false;
    QTest::newRow("a byte added") << "longer" << false << false;
    QTest::newRow("its record past the end of the file") << "file cut" << false << true;
}

void TestRecordFile::damagedJournalLeavesTheFileAlone() {
    QFETCH(QString, damage);
    QFETCH(bool, putBack);
    QFETCH(bool, aside);
    CoreEnv env;
    const QString path = archivefiles::masterFile(archivefiles::Iscritti);
    QByteArray journal = journalOfThird(env);
    const int size = TSchedaIscritto::size();
    QCOMPARE(journal.size(), 8 + 8 + 8 + size + size + 8);
    QCOMPARE(journal.left(8), QByteArray("TRVJRN02"));
    if (damage == "empty")
        journal.clear();
    else if (damage == "mark")
        journal.truncate(8);
    else if (damage == "cut mark")
        journal.truncate(5);
    else if (damage == "cut record")
        journal.truncate(24 + size / 2);
    else if (damage == "cut new")
        journal.truncate(24 + size + size / 2);
    else if (damage == "cut sum")
        journal.chop(3);
    else if (damage == "flip record")
        journal[24 + 100] = char(journal[24 + 100] ^ 1);
    else if (damage == "flip new")
        journal[24 + size + 1] = char(journal[24 + size + 1] ^ 1);
    else if (damage == "flip mark")
        journal[7] = '9';
    else if (damage == "old mark")
        journal[7] = '1';
    else if (damage == "flip size")
        journal[16] = char(journal[16] ^ 1);
    else if (damage == "longer")
        journal += 'x';
    env.writeFile("Iscritti.vlm.jrn", journal);
    // What the file holds when the journal is found: the third record new.
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("Nuovo"));
    QByteArray found = members(2) + r.encode() + members(5).mid(3 * size);
    if (damage == "file cut")
        found.truncate(2 * size + 100);
    env.writeFile("Iscritti.vlm", found);

    RecordFile f(path, TSchedaIscritto::layout());
    QVERIFY(f.open());
    QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
    QCOMPARE(env.readFile("Iscritti.vlm"), putBack ? members(5) : found);
    QCOMPARE(env.readFile("Iscritti.vlm.jrn.non-applicato"), aside ? journal : QByteArray());
}

namespace {

// Records named `prefix` 1, 2, ... as members() makes them.
QByteArray others(int n, const QString &prefix = QStringLiteral("Altro")) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += member(QStringLiteral("%1 %2").arg(prefix).arg(i));
    return bytes;
}

// New bytes at both ends of the record, so no half of it is as it was.
Record nuovo(const QString &name = QStringLiteral("Nuovo")) {
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", name);
    r.set("Desc03", name);
    return r;
}

// Five members, the third overwritten by "Nuovo" and stopped as a kill stops
// it after half the record: the journal left, the record torn. Answers the
// file as the stop left it.
QByteArray tornThird(CoreEnv &env, const Layout &layout = TSchedaIscritto::layout()) {
    env.writeFile("Iscritti.vlm", members(5));
    Record r(layout);
    r.setText(0, QStringLiteral("Nuovo"));
    RecordFile f(archivefiles::masterFile(archivefiles::Iscritti), layout);
    if (!f.open())
        return {};
    rec::setFault(Fault::HalfRecord);
    const bool written = f.overwrite(2, layout.size() == TSchedaIscritto::size() ? nuovo() : r);
    rec::setFault(std::nullopt);
    return written ? QByteArray() : env.readFile("Iscritti.vlm");
}

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

}  // namespace

// What the next open finds beside a journal: the file the save left, or
// another file put in its place (a backup copied back, another computer's
// files), or an entry that is no journal at all. The old record goes back
// only over the record the journal was taken for; any other journal is set
// aside with the file untouched; an odd entry is never read and never
// stops reading, and a save names it. Each case ends with a save that
// succeeds once nothing stands in its way.
void TestRecordFile::journalMeetsTheFileItFinds_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("records");  // what the file holds after the open
    QTest::addColumn<QString>("entry");    // what the journal's name holds then
    QTest::newRow("the file the save left") << "torn"
                                            << "before"
                                            << "none";
    QTest::newRow("another file renamed over it") << "rename"
                                                  << "found"
                                                  << "aside";
    QTest::newRow("another file copied over it in place") << "copy"
                                                          << "found"
                                                          << "aside";
    QTest::newRow("the file shrunk and grown again") << "regrow"
                                                     << "found"
                                                     << "aside";
    QTest::newRow("a journal of another record size") << "size"
                                                      << "found"
                                                      << "aside";
    QTest::newRow("a directory") << "directory"
                                 << "found"
                                 << "directory";
    QTest::newRow("a symbolic link to a journal") << "link"
                                                  << "found"
                                                  << "link";
    QTest::newRow("a broken symbolic link") << "broken"
                                            << "found"
                                            << "link";
    QTest::newRow("a folder that cannot be written") << "read-only"
                                                     << "before"
                                                     << "journal";
}

void TestRecordFile::journalMeetsTheFileItFinds() {
    QFETCH(QString, setup);
    QFETCH(QString, records);
    QFETCH(QString, entry);
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    const QString path = archivefiles::masterFile(archivefiles::Iscritti);
    const QString journal = rec::journalPath(path);
    QByteArray found = setup == "size" ? tornThird(env, TSchedaAbbonamento::layout()) : tornThird(env);
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.size(), 5 * size);
    const QByteArray journalBytes = env.readFile("Iscritti.vlm.jrn");
    QVERIFY(!journalBytes.isEmpty());
    if (setup == "rename") {
        env.writeFile("Iscritti.nuovo", others(5));
        QCOMPARE(
            ::rename(QFile::encodeName(env.file("Iscritti.nuovo")).constData(), QFile::encodeName(path).constData()),
            0);
    } else if (setup == "copy") {
        env.writeFile("Iscritti.vlm", others(5));  // the same file, written over from the start
    } else if (setup == "regrow") {
        QVERIFY(QFile::resize(path, 2 * size));
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        QCOMPARE(f.write(others(3)), 3 * size);
    } else if (setup == "directory" || setup == "broken") {
        QVERIFY(QFile::remove(journal));
        if (setup == "directory")
            QVERIFY(QDir(env.folder()).mkdir("Iscritti.vlm.jrn"));
        else
            QVERIFY(QFile::link(env.file("nessuno"), journal));
    } else if (setup == "link") {
        // A whole journal of this very record, reached through a link: still
        // no journal of ours, so the torn record stays as it is.
        QVERIFY(QDir(env.folder()).mkdir("altrove"));
        QVERIFY(QFile::rename(journal, env.file("altrove/Iscritti.vlm.jrn")));
        QVERIFY(QFile::link(env.file("altrove/Iscritti.vlm.jrn"), journal));
    }
    found = env.readFile("Iscritti.vlm");
    const QByteArray expected = records == "before" ? members(5) : found;

    RecordFile f(path, TSchedaIscritto::layout());
    Record r(TSchedaIscritto::layout());
    r.set("Tesserato", QStringLiteral("Dopo"));
    {
        std::optional<OrdinaryUser> user;
        if (setup == "read-only") {
            user.emplace(env.folder());
            QVERIFY(user->ok());
            QVERIFY(QFile::setPermissions(env.folder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        QVERIFY(f.open());
        QByteArray all;
        QVERIFY(f.readRun(0, 5, all));
        QCOMPARE(all, expected);
        QCOMPARE(env.readFile("Iscritti.vlm"), expected);
        if (entry == "none" || entry == "aside")
            QVERIFY(!QFileInfo::exists(journal) && !isLink(journal));
        if (entry == "aside")
            QCOMPARE(env.readFile("Iscritti.vlm.jrn.non-applicato"), journalBytes);
        else
            QVERIFY(!QFileInfo::exists(env.file("Iscritti.vlm.jrn.non-applicato")));
        if (entry == "directory")
            QVERIFY(QFileInfo(journal).isDir());
        if (entry == "link")
            QVERIFY(isLink(journal));
        if (setup == "link")
            QCOMPARE(env.readFile("altrove/Iscritti.vlm.jrn"), journalBytes);
        if (entry == "journal")
            QCOMPARE(env.readFile("Iscritti.vlm.jrn"), journalBytes);

        // While the entry stands there a save fails, and says which entry.
        const bool odd = entry == "directory" || entry == "link";
        QCOMPARE(rec::journalInTheWay(path), odd ? std::optional<QString>(journal) : std::nullopt);
        if (odd || entry == "journal") {
            QVERIFY(!f.overwrite(1, r));
            QCOMPARE(env.readFile("Iscritti.vlm"), expected);
            QVERIFY(f.open());
        }
        QFile::setPermissions(env.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (entry == "directory")
        QVERIFY(QDir(env.folder()).rmdir("Iscritti.vlm.jrn"));
    else if (entry == "link")
        QVERIFY(QFile::remove(journal));
    if (entry == "journal") {
        // The record is the old one by then: putting it back again is harmless.
        f.close();
        QVERIFY(f.open());
        QVERIFY(!QFileInfo::exists(journal));
    }
    QVERIFY(f.overwrite(1, r));
    QVERIFY(f.close());
    QCOMPARE(env.readFile("Iscritti.vlm"), expected.left(size) + r.encode() + expected.mid(2 * size));
    QVERIFY(!QFileInfo::exists(journal) && !isLink(journal));
}

// A journal of the first record, of the last (which ends where the file
// does) and of one in between, left by this copy stopped in its overwrite
// or by another copy killed in it while this one has the file open: the
// next open, or this copy's next overwrite, puts the old record back first.
void TestRecordFile::journalOfAnyRecordIsPutBack_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("fault");  // this copy stopped so; -1: another copy killed after half the record
    QTest::addColumn<int>("savedAt");
    const int killed = -1;
    QTest::newRow("first, stopped after half the record") << 0 << int(Fault::HalfRecord) << 1;
    QTest::newRow("first, stopped after the journal") << 0 << int(Fault::AfterJournal) << 0;
    QTest::newRow("last, stopped after half the record") << 4 << int(Fault::HalfRecord) << 4;
    QTest::newRow("last, stopped after the journal") << 4 << int(Fault::AfterJournal) << 1;
    QTest::newRow("another copy killed, another record saved") << 2 << killed << 0;
    QTest::newRow("another copy killed, the same record saved") << 2 << killed << 2;
    QTest::newRow("another copy killed on the last record") << 4 << killed << 1;
}

void TestRecordFile::journalOfAnyRecordIsPutBack() {
    QFETCH(int, index);
    QFETCH(int, fault);
    QFETCH(int, savedAt);
    CoreEnv env;
    const int size = TSchedaIscritto::size();
    const QByteArray before = members(5);
    env.writeFile("Iscritti.vlm", before);
    const QString path = archivefiles::masterFile(archivefiles::Iscritti);
    RecordFile f(path, TSchedaIscritto::layout());
    QVERIFY(f.open());
    QString stopped = QStringLiteral("Nuovo");
    if (fault < 0) {
        stopped = QStringLiteral("Ucciso");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--stop-in-overwrite", path, QString::number(index)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(30000));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(f.isOpen());
    } else {
        rec::setFault(Fault(fault));
        QVERIFY(!f.overwrite(index, nuovo()));
        rec::setFault(std::nullopt);
    }
    QVERIFY(QFileInfo::exists(rec::journalPath(path)));
    if (fault != int(Fault::AfterJournal))
        QCOMPARE(env.readFile("Iscritti.vlm").mid(index * size, size / 2), nuovo(stopped).encode().left(size / 2));

    if (fault >= 0) {
        QVERIFY(f.open());
        QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
        QCOMPARE(env.readFile("Iscritti.vlm"), before);
        Record back(TSchedaIscritto::layout());
        QVERIFY(f.read(index, back));
        QCOMPARE(back.get("Tesserato"), QStringLiteral("Socio %1").arg(index + 1));
    }
    const Record r = nuovo(QStringLiteral("Vivo"));
    QVERIFY(f.overwrite(savedAt, r));
    QVERIFY(f.close());
    QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
    QVERIFY(!QFileInfo::exists(env.file("Iscritti.vlm.jrn.non-applicato")));
    QCOMPARE(env.readFile("Iscritti.vlm"), before.left(savedAt * size) + r.encode() + before.mid((savedAt + 1) * size));
}

namespace {
// Records of eight bytes, small enough to write a journal out by hand.
struct TTiny : rec::RecordType<TTiny> {
    static constexpr std::string_view kName = "TTiny";
    static constexpr rec::Group kFields[] = {rec::text("Nome", 7)};
};
}  // namespace

// tests/data/Soci.dat.jrn holds, byte for byte, the journal of the second
// record of Soci.dat ("Bruno") overwritten by "Dario": "TRVJRN02", the
// index 1 and the size 8 as little-endian 64-bit numbers, the old record
// 05 "Bruno" 00 00, the new one 05 "Dario" 00 00, and the FNV-1a sum of all
// that, 0xfe615a9ea6f5731f. A change of the format shows here first.
void TestRecordFile::journalFromFixedBytes() {
    CoreEnv env;
    const QByteArray anna("\x04"
                          "Anna\0\0\0",
                          8),
        bruno("\x05"
              "Bruno\0\0",
              8),
        carla("\x05"
              "Carla\0\0",
              8),
        dario("\x05"
              "Dario\0\0",
              8);
    env.copyFixture("Soci.dat.jrn", "fixed.jrn");
    const QByteArray fixed = env.readFile("fixed.jrn");
    QCOMPARE(fixed.size(), 48);
    QCOMPARE(fixed.right(8), QByteArray::fromHex("1f73f5a69e5a61fe"));

    // The writer writes exactly these bytes.
    env.writeFile("Soci.dat", anna + bruno + carla);
    const QString path = env.file("Soci.dat");
    RecordFile f(path, TTiny::layout());
    QVERIFY(f.open());
    Record r(TTiny::layout());
    r.set("Nome", QStringLiteral("Dario"));
    QCOMPARE(r.encode(), dario);
    rec::setFault(Fault::AfterJournal);
    QVERIFY(!f.overwrite(1, r));
    rec::setFault(std::nullopt);
    QCOMPARE(env.readFile("Soci.dat.jrn"), fixed);

    // The reader puts "Bruno" back over a record cut short after "Dar".
    env.writeFile("Soci.dat", anna + dario.left(4) + bruno.mid(4) + carla);
    env.copyFixture("Soci.dat.jrn");
    QVERIFY(f.open());
    QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
    QCOMPARE(env.readFile("Soci.dat"), anna + bruno + carla);
    QVERIFY(f.overwrite(1, r));
    QVERIFY(f.close());
    QCOMPARE(env.readFile("Soci.dat"), anna + dario + carla);
}

// Copies of the program killed again and again while they overwrite
// records: after each kill the next open finds every record whole, the
// old one or the new. Records of 256 KiB are written in many pieces, and
// the folder is in memory where a sync costs nothing (a kill loses nothing
// the system holds), so kills land inside a record's writing often.
namespace {
struct TLarge : rec::RecordType<TLarge> {
    static constexpr std::string_view kName = "TLarge";
    static constexpr rec::Group kFields[] = {rec::texts("T", 255, 1024)};
};

QByteArray largeRecord(char letter) {
    Record r(TLarge::layout());
    const QString text(255, QLatin1Char(letter));
    for (int i = 0; i < TLarge::layout().fieldCount(); ++i)
        r.setText(i, text);
    return r.encode();
}

constexpr int kLargeRecords = 4;
}  // namespace

void TestRecordFile::killedOverwritesLeaveWholeRecords() {
    const QString memory = QStringLiteral("/dev/shm");
    const QTemporaryDir dir =
        QFileInfo(memory).isDir() ? QTemporaryDir(memory + QStringLiteral("/trivanta-XXXXXX")) : QTemporaryDir();
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Grande.dat"));
    QByteArray start;
    for (int i = 0; i < kLargeRecords; ++i)
        start += largeRecord('A');
    const auto contents = [&path] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(start) == start.size());
    }
    std::vector<QByteArray> whole;
    for (char c = 'A'; c <= 'Z'; ++c)
        whole.push_back(largeRecord(c));
    const int size = TLarge::size();

    int journals = 0;
    for (int round = 0; round < 100; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--overwrite", path, QString::number(round)});
        QVERIFY(child.waitForStarted());
        // Killed at some moment after its first whole overwrite.
        QVERIFY(child.waitForReadyRead(30000));
        QThread::usleep(QRandomGenerator::global()->bounded(3000));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        journals += QFileInfo::exists(rec::journalPath(path)) ? 1 : 0;

        RecordFile f(path, TLarge::layout());
        QVERIFY(f.open());
        QVERIFY(f.close());
        QVERIFY(!QFileInfo::exists(rec::journalPath(path)));
        const QByteArray bytes = contents();
        QCOMPARE(bytes.size(), kLargeRecords * size);
        for (int i = 0; i < kLargeRecords; ++i) {
            const QByteArray one = bytes.mid(qsizetype(i) * size, size);
            const bool isWhole = std::find(whole.begin(), whole.end(), one) != whole.end();
            QVERIFY2(isWhole, qPrintable(QStringLiteral("round %1, record %2 torn").arg(round).arg(i)));
        }
    }
    qInfo("%d of 100 kills left a journal", journals);
}

// Two copies of the program appending to one file at the same time: every
// record of both ends up in the file, whole.
void TestRecordFile::twoProcessesAppendWithoutLosingRecords() {
    CoreEnv env;
    const int perProcess = 500;
    const QString path = env.file("2015.sca");
    const QString count = QString::number(perProcess);
    QVERIFY(together::run("--append", env.folder(), {{path, count}, {path, count}}));

    const QByteArray bytes = env.readFile("2015.sca");
    const int size = TSchedaScadenza::size();
    QCOMPARE(bytes.size(), 2 * perProcess * size);
    std::set<QString> seen;
    Record r(TSchedaScadenza::layout());
    for (int i = 0; i < 2 * perProcess; ++i) {
        r.decode(bytes.constData() + qsizetype(i) * size, size);
        const QString name = r.get("Pagatore");
        QCOMPARE(r.get("CodFisc"), QStringLiteral("CF ") + name);
        seen.insert(name);
    }
    QCOMPARE(int(seen.size()), 2 * perProcess);
}

namespace {

// `n` subscriptions numbered from 1, and a fragment after them.
void writeSubscriptions(CoreEnv &env, int n) {
    Record r(TSchedaAbbonamento::layout());
    QByteArray bytes;
    for (int i = 0; i < n; ++i) {
        r.set("NumRic", QString::number(i + 1));
        r.set("Tesserato", QStringLiteral("Socio %1").arg(i));
        r.set("CodFisc", QStringLiteral("CF%1").arg(i));
        bytes += r.encode();
    }
    env.writeFile("2015.abb", bytes + QByteArray(10, 'z'));
}

}  // namespace

// Counts around the block size (274 subscriptions of 955 bytes in 256 KiB).
void TestRecordFile::scanReadsInBlocks_data() {
    QTest::addColumn<int>("n");
    for (int n : {1, 273, 274, 275, 1095, 1096, 1097, 2500})
        QTest::addRow("%d", n) << n;
}

void TestRecordFile::scanReadsInBlocks() {
    QFETCH(int, n);
    CoreEnv env;
    writeSubscriptions(env, n);
    RecordFile f(archivefiles::yearFile(2015, archivefiles::Abbonamenti), TSchedaAbbonamento::layout());
    QVERIFY(f.open());
    int visited = 0;
    bool inOrder = true, onlyAsked = true, right = true;
    const bool ok = f.scan(f.layout().indices({"Tesserato", "NumRic"}), [&](qint64 index, const Record &rec) {
        inOrder = inOrder && index == visited++;
        right = right && rec.get("NumRic") == QString::number(index + 1) &&
                rec.get("Tesserato") == QStringLiteral("Socio %1").arg(index);
        onlyAsked = onlyAsked && rec.get("CodFisc").isEmpty();
    });
    QVERIFY(ok);
    QCOMPARE(visited, n);
    QVERIFY(inOrder);
    QVERIFY(right);
    QVERIFY(onlyAsked);
    QCOMPARE(f.position(), n);
    // The file stays usable after the pass, for reads and appends.
    Record r(TSchedaAbbonamento::layout());
    QVERIFY(f.read(n - 1, r));
    QCOMPARE(r.get("CodFisc"), QStringLiteral("CF%1").arg(n - 1));
    r.set("NumRic", QStringLiteral("new"));
    QCOMPARE(f.append(r), std::optional<qint64>(n));
    QVERIFY(f.read(n, r));
    QCOMPARE(r.get("NumRic"), QStringLiteral("new"));
}

// Another copy of the program cuts the file while a scan reads it: the
// blocks no longer there fail the pass instead of being taken as read.
void TestRecordFile::scanStopsWhenTheFileShrinks() {
    CoreEnv env;
    writeSubscriptions(env, 2500);
    const QString path = archivefiles::yearFile(2015, archivefiles::Abbonamenti);
    RecordFile f(path, TSchedaAbbonamento::layout());
    QVERIFY(f.open());
    qint64 last = -1;
    const bool ok = f.scan([&](qint64 index, const View &) {
        if (index == 0)
            QFile::resize(path, 300 * TSchedaAbbonamento::size());
        last = index;
    });
    QVERIFY(!ok);
    QVERIFY(!f.isOpen());
    // Only the block read before the cut was visited.
    QVERIFY2(last < 274, qPrintable(QString::number(last)));
}

// Parts of one open file read on threads at once, as the lists read a
// large file: each sees exactly its records, in order; a part past the
// end fails and leaves the file open for the others.
void TestRecordFile::partsSeeTheirOwnRecords_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("parts");
    QTest::newRow("one part") << 1096 << 1;
    QTest::newRow("parts inside a block") << 250 << 4;
    QTest::newRow("parts across blocks") << 2500 << 3;
    QTest::newRow("more parts than records") << 3 << 5;
}

void TestRecordFile::partsSeeTheirOwnRecords() {
    QFETCH(int, n);
    QFETCH(int, parts);
    CoreEnv env;
    writeSubscriptions(env, n);
    RecordFile f(archivefiles::yearFile(2015, archivefiles::Abbonamenti), TSchedaAbbonamento::layout());
    QVERIFY(f.open());
    const auto count = static_cast<std::size_t>(parts);
    std::vector<std::vector<qint64>> seen(count);
    std::vector<char> ok(count), right(count, 1);
    std::vector<std::thread> threads;
    for (int p = 0; p < parts; ++p)
        threads.emplace_back([&, p] {
            const auto i = std::size_t(p);
            ok[i] = f.scanPart(qint64(n) * p / parts, qint64(n) * (p + 1) / parts, [&](qint64 index, const View &v) {
                seen[i].push_back(index);
                right[i] =
                    right[i] && v.text(TSchedaAbbonamento::field("NumRic")).trimmed() == QString::number(index + 1);
            });
        });
    for (std::thread &t : threads)
        t.join();
    std::vector<qint64> all;
    for (int p = 0; p < parts; ++p) {
        QVERIFY(ok[std::size_t(p)]);
        QVERIFY(right[std::size_t(p)]);
        all.insert(all.end(), seen[std::size_t(p)].begin(), seen[std::size_t(p)].end());
    }
    std::vector<qint64> expected(static_cast<std::size_t>(n));
    std::iota(expected.begin(), expected.end(), 0);
    QCOMPARE(all, expected);

    int visited = 0;
    QVERIFY(!f.scanPart(n - 1, n + 1, [&](qint64, const View &) { ++visited; }));
    QCOMPARE(visited, 0);  // the block is read whole before its records are seen
    QVERIFY(f.isOpen());
    QVERIFY(f.scanPart(n, n, [&](qint64, const View &) { ++visited; }));
    QVERIFY(!f.scanPart(1, 0, [&](qint64, const View &) { ++visited; }));
    QCOMPARE(visited, 0);
}

void TestRecordFile::scanOfEmptyFile() {
    CoreEnv env;
    RecordFile f(archivefiles::yearFile(2016, archivefiles::Corsi), TSchedaCorso::layout());
    QVERIFY(f.open());
    int visited = 0;
    QVERIFY(f.scan(f.layout().all(), [&](qint64, const Record &) { ++visited; }));
    QCOMPARE(visited, 0);
    QVERIFY(QFileInfo::exists(env.file("2016.cor")));

    RecordFile closed(env.file("2016.cor"), TSchedaCorso::layout());
    QVERIFY(!closed.scan({}, [&](qint64, const Record &) { ++visited; }));
}

// --append <start> <n> <path> <count>: one copy of the program in
// twoProcessesAppendWithoutLosingRecords; each save opens, appends and closes.
static int appendRecords(const QStringList &args) {
    const QString tag = args.value(0), path = args.value(1);
    const int count = args.value(2).toInt();
    Record r(TSchedaScadenza::layout());
    for (int i = 1; i <= count; ++i) {
        const QString name = QStringLiteral("%1 %2").arg(tag).arg(i);
        r.set("Pagatore", name);
        r.set("CodFisc", QStringLiteral("CF ") + name);
        RecordFile f(path, TSchedaScadenza::layout());
        if (!f.open() || !f.append(r) || !f.close())
            return 1;
    }
    return 0;
}

// --overwrite <path> <round>: overwrites the records of the file in turn,
// each with one letter, until it is killed; says when the first is done.
static int overwriteRecords(const QString &path, int round) {
    Record r(TLarge::layout());
    for (int i = 0;; ++i) {
        // Built here, one at a time: a child killed early made few.
        const QString text(255, QLatin1Char(char('A' + (round + i) % 26)));
        for (int k = 0; k < TLarge::layout().fieldCount(); ++k)
            r.setText(k, text);
        RecordFile f(path, TLarge::layout());
        if (!f.open() || !f.overwrite(i % kLargeRecords, r) || !f.close())
            return 1;
        if (i == 0 && ::write(STDOUT_FILENO, "1\n", 2) != 2)
            return 1;
    }
}

// --stop-in-overwrite <path> <index>: overwrites the record with "Ucciso"
// and stops after half of it, as a kill would, the journal left; says so
// and waits to be killed.
static int stopInOverwrite(const QString &path, int index) {
    RecordFile f(path, TSchedaIscritto::layout());
    if (!f.open())
        return 1;
    rec::setFault(Fault::HalfRecord);
    if (f.overwrite(index, nuovo(QStringLiteral("Ucciso"))) || ::write(STDOUT_FILENO, "1\n", 2) != 2)
        return 1;
    for (;;)
        ::pause();
}

int main(int argc, char **argv) {
    if (argc > 3 && qstrcmp(argv[1], "--stop-in-overwrite") == 0)
        return stopInOverwrite(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    if (argc > 1 && qstrcmp(argv[1], "--append") == 0)
        return appendRecords(together::waitForStart(argc, argv));
    if (argc > 3 && qstrcmp(argv[1], "--overwrite") == 0)
        return overwriteRecords(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestRecordFile test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recordfile.moc"
