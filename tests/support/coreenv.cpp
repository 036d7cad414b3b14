/*
 * For the fixture's lifetime it points the program folder at a temporary directory and fixes the
 * clock, and it reads, writes and copies whole files inside that folder.
 */
#include "coreenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

CoreEnv::CoreEnv(const QDateTime &now) {
    progdir::setPath(m_dir.path());
    sysclock::setNow(now);
}

// Clears the clock and the folder path so that a later test inherits neither; the temporary
// directory member is destroyed only after this body runs.
CoreEnv::~CoreEnv() {
    sysclock::setNow({});
    progdir::setPath({});
}

void CoreEnv::writeFile(const QString &name, const QByteArray &bytes) const {
    QFile f(file(name));
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.fileName()));
    f.write(bytes);
}

QByteArray CoreEnv::readFile(const QString &name) const {
    QFile f(file(name));
    // A missing or unreadable file gives an empty array rather than a failed check.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void CoreEnv::copyFixture(const QString &name, const QString &as) const {
    const QString src = QStringLiteral(TRIVANTA_TEST_DATA "/") + name;
    const QString dst = file(as.isEmpty() ? name : as);
    // QFile::copy refuses to overwrite, so the old file is removed first to let a repeated copy
    // succeed.
    QFile::remove(dst);
    QVERIFY2(QFile::copy(src, dst), qPrintable(src));
    // Whatever the source's permissions, the copy ends up writable by its owner and readable by
    // everyone.
    QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
