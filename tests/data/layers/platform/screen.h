#pragma once
#include <QWidget>
#include "archive/window/window.h"
