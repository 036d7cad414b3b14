#pragma once
#include "testenv.h"

#include <QStringList>

#include <functional>

// The whole program under test: a fresh program folder and the message
// recorder (TestEnv), the program's window table installed, every modal
// dialog closed at once (rejected) with its class noted in `dialogs`, and
// the end of the program only noted. The windows are destroyed with it.
class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    TestEnv env;
    QStringList dialogs;

private:
    std::function<void()> m_previousTerminate;
};
