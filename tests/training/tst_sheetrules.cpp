/*
 * Data-driven Qt tests pin down the sheet rules and the RTF sheet writer. Each *_data slot
 * declares columns and adds named rows, and QTest then runs the matching slot once per row,
 * reading the row through QFETCH and comparing the function's result with the expected value. The
 * rows cover turning ticked muscle boxes into text, turning a participant count and fee into a
 * total, deciding whether an end date makes a course active, escaping text into RTF bytes, and two
 * whole documents. Every date is passed in explicitly, so the results never depend on the day the
 * tests run.
 */
#include "platform/cp1252.h"
#include "training/rtfsheet.h"
#include "training/sheetrules.h"

#include <QTest>

using Ticks = std::array<bool, 12>;
// Registering the array type lets QTest keep it in a data column and QFETCH read it back;
// addColumn<Ticks> needs this declaration.
Q_DECLARE_METATYPE(Ticks)

namespace {

// Boxes in record order: Addominali, Adduttori, Bicipiti, Femorali, Dorsali,
// Glutei, Pettorali, Polpacci, Quadricipiti, Spalle, Trapezio, Tricipiti.
Ticks ticks(std::initializer_list<int> on) {
    // Value-initialised, so every box not named in the list stays false; the indices must lie
    // between 0 and 11, because operator[] on std::array does no bounds check.
    Ticks t{};
    for (int i : on)
        t[std::size_t(i)] = true;
    return t;
}

}  // namespace

