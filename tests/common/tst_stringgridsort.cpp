/*
 * Checks rtl::StringGridSort on QTableWidget grids. A four-row grid sorted on its first column
 * must come back in ascending text order, with each row's other two cells moved along with its
 * key. A one-row grid and an empty grid must pass through the sort unchanged and without failing.
 */
#include "common/stringgridsort.h"

#include <QTableWidget>
#include <QTest>

// The grids' sort by one column.
class TestStringGridSort : public QObject {
    Q_OBJECT
private slots:
    void gridSortMovesWholeRows() {
        QTableWidget grid(4, 3);
        const char *rows[4][3] = {
            {"20150310", "b", "x"}, {"20150101", "a", "y"}, {"20150310", "c", "z"}, {"20141231", "d", "w"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                grid.setItem(r, c, new QTableWidgetItem(QString::fromLatin1(rows[r][c])));
        rtl::StringGridSort(&grid, 0);
        QStringList keys, pairs;
        for (int r = 0; r < 4; ++r) {
            keys << grid.item(r, 0)->text();
            pairs << grid.item(r, 1)->text() + grid.item(r, 2)->text();
        }
        QCOMPARE(keys, QStringList({"20141231", "20150101", "20150310", "20150310"}));
        QCOMPARE(pairs.mid(0, 2), QStringList({"dw", "ay"}));
        // The two rows keyed 20150310 tie on the sort column, so either order of their pairs is
        // accepted rather than assuming a stable sort.
        QVERIFY((pairs[2] == "bx" && pairs[3] == "cz") || (pairs[2] == "cz" && pairs[3] == "bx"));

        QTableWidget one(1, 2), none(0, 2);
        one.setItem(0, 0, new QTableWidgetItem("k"));
        rtl::StringGridSort(&one, 0);
        rtl::StringGridSort(&none, 0);
        QCOMPARE(one.item(0, 0)->text(), QStringLiteral("k"));
        QCOMPARE(none.rowCount(), 0);
    }
};

QTEST_MAIN(TestStringGridSort)
#include "tst_stringgridsort.moc"
