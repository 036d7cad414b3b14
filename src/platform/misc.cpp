#include "misc.h"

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

QString encodeQueryValue(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

void TMisc::Open(const QString &target) { launcher()(target); }

QString TMisc::argumentFor(const QString &target) {
    if (target.startsWith(QLatin1Char('/')))
        return QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    if (target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        const qsizetype q = target.indexOf(QLatin1Char('?'));
        if (q < 0)
            return target;
        // The callers join "subject=" and "&body=" themselves; split on the
        // known field names only so that texts keep their own "&" and "?".
        QString out = target.left(q + 1);
        const QString query = target.mid(q + 1);
        const QString subjectKey = QStringLiteral("subject=");
        const QString bodyKey = QStringLiteral("&body=");
        if (query.startsWith(subjectKey)) {
            const qsizetype b = query.indexOf(bodyKey);
            const QString subject = query.mid(subjectKey.size(), b < 0 ? -1 : b - subjectKey.size());
            out += subjectKey + encodeQueryValue(subject);
            if (b >= 0)
                out += bodyKey + encodeQueryValue(query.mid(b + bodyKey.size()));
        } else if (query.startsWith(QStringLiteral("body="))) {
            out += QStringLiteral("body=") + encodeQueryValue(query.mid(5));
        } else {
            out += query;
        }
        return out;
    }
    return target;
}

QString TMisc::mailto(const QString &address, const QString &subject, const QString &body) {
    QString out = QStringLiteral("mailto:") + address;
    if (!subject.isEmpty() || !body.isEmpty())
        out += QStringLiteral("?subject=") + subject + QStringLiteral("&body=") + body;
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
