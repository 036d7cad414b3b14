#pragma once
#include "platform/environment.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// Fixture of the tests that touch files without windows: a fresh temporary
// program folder and a fixed today. TestEnv adds the windows' seams.
class CoreEnv {
public:
    explicit CoreEnv(const QDateTime &now = defaultNow());
    // 15/06/2015 10:30, the day every test lives in unless it says otherwise.
    static QDateTime defaultNow() { return QDateTime(QDate(2015, 6, 15), QTime(10, 30)); }
    ~CoreEnv();
    CoreEnv(const CoreEnv &) = delete;
    CoreEnv &operator=(const CoreEnv &) = delete;

    QString folder() const { return progdir::path(); }
    // Moves the clock.
    void setNow(const QDateTime &now) const { sysclock::setNow(now); }
    QString file(const QString &name) const { return progdir::file(name); }

    // Whole-file helpers for byte-exact checks.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    // Copies tests/data/<name> into the program folder (as `as` if given).
    void copyFixture(const QString &name, const QString &as = {}) const;

private:
    QTemporaryDir m_dir;
};
