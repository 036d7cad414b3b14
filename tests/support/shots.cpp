#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace shots {

QString folder() {
    const QString path = qEnvironmentVariable("TRIVANTA_SHOTS");
    if (!path.isEmpty())
        QDir().mkpath(path);  // a failure shows when the file is written
    return path;
}

bool save(QWidget *w, const QString &name) {
    const QString dir = folder();
    if (dir.isEmpty())
        return false;
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    QApplication::processEvents();  // pending layout requests
    return w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace shots
