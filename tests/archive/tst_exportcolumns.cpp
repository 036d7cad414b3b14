#include "allexports.h"
#include "archive/export/exportgrid.h"

#include <QTest>

// Every column of the 19 exports is a number, a date, a time or text, as
// the table in allexports says: a sum, a sort or a filter in the
// spreadsheet works on the amounts and dates, and codes keep their zeros.
class TestExportColumns : public QObject {
    Q_OBJECT
private slots:
    void kinds_data() {
        QTest::addColumn<int>("index");
        int i = 0;
        for (const allexports::Export &e : allexports::all())
            QTest::newRow(e.window) << i++;
    }
    void kinds() {
        QFETCH(int, index);
        const allexports::Export e = allexports::all().at(std::size_t(index));
        const spreadsheet::Sheet sheet =
            exportgrid::Table(*e.config.layout, e.config.columns).sheet(e.config.fileName, e.config.sheetName);
        QCOMPARE(qsizetype(sheet.columns.size()), qstrlen(e.kinds));
        for (std::size_t c = 0; c < sheet.columns.size(); ++c) {
            static const char letters[] = {'T', 'N', 'D', 'H'};
            const char kind = letters[int(sheet.columns[c].cell)];
            if (kind != e.kinds[c])
                QFAIL(qPrintable(QStringLiteral("%1: \"%2\" is %3, not %4")
                                     .arg(e.config.fileName, sheet.columns[c].header, QChar(kind), QChar(e.kinds[c]))));
        }
    }
};

QTEST_MAIN(TestExportColumns)
#include "tst_exportcolumns.moc"
