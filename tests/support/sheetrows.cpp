/*
 * Splits exported sheet markup into rows of cell texts: each <tr>…</tr> span in turn, then the
 * contents of every <td> inside it, in order.
 */
#include "sheetrows.h"

#include <QRegularExpression>

QList<QStringList> sheetRows(const QByteArray &file) {
    // The lazy patterns do not let dot match newlines, so a row or cell broken across lines is not
    // found.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    QList<QStringList> rows;
    const QString text = QString::fromLatin1(file);
    for (auto r = row.globalMatch(text); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << c.next().captured(1);
        rows << cells;
    }
    return rows;
}
