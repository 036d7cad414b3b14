#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Today's date and time, replaceable by tests.
namespace sysclock {
QDate today();
QDateTime now();
// Fixes "now" for tests; an invalid value restores the real clock.
void setNow(const QDateTime &fixed);
}  // namespace sysclock

// The program folder: the executable's folder, ending with "/". Every data
// and settings file lives here. Tests point it at a temporary folder.
namespace progdir {
QString path();
// Full name of a file in the program folder.
QString file(const QString &name);
void setPath(const QString &folder);
}  // namespace progdir
