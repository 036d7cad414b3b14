#pragma once
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/modal.h"
#include "platform/printer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// Fixture of every test that touches files or windows: a fresh temporary
// program folder, recorded messages with scripted answers, a fixed today,
// recorded "open" targets, and no real modal loops or file choosers.
class TestEnv {
public:
    explicit TestEnv(const QDateTime &now = defaultNow());
    // 15/06/2015 10:30, the day every test lives in unless it says otherwise.
    static QDateTime defaultNow() { return QDateTime(QDate(2015, 6, 15), QTime(10, 30)); }
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString folder() const { return progdir::path(); }
    // Moves the clock.
    void setNow(const QDateTime &now) const { sysclock::setNow(now); }
    QString file(const QString &name) const { return progdir::file(name); }

    // Whole-file helpers for byte-exact checks.
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    // Copies tests/data/<name> into the program folder (as `as` if given).
    void copyFixture(const QString &name, const QString &as = {}) const;

    msg::Recorder &messages() { return *m_recorder; }
    // Print, preview and PDF jobs, never a real dialog.
    printing::Recorder printer;
    QStringList &opened() { return m_open.targets; }

    // Answers of the next questions, in order.
    void answer(std::initializer_list<bool> answers);
    // Handler for the next modal dialogs; by default a dialog is rejected.
    void onModal(modal::Handler handler);
    // Path returned by the next file chooser (empty: cancelled).
    QString nextFileChoice;

private:
    QTemporaryDir m_dir;
    msg::Recorder *m_recorder = nullptr;
    std::unique_ptr<msg::Sink> m_previousSink;
    OpenRecorder m_open;
    modal::Handler m_previousModal;
    modal::FileChooser m_previousChooser;
};
