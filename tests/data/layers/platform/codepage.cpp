#include "codepage.h"
#include "platform/screen.h"