class TestSheetRules : public QObject {
    Q_OBJECT
private slots:
    void muscleText_data() {
        QTest::addColumn<Ticks>("boxes");
        QTest::addColumn<QString>("text");
        // The rows fix the spacing: no ticked box gives an empty string, and names are joined by
        // single blanks with none in front, except that the last box alone still yields a leading
        // blank.
        QTest::newRow("none") << ticks({}) << QString();
        QTest::newRow("first alone") << ticks({0}) << "Addominali";
        QTest::newRow("no leading blank without the first") << ticks({1, 5}) << "Adduttori Glutei";
        QTest::newRow("last alone keeps its blank") << ticks({11}) << " Tricipiti";
        QTest::newRow("first and last") << ticks({0, 11}) << "Addominali Tricipiti";
        // The fourth box is written as "Bicipiti femorali", not under its record name.
        QTest::newRow("femorali") << ticks({3}) << "Bicipiti femorali";
        QTest::newRow("all") << ticks({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
                             << "Addominali Adduttori Bicipiti Bicipiti femorali Dorsali Glutei Pettorali Polpacci "
                                "Quadricipiti Spalle Trapezio Tricipiti";
    }
    void muscleText() {
        QFETCH(Ticks, boxes);
        QFETCH(QString, text);
        QCOMPARE(sheetrules::muscleText(boxes), text);
    }

    void courseTotal_data() {
        QTest::addColumn<QString>("participants");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("total");
        // Amounts use a comma as the decimal separator in both input and output, always with two
        // decimals: 12 × 25,50 gives 306,00.
        QTest::newRow("example") << "12"
                                 << "25,50"
                                 << "306,00";
        QTest::newRow("three at 10,50") << "3"
                                        << "10,50"
                                        << "31,50";
        // The product is rounded, not the fee: 3 × 3,3333 is 9,9999, which rounds to 10,00.
        QTest::newRow("rounded to cents") << "3"
                                          << "3,3333"
                                          << "10,00";
        // 0,125 lies exactly on the half cent and rounds up to 0,13.
        QTest::newRow("half cent up") << "1"
                                      << "0,125"
                                      << "0,13";
        // Blank, zero or unparsable inputs all give 0,00 instead of an error.
        QTest::newRow("blanks are zero") << ""
                                         << ""
                                         << "0,00";
        QTest::newRow("no participants") << "0"
                                         << "40,00"
                                         << "0,00";
        QTest::newRow("fee not a number") << "4"
                                          << "abc"
                                          << "0,00";
        QTest::newRow("count not a number") << "x"
                                            << "10,00"
                                            << "0,00";
    }
    void courseTotal() {
        QFETCH(QString, participants);
        QFETCH(QString, fee);
        QFETCH(QString, total);
        QCOMPARE(sheetrules::courseTotal(participants, fee), total);
    }

    void activeRule_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("active");
        // Today is 15/06/2015.
        QTest::newRow("ends tomorrow") << "16/06/2015" << true;
        // A course that ends on the given day already counts as inactive; only an end strictly
        // after that day is active.
        QTest::newRow("ends today") << "15/06/2015" << false;
        QTest::newRow("ended") << "14/06/2015" << false;
        QTest::newRow("next year") << "01/01/2016" << true;
        // Empty text, the 31st of a 30-day month and text that is not a date all count as not
        // active.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no such day") << "31/06/2015" << false;
        QTest::newRow("not a date") << "fine mese" << false;
    }
    void activeRule() {
        QFETCH(QString, end);
        QFETCH(bool, active);
        // The reference day is passed in, so these rows hold whatever the system clock says.
        QCOMPARE(sheetrules::isActive(end, QDate(2015, 6, 15)), active);
    }

    void rtfValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("rtf");
        // value trims the surrounding whitespace before encoding.
        QTest::newRow("trimmed") << "  Yoga  " << QByteArray("Yoga");
        // Backslashes and braces, which are control characters in RTF, each get a backslash in
        // front of them.
        QTest::newRow("path and braces") << "C:\\corsi\\{base}" << QByteArray("C:\\\\corsi\\\\\\{base\\}");
        // Non-ASCII characters come out as single code-page bytes, not as RTF escapes.
        QTest::newRow("code page byte") << QString::fromUtf8("Attività €") << QByteArray("Attivit\xE0 \x80");
        // Each of \n\r, \r\n and a lone \n counts as one break and becomes \line followed by a
        // blank.
        QTest::newRow("memo lines apart")
            << "Rossi\n\rBianchi\r\nVerdi\nNeri" << QByteArray("Rossi\\line Bianchi\\line Verdi\\line Neri");
        // Two breaks in a row keep the empty line between them as a second \line.
        QTest::newRow("empty line kept") << "a\n\r\n\rb" << QByteArray("a\\line \\line b");
        // Tab, NUL, ESC and DEL each turn into one blank instead of being dropped.
        QTest::newRow("tab, NUL, ESC, DEL as blanks") << (QStringLiteral("Panca\tpiana") + QChar(0) + u'x' +
                                                          QChar(0x1B) + QStringLiteral("[0m") + QChar(0x7F) + u'y')
                                                      << QByteArray("Panca piana x [0m y");
    }
    void rtfValues() {
        QFETCH(QString, text);
        QFETCH(QByteArray, rtf);
        QCOMPARE(rtfsheet::value(text), rtf);
    }

