/*
 * Tests ArchiveStore, the store that reads and writes fixed-size records in an archive file, using
 * a one-field record type whose records are easy to write and recognise. Each data-driven test
 * builds a file in a fresh temporary directory, points a store at it with setFile and setPosition,
 * and then runs the step under test. The file can be a run of numbered records, an empty or absent
 * file, a directory in the file's place, or a large sparse file. The checks cover what browse
 * reports and whether it leaves the file and the position alone, what save writes, the
 * numbered-save refusal and single reads. They also cover the count kept for each file and
 * positions too large for an int.
 */
#include "archive/store/archivestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

namespace {

// Four bytes a record, so a file of two thousand million records is a
// sparse 8 GB.
struct TTiny : rec::RecordType<TTiny> {
    static constexpr std::string_view kName = "TTiny";
    // The layout's only field, N, is the one tiny sets and the checks read back with get.
    static constexpr rec::Group kFields[] = {rec::text("N", 3)};
};

// Builds one TTiny record with N set to text. Its encode() gives the exact bytes the store is
// expected to write, so every expected file content is assembled from these.
rec::Record tiny(const QString &text) {
    rec::Record r(TTiny::layout());
    r.set(QStringLiteral("N"), text);
    return r;
}

// Records "1", "2", ... "n".
QByteArray records(int n) {
    // Record k of the result holds the number k. This lets the browse and read checks compare a
    // returned record's N with QString::number of its position. For n of zero or below the loop
    // never runs and the bytes are empty.
    QByteArray bytes;
    for (int i = 1; i <= n; ++i)
        bytes += tiny(QString::number(i)).encode();
    return bytes;
}

// Returns an empty array when the file cannot be opened, so an absent path, a directory and an
// empty file all read back the same. The checks that compare the bytes before and after a step
// rely on that.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How the archive's file is found: `records` records in it, or one of the
// faults below.
enum Fault { None = 0, Missing = -1, Directory = -2 };

// records_ is either a record count or a Fault. Directory puts a directory under the file's name,
// so opening it as a file fails, and Missing leaves the path absent. Zero opens the file for
// writing and writes nothing, which leaves an empty file. The same path is returned in every case.
QString prepare(const QTemporaryDir &dir, int records_) {
    const QString path = dir.filePath(QStringLiteral("2016.abb"));
    if (records_ == Directory)
        QDir(dir.path()).mkdir(QStringLiteral("2016.abb"));
    else if (records_ != Missing) {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(records(records_));
    }
    return path;
}

// A file of `count` empty records that takes no room on the disk.
QString sparse(const QTemporaryDir &dir, qint64 count) {
    // resize extends the new file with zero bytes up to count records. The product is taken in
    // qint64, so (1 << 32) + 5 records of four bytes come to about 17 GB without overflowing. An
    // empty string means the file could not be made that large, and the caller checks for it
    // before going on.
    const QString path = dir.filePath(QStringLiteral("2016.abb"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(count * TTiny::size()))
        return {};
    return path;
}

using Step = ArchiveStore::Step;
using Browse = ArchiveStore::Browse;
using Saved = ArchiveStore::Saved;
using Position = std::optional<qint64>;

}  // namespace

// Step and the optional position go into QTest data columns, which need them registered as
// metatypes.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Position)

class TestArchiveStore : public QObject {
    Q_OBJECT
private slots:
    void browse_data();
    void browse();
    void save_data();
    void save();
    void numberedSave_data();
    void numberedSave();
    void read_data();
    void read();
    void newFileForgetsCount();
    void beyondWhatAWindowShows_data();
    void beyondWhatAWindowShows();
};

// Columns are the records stored (or a Fault), the position on screen before the step (none for a
// new record), the step, the expected outcome, the position of the returned record (0 when there
// is none) and the count the store holds afterwards. A count of none marks rows where the file is
// never counted, as when Previous on record 1 only opens the file and stays. With three records
// and position 6, Previous fails rather than going to 3, even though the count is known.
void TestArchiveStore::browse_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<Position>("from");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<Position>("count");
    const Position none;
    QTest::newRow("first") << 3 << none << Step::First << int(Browse::Read) << qint64(1) << Position(3);
    QTest::newRow("last") << 3 << Position(1) << Step::Last << int(Browse::Read) << qint64(3) << Position(3);
    QTest::newRow("next") << 3 << Position(1) << Step::Next << int(Browse::Read) << qint64(2) << Position(3);
    QTest::newRow("next of a new record is the first")
        << 3 << none << Step::Next << int(Browse::Read) << qint64(1) << Position(3);
    QTest::newRow("next on the last stays")
        << 3 << Position(3) << Step::Next << int(Browse::Stay) << qint64(0) << Position(3);
    QTest::newRow("previous") << 3 << Position(3) << Step::Previous << int(Browse::Read) << qint64(2) << Position(3);
    QTest::newRow("previous of a new record is the first")
        << 3 << none << Step::Previous << int(Browse::Read) << qint64(1) << Position(3);
    QTest::newRow("previous on the first only opens")
        << 3 << Position(1) << Step::Previous << int(Browse::Stay) << qint64(0) << none;
    QTest::newRow("past the end fails") << 3 << Position(6) << Step::Previous << int(Browse::Failed) << qint64(0)
                                        << Position(3);
    QTest::newRow("empty file") << 0 << none << Step::Last << int(Browse::Empty) << qint64(0) << Position(0);
    QTest::newRow("missing file is made empty")
        << int(Missing) << none << Step::First << int(Browse::Empty) << qint64(0) << Position(0);
    QTest::newRow("directory in its place")
        << int(Directory) << none << Step::First << int(Browse::Failed) << qint64(0) << none;
    QTest::newRow("previous on the first, directory")
        << int(Directory) << Position(1) << Step::Previous << int(Browse::Failed) << qint64(0) << none;
}

