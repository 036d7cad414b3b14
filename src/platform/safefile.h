#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Whole-file writes that either replace the file completely or leave the
// old one exactly as it was. The content goes to a temporary file beside
// the target; commit() flushes it, checks every step, syncs it to disk,
// confirms its size and only then renames it over the target. Every file the
// program writes whole (password store, settings, exports, documents,
// pictures) goes through here, so a full disk is never announced as success.
namespace safefile {

class Writer {
public:
    explicit Writer(QString path);
    ~Writer();  // drops the temporary file unless committed
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    bool open();
    // Where the content goes (valid after a successful open()).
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
    QString m_path;
    std::unique_ptr<QFile> m_file;
    qint64 m_written = 0;
    bool m_failed = false;
    bool m_done = false;
};

// The whole file in one call.
bool write(const QString &path, const QByteArray &bytes);

// Test seam: make one step of the next writes fail, as a full disk would.
enum class Step { Open, Write, Flush, Sync, Rename };
void setFault(std::optional<Step> step);

}  // namespace safefile
