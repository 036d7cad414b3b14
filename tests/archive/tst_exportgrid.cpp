/*
 * Tests exportgrid::Table without a window. build reads a record file through a layout, keeps the
 * records a Select accepts, numbers them in file order and can sort them by a column; write then
 * saves a sheet made from the table. The tests cover sort order and running numbers, reading in
 * parallel parts through scanparts at several part sizes, and design rows for an empty file. They
 * also cover typed cells that change only the export, and files larger than the export's read
 * runs. Each test works inside a CoreEnv, whose file() names where records and sheets go.
 */
#include "archive/export/exportgrid.h"
#include "archive/store/records.h"
#include "archive/store/scanparts.h"
#include "recordfixtures.h"
#include "sheetrows.h"
#include "coreenv.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

using exportgrid::Column;
using exportgrid::Fill;
using exportgrid::Table;
using Fields = QHash<QString, QString>;
using S = rec::TSchedaScadenza;

namespace {

const QString kFile = QStringLiteral("2015.sca");

Fields deadline(const QString &date, const QString &hours, const QString &minutes, const QString &reason,
                const QString &cost = {}) {
    // Mese is always "Marzo", even for April dates, so the tests here select by the month inside
    // Data, not by Mese. Giorno is the first two characters of the date.
    return {{"Giorno", date.left(2)}, {"Mese", "Marzo"},      {"Anno", "2015"},     {"Data", date},
            {"OreApp", hours},        {"MinutiApp", minutes}, {"Dettagli", reason}, {"Costo", cost}};
}

// Reason, an editable amount, and the sort key month + day + hours + minutes.
std::vector<Column> columns() {
    // These are the same columns as the dialog test's, except that the code column is not editable
    // here.
    return {Column::field(QStringLiteral("Causale scadenza"), 300, S::field("Dettagli")),
            Column::field(QStringLiteral("Importo in euro"), 200, S::field("Costo")).editable().number(),
            Column::concat(
                QStringLiteral("Codice univoco"), 150,
                {{S::field("Data"), 4, 2}, {S::field("Giorno")}, {S::field("OreApp")}, {S::field("MinutiApp")}})};
}

// The data cells of each table row of an export file.
QList<QStringList> tableRows(const QByteArray &file) {
    QList<QStringList> rows = sheetRows(file);
    rows.removeFirst();  // the header row
    return rows;
}

QStringList column(const Table &t, int c) {
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.cell(r, c);
    return out;
}

}  // namespace

class TestExportGrid : public QObject {
    Q_OBJECT

private slots:
    // Selected records in the order of their key; "N." tells the order in
    // which they were entered.
    void selectAndSort() {
        CoreEnv env;
        QVERIFY(appendRecords(
            env.file(kFile), S::layout(),
            {deadline("05/03/2015", "15", "00", "Pomeriggio"), deadline("01/04/2015", "08", "00", "Aprile"),
             deadline("05/03/2015", "09", "30", "Mattina"), deadline("02/03/2015", "18", "45", "Prima")}));
        Table t(S::layout(), columns());
        // In a dd/mm/yyyy date, mid(3, 2) is the month, "03" for 05/03/2015.
        const auto march = [](const rec::View &r) { return r.text(S::field("Data")).mid(3, 2) == "03"; };
        // The arguments are the file, 10 design rows, the selection and sort column 2. Keys
        // 03021845 < 03050930 < 03051500 give the order Prima, Mattina, Pomeriggio.
        QCOMPARE(t.build(env.file(kFile), 10, march, 2), Fill::Rows);
        QCOMPARE(column(t, 1), (QStringList{"Prima", "Mattina", "Pomeriggio"}));
        // Running numbers count only selected records: Prima is the fourth record in the file but
        // the third selected, because the April record is skipped, so it gets "3".
        QCOMPARE(column(t, 0), (QStringList{"3", "2", "1"}));
        QCOMPARE(column(t, 3), (QStringList{"03021845", "03050930", "03051500"}));

        // In file order without a sort key.
        QCOMPARE(t.build(env.file(kFile), 10, march), Fill::Rows);
        QCOMPARE(column(t, 1), (QStringList{"Pomeriggio", "Mattina", "Prima"}));
        QCOMPARE(column(t, 0), (QStringList{"1", "2", "3"}));
    }

