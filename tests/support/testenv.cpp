#include "testenv.h"

#include "app/windowtable.h"

#include <QDir>
#include <QFile>
#include <QTest>

TestEnv::TestEnv(const QDateTime &now) {
    app::registerDialogs();
    progdir::setPath(m_dir.path());
    sysclock::setNow(now);
    auto rec = std::make_unique<msg::Recorder>();
    m_recorder = rec.get();
    m_previousSink = msg::install(std::move(rec));
    m_previousModal = modal::setHandler([](QDialog *) { return int(QDialog::Rejected); });
    m_previousChooser = modal::setFileChooser([this](QWidget *, const QString &, const QString &, const QString &) {
        return nextFileChoice;
    });
}

TestEnv::~TestEnv() {
    modal::setFileChooser(std::move(m_previousChooser));
    modal::setHandler(std::move(m_previousModal));
    msg::install(std::move(m_previousSink));
    sysclock::setNow({});
    progdir::setPath({});
}

void TestEnv::writeFile(const QString &name, const QByteArray &bytes) const {
    QFile f(file(name));
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.fileName()));
    f.write(bytes);
}

QByteArray TestEnv::readFile(const QString &name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestEnv::copyFixture(const QString &name, const QString &as) const {
    const QString src = QStringLiteral(TRIVANTA_TEST_DATA "/") + name;
    const QString dst = file(as.isEmpty() ? name : as);
    QFile::remove(dst);
    QVERIFY2(QFile::copy(src, dst), qPrintable(src));
    QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void TestEnv::answer(std::initializer_list<bool> answers) {
    for (bool a : answers)
        m_recorder->answers.push_back(a);
}

void TestEnv::onModal(modal::Handler handler) { modal::setHandler(std::move(handler)); }
