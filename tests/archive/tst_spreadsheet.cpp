#include "archive/export/spreadsheet.h"
#include "coreenv.h"
#include "fulldisk.h"
#include "platform/cp1252.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using safefile::Step;
using spreadsheet::Outcome;
using spreadsheet::Row;
using spreadsheet::Sheet;

namespace {

// Everything before the header row, for a sheet called "Prova".
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Prova</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--><style>.t{mso-number-format:\"\\@\";}</style>"
    "</head><body><table x:str>";

// The bytes of one cell holding `text`.
QByteArray cellBytes(const QString &text) {
    const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
    const QByteArray doc = spreadsheet::document(sheet, {{text}});
    const QByteArray open = "<td class=t style=\"text-align: left;\">";
    const qsizetype from = doc.lastIndexOf(open) + open.size();
    return doc.mid(from, doc.lastIndexOf("</td>") - from);
}

// A stored cell as the byte rule gives it: trimmed of blanks and control
// bytes at both ends, "&", "<", ">" as entities, control bytes (and the code
// page's undefined bytes) as blanks, any other byte as it is.
QByteArray storedCell(const QByteArray &stored) {
    qsizetype b = 0, e = stored.size();
    while (b < e && static_cast<unsigned char>(stored[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(stored[e - 1]) <= 0x20)
        --e;
    QByteArray out;
    for (const char c : stored.mid(b, e - b)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            out += ' ';
        else
            out += c;
    }
    return out;
}

const QByteArray kTextCell = "<td class=t style=\"text-align: left;\">";

// The document of one row whose cells `cells` writes; empty when the
// stream failed.
QByteArray oneRow(const Sheet &sheet, const std::function<void(spreadsheet::Stream &)> &cells) {
    QByteArray doc;
    spreadsheet::Stream stream(sheet, [&doc](const char *data, qint64 size) {
        doc.append(data, size);
        return true;
    });
    stream.beginRow();
    cells(stream);
    stream.endRow();
    return stream.finish() ? doc : QByteArray();
}

// The constant start and end of a sheet's document, around its rows.
std::pair<QByteArray, QByteArray> headAndTail(const Sheet &sheet) {
    const QByteArray empty = spreadsheet::document(sheet, {});
    const qsizetype cut = empty.lastIndexOf("</table>");
    return {empty.left(cut), empty.mid(cut)};
}

const QByteArray kOldExport = QByteArray(5 << 20, 'o');

// A document of about 3.5 MiB (several chunks): rows of a text and a number
// cell; the source fails before row `failAt` (-1: never).
const Sheet &largeSheet() {
    static const Sheet sheet{QStringLiteral("Prova.xls"),
                             QStringLiteral("Prova"),
                             {{QStringLiteral("A"), 150}, {QStringLiteral("B"), 150, spreadsheet::Cell::Number}}};
    return sheet;
}
constexpr int kLargeRows = 17000;
bool largeRows(spreadsheet::Stream &stream, int failAt) {
    for (int r = 0; r < kLargeRows; ++r) {
        if (r == failAt)
            return false;
        const std::string text = std::to_string(r) + " & " + std::string(80, char('a' + r % 26));
        stream.beginRow();
        stream.cell(text);
        stream.cell(std::to_string(r));
        stream.endRow();
    }
    return true;
}
// The whole document made in memory, on the caller's thread.
QByteArray largeDocument() {
    QByteArray doc;
    spreadsheet::Stream stream(largeSheet(), [&doc](const char *data, qint64 size) {
        doc.append(data, size);
        return true;
    });
    largeRows(stream, -1);
    stream.finish();
    return doc;
}

}  // namespace

Q_DECLARE_METATYPE(spreadsheet::Outcome)
Q_DECLARE_METATYPE(spreadsheet::Cell)

class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void documentIsByteExact() {
        const Sheet sheet{QStringLiteral("Prova.xls"),
                          QStringLiteral("Prova"),
                          {{QStringLiteral("Cognome e nome"), 250},
                           {QStringLiteral("Attività"), 100},
                           {QStringLiteral("Note"), 350}}};
        // Cell 0 is a grid's running number and is not exported; the third
        // cell is missing and comes out empty.
        const std::vector<Row> rows{
            {QStringLiteral("1"), QStringLiteral(" Niccolò Bàrtoli "), QStringLiteral("<b>a & b</b>")}};

        const QByteArray expected =
            kHead + "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome</td>"
                    "<td style=\"text-align: left; font-weight: bold;\" width=100>Attivit\xe0</td>"
                    "<td style=\"text-align: left; font-weight: bold;\" width=350>Note</td></tr>"
                    "<tr><td class=t style=\"text-align: left;\">Niccol\xf2 B\xe0rtoli</td>"
                    "<td class=t style=\"text-align: left;\">&lt;b&gt;a &amp; b&lt;/b&gt;</td>"
                    "<td class=t style=\"text-align: left;\"></td></tr>"
                    "</table></body></html>";
        QCOMPARE(spreadsheet::document(sheet, rows, 1), expected);
    }

    // Text cells carry the class the style block marks as text, so a
    // spreadsheet keeps "0266..." as typed; an amount is a value cell with
    // the amount as the spreadsheet holds it.
    void textCellsAreMarked() {
        const Sheet sheet{QStringLiteral("Prova.xls"),
                          QStringLiteral("Prova"),
                          {{QStringLiteral("Tel. casa"), 200},
                           {QStringLiteral("Importo in euro"), 150, spreadsheet::Cell::Number},
                           {QStringLiteral("CAP"), 100}}};
        const std::vector<Row> rows{{QStringLiteral("0266123456"), QStringLiteral("50,00"), QStringLiteral("00184")},
                                    {}};
        const QByteArray expected = kHead +
                                    "<tr><td style=\"text-align: left; font-weight: bold;\" width=200>Tel. casa</td>"
                                    "<td style=\"text-align: left; font-weight: bold;\" width=150>Importo in euro</td>"
                                    "<td style=\"text-align: left; font-weight: bold;\" width=100>CAP</td></tr>"
                                    "<tr><td class=t style=\"text-align: left;\">0266123456</td>"
                                    "<td sdval=\"50.00\" sdnum=\"1033;\" style=\"text-align: left;\">50,00</td>"
                                    "<td class=t style=\"text-align: left;\">00184</td></tr>"
                                    // An empty cell holds no value: text like the rest.
                                    "<tr><td class=t style=\"text-align: left;\"></td>"
                                    "<td class=t style=\"text-align: left;\"></td>"
                                    "<td class=t style=\"text-align: left;\"></td></tr>"
                                    "</table></body></html>";
        QCOMPARE(spreadsheet::document(sheet, rows), expected);
    }

    // A number, date or time column: the cell's opening by its text, the
    // same from stored bytes and from a typed text. What is not such a
    // value stays a text cell, so "=1+2" is never a formula.
    void valueCells_data() {
        QTest::addColumn<spreadsheet::Cell>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("opening");
        const QByteArray text = "<td class=t style=\"text-align: left;\">";
        using K = spreadsheet::Cell;
        // The opening of a value cell: the value, then how it reads.
        const auto value = [](const char *v, const char *format) {
            return QByteArray("<td sdval=\"") + v + "\" sdnum=\"" + format + "\" style=\"text-align: left;\">";
        };
        const char *number = "1033;", *date = "1033;1040;GG/MM/AAAA", *time = "1033;1040;HH:MM";
        const auto row = [](const char *name, K kind, const QString &t, const QByteArray &opening) {
            QTest::newRow(name) << kind << t << opening;
        };
        row("text keeps a number as text", K::Text, "12,50", text);
        row("amount", K::Number, "12,50", value("12.50", number));
        row("negative amount", K::Number, "-3,1416", value("-3.1416", number));
        row("count with zeros", K::Number, "007", value("007", number));
        row("blanks around", K::Number, "  1250 ", value("1250", number));
        row("fifteen digits", K::Number, "1234567890,12345", value("1234567890.12345", number));
        row("sixteen digits", K::Number, "1234567890,123456", text);
        row("formula", K::Number, "=1+2", text);
        row("two commas", K::Number, "1,2,3", text);
        row("decimal point", K::Number, "12.50", text);
        row("thousands", K::Number, "1.250,00", text);
        row("comma first", K::Number, ",5", text);
        row("comma last", K::Number, "5,", text);
        row("sign alone", K::Number, "-", text);
        row("plus", K::Number, "+5", text);
        row("unit", K::Number, "72 kg", text);
        row("empty number", K::Number, "", text);
        row("date", K::Date, "25/12/2026", value("46381", date));
        row("first day", K::Date, "01/01/1900", value("2", date));
        row("after february 1900", K::Date, "01/03/1900", value("61", date));
        row("leap day", K::Date, "29/02/2024", value("45351", date));
        row("not a leap year", K::Date, "29/02/2100", text);
        row("before 1900", K::Date, "31/12/1899", text);
        row("31 april", K::Date, "31/04/2026", text);
        row("month 13", K::Date, "01/13/2026", text);
        row("day 0", K::Date, "00/01/2026", text);
        row("short year", K::Date, "25/12/26", text);
        row("no zero", K::Date, "5/3/2026", text);
        row("range", K::Date, "3-4", text);
        row("dashes", K::Date, "25-12-2026", text);
        row("time", K::Time, "09:30", value("0.3958333333333333", time));
        row("one-digit hour", K::Time, "7:05", value("0.2951388888888889", time));
        row("midnight", K::Time, "00:00", value("0", time));
        row("last minute", K::Time, "23:59", value("0.9993055555555556", time));
        row("hour 24", K::Time, "24:00", text);
        row("minute 60", K::Time, "10:60", text);
        row("point", K::Time, "9.30", text);
        row("one-digit minutes", K::Time, "9:5", text);
        row("accented", K::Time, QStringLiteral("9:3\u00e0"), text);
    }
    void valueCells() {
        QFETCH(spreadsheet::Cell, kind);
        QFETCH(QString, text);
        QFETCH(QByteArray, opening);
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150, kind}}};
        const QByteArray stored = cp1252::encode(text);
        const auto write = [&sheet](const std::function<void(spreadsheet::Stream &)> &cell) {
            const QByteArray doc = oneRow(sheet, cell);
            const qsizetype from = doc.lastIndexOf("<tr>") + 4;
            return doc.mid(from, doc.lastIndexOf("</tr>") - from);
        };
        // The text itself as every cell writes it.
        const QByteArray expected = opening + cp1252::encode(text.trimmed()) + "</td>";
        QCOMPARE(write([&](spreadsheet::Stream &s) { s.cell(std::string_view(stored.constData(), stored.size())); }),
                 expected);
        QCOMPARE(write([&](spreadsheet::Stream &s) { s.cell(text); }), expected);
    }

    void headerRowOnlyWithoutRows() {
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        QCOMPARE(spreadsheet::document(sheet, {}),
                 kHead + "<tr><td style=\"text-align: left; font-weight: bold;\" width=150>A</td></tr>"
                         "</table></body></html>");
    }

    void cellText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Via Roma 1" << QByteArray("Via Roma 1");
        QTest::newRow("trimmed") << " \t Rossi Mario  " << QByteArray("Rossi Mario");
        QTest::newRow("blank") << "   " << QByteArray();
        QTest::newRow("ampersand") << "a & b" << QByteArray("a &amp; b");
        QTest::newRow("tag") << "<b>" << QByteArray("&lt;b&gt;");
        QTest::newRow("entity as typed") << "&amp;" << QByteArray("&amp;amp;");
        QTest::newRow("quotes stay") << "l'\"albero\"" << QByteArray("l'\"albero\"");
        QTest::newRow("cp1252 letters") << QString::fromUtf8("Sì, perché €") << QByteArray("S\xec, perch\xe9 \x80");
        QTest::newRow("outside the code page") << QString::fromUtf8("Łódź")
                                               << QByteArray("&#321;\xf3"
                                                             "d&#378;");
        QTest::newRow("outside the BMP") << QString::fromUtf8("ok \U0001F600") << QByteArray("ok &#128512;");
        QTest::newRow("line breaks as blanks")
            << QStringLiteral("Via Roma\r\n</td><td>1") << QByteArray("Via Roma  &lt;/td&gt;&lt;td&gt;1");
        QTest::newRow("NUL and ESC as blanks")
            << (QStringLiteral("Forza") + QChar(0) + QStringLiteral("HIDDEN") + QChar(0x1B) + QStringLiteral("[2J"))
            << QByteArray("Forza HIDDEN [2J");
    }

    // Stored bytes: control bytes (and the code page's undefined bytes,
    // read as C1 controls) become blanks, the rest stays as stored.
    void storedCellBytes() {
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        QByteArray doc;
        spreadsheet::Stream stream(sheet, [&doc](const char *data, qint64 size) {
            doc.append(data, size);
            return true;
        });
        stream.beginRow();
        stream.cell(std::string_view("Via\r\nRoma\0x\x1b\x7f\x81 \x80 & \xe8", 20));
        stream.endRow();
        QVERIFY(stream.finish());
        QVERIFY2(doc.contains(QByteArray("Via  Roma x    \x80 &amp; \xe8</td>")), doc.constData());
        for (const char c : doc)
            QVERIFY(static_cast<unsigned char>(c) >= 0x20);
    }
    void cellText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cellBytes(text), bytes);
    }

    void saveReplacesThePreviousFile() {
        CoreEnv env;
        env.writeFile("Prova.xls", "previous export " + QByteArray(2000, '.'));
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        const std::vector<Row> rows{{QStringLiteral("x")}};
        QVERIFY(spreadsheet::save(env.file("Prova.xls"), sheet, rows));
        QCOMPARE(env.readFile("Prova.xls"), spreadsheet::document(sheet, rows));
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{"Prova.xls"});
    }

    // A write that fails part way (here: the file-size limit, as a full disk
    // would) reports the failure and leaves the previous file as it was.
    void failedSaveKeepsThePreviousFile() {
        CoreEnv env;
        env.writeFile("Prova.xls", "previous export");
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        const std::vector<Row> rows(20000, Row{QString(80, QLatin1Char('x'))});
        {
            FullDisk disk(64 * 1024);
            QVERIFY(!spreadsheet::save(env.file("Prova.xls"), sheet, rows));
        }
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("previous export"));
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{"Prova.xls"});
    }

    // Stored cells are copied eight bytes at a time where they are plain:
    // every byte value, at every place of cells of every length up to a
    // few words, comes out as the byte rule says.
    void storedBytesFollowTheByteRule() {
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        const auto [head, tail] = headAndTail(sheet);
        QByteArray doc, expected = head;
        spreadsheet::Stream stream(sheet, [&doc](const char *data, qint64 size) {
            doc.append(data, size);
            return true;
        });
        const QByteArray plain = "Rossi Mario, via Po";
        for (qsizetype length = 1; length <= plain.size(); ++length) {
            for (qsizetype at = 0; at < length; ++at) {
                for (int b = 0; b < 256; ++b) {
                    QByteArray stored = plain.left(length);
                    stored[at] = char(b);
                    stream.beginRow();
                    stream.cell(std::string_view(stored.constData(), std::size_t(stored.size())));
                    stream.endRow();
                    expected += "<tr>" + kTextCell + storedCell(stored) + "</td></tr>";
                }
            }
        }
        QVERIFY(stream.finish());
        expected += tail;
        QVERIFY(doc.size() > (2 << 20));  // more than one chunk
        QCOMPARE(doc, expected);
    }

    // The two ways into a cell are one rule: stored bytes give what their
    // text gives, for every byte value alone, between letters, at either
    // end and inside a word the fast path copies whole.
    void storedBytesEqualTheirText_data() {
        QTest::addColumn<QByteArray>("stored");
        for (int b = 0; b < 256; ++b) {
            const QByteArray c(1, char(b));
            QTest::addRow("0x%02X alone", b) << c;
            QTest::addRow("0x%02X between", b) << "Ro" + c + "ssi";
            QTest::addRow("0x%02X at the ends", b) << c + "Mario" + c;
            QTest::addRow("0x%02X in a word", b) << "Rossi M" + c + "rio, via Po 12";
        }
    }
    void storedBytesEqualTheirText() {
        QFETCH(QByteArray, stored);
        const Sheet sheet{QStringLiteral("Prova.xls"), QStringLiteral("Prova"), {{QStringLiteral("A"), 150}}};
        const QByteArray byBytes = oneRow(sheet, [&stored](spreadsheet::Stream &s) {
            s.cell(std::string_view(stored.constData(), std::size_t(stored.size())));
        });
        const QByteArray byText = oneRow(sheet, [&stored](spreadsheet::Stream &s) { s.cell(cp1252::decode(stored)); });
        QVERIFY(!byBytes.isEmpty());
        QCOMPARE(byBytes, byText);
    }

    // Chunks handed to a sink on the stream's own thread: the bytes arrive
    // whole and in order, and a chunk the sink refuses (the first, one in
    // the middle, the last) fails the document; nothing is handed after it.
    void backgroundDeliveryReportsARefusal_data() {
        QTest::addColumn<int>("refused");  // the chunk refused, -1 for none
        QTest::newRow("none") << -1;
        QTest::newRow("first chunk") << 0;
        QTest::newRow("second chunk") << 1;
        QTest::newRow("last chunk, at the end") << 3;
    }
    void backgroundDeliveryReportsARefusal() {
        QFETCH(int, refused);
        QByteArray got;
        int chunks = 0, afterRefusal = 0;
        bool finished;
        {
            spreadsheet::Stream stream(
                largeSheet(),
                [&](const char *data, qint64 size) {
                    afterRefusal += refused >= 0 && chunks > refused;
                    if (chunks++ == refused)
                        return false;
                    got.append(data, size);
                    return true;
                },
                spreadsheet::Delivery::Background);
            QVERIFY(largeRows(stream, -1));
            finished = stream.finish();
        }
        QCOMPARE(finished, refused < 0);
        QCOMPARE(afterRefusal, 0);
        if (refused < 0) {
            QCOMPARE(chunks, 4);
            QVERIFY(got == largeDocument());
        } else {
            QCOMPARE(chunks, refused + 1);
        }
    }

    // A document of several chunks is written while the next chunks are
    // made. Whichever step fails, or wherever the disk fills up, the save
    // says so and the previous export stays as it was, with no temporary
    // file left; a source that fails after some chunks writes nothing.
    void largeSaveFailures_data() {
        QTest::addColumn<int>("step");     // a safefile::Step, -1 for none
        QTest::addColumn<qint64>("room");  // bytes that fit on the disk, -1 for all
        QTest::addColumn<int>("failAt");   // the row where the source fails, -1 for none
        QTest::addColumn<Outcome>("outcome");
        const qint64 size = largeDocument().size();
        QVERIFY(size > (3 << 20));
        QTest::newRow("saved") << -1 << qint64(-1) << -1 << Outcome::Saved;
        const std::pair<const char *, Step> steps[] = {
            {"open", Step::Open}, {"write", Step::Write},   {"flush", Step::Flush},
            {"sync", Step::Sync}, {"rename", Step::Rename}, {"bytes lost, success answered", Step::LostBytes}};
        for (const auto &[name, step] : steps)
            QTest::newRow(name) << int(step) << qint64(-1) << -1 << Outcome::WriteFailed;
        QTest::newRow("disk full in the first chunk") << -1 << qint64(300000) << -1 << Outcome::WriteFailed;
        QTest::newRow("disk full in the third chunk") << -1 << qint64(5 << 19) << -1 << Outcome::WriteFailed;
        QTest::newRow("disk full at the last byte") << -1 << size - 1 << -1 << Outcome::WriteFailed;
        QTest::newRow("source fails after some chunks")
            << -1 << qint64(-1) << kLargeRows * 3 / 4 << Outcome::SourceFailed;
    }
    void largeSaveFailures() {
        QFETCH(int, step);
        QFETCH(qint64, room);
        QFETCH(int, failAt);
        QFETCH(Outcome, outcome);
        CoreEnv env;
        env.writeFile("Prova.xls", kOldExport);
        Outcome got;
        {
            std::optional<FullDisk> disk;
            if (room >= 0)
                disk.emplace(room);
            if (step >= 0)
                safefile::setFault(Step(step));
            got = spreadsheet::save(env.file("Prova.xls"), largeSheet(),
                                    [failAt](spreadsheet::Stream &stream) { return largeRows(stream, failAt); });
            safefile::setFault(std::nullopt);
        }
        QCOMPARE(got, outcome);
        QCOMPARE(folderEntries(env.folder()), QStringList{"Prova.xls"});
        // Compared whole, not with QCOMPARE: megabytes would fill the log.
        QVERIFY(env.readFile("Prova.xls") == (outcome == Outcome::Saved ? largeDocument() : kOldExport));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
