#pragma once
#include <QWidget>
#include "archive/window.h"
