#pragma once
#include "platform/windowregistry.h"

#include <QStringList>

namespace app {

// The program's windows, one row each in creation order (the first one is
// the login window): the class name and, for each window the program has,
// how to make it. Installed at start-up; each window is made on first use.
const std::vector<windows::Entry> &windowTable();

// Hands the pickers' registry and the deadline handover the dialogs that
// serve them, so no area names another area's dialog. Once, at start.
void registerDialogs();

// The class names of the table, in its order.
QStringList creationOrder();

}  // namespace app
