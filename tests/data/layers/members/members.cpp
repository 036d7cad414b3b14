#include "archive/window/window.h"
#include "subscriptions/numbers.h"