// Besides the outcome, each row checks that browse only reports. The returned record is present
// exactly when the outcome is Read, and then it holds the number of its position. The store's own
// position is unchanged, and the file's bytes are as before, except that an absent file now
// exists.
void TestArchiveStore::browse() {
    QFETCH(int, stored);
    QFETCH(Position, from);
    QFETCH(Step, step);
    QFETCH(int, outcome);
    QFETCH(qint64, shown);
    QFETCH(Position, count);
    QTemporaryDir dir;
    ArchiveStore store(TTiny::layout());
    store.setFile(prepare(dir, stored), QStringLiteral("2016"));
    store.setPosition(from);
    const QByteArray before = readAll(store.file());

    const Browse b = store.browse(step);
    QCOMPARE(int(b.outcome), outcome);
    QCOMPARE(b.position, shown);
    QCOMPARE(b.record.has_value(), outcome == Browse::Read);
    if (b.record)
        QCOMPARE(b.record->get(QStringLiteral("N")), QString::number(shown));
    QCOMPARE(store.state().count, count);
    // The window sets the position once it shows the record.
    QCOMPARE(store.position(), from);
    QCOMPARE(readAll(store.file()), before);
    if (stored == Missing)
        QVERIFY(QFile::exists(store.file()));
}

// Columns are the records stored, the position before the save (none for a new record), the Saved
// outcome, the position after the save and the whole file expected afterwards. In the overwrite
// row, record 2 of three is replaced in place: the first record, then X, then three from byte 2 *
// size onward (the third record), so the length is kept. Writing over position 4 of three fails
// and leaves the file as it was.
void TestArchiveStore::save_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<Position>("at");
    QTest::addColumn<int>("saved");
    QTest::addColumn<Position>("position");
    QTest::addColumn<QByteArray>("after");
    const Position none;
    const QByteArray three = records(3);
    const QByteArray x = tiny(QStringLiteral("X")).encode();
    QTest::newRow("append to an empty file") << 0 << none << int(Saved::Appended) << Position(1) << x;
    QTest::newRow("append to a missing file") << int(Missing) << none << int(Saved::Appended) << Position(1) << x;
    QTest::newRow("append") << 3 << none << int(Saved::Appended) << Position(4) << three + x;
    QTest::newRow("overwrite") << 3 << Position(2) << int(Saved::Overwritten) << Position(2)
                               << records(1) + x + three.mid(2 * TTiny::size());
    QTest::newRow("overwrite past the end") << 3 << Position(4) << int(Saved::Failed) << Position(4) << three;
    QTest::newRow("directory in its place") << int(Directory) << none << int(Saved::Failed) << none << QByteArray();
}

// After an append the store's count must equal the new position, for example 4 after appending to
// three records, so the count follows the file the store has just grown.
void TestArchiveStore::save() {
    QFETCH(int, stored);
    QFETCH(Position, at);
    QFETCH(int, saved);
    QFETCH(Position, position);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    ArchiveStore store(TTiny::layout());
    store.setFile(prepare(dir, stored));
    store.setPosition(at);

    QCOMPARE(int(store.save(tiny(QStringLiteral("X")))), saved);
    QCOMPARE(store.position(), position);
    QCOMPARE(readAll(store.file()), after);
    if (saved == int(Saved::Appended))
        QCOMPARE(store.state().count, position);
}

