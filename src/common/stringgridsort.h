#pragma once

class QTableWidget;

namespace rtl {

// Sorts all rows of the grid by the text of one column (0-based), A to Z
// without regard to case; every row moves whole.
void StringGridSort(QTableWidget *grid, int col);

}  // namespace rtl
