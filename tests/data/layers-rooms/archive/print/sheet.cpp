// A print reads what a window builds: the print room may include the window.
#include "archive/window/form.h"
