#pragma once
#include "record.h"
#include "recordview.h"

#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace rec {

// A file of fixed-size records with no header: opened, used and closed
// within one handler. Every operation answers whether it worked; the first
// failure closes the file, and every later call on it fails too, so a
// handler can stop at any step and show its access message. Counts and
// positions are 64-bit: a file may hold more records than an int counts
// (a sparse file, a damaged size).
class RecordFile {
public:
    RecordFile(const QString &path, const Layout &layout);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens for reading and writing; only a file that does not exist is
    // created (empty). Any other failure leaves an existing file untouched.
    // A whole journal left beside the file by an overwrite cut short puts
    // the old record back first, but only over the record it was taken for:
    // the new one, whole or cut short. A damaged one (cut short before it
    // was synced, so the record was never touched) is removed; one that is
    // not this file's is set aside as "<journal>.non-applicato" (or
    // "-2", "-3", ... after it), the file untouched. An entry at the
    // journal's name that is no regular file is never read as one. A record
    // put back is read even when the journal cannot be removed.
    [[nodiscard]] bool open();
    bool isOpen() const { return m_file.isOpen(); }

    // Whole records; a trailing fragment shorter than a record is ignored.
    [[nodiscard]] std::optional<qint64> count();
    // 0-based. `into` changes only on success.
    [[nodiscard]] bool read(qint64 index, Record &into);
    // Over an existing record (0 <= index < count), under the append's lock.
    // The old record is first kept in a journal beside the file (synced),
    // the new one written, read back and synced, then the journal removed:
    // however the save ends, the record is either the old one or the new.
    // Fails while any entry stays at the journal's name.
    [[nodiscard]] bool overwrite(qint64 index, const Record &record);
    // After the last whole record; answers the new record's 0-based index,
    // which is the count before the append. Taken under an exclusive lock on
    // the file, so appends of two processes never overlap. What was written
    // is read back; a failed append (also one the system answered as whole
    // but kept in part) leaves the file at a whole number of records.
    [[nodiscard]] std::optional<qint64> append(const Record &record);
    // Takes append()'s lock ahead of it, so a caller may look at the records
    // (count, scan) and then append with no other copy appending between.
    // Held until append() ends or the file is closed.
    [[nodiscard]] bool holdAppends();

    // Records 0 to count - 1 in file order, read in large blocks; only the
    // listed fields are decoded, the others read as empty. A failure stops
    // the pass: what was visited stays visited.
    using Visit = std::function<void(qint64 index, const Record &record)>;
    [[nodiscard]] bool scan(const std::vector<int> &fields, const Visit &visit);
    // The same pass with each record seen in place, undecoded (the fast
    // form for lists, searches and exports).
    using ViewVisit = std::function<void(qint64 index, const View &record)>;
    [[nodiscard]] bool scan(const ViewVisit &visit);
    // Records `first` to `end` - 1 seen in place, in file order, read with
    // positioned reads that change nothing of this object: several threads
    // may look at parts of one open file at once. False when the file is
    // not open or a record is no longer there; the file stays open, and the
    // caller fails its pass.
    [[nodiscard]] bool scanPart(qint64 first, qint64 end, const ViewVisit &visit) const;

    // `records` whole records from 0-based `first` on, in one read, into
    // `into` (resized to fit). Fails when they are not all in the file.
    [[nodiscard]] bool readRun(qint64 first, int records, QByteArray &into);

    // True when the file was open and released cleanly.
    bool close();

    // 0-based index of the record after the last one read or written.
    qint64 position() const { return m_position; }
    const QString &path() const { return m_path; }
    const Layout &layout() const { return m_layout; }

private:
    bool fail();
    bool readFully(char *dst, qint64 size);
    bool restore(const QByteArray &journal);

    QString m_path;
    const Layout &m_layout;
    QFile m_file;
    qint64 m_position = 0;
};

// The overwrite's journal of the record file at `path`.
QString journalPath(const QString &path);
// The journal's path when an entry that is no regular file (a folder, a
// link, a broken link) stands at its name: every overwrite fails until it
// is moved. None otherwise.
std::optional<QString> journalInTheWay(const QString &path);

// Test seam: the next record writes stop as a killed program would (the
// journal synced and nothing more, or half the new record written, the
// journal left behind), or keep half of each write and answer it whole.
enum class Fault { AfterJournal, HalfRecord, LostBytes };
void setFault(std::optional<Fault> fault);

// A count or 1-based position for code that keeps it as an int (lists,
// grids, windows): none when it is beyond an int, which such code treats
// as a failed access instead of wrapping it.
std::optional<int> fitInt(std::optional<qint64> value);

}  // namespace rec
