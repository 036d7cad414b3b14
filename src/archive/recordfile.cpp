#include "recordfile.h"

#include <algorithm>
#include <limits>
#include <cerrno>
#include <sys/file.h>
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
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_file.open(mode | QIODevice::ExistingOnly) || m_file.open(mode | QIODevice::NewOnly))
            return true;
    }
    return false;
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

bool RecordFile::writeAt(qint64 index, const Record &record, bool closeOnFailure) {
    if (&record.layout() != &m_layout)
        return closeOnFailure ? fail() : false;
    const QByteArray bytes = record.encode();
    // One write call for the whole record.
    if (!m_file.seek(index * m_layout.size()) || m_file.write(bytes) != bytes.size())
        return closeOnFailure ? fail() : false;
    m_position = index + 1;
    return true;
}

bool RecordFile::overwrite(qint64 index, const Record &record) {
    const std::optional<qint64> n = count();
    if (!n || index < 0 || index >= *n)
        return fail();
    return writeAt(index, record);
}

std::optional<qint64> RecordFile::append(const Record &record) {
    if (!m_file.isOpen())
        return std::nullopt;
    // The position is taken and the record written under an exclusive lock,
    // so two copies of the program appending at once each get a position of
    // their own. A file system without locks leaves a single copy working
    // as before.
    const int fd = m_file.handle();
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    const std::optional<qint64> n = count();
    // At the end of the last whole record: a trailing fragment is written over.
    if (!n)
        return std::nullopt;  // count() has closed the file, releasing the lock
    if (!writeAt(*n, record, false)) {
        // Cut a partly written record off again: the file stays whole records.
        (void)::ftruncate(fd, *n * m_layout.size());
        fail();
        return std::nullopt;
    }
    ::flock(fd, LOCK_UN);
    return *n;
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

std::optional<int> fitInt(std::optional<qint64> value) {
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

}  // namespace rec