    // A large file is read in parts on threads: the same rows, numbers and
    // order as one pass, sorted or not, however it is cut.
    void partsGiveTheRowsOfOnePass() {
        CoreEnv env;
        std::vector<Fields> records;
        // A fixed seed of 11 gives the same 611 records on every run.
        QRandomGenerator random(11);
        const QStringList reasons = {"Affitto", "Luce", "Gas", QString::fromUtf8("Attività"), "Acqua"};
        for (int i = 0; i < 611; ++i) {
            const QString date = QStringLiteral("%1/%2/2015")
                                     .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0'))
                                     .arg(1 + random.bounded(4), 2, 10, QLatin1Char('0'));
            records.push_back(deadline(date, QStringLiteral("%1").arg(random.bounded(24), 2, 10, QLatin1Char('0')),
                                       QStringLiteral("%1").arg(random.bounded(60), 2, 10, QLatin1Char('0')),
                                       reasons[int(random.bounded(reasons.size()))] + QString::number(i)));
        }
        QVERIFY(appendRecords(env.file(kFile), S::layout(), records));
        const auto march = [](const rec::View &r) { return r.text(S::field("Data")).mid(3, 2) == "03"; };
        // The guard restores the default split even when a failed QCOMPARE returns early.
        const auto usualSplit = qScopeGuard([] { scanparts::setSplit(); });
        const auto oneSize = qint64(S::layout().size());
        for (const int sortColumn : {-1, 2}) {
            // A part size of 2^40 bytes with one part reads the whole file in a single pass, the
            // reference for the runs below.
            scanparts::setSplit(qint64(1) << 40, 1);
            Table one(S::layout(), columns());
            QCOMPARE(one.build(env.file(kFile), 10, march, sortColumn), Fill::Rows);
            // More than 100 selected rows give the part splits and the sort real work to do.
            QVERIFY(one.rowCount() > 100);
            // Part sizes are counted in records and multiplied by the record size. For example,
            // {1, 8} means one record per part with at most 8 parts.
            for (const auto &[size, maxParts] : {std::pair{1, 8}, {40, 3}, {150, 4}, {300, 2}}) {
                scanparts::setSplit(size * oneSize, maxParts);
                Table parts(S::layout(), columns());
                QCOMPARE(parts.build(env.file(kFile), 10, march, sortColumn), Fill::Rows);
                for (int c = 0; c < one.columnCount(); ++c)
                    QCOMPARE(column(parts, c), column(one, c));
            }
        }
    }

    // What the file holds decides the rows of an export: its records, the
    // design rows of an empty file, or none when nothing is selected.
    void rowsOfTheExport_data() {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("selectNone");
        QTest::addColumn<int>("designRows");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<int>("rows");
        QTest::newRow("records") << 3 << false << 10 << Fill::Rows << 3;
        QTest::newRow("empty file: design rows") << 0 << false << 10 << Fill::NoRecords << 10;
        QTest::newRow("empty file, no design rows") << 0 << false << 0 << Fill::NoRecords << 0;
        // The file has records, so the result is Fill::Rows, yet with none selected there are no
        // rows and no design rows: the sheet holds only its header.
        QTest::newRow("nothing selected: header only") << 3 << true << 10 << Fill::Rows << 0;
    }
    void rowsOfTheExport() {
        QFETCH(int, records);
        QFETCH(bool, selectNone);
        QFETCH(int, designRows);
        QFETCH(Fill, fill);
        QFETCH(int, rows);
        CoreEnv env;
        std::vector<Fields> fixture;
        for (int i = 0; i < records; ++i)
            fixture.push_back(deadline("05/03/2015", "10", "00", QStringLiteral("Scadenza %1").arg(i + 1), "1,00"));
        QVERIFY(appendRecords(env.file(kFile), S::layout(), fixture));
        Table t(S::layout(), columns());
        // A default Table::Select() keeps every record, as the "records" row shows with all 3
        // written.
        Table::Select none = [](const rec::View &) { return false; };
        QCOMPARE(t.build(env.file(kFile), designRows, selectNone ? none : Table::Select()), fill);
        QCOMPARE(t.rowCount(), rows);
        QCOMPARE(t.write(env.file("Scadenze.xls"), t.sheet("Scadenze.xls", "Scadenze")), spreadsheet::Outcome::Saved);
        const QList<QStringList> written = tableRows(env.readFile("Scadenze.xls"));
        QCOMPARE(written.size(), rows);
        if (records > 0 && rows > 0)
            QCOMPARE(written.first(), (QStringList{"Scadenza 1", "1,00", "03051000"}));
        if (records == 0 && rows > 0)
            QCOMPARE(written.first(), QStringList(3, QString()));
    }

