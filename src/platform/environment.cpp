/*
 * Keeps two process-wide overrides in function-local statics: a fixed clock value, used instead of
 * the real time while it is valid, and a chosen program folder, used instead of the executable's
 * folder while it is non-empty.
 */
#include "environment.h"

#include <QCoreApplication>
#include <QDir>

namespace sysclock {
namespace {
QDateTime &fixedNow() {
    static QDateTime value;
    return value;
}
}  // namespace

QDate today() { return now().date(); }

QDateTime now() {
    const QDateTime &f = fixedNow();
    return f.isValid() ? f : QDateTime::currentDateTime();
}

void setNow(const QDateTime &fixed) { fixedNow() = fixed; }
}  // namespace sysclock

namespace progdir {
namespace {
QString &chosenFolder() {
    static QString value;
    return value;
}
}  // namespace

QString path() {
    QString p = chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
    // The slash is added only when missing, so file() can join a bare name: "/a/b" and "/a/b/"
    // both give "/a/b/x.ini".
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

QString file(const QString &name) { return path() + name; }

void setPath(const QString &folder) { chosenFolder() = folder; }
}  // namespace progdir
