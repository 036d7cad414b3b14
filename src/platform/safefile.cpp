#include "safefile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace safefile {

namespace {
std::optional<Step> g_fault;
bool faulty(Step s) { return g_fault && *g_fault == s; }

// The system's write; under the seam it keeps only half of what it is
// handed and still answers that it took it all.
ssize_t systemWrite(int fd, const char *data, size_t size) {
    if (faulty(Step::LostBytes) && size > 1) {
        const ssize_t n = ::write(fd, data, size / 2);
        return n < 0 ? n : ssize_t(size);
    }
    return ::write(fd, data, size);
}

// Small writes are gathered; the system sees few large ones.
constexpr qsizetype kBufferBytes = 64 * 1024;
// Written bytes handed to the disk early, in steps of this size.
constexpr qint64 kStartWriteBytes = 4 << 20;
// Temporary files are named target + ".tmp~" + six random characters.
const QByteArray kTempMark = QByteArrayLiteral(".tmp~");
constexpr int kSuffixLength = 6;

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// A symbolic link is followed, so the link itself stays in place.
QString resolved(const QString &path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

// Temporary files of this target whose writer is gone. A writer holds a
// lock on its temporary file from its creation until it is renamed into
// place or dropped; one killed half-way left it unlocked.
void removeStale(const QByteArray &dir, const QByteArray &prefix) {
    DIR *d = ::opendir(dir.constData());
    if (!d)
        return;
    while (const dirent *e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name.size() != prefix.size() + kSuffixLength || !name.startsWith(prefix))
            continue;
        const QByteArray full = dir + '/' + name;
        const int fd = ::open(full.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(full.constData(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
            ::unlink(full.constData());
        ::close(fd);
    }
    ::closedir(d);
}

// A new file of a fresh name beginning with `prefix`, locked as in use.
int createTemp(const QByteArray &prefix, mode_t mode, QByteArray &name) {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < kSuffixLength; ++i)
            name += chars[QRandomGenerator::global()->bounded(int(sizeof chars - 1))];
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another writer's clean-up may hold it for a moment, and may have
        // removed it between the creation and the lock: then start again
        // with a new name. A file system without locks writes unlocked.
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        struct stat st {};
        if (locked == 0 && ::fstat(fd, &st) == 0 && st.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        return fd;
    }
    return -1;
}

// A replaced file at least this large is let go on a thread of its own.
constexpr qint64 kLargeReplaced = 4 << 20;

// The file about to be replaced, held open while it is renamed over: the
// system then drops its pages and blocks only when it is closed. -1 for a
// small file, which costs nothing to drop.
int holdReplaced(const QByteArray &target) {
    const int fd = ::open(target.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < kLargeReplaced) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Lets go of the replaced file, now that the new one is in place: for a large
// file that takes longer than writing it did, so the caller does not wait.
void release(int fd) {
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error &) {
        ::close(fd);
    }
}

}  // namespace

void syncFolder(const QString &folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void setFault(std::optional<Step> step) { g_fault = step; }

// The writer seen as a device, for code that streams into a QIODevice.
class Writer::Device : public QIODevice {
public:
    explicit Device(Writer &owner) : m_owner(owner) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override { return m_owner.write(data, size) ? size : -1; }

private:
    Writer &m_owner;
};

Writer::Writer(QString path) : m_path(std::move(path)) {}

Writer::~Writer() { cancel(); }

bool Writer::open() {
    cancel();
    m_failed = false;
    m_accepted = 0;
    m_written = 0;
    m_started = 0;
    m_mode = -1;
    m_target = resolved(m_path);
    const QByteArray target = encoded(m_target);
    struct stat st {};
    if (::stat(target.constData(), &st) == 0) {
        // Only a file we may write is replaced: a rename would otherwise get
        // round a read-only file's protection.
        if (!S_ISREG(st.st_mode) || ::access(target.constData(), W_OK) != 0)
            return fail();
        m_mode = int(st.st_mode & 0777);
    } else if (errno != ENOENT) {
        return fail();
    }
    if (faulty(Step::Open))
        return fail();

    const QFileInfo info(m_target);
    const QByteArray dir = encoded(info.absolutePath());
    const QByteArray prefix = encoded(info.fileName()) + kTempMark;
    removeStale(dir, prefix);
    // Owner-only while it is written when it replaces a file (the final
    // permissions are set at commit); a new file gets the usual ones.
    m_fd = createTemp(dir + '/' + prefix, m_mode < 0 ? 0666 : 0600, m_temp);
    if (m_fd < 0) {
        m_temp.clear();
        return fail();
    }
    m_buffer.reserve(kBufferBytes);
    m_device = std::make_unique<Device>(*this);
    m_device->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return true;
}

QIODevice *Writer::device() { return m_device.get(); }

bool Writer::write(const char *data, qint64 size) {
    if (m_fd < 0 || m_failed || size < 0)
        return false;
    if (size == 0)
        return true;
    if (faulty(Step::Write))
        return fail();
    m_accepted += size;
    // A large write goes straight to the file, without a copy.
    if (m_buffer.isEmpty() && size >= kBufferBytes)
        return writeAll(data, size);
    m_buffer.append(data, size);
    return m_buffer.size() < kBufferBytes || flushBuffer();
}

bool Writer::write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

bool Writer::flushBuffer() {
    if (!writeAll(m_buffer.constData(), m_buffer.size()))
        return false;
    m_buffer.resize(0);
    return true;
}

bool Writer::writeAll(const char *p, qint64 left) {
    while (left > 0) {
        const ssize_t n = systemWrite(m_fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail();
        p += n;
        left -= n;
        m_written += n;
    }
#ifdef __linux__
    // The disk starts on what is written while the rest is being made, so
    // the sync at the commit waits for little more than the last part.
    if (m_written - m_started >= kStartWriteBytes) {
        (void)::sync_file_range(m_fd, m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = m_written;
    }
#endif
    return true;
}

bool Writer::commit() {
    if (m_fd < 0 || m_failed) {
        cancel();
        return false;
    }
    if (faulty(Step::Flush) || !flushBuffer())
        return fail();
    if (faulty(Step::Sync) || ::fsync(m_fd) != 0)
        return fail();
    // What reached the file must be everything the caller handed over.
    struct stat st {};
    if (::fstat(m_fd, &st) != 0 || st.st_size != m_accepted || m_written != m_accepted)
        return fail();
    // Best effort: a file system without permissions keeps its own.
    if (m_mode >= 0)
        (void)::fchmod(m_fd, mode_t(m_mode));
    // The lock stays on a second descriptor until the rename: closed and
    // not yet renamed, the file is still live, and another writer's
    // clean-up must leave it alone.
    const int lock = ::dup(m_fd);
    if (lock < 0)
        return fail();
    const int fd = m_fd;
    m_fd = lock;
    if (::close(fd) != 0 && errno != EINTR)
        return fail();
    const QByteArray target = encoded(m_target);
    const int replaced = m_mode >= 0 ? holdReplaced(target) : -1;
    if (faulty(Step::Rename) || ::rename(m_temp.constData(), target.constData()) != 0) {
        if (replaced >= 0)
            ::close(replaced);
        return fail();
    }
    m_temp.clear();
    ::close(m_fd);
    m_fd = -1;
    syncFolder(QFileInfo(m_target).absolutePath());
    release(replaced);
    m_buffer = QByteArray();
    if (m_device)
        m_device->close();
    return true;
}

bool Writer::fail() {
    m_failed = true;
    drop();
    return false;
}

void Writer::drop() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(m_temp.constData());
        m_temp.clear();
    }
    m_buffer = QByteArray();
}

void Writer::cancel() {
    drop();
    // A device still held by a streaming writer refuses further bytes.
    if (m_device)
        m_device->close();
}

bool write(const QString &path, const QByteArray &bytes) {
    Writer w(path);
    return w.open() && w.write(bytes) && w.commit();
}

}  // namespace safefile
