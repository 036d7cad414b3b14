#include "archive/exportdialog.h"
#include "archive/resultlistdialog.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The models behind the result lists and the export grids, watched by Qt's
// model tester through every change a dialog makes to them: any broken
// promise of the model interface fails the test.
class TestModels : public QObject {
    Q_OBJECT

    static std::vector<resultlist::Line> lines(int n) {
        std::vector<resultlist::Line> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({QStringLiteral("Riga %1").arg(i), i});
        return out;
    }

private slots:
    void resultList() {
        ResultListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setItemLook(QFont(QStringLiteral("Courier New"), 12), QSize(1600, 20));
        model.setLines(lines(3));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Riga 3"));
        QCOMPARE(model.data(model.index(0, 0), Qt::SizeHintRole).toSize(), QSize(1600, 20));
        QVERIFY(!model.data(model.index(3, 0), Qt::DisplayRole).isValid());
        model.setLines({});
        QCOMPARE(model.rowCount(), 0);
        model.setLines(lines(50));
        QCOMPARE(model.rowCount(), 50);
    }

    void exportGrid() {
        ExportGrid grid({QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Importo")}, {false, false, true});
        QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.setEmptyRows(4);
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.columnCount(), 3);
        grid.setRows({{QStringLiteral("1"), QStringLiteral("Rossi")}, {QStringLiteral("2"), QStringLiteral("Bianchi"), QStringLiteral("5,00")}});
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nome"));
        // A short row reads as empty cells; an editable cell takes text.
        QCOMPARE(grid.data(grid.index(0, 2), Qt::DisplayRole).toString(), QString());
        QVERIFY(grid.setData(grid.index(0, 2), QStringLiteral("7,50"), Qt::EditRole));
        QCOMPARE(grid.cell(0, 2), QStringLiteral("7,50"));
        // The other columns are read-only.
        QVERIFY(!(grid.flags(grid.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!grid.setData(grid.index(0, 1), QStringLiteral("X"), Qt::EditRole));
        QCOMPARE(grid.cell(0, 1), QStringLiteral("Rossi"));
        grid.setRows({});
        QCOMPARE(grid.rowCount(), 0);
    }
};

QTEST_MAIN(TestModels)
#include "tst_models.moc"
