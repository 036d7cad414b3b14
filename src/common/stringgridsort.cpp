/*
 * Sorts a QTableWidget's rows in place by one column, taking the order from StringGridOrder and
 * rewriting each cell's text instead of moving items, so item data other than text stays in place.
 */
#include "stringgridsort.h"

#include "common/routines.h"

#include <QTableWidget>

#include <vector>

namespace rtl {

void StringGridSort(QTableWidget *grid, int col) {
    const int rows = grid->rowCount();
    const int cols = grid->columnCount();
    // Fewer than two rows or a column out of range leave the grid as it is.
    if (rows < 2 || col < 0 || col >= cols)
        return;
    auto cellText = [grid](int r, int c) {
        const QTableWidgetItem *it = grid->item(r, c);
        return it ? it->text() : QString();
    };
    std::vector<QString> texts;
    texts.reserve(std::size_t(rows));
    for (int r = 0; r < rows; ++r)
        texts.push_back(cellText(r, col));
    const std::vector<int> order = StringGridOrder(texts);
    grid->setUpdatesEnabled(false);
    for (int c = 0; c < cols; ++c) {
        // Each column is copied first, because row r receives the text of row order[r], which may
        // already have been overwritten.
        std::vector<QString> copy(rows);
        for (int r = 0; r < rows; ++r)
            copy[r] = cellText(r, c);
        for (int r = 0; r < rows; ++r) {
            QTableWidgetItem *it = grid->item(r, c);
            if (!it) {
                // Empty cells get a new item so that a moved text has a place to go.
                it = new QTableWidgetItem;
                grid->setItem(r, c, it);
            }
            it->setText(copy[std::size_t(order[std::size_t(r)])]);
        }
    }
    grid->setUpdatesEnabled(true);
}

}  // namespace rtl
