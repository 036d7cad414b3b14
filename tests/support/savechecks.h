#pragma once
#include "testenv.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>
#include <functional>
#include <utility>

// Ordered checks (Save and the like stop at the first that fails), tested
// as one table: row "check i" expects check i's message and focus, the last
// row expects every check to pass. Each row first applies the fixes of the
// checks before it, each making one check pass while everything after it is
// still wrong, so the table also proves the order.
//
//   void save_data() { savechecks::addRows({{"warning: ...", "txtNome"}, ...}, "saved"); }
//   void save() {
//       bool saved = false;
//       savechecks::run<TfrmX>(w, {fixForCheck1, fixForCheck2, ...}, [&] { w->cmdSalvaClick(); }, env, saved);
//       if (saved) { ...check the file... }
//   }
namespace savechecks {

// Columns check, expected (the message as the recorder logs it) and focus
// (the object name of the control that gets it).
inline void addRows(const QList<std::pair<QString, const char *>> &rows, const char *passed) {
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("focus");
    int i = 1;
    for (const auto &[text, focus] : rows) {
        QTest::addRow("check %d", i) << i << text << QString::fromLatin1(focus);
        ++i;
    }
    QTest::newRow(passed) << i << QString() << QString();
}

template <class W>
using Fix = std::function<void(W *)>;

// `passed` tells the row where every check passes; the caller checks what
// the action did then.
template <class W>
void run(W *window, const QList<Fix<W>> &fixes, const std::function<void()> &action, TestEnv &env, bool &passed) {
    QFETCH(int, check);
    QFETCH(QString, expected);
    QFETCH(QString, focus);
    for (const Fix<W> &f : fixes.mid(0, check - 1))
        f(window);
    action();
    passed = expected.isEmpty();
    if (passed)
        return;
    QCOMPARE(env.messages().log(), QStringList{expected});
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

}  // namespace savechecks
