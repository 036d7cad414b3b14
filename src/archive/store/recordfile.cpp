#include "recordfile.h"

#include "platform/safefile.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rec {
namespace {
// Large enough that a list over tens of thousands of records takes a few
// hundred reads, small enough that the block just read is still in the
// processor's cache while its records are looked at.
constexpr qint64 kBlockBytes = 1 << 18;

// The block a scan reads into, taken from the blocks of the scans before
// and handed back after: a fresh block would have every page mapped and
// cleared again by the system on each pass. Scans run one inside another
// take one each.
class ScanBlock {
public:
    ScanBlock() {
        if (!spare().empty()) {
            m_bytes = std::move(spare().back());
            spare().pop_back();
        }
    }
    ~ScanBlock() {
        // A few are kept; a block larger than the usual is let go.
        if (spare().size() < 2 && m_bytes.capacity() <= 2 * kBlockBytes)
            spare().push_back(std::move(m_bytes));
    }
    ScanBlock(const ScanBlock &) = delete;
    ScanBlock &operator=(const ScanBlock &) = delete;
    QByteArray &bytes() { return m_bytes; }

private:
    static std::vector<QByteArray> &spare() {
        thread_local std::vector<QByteArray> blocks;
        return blocks;
    }
    QByteArray m_bytes;
};

// All of `size` bytes at `offset`; false at the end of the file or on an error.
bool preadFully(int fd, char *dst, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, dst, std::size_t(size), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        dst += got;
        size -= got;
        offset += got;
    }
    return true;
}

std::optional<Fault> g_fault;
bool faulty(Fault f) { return g_fault && *g_fault == f; }

bool pwriteFully(int fd, const char *src, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, src, std::size_t(size), off_t(offset));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        src += put;
        size -= put;
        offset += put;
    }
    return true;
}

// A record's bytes at `offset`, then read back: a write the system answered
// as whole but kept in part is a failure like any other.
bool putRecord(int fd, const QByteArray &bytes, qint64 offset) {
    // Under the seam the system keeps half and answers that it took it all.
    const qint64 kept = faulty(Fault::LostBytes) && bytes.size() > 1 ? bytes.size() / 2 : bytes.size();
    if (!pwriteFully(fd, bytes.constData(), kept, offset))
        return false;
    QByteArray back(bytes.size(), Qt::Uninitialized);
    return preadFully(fd, back.data(), back.size(), offset) && back == bytes;
}

// The exclusive lock appends and overwrites take; a file system without
// locks leaves a single copy working as before.
void lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// The journal: a mark, the record's index and size, its old bytes, the new
// bytes written over them, and an FNV-1a sum of all that, little-endian.
// Only a journal whole to the last byte of its sum was synced before the
// record was touched. The new bytes tell the record it was taken for: it is
// put back only where the file holds that record, whole or cut short.
const char kJournalMark[] = "TRVJRN02";
constexpr qsizetype kMarkBytes = 8;
constexpr qsizetype kHeadBytes = kMarkBytes + 8 + 8;
constexpr qsizetype kSumBytes = 8;
// Far above any record; a larger file is no journal of ours.
constexpr qint64 kJournalMost = 1 << 24;

