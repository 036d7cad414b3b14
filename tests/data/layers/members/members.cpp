#include "archive/window.h"
#include "subscriptions/numbers.h"
