#pragma once
// Its own room, bare: no fault. A window part from the store: the fault.
#include "record.h"
#include "archive/window/form.h"
