#pragma once
#include "archive/store/record.h"
