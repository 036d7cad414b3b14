#pragma once
// A widget in the store, which is core: the fault.
#include <QLabel>
