#pragma once
#include <QString>

class QWidget;

// Pictures of windows for a look at their layout, written only when the
// environment variable TRIVANTA_SHOTS names a folder.
namespace shots {
// The folder, created if missing; empty when the variable is unset.
QString folder();
// Shows the widget, waits until it is on screen and saves it as
// <folder>/<name>.png. False when unset or the picture was not written.
bool save(QWidget *w, const QString &name);
}  // namespace shots

// Declares `folderVar` as the pictures folder, or skips the test when unset.
#define SHOTS_OR_SKIP(folderVar)                                                                                       \
    const QString folderVar = shots::folder();                                                                         \
    if (folderVar.isEmpty())                                                                                           \
    QSKIP("set TRIVANTA_SHOTS to a folder to write the pictures")
