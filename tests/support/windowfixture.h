#pragma once
#include "testenv.h"
#include "widgets.h"

#include <memory>

// A window under test: a fresh program folder, the message recorder, every
// modal dialog closed at once (rejected) unless the test says otherwise,
// and a fixed clock (TestEnv); then the window itself, made after them and
// destroyed before them.
//
//   WindowFixture<TfrmIscritti> f;
//   QVERIFY(f.show());
//   f->txtTesserato->setText("Rossi");
//   f->cmdSalvaClick();
//   QCOMPARE(f.env.messages().log(), ...);
template <class W>
class WindowFixture {
public:
    explicit WindowFixture(const QDateTime &now = TestEnv::defaultNow()) : env(now), window(std::make_unique<W>()) {}

    TestEnv env;
    std::unique_ptr<W> window;

    W *operator->() const { return window.get(); }
    W &operator*() const { return *window; }
    // Shown and active, so focus and keys reach it; this runs its show
    // routine (a new record).
    bool show() { return activate(window.get()); }
};
