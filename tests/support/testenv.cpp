/*
 * Builds the window-test fixture on top of the core one. It registers dialogs, points modules at
 * the build folder, and swaps in a message recorder, a rejecting modal handler and a scripted file
 * chooser. The destructor puts the previous ones back. windowCopy() sets up the same fixture
 * inside a child copy.
 */
#include "testenv.h"
#include "together.h"

#include "app/windowtable.h"
#include "platform/desktop.h"
#include "platform/modules.h"

#include <QApplication>

TestEnv::TestEnv(const QDateTime &now) : CoreEnv(now) {
    app::registerDialogs();
    // The charts and the alarm come from the modules built beside the program.
    modules::setFolder(QStringLiteral(TRIVANTA_MODULE_DIR));
    // The boxes behave as in the program.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        desktop::enableOneLineEntry(*app);
    // The raw pointer is taken before ownership moves into the sink slot, so messages() and
    // answer() can still reach the recorder.
    auto rec = std::make_unique<msg::Recorder>();
    m_recorder = rec.get();
    m_previousSink = msg::install(std::move(rec));
    m_previousModal = modal::setHandler([](QDialog *) { return int(QDialog::Rejected); });
    // The lambda reads nextFileChoice at call time, so a test can set it at any point after
    // construction.
    m_previousChooser = modal::setFileChooser(
        [this](QWidget *, const QString &, const QString &, const QString &) { return nextFileChoice; });
}

// Restores in the reverse order of installation.
TestEnv::~TestEnv() {
    modal::setFileChooser(std::move(m_previousChooser));
    modal::setHandler(std::move(m_previousModal));
    msg::install(std::move(m_previousSink));
}

void TestEnv::answer(std::initializer_list<bool> answers) {
    for (bool a : answers)
        m_recorder->answers.push_back(a);
}

void TestEnv::onModal(modal::Handler handler) { modal::setHandler(std::move(handler)); }

int windowCopy(int argc, char **argv, const std::function<int(const QStringList &args, TestEnv &env)> &part) {
    QApplication app(argc, argv);
    QStringList args = together::waitForStart(argc, argv);
    TestEnv env;
    progdir::setPath(args.value(1));
    args.removeAt(1);
    return part(args, env);
}
