#pragma once
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>

// Whole-file writes that either replace the file completely or leave the
// old one exactly as it was. The content goes to a temporary file of its own
// beside the target; commit() writes out what is still buffered, checks
// every step, syncs it to disk, confirms its size and only then renames it
// over the target. Every file the program writes whole (password store,
// settings, exports, documents, pictures) goes through here, so a full disk
// is never announced as success.
//
// A symbolic link as target is followed (the link stays); an existing
// target that is not a writable regular file is refused; the new file keeps
// the permissions of the one it replaces. A failure removes the temporary
// file; one left behind by a killed run is removed by the next write of the
// same target. The space of a large file replaced is given back once the
// commit has answered, on a thread of its own.
namespace safefile {

class Writer {
public:
    explicit Writer(QString path);
    ~Writer();  // drops the temporary file unless committed
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool open();
    // For writers that stream into a QIODevice (valid after a successful
    // open()); what goes in counts as write() calls do.
    QIODevice *device();
    // Appends bytes; false (and the writer failed) when not all were taken.
    bool write(const QByteArray &bytes);
    bool write(const char *data, qint64 size);
    // Puts the file in place; false on any failure, with the target untouched.
    bool commit();
    // Drops the content; the target is untouched.
    void cancel();
    bool failed() const { return m_failed; }
    const QString &path() const { return m_path; }

private:
    class Device;
    bool flushBuffer();
    bool writeAll(const char *data, qint64 size);
    bool fail();
    // Closes and removes the temporary file.
    void drop();

    QString m_path;
    QString m_target;   // m_path with symbolic links followed
    QByteArray m_temp;  // encoded name of the temporary file while it exists
    int m_fd = -1;
    int m_mode = -1;  // permissions of the file replaced, -1 for a new file
    QByteArray m_buffer;
    qint64 m_accepted = 0;  // bytes taken from the caller
    qint64 m_started = 0;   // bytes whose writing to the disk was started
    qint64 m_written = 0;   // bytes the system took
    std::unique_ptr<Device> m_device;
    bool m_failed = false;
};

// The whole file in one call.
bool write(const QString &path, const QByteArray &bytes);

// Makes the folder's entries as they are now (a file made, renamed or
// removed) last through a power cut; best effort.
void syncFolder(const QString &folder);

// Test seam: make one step of the next writes fail, as a full disk would.
// LostBytes is the quiet form: the system keeps fewer bytes than it is
// handed and answers that it took them all.
enum class Step { Open, Write, Flush, Sync, Rename, LostBytes };
void setFault(std::optional<Step> step);

}  // namespace safefile