quint64 fnv1a(const char *data, qsizetype size) {
    quint64 h = 14695981039346656037ULL;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= quint8(data[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

QByteArray journalOf(qint64 index, const QByteArray &old, const QByteArray &written) {
    QByteArray j(kHeadBytes + 2 * old.size() + kSumBytes, Qt::Uninitialized);
    char *p = j.data();
    std::copy_n(kJournalMark, kMarkBytes, p);
    qToLittleEndian<qint64>(index, p + kMarkBytes);
    qToLittleEndian<qint64>(old.size(), p + kMarkBytes + 8);
    std::copy_n(old.constData(), old.size(), p + kHeadBytes);
    std::copy_n(written.constData(), old.size(), p + kHeadBytes + old.size());
    qToLittleEndian<quint64>(fnv1a(p, j.size() - kSumBytes), p + j.size() - kSumBytes);
    return j;
}

struct Kept {
    qint64 index = 0;
    qint64 size = 0;
    QByteArray old;
    QByteArray written;
};

// What an entry at the journal's name holds.
enum class Found {
    Whole,     // a journal of ours: `kept` says what it keeps
    CutShort,  // ours, cut short before it was synced: the record was never touched
    Foreign,   // another mark (another program, an older journal): not ours to apply
};

Found parseJournal(const QByteArray &j, Kept &kept) {
    const QByteArrayView mark(kJournalMark, kMarkBytes);
    if (!j.startsWith(mark))
        return mark.startsWith(j) ? Found::CutShort : Found::Foreign;
    if (j.size() < kHeadBytes + 2 + kSumBytes)
        return Found::CutShort;
    const char *p = j.constData();
    const auto index = qFromLittleEndian<qint64>(p + kMarkBytes);
    const auto size = qFromLittleEndian<qint64>(p + kMarkBytes + 8);
    if (size < 1 || 2 * size != j.size() - kHeadBytes - kSumBytes || index < 0 ||
        index > std::numeric_limits<qint64>::max() / size)
        return Found::CutShort;
    if (qFromLittleEndian<quint64>(p + j.size() - kSumBytes) != fnv1a(p, j.size() - kSumBytes))
        return Found::CutShort;
    kept = {index, size, j.mid(kHeadBytes, size), j.mid(kHeadBytes + size, size)};
    return Found::Whole;
}

// True when each byte of `onDisk` is the old record's or the new one's, as
// an overwrite cut short at any byte leaves it.
bool isOldOrNew(const QByteArray &onDisk, const Kept &kept) {
    for (qsizetype i = 0; i < onDisk.size(); ++i)
        if (onDisk[i] != kept.old[i] && onDisk[i] != kept.written[i])
            return false;
    return true;
}

// Made new, written whole, synced, and its name made to last, before the
// record is touched; a failure removes what was made. Any entry already at
// the name (another journal, a folder, a link) fails it untouched.
bool writeJournal(const QByteArray &path, const QString &folder, const QByteArray &journal, int recordFd) {
    // As readable as the records it keeps, no more.
    struct stat st {};
    const mode_t mode = ::fstat(recordFd, &st) == 0 ? mode_t(st.st_mode & 0666) : mode_t(0600);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    bool ok = pwriteFully(fd, journal.constData(), journal.size(), 0) && ::fsync(fd) == 0 && ::fstat(fd, &st) == 0 &&
              st.st_size == journal.size();
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.constData());
        return false;
    }
    safefile::syncFolder(folder);
    return true;
}

// A journal that is not this file's is renamed out of the way, to the first
// free name that says so; nothing is lost and the next save can journal.
// Under the file's lock, so no other copy takes the same name.
void setAside(const QByteArray &journal) {
    const QByteArray base = journal + ".non-applicato";
    QByteArray aside = base;
    struct stat st {};
    for (int n = 2; n < 1000 && ::lstat(aside.constData(), &st) == 0; ++n)
        aside = base + '-' + QByteArray::number(n);
    ::rename(journal.constData(), aside.constData());
}

QByteArray encodedJournal(const QString &path) { return QFile::encodeName(journalPath(path)); }

// Records [first, end) of the file, read in blocks; each block is handed to
// use(index of its first record, records in it, bytes).
template <class Use>
bool readBlocks(int fd, int size, qint64 first, qint64 end, Use &&use) {
    const int perBlock = int(std::max<qint64>(1, kBlockBytes / size));
    ScanBlock held;
    QByteArray &block = held.bytes();
    for (qint64 at = first; at < end; at += perBlock) {
        const int k = int(std::min<qint64>(perBlock, end - at));
        block.resize(qsizetype(k) * size);
        if (!preadFully(fd, block.data(), block.size(), at * size))
            return false;
        use(at, k, block.constData());
    }
    return true;
}
}  // namespace

