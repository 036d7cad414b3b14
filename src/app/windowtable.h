#pragma once
#include "platform/windowregistry.h"

#include <QStringList>

namespace app {

// Every window class of the program in creation order (the first one is
// the login window, which becomes the main window).
const QStringList &creationOrder();

// The factories of the windows that exist, in creation order.
std::vector<windows::Entry> windowTable();

}  // namespace app
