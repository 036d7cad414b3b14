#include "allexports.h"
#include "archive/export/exportgrid.h"
#include "archive/store/record.h"
#include "recordfixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <set>

// The 19 exports of a small archive of awkward values, opened by
// LibreOffice Calc (headless, converted to a flat OpenDocument sheet), and
// every cell's type and value compared with what the column is meant to
// be. Not a ctest test: it needs "soffice" (scripts/calc-roundtrip
// installs it and runs this under the Italian locale).
namespace {

constexpr int kRows = 7;

// Stored texts by row for each kind of column, and what Calc must make of
// them: "type:value", the value as the sheet file writes it; "" is an
// empty cell. A text column's cell is the grid's text.
struct Sample {
    QString stored;
    QString calc;
};
const std::map<char, std::vector<Sample>> kSamples = {
    {'N',
     {{"12,5", "float:12.5"},
      {"-0,5", "float:-0.5"},
      {"007", "float:7"},
      {"1250", "float:1250"},
      {"=1+2", "string:=1+2"},
      {"1,2,", "string:1,2,"},
      {"", ""}}},
    {'D',
     {{"25/12/2026", "date:2026-12-25"},
      {"29/02/2024", "date:2024-02-29"},
      {"01/01/1900", "date:1900-01-01"},
      {"31/02/2026", "string:31/02/2026"},
      {"3-4", "string:3-4"},
      {"=1+2", "string:=1+2"},
      {"", ""}}},
    {'H',
     {{"09:30", "time:PT09H30M00S"},
      {"7:05", "time:PT07H05M00S"},
      {"23:59", "time:PT23H59M00S"},
      {"24:00", "string:24:00"},
      {"9.30", "string:9.30"},
      {"=1+2", "string:=1+2"},
      {"", ""}}},
    {'T',
     {{"007", ""},
      {"04100", ""},
      {QStringLiteral("Niccol\u00f2 B\u00e0rtoli"), ""},
      {"<&\">", ""},
      {"=1+2", ""},
      {"0266123456", ""},
      {"", ""}}},
};
// Typed into the first row of an editable number or time column.
const std::map<char, Sample> kTyped = {{'N', {"15,5", "float:15.5"}}, {'H', {"8:15", "time:PT08H15M00S"}}};

// The cells of the first table of a flat OpenDocument sheet, row by row, as
// "type:value" ("" for an empty cell).
QList<QStringList> calcCells(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<QStringList> rows;
    QString type, value, text;
    int repeat = 1, tables = 0;
    bool inCell = false, inText = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"table:table") {
                ++tables;
            } else if (tables != 1) {
                continue;
            } else if (name == u"table:table-row") {
                rows.append(QStringList());
            } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                inCell = true;
                type = a.value(QLatin1String("office:value-type")).toString();
                value = a.hasAttribute(QLatin1String("office:date-value"))
                            ? a.value(QLatin1String("office:date-value")).toString()
                        : a.hasAttribute(QLatin1String("office:time-value"))
                            ? a.value(QLatin1String("office:time-value")).toString()
                            : a.value(QLatin1String("office:value")).toString();
                repeat = a.hasAttribute(QLatin1String("table:number-columns-repeated"))
                             ? a.value(QLatin1String("table:number-columns-repeated")).toInt()
                             : 1;
                text.clear();
            } else if (inCell && name == u"text:s") {
                text += QString(a.hasAttribute(QLatin1String("text:c")) ? a.value(QLatin1String("text:c")).toInt() : 1,
                                u' ');
            } else if (inCell && name == u"text:p") {
                if (!text.isEmpty())
                    text += u'\n';
                inText = true;
            }
        } else if (xml.isCharacters() && inText) {
            text += xml.text();
        } else if (xml.isEndElement() && name == u"text:p") {
            inText = false;
        } else if (xml.isEndElement() && tables == 1 &&
                   (name == u"table:table-cell" || name == u"table:covered-table-cell")) {
            inCell = false;
            const QString cell = type.isEmpty()      ? QString()
                                 : type == u"string" ? QStringLiteral("string:") + text
                                                     : type + u':' + value;
            // A long run of empty cells is the rest of the sheet.
            for (int i = 0; i < std::min(repeat, 64); ++i)
                rows.last().append(cell);
        }
    }
    // Trailing empty cells and rows are no part of the table.
    for (QStringList &row : rows)
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QString soffice(const QStringList &args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("soffice"), args);
    if (!p.waitForFinished(180000))
        return QStringLiteral("soffice did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAll());
}

}  // namespace