// A new numbered record whose number a record of the file holds, found
// only once the file has grown since the number was proposed: nothing
// written, and the next number of the proposal rule (start 1 + count)
// that none holds offered.
void TestArchiveStore::numberedSave_data() {
    // held lists the N of each record written to the file first. counted is the count the caller
    // saw when its number was proposed, and free is the number expected to be offered after a
    // refusal. Traced for the refused row: the file holds 1, 2 and 3 but counted is 2, so the file
    // has grown. The number 3 is found held, and the proposal rule gives 1 + 3 = 4, which no
    // record holds.
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<Position>("at");
    QTest::addColumn<int>("counted");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("free");
    const QStringList three{"1", "2", "3"};
    const Position none;
    // counted equals the file's three records, so no lookup is made and the held number 2 is
    // appended.
    QTest::newRow("alone: a held number saved as always") << three << none << 3 << "2" << int(Saved::Appended) << "";
    QTest::newRow("grown: free number saved") << three << none << 2 << "5" << int(Saved::Appended) << "";
    QTest::newRow("grown: taken number refused") << three << none << 2 << "3" << int(Saved::NumberTaken) << "4";
    // Blanks around the number do not hide it: " 2 " is refused because 2 is held.
    QTest::newRow("grown: taken with blanks") << three << none << 1 << " 2 " << int(Saved::NumberTaken) << "4";
    // The first proposal, 1 + 4 = 5, is held as well, so 6 is offered.
    QTest::newRow("grown: the proposal held too")
        << QStringList{"1", "2", "3", "5"} << none << 2 << "3" << int(Saved::NumberTaken) << "6";
    // An empty number is appended without a refusal, even though the file already holds an empty
    // N.
    QTest::newRow("grown: no number") << QStringList{"1", ""} << none << 1 << "" << int(Saved::Appended) << "";
    QTest::newRow("overwrite: never looked for") << three << Position(2) << 0 << "3" << int(Saved::Overwritten) << "";
}

// Writes held as a file of its own, points a store at it and saves with a Numbered whose numberAt
// proposes 1 + count. After a refusal, the file and the position must be untouched, and freeNumber
// must report the offered number together with the file's real count. Saving that number with that
// count is then appended, because the file has not grown since it was counted.
void TestArchiveStore::numberedSave() {
    QFETCH(QStringList, held);
    QFETCH(Position, at);
    QFETCH(int, counted);
    QFETCH(QString, number);
    QFETCH(int, saved);
    QFETCH(QString, free);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2016.ric"));
    QByteArray before;
    for (const QString &n : held)
        before += tiny(n).encode();
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
    f.close();
    ArchiveStore store(TTiny::layout());
    store.setFile(path);
    store.setPosition(at);
    // The first member is 0 in every row. counted is the count the number was proposed on.
    const ArchiveStore::Numbered numbered{0, counted, [](qint64 count) { return QString::number(1 + count); }};

    QCOMPARE(int(store.save(tiny(number), numbered)), saved);
    switch (Saved(saved)) {
    case Saved::NumberTaken:
        QCOMPARE(readAll(path), before);
        QCOMPARE(store.position(), at);
        QCOMPARE(store.freeNumber().number, free);
        QCOMPARE(store.freeNumber().counted, qint64(held.size()));
        // Saved with the number offered, it goes in.
        QCOMPARE(int(store.save(tiny(free), ArchiveStore::Numbered{0, store.freeNumber().counted, numbered.numberAt})),
                 int(Saved::Appended));
        QCOMPARE(readAll(path), before + tiny(free).encode());
        break;
    case Saved::Appended: QCOMPARE(readAll(path), before + tiny(number).encode()); break;
    // Only the overwrite row reaches here: the record is written in place, so the size stays the
    // same.
    default: QCOMPARE(readAll(path).size(), before.size());
    }
}

// INT_MAX + 2 is computed in qint64 and is a position no int holds. read must refuse it like any
// other position outside 1 to 3.
void TestArchiveStore::read_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("ok");
    QTest::newRow("first") << 3 << qint64(1) << true;
    QTest::newRow("last") << 3 << qint64(3) << true;
    QTest::newRow("none before the first") << 3 << qint64(0) << false;
    QTest::newRow("none after the last") << 3 << qint64(4) << false;
    QTest::newRow("one an int cannot show") << 3 << qint64(INT_MAX) + 2 << false;
    QTest::newRow("directory in its place") << int(Directory) << qint64(1) << false;
}

// r starts out holding "kept", so a failed read must leave the target record as it was.
void TestArchiveStore::read() {
    QFETCH(int, stored);
    QFETCH(qint64, position);
    QFETCH(bool, ok);
    QTemporaryDir dir;
    ArchiveStore store(TTiny::layout());
    store.setFile(prepare(dir, stored));
    rec::Record r = tiny(QStringLiteral("kept"));
    QCOMPARE(store.read(position, r), ok);
    QCOMPARE(r.get(QStringLiteral("N")), ok ? QString::number(position) : QStringLiteral("kept"));
}