    // A small course, byte for byte: empty type (the bold still follows),
    // a participant memo of two lines, an accented purpose.
    void courseDocument() {
        // Seventeen values in the course sheet's field order; the second, the type, is empty.
        const QStringList values = {"Yoga",
                                    "",
                                    QString::fromUtf8("Benessere e attività"),
                                    "Base",
                                    "01/03/2015",
                                    "31/05/2015",
                                    "Lun 18:00",
                                    "",
                                    "12",
                                    "Rossi Anna",
                                    "Verdi Luca\n\rNeri Carla",
                                    "2",
                                    "30,00",
                                    "60,00",
                                    "Bianchi Marco",
                                    "Saluto al sole",
                                    "Tappetini"};
        // Each label is bold and its value follows \b0; where a value ends with \b, the next label
        // omits its own \b. The accented letter in a label appears as a hex escape, while the one
        // in a value is a raw code-page byte.
        const QByteArray expected =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Verdana;}"
            "{\\f1\\fnil Verdana;}}"
            "{\\colortbl ;\\red0\\green0\\blue0;}"
            "\\viewkind4\\uc1\\pard\\nowidctlpar\\qc\\cf1\\b\\f0\\fs24 SCHEDA RIEPILOGATIVA CORSO"
            "\\par \\fs16 (Data creazione documento: \\b0 05/03/2015\\b )"
            "\\par \\fs24 ________________________________________________"
            "\\par \\pard\\nowidctlpar\\fs20"
            "\\par \\pard\\nowidctlpar\\qj Nome corso:\\par \\b0 Yoga\\par"
            "\\par \\b Tipologia:\\par \\b0 \\b\\par"
            "\\par Finalit\\'e0:\\par \\b0 Benessere e attivit\xE0\\par"
            "\\par \\b Livello:\\par \\b0 Base\\par"
            "\\par \\b Data inizio:\\par \\b0 01/03/2015\\par"
            "\\par \\b Data fine:\\par \\b0 31/05/2015\\par"
            "\\par \\b Orario lezioni:\\par \\b0 Lun 18:00\\par"
            "\\par \\b Requisiti richiesti:\\par \\b0 \\par"
            "\\par \\b N. lezioni:\\par \\b0 12\\par"
            "\\par \\b Responsabile:\\par \\b0 Rossi Anna\\par"
            "\\par \\b Frequentatori:\\par \\b0 Verdi Luca\\line Neri Carla\\par \\b"
            "\\par Totale frequentatori:\\par \\b0 2\\par"
            "\\par \\b Quota partecipativa:\\par \\b0 30,00\\par"
            "\\par \\b Totale incassato:\\par \\b0 60,00\\par"
            "\\par \\b Istruttori assegnati al corso:\\par \\b0 Bianchi Marco\\par"
            "\\par \\b Esercizi:\\par \\b0 Saluto al sole\\par"
            "\\par \\b Attrezzi e strutture:\\par \\b0 Tappetini\\b\\f1\\fs24"
            "\\par }";
        // The date argument supplies the creation date printed under the title.
        QCOMPARE(rtfsheet::document(rtfsheet::course(), values, QDate(2015, 3, 5)), expected);
    }

    // The training sheet: its title, the joined labels after the contact,
    // no diet, and an empty muscle text as an empty value paragraph.
    void trainingDocument() {
        // Thirty distinct placeholders from v1 to v30 make each field's position visible in the
        // output.
        QStringList values;
        for (int i = 0; i < 30; ++i)
            values << QStringLiteral("v%1").arg(i + 1);
        // Index 6 is cleared; the muscle-groups check below expects an empty value paragraph
        // there.
        values[6] = QString();
        const QByteArray doc = rtfsheet::document(rtfsheet::training(), values, QDate(2015, 12, 1));
        QVERIFY(doc.contains("\\qc\\cf1\\b\\f0\\fs24 SCHEDA DI ALLENAMENTO\\par \\fs16 (Data creazione documento: "
                             "\\b0 01/12/2015\\b )"));
        QVERIFY(doc.contains("\\par \\b Gruppi muscolari interessati:\\par \\b0 \\par\\par \\b Istruttore:"));
        // v11 and v12 place the contact and the e-mail as the eleventh and twelfth fields.
        QVERIFY(
            doc.contains("\\par \\b Recapito preferenziale:\\par \\b0 v11\\par \\b\\par E-mail:\\par \\b0 v12\\par"));
        QVERIFY(doc.contains("\\par \\b Tipologia:\\par \\b0 v2\\b\\par\\par Finalit\\'e0:"));
        // The document must end with the thirtieth value, followed by the same closing sequence as
        // the course sheet.
        QVERIFY(doc.endsWith("\\par \\b Frequenza:\\par \\b0 v30\\b\\f1\\fs24\\par }"));
        // The training sheet writes no diet section at all.
        QVERIFY(!doc.contains("Dieta"));
    }
};

// Runs the tests with a non-GUI application object, since nothing here needs a display.
QTEST_GUILESS_MAIN(TestSheetRules)
#include "tst_sheetrules.moc"
