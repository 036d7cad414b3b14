#include "opener.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace opener {
namespace {

void startXdgOpen(const QString &target) {
    // No shell: the target is the one and only argument.
    QProcess::startDetached(QStringLiteral("xdg-open"), {argumentFor(target)});
}

Launcher &launcher() {
    static Launcher l = startXdgOpen;
    return l;
}

// Everything but the unreserved characters of a URL is encoded; "@" may
// stay in the address, where it belongs.
QString encoded(const QString &text, const QByteArray &keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

}  // namespace

void launch(const QString &target) { launcher()(target); }

void openFile(const QString &path) {
    if (path.startsWith(QLatin1Char('/')))
        launch(QDir::cleanPath(path));
}

QString argumentFor(const QString &target) {
    if (target.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    return target;
}

QString mailto(const QString &address, const QString &subject, const QString &body) {
    QString out = QStringLiteral("mailto:") + encoded(address, QByteArrayLiteral("@"));
    if (!subject.isEmpty() || !body.isEmpty())
        out += QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body);
    return out;
}

Launcher setLauncher(Launcher l) {
    Launcher old = std::move(launcher());
    launcher() = std::move(l);
    return old;
}

}  // namespace opener

OpenRecorder::OpenRecorder() {
    m_previous = opener::setLauncher([this](const QString &t) { targets << t; });
}

OpenRecorder::~OpenRecorder() { opener::setLauncher(std::move(m_previous)); }
