#include "misc.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace {

void startXdgOpen(const QString &target) {
    // No shell: the target is the one and only argument.
    QProcess::startDetached(QStringLiteral("xdg-open"), {TMisc::argumentFor(target)});
}

TMisc::Launcher &launcher() {
    static TMisc::Launcher l = startXdgOpen;
    return l;
}

// Everything but the unreserved characters of a URL is encoded; "@" may
// stay in the address, where it belongs.
QString encoded(const QString &text, const QByteArray &keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

}  // namespace

void TMisc::Open(const QString &target) { launcher()(target); }

void TMisc::OpenFile(const QString &path) {
    if (path.startsWith(QLatin1Char('/')))
        Open(QDir::cleanPath(path));
}

QString TMisc::argumentFor(const QString &target) {
    if (target.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    return target;
}

QString TMisc::mailto(const QString &address, const QString &subject, const QString &body) {
    QString out = QStringLiteral("mailto:") + encoded(address, QByteArrayLiteral("@"));
    if (!subject.isEmpty() || !body.isEmpty())
        out += QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body);
    return out;
}

TMisc::Launcher TMisc::setLauncher(Launcher l) {
    Launcher old = std::move(launcher());
    launcher() = std::move(l);
    return old;
}

OpenRecorder::OpenRecorder() {
    m_previous = TMisc::setLauncher([this](const QString &t) { targets << t; });
}

OpenRecorder::~OpenRecorder() { TMisc::setLauncher(std::move(m_previous)); }
