#pragma once
#include "archive/window.h"
