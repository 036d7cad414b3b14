/*
 * Reads a result list through its shown lines and through its entries' record positions.
 */
#include "listrows.h"

QStringList leadingNames(const ResultListDialog &list, int width) {
    QStringList out;
    for (const QString &l : list.lines())
        out << l.left(width).trimmed();
    return out;
}

int rowOf(const ResultListDialog &list, int position) {
    // The first match wins, so a position shown twice yields its earlier row.
    for (std::size_t i = 0; i < list.entries().size(); ++i)
        if (list.entries()[i].position == position)
            return int(i);
    return -1;
}
