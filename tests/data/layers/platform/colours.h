#pragma once
// Sees Qt Gui but no widget: outside the core, yet no window.
#include <QColor>