RecordFile::RecordFile(const QString &path, const Layout &layout) : m_path(path), m_layout(layout) {}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open() {
    if (m_file.isOpen())
        return true;
    m_position = 0;
    m_file.setFileName(m_path);
    constexpr auto mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    // Never O_TRUNC: an existing file opens as it is; only a missing one is
    // made, and exclusively, so a file that exists but refuses us stays whole.
    // A second copy of the program may create the file between the two
    // tries: then the existing file is opened after all.
    bool opened = false;
    for (int attempt = 0; attempt < 2 && !opened; ++attempt)
        opened = m_file.open(mode | QIODevice::ExistingOnly) || m_file.open(mode | QIODevice::NewOnly);
    if (!opened)
        return false;
    // One look for a journal: opening stays as cheap as before. Only a
    // regular file is one; any other entry at its name is left alone.
    const QByteArray journal = encodedJournal(m_path);
    struct stat st {};
    if (::lstat(journal.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    lock(m_file.handle());
    if (!restore(journal))
        return fail();
    ::flock(m_file.handle(), LOCK_UN);
    return true;
}

// Under the lock, the entry at the journal's name settled: a whole journal
// of this file's record puts the old record back and is removed; one cut
// short is removed; one that is not this file's (another record size, a
// record no longer in the file or not the one it was taken for, another
// mark) is set aside, the file untouched. False only when a journal of ours
// cannot be read or its record put back: it stays for the next open. A
// journal that stays in a folder we cannot write changes nothing: the
// record is the old one by then, and putting it back again is harmless.
bool RecordFile::restore(const QByteArray &journal) {
    struct stat st {};
    if (::lstat(journal.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;  // none (another copy has put it back meanwhile), or not a journal
    // Non-blocking: a pipe put there meanwhile must not hold the open.
    const int jfd = ::open(journal.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (jfd < 0)
        return errno == ENOENT || errno == ELOOP;
    QByteArray bytes;
    bool read = ::fstat(jfd, &st) == 0;
    const bool regular = read && S_ISREG(st.st_mode);
    const bool small = regular && st.st_size <= kJournalMost;
    if (small) {
        bytes.resize(qsizetype(st.st_size));
        read = preadFully(jfd, bytes.data(), bytes.size(), 0);
    }
    ::close(jfd);
    if (!read)
        return false;
    if (!regular)
        return true;
    const QString folder = QFileInfo(m_path).absolutePath();
    Kept kept;
    const Found found = small ? parseJournal(bytes, kept) : Found::Foreign;
    bool ours = found != Found::Foreign;
    if (found == Found::Whole) {
        const int fd = m_file.handle();
        if (::fstat(fd, &st) != 0)
            return false;
        const qint64 size = kept.size, offset = kept.index * size;
        // An overwrite never changes the file's size: its record is inside.
        ours = size == m_layout.size() && st.st_size >= size && offset <= st.st_size - size;
        QByteArray onDisk;
        if (ours) {
            onDisk.resize(size);
            if (!preadFully(fd, onDisk.data(), size, offset))
                return false;
            ours = isOldOrNew(onDisk, kept);
        }
        if (ours && onDisk != kept.old && (!putRecord(fd, kept.old, offset) || ::fsync(fd) != 0))
            return false;
    }
    if (!ours)
        setAside(journal);
    else if (::unlink(journal.constData()) != 0)
        return true;  // a folder we may not write: the record is sound all the same
    safefile::syncFolder(folder);
    return true;
}

bool RecordFile::fail() {
    m_file.close();
    return false;
}

std::optional<qint64> RecordFile::count() {
    if (!m_file.isOpen())
        return std::nullopt;
    const qint64 bytes = m_file.size();
    if (bytes < 0) {
        fail();
        return std::nullopt;
    }
    return bytes / m_layout.size();
}

bool RecordFile::readFully(char *dst, qint64 size) {
    while (size > 0) {
        const qint64 got = m_file.read(dst, size);
        if (got <= 0)
            return false;
        dst += got;
        size -= got;
    }
    return true;
}

bool RecordFile::read(qint64 index, Record &into) {
    const std::optional<qint64> n = count();
    if (!n || index < 0 || index >= *n || &into.layout() != &m_layout)
        return fail();
    QByteArray bytes(m_layout.size(), Qt::Uninitialized);
    if (!m_file.seek(index * m_layout.size()) || !readFully(bytes.data(), bytes.size()))
        return fail();
    into.decode(bytes.constData(), bytes.size());
    m_position = index + 1;
    return true;
}

bool RecordFile::overwrite(qint64 index, const Record &record) {
    if (!m_file.isOpen() || &record.layout() != &m_layout)
        return fail();
    const int fd = m_file.handle();
    lock(fd);
    // A journal of a copy killed since this file was opened goes first: a
    // journal of our own would take its place.
    const QByteArray journal = encodedJournal(m_path);
    if (!restore(journal))
        return fail();
    const std::optional<qint64> n = count();
    if (!n || index < 0 || index >= *n)
        return fail();  // closing the file releases the lock
    const qint64 size = m_layout.size(), offset = index * size;
    QByteArray old(size, Qt::Uninitialized);
    if (!preadFully(fd, old.data(), size, offset))
        return fail();
    const QString folder = QFileInfo(m_path).absolutePath();
    const QByteArray bytes = record.encode();
    if (!writeJournal(journal, folder, journalOf(index, old, bytes), fd))
        return fail();
    // The seam stops here as a kill would: nothing more is done.
    if (faulty(Fault::AfterJournal))
        return fail();
    if (faulty(Fault::HalfRecord)) {
        (void)pwriteFully(fd, bytes.constData(), size / 2, offset);
        return fail();
    }
    if (!putRecord(fd, bytes, offset) || ::fsync(fd) != 0) {
        // The old record back at once; failing that, the next open puts it back.
        if (putRecord(fd, old, offset) && ::fsync(fd) == 0 && ::unlink(journal.constData()) == 0)
            safefile::syncFolder(folder);
        return fail();
    }
    // A journal that stayed would undo this save at the next open.
    if (::unlink(journal.constData()) != 0)
        return fail();
    safefile::syncFolder(folder);
    ::flock(fd, LOCK_UN);
    m_position = index + 1;
    return true;
}

std::optional<qint64> RecordFile::append(const Record &record) {
    if (!m_file.isOpen())
        return std::nullopt;
    if (&record.layout() != &m_layout) {
        fail();
        return std::nullopt;
    }
    // The position is taken and the record written under an exclusive lock,
    // so two copies of the program appending at once each get a position of
    // their own.
    const int fd = m_file.handle();
    lock(fd);
    const std::optional<qint64> n = count();
    // At the end of the last whole record: a trailing fragment is written over.
    if (!n)
        return std::nullopt;  // count() has closed the file, releasing the lock
    const qint64 end = *n * m_layout.size();
    if (!putRecord(fd, record.encode(), end)) {
        // Cut a partly written record off again: the file stays whole records.
        (void)::ftruncate(fd, end);
        fail();
        return std::nullopt;
    }
    ::flock(fd, LOCK_UN);
    m_position = *n + 1;
    return *n;
}

bool RecordFile::holdAppends() {
    if (!m_file.isOpen())
        return false;
    // The lock belongs to this open file: append() taking it again keeps it.
    lock(m_file.handle());
    return true;
}

bool RecordFile::scan(const std::vector<int> &fields, const Visit &visit) {
    Record record(m_layout);
    return scan([&](qint64 index, const View &v) {
        record.decodeFields(v.data(), fields);
        visit(index, record);
    });
}

bool RecordFile::scan(const ViewVisit &visit) {
    const std::optional<qint64> n = count();
    if (!n)
        return false;
    const int size = m_layout.size();
    const bool read = readBlocks(m_file.handle(), size, 0, *n, [&](qint64 at, int k, const char *bytes) {
        for (int j = 0; j < k; ++j) {
            m_position = at + j + 1;
            visit(at + j, View(m_layout, bytes + qsizetype(j) * size));
        }
    });
    return read || fail();
}

bool RecordFile::scanPart(qint64 first, qint64 end, const ViewVisit &visit) const {
    if (!m_file.isOpen() || first < 0 || first > end)
        return false;
    const int size = m_layout.size();
    return readBlocks(m_file.handle(), size, first, end, [&](qint64 at, int k, const char *bytes) {
        for (int j = 0; j < k; ++j)
            visit(at + j, View(m_layout, bytes + qsizetype(j) * size));
    });
}

bool RecordFile::readRun(qint64 first, int records, QByteArray &into) {
    const std::optional<qint64> n = count();
    if (!n || first < 0 || records < 0 || first > *n - records)
        return fail();
    into.resize(qsizetype(records) * m_layout.size());
    if (!m_file.seek(first * m_layout.size()) || !readFully(into.data(), into.size()))
        return fail();
    m_position = first + records;
    return true;
}

bool RecordFile::close() {
    if (!m_file.isOpen())
        return false;
    const bool flushed = m_file.flush();
    m_file.close();
    return flushed && m_file.error() == QFileDevice::NoError;
}

QString journalPath(const QString &path) { return path + QStringLiteral(".jrn"); }

std::optional<QString> journalInTheWay(const QString &path) {
    const QString journal = journalPath(path);
    struct stat st {};
    if (::lstat(QFile::encodeName(journal).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return std::nullopt;
    return journal;
}

void setFault(std::optional<Fault> fault) { g_fault = fault; }

std::optional<int> fitInt(std::optional<qint64> value) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

}  // namespace rec
