/*
 * Lowers the process's file-size limit for one scope and restores it afterwards; it also lists a
 * folder's entries.
 */
#include "fulldisk.h"

#include <QDir>

FullDisk::FullDisk(qint64 room) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    // With SIGXFSZ ignored, an oversized write fails with an error instead of ending the process;
    // the old action is saved for the destructor.
    sigaction(SIGXFSZ, &ignore, &m_previousAction);
    getrlimit(RLIMIT_FSIZE, &m_previous);
    rlimit limited = m_previous;
    limited.rlim_cur = rlim_t(room);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    sigaction(SIGXFSZ, &m_previousAction, nullptr);
}

QStringList folderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
