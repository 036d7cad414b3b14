// An area may include any room of the archive.
#include "archive/lists/resultlist.h"
#include "archive/window/form.h"
