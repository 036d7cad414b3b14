/*
 * Runs copies of the test executable at the same moment, using marker files. Each child creates
 * "<go><number>" when it is ready. The parent waits for all of those files and then creates
 * "<go>", which every child polls for. leave() and waitFor() use the same file signalling between
 * children inside the program folder.
 */
#include "together.h"

#include "platform/environment.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <memory>
#include <vector>

namespace together {

bool run(const QString &mode, const QString &folder, const QList<QStringList> &children) {
    const QString go = folder + QStringLiteral("/.go");
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < children.size(); ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // A child's argv is the executable, mode, the go path, its number, then its own arguments.
        // waitForStart() skips the first two.
        p->start(QCoreApplication::applicationFilePath(), QStringList{mode, go, QString::number(i)} + children.at(i));
        if (!p->waitForStarted())
            return false;
        procs.push_back(std::move(p));
    }
    // Every child waiting, then the same start for all.
    for (int i = 0; i < children.size(); ++i)
        while (!QFileInfo::exists(go + QString::number(i))) {
            // Without this check, a child that died before saying it was ready would be waited for
            // forever.
            if (procs[std::size_t(i)]->state() == QProcess::NotRunning)
                return false;
            QThread::msleep(1);
        }
    QFile(go).open(QIODevice::WriteOnly);
    bool ok = true;
    for (auto &p : procs)
        ok = p->waitForFinished(120000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 && ok;
    for (int i = 0; i < children.size(); ++i)
        QFile::remove(go + QString::number(i));
    QFile::remove(go);
    return ok;
}

QStringList waitForStart(int argc, char **argv) {
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Without both a go path and a number there is nothing to signal, so the child gets an empty
    // list.
    if (args.size() < 2)
        return {};
    const QString go = args.takeFirst();
    QFile ready(go + args.first());
    ready.open(QIODevice::WriteOnly);
    ready.close();
    while (!QFileInfo::exists(go))
        QThread::usleep(100);
    return args;
}

void leave(const QString &mark) { QFile(progdir::file(mark)).open(QIODevice::WriteOnly); }

void waitFor(const QString &mark) {
    while (!QFileInfo::exists(progdir::file(mark)))
        QThread::msleep(2);
}

}  // namespace together
