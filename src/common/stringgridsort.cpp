#include "stringgridsort.h"

#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace rtl {

void StringGridSort(QTableWidget *grid, int col) {
    const int rows = grid->rowCount();
    const int cols = grid->columnCount();
    if (rows < 2 || col < 0 || col >= cols)
        return;
    auto cellText = [grid](int r, int c) {
        const QTableWidgetItem *it = grid->item(r, c);
        return it ? it->text() : QString();
    };
    std::vector<std::pair<QString, int>> keys;
    keys.reserve(rows);
    for (int r = 0; r < rows; ++r)
        keys.emplace_back(cellText(r, col), r);
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
        return QString::localeAwareCompare(a.first.toCaseFolded(), b.first.toCaseFolded()) < 0;
    });
    grid->setUpdatesEnabled(false);
    for (int c = 0; c < cols; ++c) {
        std::vector<QString> copy(rows);
        for (int r = 0; r < rows; ++r)
            copy[r] = cellText(r, c);
        for (int r = 0; r < rows; ++r) {
            QTableWidgetItem *it = grid->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                grid->setItem(r, c, it);
            }
            it->setText(copy[keys[r].second]);
        }
    }
    grid->setUpdatesEnabled(true);
}

}  // namespace rtl
