#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// While it lives, no file this process writes can grow beyond `room` bytes:
// the system's own write calls stop short and then fail, as on a disk that
// has just filled up (the file-size limit of the process, with its signal
// ignored). Keep its scope to the one operation under test.
class FullDisk {
public:
    explicit FullDisk(qint64 room = 0);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_previous{};
    struct sigaction m_previousAction {};
};

// The names of the entries of a folder, sorted (no "." and "..").
QStringList folderEntries(const QString &folder);