    // A typed cell goes to the spreadsheet in place of the stored text and
    // never to the data file; read-only cells take nothing.
    void typedCells() {
        CoreEnv env;
        QVERIFY(appendRecords(env.file(kFile), S::layout(),
                              {deadline("05/03/2015", "09", "30", "Affitto <sala>", "50,00"),
                               deadline("06/03/2015", "10", "00", "Luce", "20,00")}));
        const QByteArray stored = env.readFile(kFile);
        Table t(S::layout(), columns());
        t.build(env.file(kFile), 10);
        // Only column 2, the amount, is editable. Table column 0 is the running number, so the
        // configured columns start at 1.
        QVERIFY(t.setCell(1, 2, QStringLiteral("25,50 €")));
        QVERIFY(!t.setCell(1, 1, QStringLiteral("Gas")));   // read-only column
        QVERIFY(!t.setCell(1, 0, QStringLiteral("9")));     // the running number
        // The table has two rows, 0 and 1, so row 2 is refused.
        QVERIFY(!t.setCell(2, 2, QStringLiteral("1,00")));  // no such row
        QCOMPARE(t.row(1), (QStringList{"2", "Luce", "25,50 €", "03061000"}));
        QCOMPARE(t.write(env.file("Scadenze.xls"), t.sheet("Scadenze.xls", "Scadenze")), spreadsheet::Outcome::Saved);
        // As sheetRows reads the file back, the < and > of the reason come out as entities and the
        // euro sign as the single character 0x80.
        QCOMPARE(tableRows(env.readFile("Scadenze.xls")),
                 (QList<QStringList>{{"Affitto &lt;sala&gt;", "50,00", "03050930"},
                                     {"Luce", QStringLiteral("25,50 ") + QChar(0x80), "03061000"}}));
        QCOMPARE(env.readFile(kFile), stored);
        // A new build starts from the file again.
        t.build(env.file(kFile), 10);
        // A new build discards typed cells: the amount is 20,00 again.
        QCOMPARE(t.cell(1, 2), QStringLiteral("20,00"));
    }

    // The export reads the file in runs of about a megabyte: across the runs'
    // ends every record lands in its own row, in grid order.
    void exportAcrossReadRuns_data() {
        QTest::addColumn<bool>("sorted");
        QTest::newRow("file order") << false;
        QTest::newRow("sorted") << true;
    }
    void exportAcrossReadRuns() {
        QFETCH(bool, sorted);
        CoreEnv env;
        std::vector<Fields> fixture;
        const int n = 2000;  // 2.7 MB of records
        for (int i = 0; i < n; ++i) {
            // Every third record out of order for the sort.
            const int minute = i % 3 == 0 ? 59 - i % 60 : i % 60;
            // The hour is i / 60 % 24, so each hour holds 60 consecutive records.
            fixture.push_back(deadline("05/03/2015", QStringLiteral("%1").arg(i / 60 % 24, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0')),
                                       QStringLiteral("Scadenza %1").arg(i + 1)));
        }
        QVERIFY(appendRecords(env.file(kFile), S::layout(), fixture));
        Table t(S::layout(), columns());
        // Sorted runs select everything and sort by column 2. The others use the default select
        // and -1, which keeps file order.
        QCOMPARE(t.build(env.file(kFile), 10, sorted ? [](const rec::View &) { return true; } : Table::Select(),
                         sorted ? 2 : -1),
                 Fill::Rows);
        QCOMPARE(t.write(env.file("Scadenze.xls"), t.sheet("Scadenze.xls", "Scadenze")), spreadsheet::Outcome::Saved);
        const QList<QStringList> written = tableRows(env.readFile("Scadenze.xls"));
        QCOMPARE(written.size(), n);
        for (int r = 0; r < n; ++r) {
            const QStringList shown = t.row(r);
            // The written rows have no running-number column, so it is dropped from the grid row
            // before comparing.
            QCOMPARE(written[r], shown.mid(1));
        }
    }
};

QTEST_GUILESS_MAIN(TestExportGrid)
#include "tst_exportgrid.moc"
