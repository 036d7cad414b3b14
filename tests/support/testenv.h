#pragma once
#include "coreenv.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "platform/modal.h"
#include "platform/printer.h"

#include <functional>
#include <memory>

// Fixture of every test that touches windows: the core fixture's program
// folder and today, with recorded messages and scripted answers, recorded
// "open" targets, and no real modal loops or file choosers.
class TestEnv : public CoreEnv {
public:
    explicit TestEnv(const QDateTime &now = defaultNow());
    ~TestEnv();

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
    msg::Recorder *m_recorder = nullptr;
    std::unique_ptr<msg::Sink> m_previousSink;
    OpenRecorder m_open;
    modal::Handler m_previousModal;
    modal::FileChooser m_previousChooser;
};

// A copy of the program that together::run() started and that shows
// windows: the application, this fixture on the program folder the parent
// passed first, then `part` with the copy's number and its arguments after
// the folder. Answers `part`'s code.
int windowCopy(int argc, char **argv, const std::function<int(const QStringList &args, TestEnv &env)> &part);
