#include "archive/spreadsheet.h"
#include "coreenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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

// Lowers the largest file this process may write, so a write fails part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit lowered = m_previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

}  // namespace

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
    // spreadsheet keeps "0266..." as typed; amounts and counts stay plain
    // cells that it reads as numbers.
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
                                    "<td style=\"text-align: left;\">50,00</td>"
                                    "<td class=t style=\"text-align: left;\">00184</td></tr>"
                                    // An empty row keeps the marking of its columns.
                                    "<tr><td class=t style=\"text-align: left;\"></td>"
                                    "<td style=\"text-align: left;\"></td>"
                                    "<td class=t style=\"text-align: left;\"></td></tr>"
                                    "</table></body></html>";
        QCOMPARE(spreadsheet::document(sheet, rows), expected);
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
            FileSizeLimit limit(64 * 1024);
            QVERIFY(!spreadsheet::save(env.file("Prova.xls"), sheet, rows));
        }
        QCOMPARE(env.readFile("Prova.xls"), QByteArray("previous export"));
        QCOMPARE(QDir(env.folder()).entryList(QDir::Files), QStringList{"Prova.xls"});
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
