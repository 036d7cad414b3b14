#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QStringList>

// The first `width` characters of each line shown, trimmed (the names at
// the start of the lines), in the order shown.
QStringList leadingNames(const ResultListDialog &list, int width);
// The row that shows record `position` (1-based); -1 when none does.
int rowOf(const ResultListDialog &list, int position);
