// Its own room, bare and by the full path: no fault.
#include "form.h"
#include "archive/window/form.h"