// The count gathered by browsing 2016 must not carry over. After setFile to 2017, the count is
// unknown again and the year follows the new call. The static countRecords counts a file by path
// and layout without a store, and it still finds the two records of 2016.
void TestArchiveStore::newFileForgetsCount() {
    QTemporaryDir dir;
    ArchiveStore store(TTiny::layout());
    store.setFile(prepare(dir, 2), QStringLiteral("2016"));
    QCOMPARE(store.browse(Step::Last).outcome, Browse::Read);
    QCOMPARE(store.state().count, Position(2));
    QCOMPARE(store.countRecords(), Position(2));
    store.setFile(dir.filePath(QStringLiteral("2017.abb")), QStringLiteral("2017"));
    QCOMPARE(store.state().count, Position());
    QCOMPARE(store.state().year, QStringLiteral("2017"));
    QCOMPARE(ArchiveStore::countRecords(dir.filePath(QStringLiteral("2016.abb")), TTiny::layout()), Position(2));
}

// A count near and above what an int holds, in a sparse file: a position a
// window cannot show is refused as an access failure, never wrapped round
// to a small one, and nothing is written for it.
void TestArchiveStore::beyondWhatAWindowShows_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<Position>("from");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<int>("saved");  // -1: no save tried
    // With INT_MAX records, Last reads the last record, but a new record would be number INT_MAX +
    // 1, so the append fails. With one record fewer, the append lands at INT_MAX.
    const qint64 max = INT_MAX;
    const Position none;
    QTest::newRow("last shows the last int")
        << max << none << Step::Last << int(Browse::Read) << max << int(Saved::Failed);
    QTest::newRow("room for one more") << max - 1 << none << Step::Last << int(Browse::Read) << max - 1
                                       << int(Saved::Appended);
    QTest::newRow("next after the last int")
        << max + 5 << Position(max) << Step::Next << int(Browse::Failed) << qint64(0) << -1;
    QTest::newRow("last beyond an int") << max + 5 << none << Step::Last << int(Browse::Failed) << qint64(0)
                                        << int(Saved::Failed);
    QTest::newRow("last at exactly an int + 1")
        << max + 1 << none << Step::Last << int(Browse::Failed) << qint64(0) << int(Saved::Failed);
    // Past 2^32 a count kept in 32 bits wraps round to 5: still refused.
    QTest::newRow("last past 2^32") << (qint64(1) << 32) + 5 << none << Step::Last << int(Browse::Failed) << qint64(0)
                                    << int(Saved::Failed);
}

// Browses the sparse file, then saves a new record and checks the effect on disk. An append moves
// the position to count + 1 and grows the file by one record, while a refusal keeps both the
// position and the size. Whenever something was written, reading back at the store's position must
// give X, so the record went where the position says and not to a wrapped-round offset.
void TestArchiveStore::beyondWhatAWindowShows() {
    QFETCH(qint64, count);
    QFETCH(Position, from);
    QFETCH(Step, step);
    QFETCH(int, outcome);
    QFETCH(qint64, shown);
    QFETCH(int, saved);
    QTemporaryDir dir;
    ArchiveStore store(TTiny::layout());
    const QString path = sparse(dir, count);
    // Without the sparse file the rest would check nothing, so the test stops here with a message.
    QVERIFY2(!path.isEmpty(), "no sparse file");
    store.setFile(path);
    store.setPosition(from);

    const Browse b = store.browse(step);
    QCOMPARE(int(b.outcome), outcome);
    QCOMPARE(b.position, shown);

    // Saving the record on screen (none: a new one).
    if (saved < 0)
        return;
    // The size is taken before the save, so the growth can be checked exactly: one record of
    // TTiny::size() bytes, or none.
    const qint64 bytes = QFileInfo(path).size();
    QCOMPARE(int(store.save(tiny(QStringLiteral("X")))), saved);
    if (saved == int(Saved::Appended)) {
        QCOMPARE(store.position(), Position(count + 1));
        QCOMPARE(QFileInfo(path).size(), bytes + TTiny::size());
    } else {
        QCOMPARE(store.position(), from);
        QCOMPARE(QFileInfo(path).size(), bytes);
    }
    if (saved != int(Saved::Failed)) {
        rec::Record r(TTiny::layout());
        QVERIFY(store.read(*store.position(), r));
        QCOMPARE(r.get(QStringLiteral("N")), QStringLiteral("X"));
    }
}

// The store needs no widgets, so the test application runs without a GUI.
QTEST_GUILESS_MAIN(TestArchiveStore)
#include "tst_archivestore.moc"
