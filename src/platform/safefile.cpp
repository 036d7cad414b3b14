#include "safefile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace safefile {

namespace {
std::optional<Step> g_fault;
bool faulty(Step s) { return g_fault && *g_fault == s; }
}  // namespace

void setFault(std::optional<Step> step) { g_fault = step; }

Writer::Writer(QString path) : m_path(std::move(path)) {}

Writer::~Writer() { cancel(); }

bool Writer::open() {
    m_failed = false;
    m_done = false;
    m_written = 0;
    // A fixed temporary name per target: a run that was killed leaves at
    // most one stale temporary file, which the next write replaces.
    m_file = std::make_unique<QFile>(m_path + QStringLiteral(".tmp~"));
    if (faulty(Step::Open) || !m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_file.reset();
        m_failed = true;
        return false;
    }
    // Keep the permissions of the file it replaces.
    if (QFileInfo::exists(m_path))
        m_file->setPermissions(QFile::permissions(m_path));
    return true;
}

QIODevice *Writer::device() { return m_file.get(); }

bool Writer::write(const char *data, qint64 size) {
    if (!m_file || m_failed)
        return false;
    if (size == 0)
        return true;
    if (faulty(Step::Write) || m_file->write(data, size) != size) {
        m_failed = true;
        return false;
    }
    m_written += size;
    return true;
}

bool Writer::write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

bool Writer::commit() {
    if (!m_file || m_failed) {
        cancel();
        return false;
    }
    bool ok = !faulty(Step::Flush) && m_file->flush() && m_file->error() == QFileDevice::NoError;
    ok = ok && !faulty(Step::Sync) && ::fsync(m_file->handle()) == 0;
    // What the device counted must be what reached the file.
    ok = ok && m_file->size() == m_written && m_file->pos() == m_written;
    const QString tmp = m_file->fileName();
    m_file->close();
    ok = ok && m_file->error() == QFileDevice::NoError && QFileInfo(tmp).size() == m_written;
    ok = ok && !faulty(Step::Rename) &&
         std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(m_path).constData()) == 0;
    if (!ok) {
        m_failed = true;
        cancel();
        return false;
    }
    m_done = true;
    m_file.reset();
    return true;
}

void Writer::cancel() {
    if (m_file && !m_done) {
        const QString tmp = m_file->fileName();
        m_file->close();
        QFile::remove(tmp);
    }
    m_file.reset();
}

bool write(const QString &path, const QByteArray &bytes) {
    Writer w(path);
    return w.open() && w.write(bytes) && w.commit();
}

}  // namespace safefile
