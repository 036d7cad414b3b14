/*
 * Runs ResultListModel and ExportGrid under QAbstractItemModelTester, which checks the model
 * interface's rules on every change the model signals. Each slot attaches the tester before the
 * first change, then fills, empties and rebuilds the model and checks row counts, cells, roles and
 * edit flags along the way.
 */
#include "archive/export/exportdialog.h"
#include "archive/store/records.h"
#include "archive/lists/resultlistdialog.h"
#include "recordfixtures.h"
#include "testenv.h"

#include <QAbstractItemModelTester>
#include <QTest>

// The models behind the result lists and the export grids, watched by Qt's
// model tester through every change a dialog makes to them: any broken
// promise of the model interface fails the test.
class TestModels : public QObject {
    Q_OBJECT

    static resultlist::Lines lines(int n) {
        // Makes "Riga 1" to "Riga n", so row 2 of three lines reads "Riga 3".
        QStringList texts;
        for (int i = 1; i <= n; ++i)
            texts << QStringLiteral("Riga %1").arg(i);
        return resultlist::Lines(texts);
    }

private slots:
    void resultList() {
        ResultListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The size given here is the SizeHintRole answer for every row, which is why row 0 reports
        // 1600 by 20.
        model.setItemLook(QFont(QStringLiteral("Courier New"), 12), QSize(1600, 20));
        model.setLines(lines(3));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("Riga 3"));
        QCOMPARE(model.data(model.index(0, 0), Qt::SizeHintRole).toSize(), QSize(1600, 20));
        // Row 3 is past the end of three lines, so data() must return an invalid QVariant rather
        // than a value.
        QVERIFY(!model.data(model.index(3, 0), Qt::DisplayRole).isValid());
        model.setLines({});
        QCOMPARE(model.rowCount(), 0);
        model.setLines(lines(50));
        QCOMPARE(model.rowCount(), 50);
    }

    // The grid over record positions: design rows, a build, typed cells in
    // the editable column, a sort, a build of an emptied file.
    void exportGrid() {
        TestEnv env;
        using S = rec::TSchedaScadenza;
        using exportgrid::Column;
        const QString file = env.file(QStringLiteral("2015.sca"));
        // Two columns are given but columnCount is 3, so the field columns sit at 1 and 2. That is
        // why "Causale" heads column 1 and the editable Importo is column 2.
        ExportGrid grid(S::layout(), {Column::field(QStringLiteral("Causale"), 300, S::field("Dettagli")),
                                      Column::field(QStringLiteral("Importo"), 200, S::field("Costo")).editable()});
        QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.clear(4);
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.columnCount(), 3);
        QVERIFY(appendRecords(
            file, S::layout(),
            {{{"Dettagli", "Visita"}, {"Costo", "10,00"}}, {{"Dettagli", "Affitto"}, {"Costo", "5,00"}}}));
        // Building over four design rows leaves one row per record: two.
        QCOMPARE(grid.build(file, 4), exportgrid::Fill::Rows);
        QCOMPARE(grid.rowCount(), 2);
        QCOMPARE(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Causale"));
        QCOMPARE(grid.data(grid.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("Affitto"));
        QVERIFY(grid.setData(grid.index(0, 2), QStringLiteral("7,50"), Qt::EditRole));
        QCOMPARE(grid.cell(0, 2), QStringLiteral("7,50"));
        // Column 1 was not marked editable(), so it lacks the flag and setData refuses the value.
        QVERIFY(!(grid.flags(grid.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!grid.setData(grid.index(0, 1), QStringLiteral("X"), Qt::EditRole));
        // After this build "Affitto" is in row 0, although "Visita" comes first in the file.
        QCOMPARE(grid.build(file, 4, {}, 0), exportgrid::Fill::Rows);
        QCOMPARE(grid.cell(0, 1), QStringLiteral("Affitto"));
        // Once the file is emptied, build reports NoRecords and the grid goes back to its four
        // design rows, as after clear(4).
        env.writeFile(QStringLiteral("2015.sca"), QByteArray());
        QCOMPARE(grid.build(file, 4), exportgrid::Fill::NoRecords);
        QCOMPARE(grid.rowCount(), 4);
    }
};

QTEST_MAIN(TestModels)
#include "tst_models.moc"
