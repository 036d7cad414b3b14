#pragma once
// The lists may not include the export room: the fault.
#include "archive/export/grid.h"
