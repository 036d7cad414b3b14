/*
 * Shows and activates a window, and returns false if it never becomes active.
 */
#include "widgets.h"

#include <QTest>
#include <QWidget>

bool activate(QWidget *w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}