class CalcRoundTrip : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::vector<allexports::Export> m_exports = allexports::all();
    // Per export: the expected cells, header row first.
    std::vector<QList<QStringList>> m_expected;

    QString file(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Every export written from a file of its own, then all converted in
    // one run of Calc.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QStringList written;
        for (std::size_t e = 0; e < m_exports.size(); ++e) {
            const allexports::Export &x = m_exports[e];
            const rec::Layout &layout = *x.config.layout;
            std::vector<rec::Record> records;
            for (int r = 0; r < kRows; ++r) {
                rec::Record record(layout);
                std::set<int> set;
                // A whole field of a column takes the sample of the column's kind...
                for (std::size_t c = 0; c < x.config.columns.size(); ++c) {
                    const exportgrid::Column &col = x.config.columns[c];
                    if (col.parts.size() != 1 || col.parts.front().count != 0)
                        continue;
                    const int f = col.parts.front().field;
                    const Sample &s = kSamples.at(x.kinds[c])[std::size_t(r)];
                    if (x.kinds[c] != 'T')
                        QVERIFY2(s.stored.size() <= layout.field(f).width, qPrintable(layout.field(f).name));
                    record.setText(f, s.stored);
                    set.insert(f);
                }
                // ... and the others a text sample.
                for (const exportgrid::Column &col : x.config.columns)
                    for (const exportgrid::Part &p : col.parts)
                        if (!set.count(p.field))
                            record.setText(p.field, kSamples.at('T')[std::size_t(r)].stored);
                records.push_back(std::move(record));
            }
            const QString data = file(QStringLiteral("%1.dat").arg(x.window));
            QVERIFY(fixtures::appendTo(data, records));

            exportgrid::Table grid(layout, x.config.columns);
            QCOMPARE(grid.build(data, x.config.designRows, {}, x.config.sortColumn), exportgrid::Fill::Rows);
            QCOMPARE(grid.rowCount(), kRows);
            QList<QStringList> expected;
            QStringList header;
            for (const exportgrid::Column &col : x.config.columns)
                header << QStringLiteral("string:") + col.header;
            expected << header;
            for (int row = 0; row < kRows; ++row) {
                // The grid's running number is the record's, whatever the order.
                const int r = grid.cell(row, 0).toInt() - 1;
                QStringList cells;
                for (std::size_t c = 0; c < x.config.columns.size(); ++c) {
                    const char kind = x.kinds[c];
                    const int column = int(c) + 1;
                    if (r == 0 && grid.isEditable(column) && kTyped.count(kind)) {
                        QVERIFY(grid.setCell(row, column, kTyped.at(kind).stored));
                        cells << kTyped.at(kind).calc;
                    } else if (kind == 'T') {
                        const QString text = grid.cell(row, column).trimmed();
                        cells << (text.isEmpty() ? QString() : QStringLiteral("string:") + text);
                    } else {
                        cells << kSamples.at(kind)[std::size_t(r)].calc;
                    }
                }
                while (!cells.isEmpty() && cells.last().isEmpty())
                    cells.removeLast();
                expected << cells;
            }
            while (expected.last().isEmpty())
                expected.removeLast();
            m_expected.push_back(expected);
            const QString target = file(x.config.fileName);
            QCOMPARE(grid.write(target, grid.sheet(x.config.fileName, x.config.sheetName)),
                     spreadsheet::Outcome::Saved);
            written << target;
        }
        // The receipts again, with a sum over "Totale saldato" (column P)
        // that Calc works out as it opens the file.
        QFile receipts(file(QStringLiteral("Archivio_Ricevute.xls")));
        QVERIFY(receipts.open(QIODevice::ReadOnly));
        QByteArray withSum = receipts.readAll();
        QByteArray sumRow = "<tr>";
        for (int c = 0; c < 15; ++c)
            sumRow += "<td></td>";
        sumRow += "<td>=SUM(P2:P8)</td></tr>";
        withSum.replace("</table>", sumRow + "</table>");
        QFile sum(file(QStringLiteral("Somma_Ricevute.xls")));
        QVERIFY(sum.open(QIODevice::WriteOnly) && sum.write(withSum) == withSum.size());
        sum.close();
        written << sum.fileName();

        const QString profile = QUrl::fromLocalFile(file(QStringLiteral("profile"))).toString();
        const QString failed = soffice(QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                                   QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                   QStringLiteral("fods"), QStringLiteral("--outdir"), m_dir.path()} +
                                       written);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cells_data() {
        QTest::addColumn<int>("index");
        for (std::size_t e = 0; e < m_exports.size(); ++e)
            QTest::newRow(m_exports[e].window) << int(e);
    }
    void cells() {
        QFETCH(int, index);
        const allexports::Export &x = m_exports[std::size_t(index)];
        const QString fods = file(QFileInfo(x.config.fileName).completeBaseName() + QStringLiteral(".fods"));
        const QList<QStringList> got = calcCells(fods);
        const QList<QStringList> &expected = m_expected[std::size_t(index)];
        QCOMPARE(got.size(), expected.size());
        for (qsizetype row = 0; row < expected.size(); ++row)
            for (qsizetype c = 0; c < std::max(got[row].size(), expected[row].size()); ++c) {
                const QString g = got[row].value(c), e = expected[row].value(c);
                if (g != e)
                    QFAIL(qPrintable(QStringLiteral("row %1, \"%2\": Calc has \"%3\", expected \"%4\"")
                                         .arg(row)
                                         .arg(x.config.columns[std::size_t(c)].header, g, e)));
            }
    }

    // Calc's own sum over the receipts' totals: 12,5 - 0,5 + 7 + 1250.
    void receiptsSum() {
        const QList<QStringList> got = calcCells(file(QStringLiteral("Somma_Ricevute.fods")));
        QVERIFY(!got.isEmpty());
        QCOMPARE(got.last().value(15), QStringLiteral("float:1269"));
    }
};

QTEST_GUILESS_MAIN(CalcRoundTrip)
#include "calc_roundtrip.moc"
