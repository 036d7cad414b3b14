/*
 * Tests the year search dialogs of the subscription and entry archives: the fixed-width line each
 * dialog builds per record, searching by criteria, and recalling a record into its archive window.
 * The line tests build a record from a field map, encode it and pass a view of those bytes to the
 * dialog's static lineFormat. The search tests append records to the 2015 files and open the
 * archive window on that year. They then create the search dialog with the window as parent, set a
 * criterion, press Cerca, and read the listed lines or double-click one to load its record. Each
 * test has a fresh TestEnv.
 */
#include "archive/store/records.h"
#include "common/texts.h"
#include "recordfixtures.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmtrovaabbonamenti.h"
#include "subscriptions/frmtrovaingressi.h"
#include "testenv.h"
#include "widgets.h"

#include <QDir>
#include <QTest>

namespace {

using Fields = QHash<QString, QString>;

// The line a format builds for a record given field by field.
QString lineOf(const resultlist::LineFormat &format, const rec::Layout &layout, const Fields &fields) {
    // Fields missing from the map keep whatever the layout's new record holds.
    rec::Record r(layout);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.set(it.key(), it.value());
    // Encoding and then viewing the bytes means the format reads a record the same way it reads
    // one from a year file.
    const QByteArray bytes = r.encode();
    return format.line(rec::View(layout, bytes.constData()));
}

// With truncation on, the result is always exactly width characters: pad("Annuale", 30) adds 23
// blanks and a longer text is cut at 30.
QString pad(const QString &s, int width) { return s.leftJustified(width, QLatin1Char(' '), true); }

}  // namespace

class TestYearSearches : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    // ---- line layouts ------------------------------------------------------------

    void subscriptionLine_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected");
        // "Abb. n. 123/2015 del 01/09/2015" would be 31 characters. The first part is cut to 26,
        // which leaves "Abb. n. 123/2015 del 01/09".
        QTest::newRow("a long number cuts the issue date")
            << Fields{{"NumRic", "123/2015"},     {"Data", "01/09/2015"},     {"DataRit", "01/09/2015"},
                      {"DataRic", "31/08/2016"},  {"Descrizione", "Annuale"}, {"Tesserato", "Rossi Mario"},
                      {"Recapito", "333 1234567"}}
            << "Abb. n. 123/2015 del 01/09  Dal: 01/09/2015  Al: 31/08/2016  " + pad("Annuale", 30) + "  " +
                   pad("Rossi Mario", 30) + "  Tel. 333 1234567";
        // "Abb. n. 7 del 01/09/2015" is 24 characters and is padded to 26. The start date "
        // 1/9/2015 " is trimmed and then padded to 10. The description and the name are each cut
        // to 30 characters. An empty contact leaves "Tel. " at the end.
        QTest::newRow("a short number pads the first part to 26")
            << Fields{{"NumRic", "7"},
                      {"Data", "01/09/2015"},
                      {"DataRit", " 1/9/2015 "},
                      {"DataRic", ""},
                      {"Descrizione", "Trimestrale con accesso illimitato alla piscina"},
                      {"Tesserato", "Bianchi Anna Maria Giuseppina Teresa"},
                      {"Recapito", ""}}
            << pad("Abb. n. 7 del 01/09/2015", 26) + "  Dal: " + pad("1/9/2015", 10) + "  Al: " + pad("", 10) +
                   "  Trimestrale con accesso illimi  Bianchi Anna Maria Giuseppina   Tel. ";
        // Every part collapses to blanks of its width, and the labels stay.
        QTest::newRow("empty record") << Fields{}
                                      << pad("Abb. n.  del", 26) + "  Dal: " + pad("", 10) + "  Al: " + pad("", 10) +
                                             "  " + pad("", 30) + "  " + pad("", 30) + "  Tel. ";
    }
    void subscriptionLine() {
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        QCOMPARE(lineOf(TfrmTrovaAbbonamenti::lineFormat(), rec::TSchedaAbbonamento::layout(), fields), expected);
    }

    void entryLine_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("expected");
        // Column widths are 10 for the date, 5 for the time, 40 for the activity, 30 for the name
        // and 16 for the fiscal code. The contact at the end is not padded.
        QTest::newRow("every part") << Fields{{"DataRit", "05/03/2015"},       {"OraRit", "09:05"},
                                              {"Attivita", utf8("Sala pesi")}, {"Tesserato", "Rossi Mario"},
                                              {"CodFisc", "RSSMRA80A01H501U"}, {"Recapito", "333 1234567"}}
                                    << "Data: 05/03/2015  Ora: 09:05  " + pad(utf8("Sala pesi"), 40) + "  " +
                                           pad("Rossi Mario", 30) + "  CF: RSSMRA80A01H501U  Tel. 333 1234567";
        // "9:5" is padded to 5 characters, the activity is cut at 40 and the name at 30. "IT0123"
        // is padded to 16, and the contact " 051 22 " is trimmed.
        QTest::newRow("long activity and name cut, short code padded")
            << Fields{{"DataRit", "05/03/2015"},
                      {"OraRit", "9:5"},
                      {"Attivita", utf8("Corso di acquagym avanzato con istruttore e attrezzi")},
                      {"Tesserato", "Bianchi Anna Maria Giuseppina Teresa"},
                      {"CodFisc", "IT0123"},
                      {"Recapito", " 051 22 "}}
            << "Data: 05/03/2015  Ora: 9:5    " + utf8("Corso di acquagym avanzato con istruttor") +
                   "  Bianchi Anna Maria Giuseppina   CF: IT0123            Tel. 051 22";
        QTest::newRow("empty record") << Fields{}
                                      << "Data: " + pad("", 10) + "  Ora: " + pad("", 5) + "  " + pad("", 40) + "  " +
                                             pad("", 30) + "  CF: " + pad("", 16) + "  Tel. ";
    }
    void entryLine() {
        QFETCH(Fields, fields);
        QFETCH(QString, expected);
        QCOMPARE(lineOf(TfrmTrovaIngressi::lineFormat(), rec::TSchedaIngresso::layout(), fields), expected);
    }

    // ---- searching and recall --------------------------------------------------------

    void entrySearch_data() {
        // The object name of the QLineEdit in the dialog that receives the text.
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("text");
        // The sort is textual and the line starts with "dd/mm/yyyy", so 06/04 (Neri) comes before
        // 07/03 (Conti).
        QTest::addColumn<QStringList>("people");  // sorted by the whole line: by date
        // A note of blanks only counts as no criterion, so all four entries are listed.
        QTest::newRow("no criterion: the whole year") << "txtNote"
                                                      << "  " << QStringList{"Bassi", "Verdi", "Neri", "Conti"};
        // A substring match: "10:" matches 10:00 and 10:59 but not 09:59 or 11:10.
        QTest::newRow("hour 10 lists 10:00 to 10:59") << "txtOraRit"
                                                      << "10:" << QStringList{"Bassi", "Neri"};
        // "12" is found inside 112, 120 and 12, but not in 7.
        QTest::newRow("card 12 finds 112 and 120") << "txtNumTessera"
                                                   << "12" << QStringList{"Bassi", "Verdi", "Conti"};
        QTest::newRow("month in lower case") << "txtMeseRit"
                                             << "marzo" << QStringList{"Verdi", "Conti"};
        // The blank is kept, so " pesi" matches "Sala pesi" but not "Pesistica".
        QTest::newRow("blanks typed around are looked for") << "txtAttivita"
                                                            << " pesi" << QStringList{"Neri"};
        QTest::newRow("nothing found") << "txtCodFisc"
                                       << "zzz" << QStringList{};
    }
    void entrySearch() {
        QFETCH(QString, criterion);
        QFETCH(QString, text);
        QFETCH(QStringList, people);
        fixtures::append<rec::TSchedaIngresso>("2015.ing", {
                                                               {{"DataRit", "05/03/2015"},
                                                                {"MeseRit", "Marzo"},
                                                                {"OraRit", "09:59"},
                                                                {"Tesserato", "Verdi"},
                                                                {"NumTessera", "112"},
                                                                {"Attivita", "Nuoto"}},
                                                               {{"DataRit", "06/04/2015"},
                                                                {"MeseRit", "Aprile"},
                                                                {"OraRit", "10:00"},
                                                                {"Tesserato", "Neri"},
                                                                {"NumTessera", "7"},
                                                                {"Attivita", "Sala pesi"}},
                                                               {{"DataRit", "07/03/2015"},
                                                                {"MeseRit", "MARZO"},
                                                                {"OraRit", "11:10"},
                                                                {"Tesserato", "Conti"},
                                                                {"NumTessera", "120"},
                                                                {"Attivita", "Pesistica"}},
                                                               {{"DataRit", "01/01/2015"},
                                                                {"MeseRit", "Gennaio"},
                                                                {"OraRit", "10:59"},
                                                                {"Tesserato", "Bassi"},
                                                                {"NumTessera", "12"},
                                                                {"Attivita", "Yoga"}},
                                                           });
        TfrmIngressi window;
        window.openYear("2015", env->file("2015.ing"));
        TfrmTrovaIngressi search(&window);
        // The criterion field is found by its object name, taken from the data row.
        search.findChild<QLineEdit *>(criterion)->setText(text);
        search.btnCercaClick();
        QStringList listed;
        // The name column starts at 72: "Data: " (6) + 10 + 2 + "Ora: " (5) + 5 + 2 + 40 + 2. It
        // is 30 characters wide.
        for (const QString &line : search.lines())
            listed << line.mid(72, 30).trimmed();
        QCOMPARE(listed, people);
        // The count label gives the number of lines listed, 0 included.
        QCOMPARE(search.lblTrovate->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(people.size()));
        // A search that runs normally shows no message, even when it finds nothing.
        QVERIFY(env->messages().log().isEmpty());
    }

    void entryRecallLoadsTheChosenRecord() {
        // Two entries with identical lines: each line loads its own record.
        const auto entry = [](const char *note) {
            return fixtures::record<rec::TSchedaIngresso>({{"GiornoRit", "05"},
                                                           {"MeseRit", "Marzo"},
                                                           {"AnnoRit", "2015"},
                                                           {"DataRit", "05/03/2015"},
                                                           {"OreRit", "09"},
                                                           {"MinutiRit", "05"},
                                                           {"OraRit", "09:05"},
                                                           {"Attivita", "Nuoto"},
                                                           {"Tesserato", "Rossi"},
                                                           {"Note", QString::fromLatin1(note)}});
        };
        fixtures::append("2015.ing", {entry("prima"), entry("seconda")});
        TfrmIngressi window;
        window.openYear("2015", env->file("2015.ing"));
        // The window must be active before a recall can load a record into it.
        QVERIFY(activate(&window));
        for (int row : {0, 1}) {
            TfrmTrovaIngressi search(&window);
            // A tag with blanks around it still loads entries, while "abbonamenti" below loads
            // nothing.
            search.setTag(" ingressi ");
            search.btnCercaClick();
            QCOMPARE(search.lines().size(), 2);
            search.selectRow(row);
            // A double-click on the selected line accepts the dialog and loads that line's record.
            search.lstRecordsDblClick();
            QCOMPARE(search.result(), int(QDialog::Accepted));
            // The window's position is the record's 1-based place in the file.
            QCOMPARE(window.position(), std::optional<int>(row + 1));
            QCOMPARE(window.txtNote->text(), row == 0 ? QStringLiteral("prima") : QStringLiteral("seconda"));
            QCOMPARE(window.lblOraRit->text(), QStringLiteral("09:05"));
            // The hour drop-down is filled from OreRit, separately from the time label.
            QCOMPARE(window.txtOreRit->currentText(), QStringLiteral("09"));
            QCOMPARE(window.lblDataRit->text(), QStringLiteral("05/03/2015"));
        }
        // Another tag loads nothing.
        window.cmdNuovoClick();
        TfrmTrovaIngressi other(&window);
        other.setTag("abbonamenti");
        other.btnCercaClick();
        other.selectRow(0);
        other.lstRecordsDblClick();
        QVERIFY(!window.position());
    }

    void subscriptionSearchAndRecall() {
        // Two names contain "rossi" in different cases. Only the third record has start, end and
        // amount fields to check after the recall.
        fixtures::append<rec::TSchedaAbbonamento>(
            "2015.abb", {
                            {{"NumRic", "1/2015"}, {"Data", "10/01/2014"}, {"Tesserato", "ROSSI Mario"}},
                            {{"NumRic", "2/2015"}, {"Data", "11/01/2015"}, {"Tesserato", "Bianchi Anna"}},
                            {{"NumRic", "3/2015"},
                             {"Data", "12/01/2015"},
                             {"Tesserato", "Derossi Luca"},
                             {"GiornoRit", "12"},
                             {"MeseRit", "Gennaio"},
                             {"AnnoRit", "2015"},
                             {"DataRit", "12/01/2015"},
                             {"GiornoRic", "11"},
                             {"MeseRic", "Gennaio"},
                             {"AnnoRic", "2016"},
                             {"DataRic", "11/01/2016"},
                             {"Importo", "300,00"}},
                        });
        TfrmAbbonamenti window;
        window.openYear("2015", env->file("2015.abb"));
        QVERIFY(activate(&window));
        TfrmTrovaAbbonamenti search(&window);
        search.setTag("abbonamenti");
        search.txtTesserato->setText("rossi");
        // The match ignores case and finds "ROSSI Mario" and "Derossi Luca".
        search.btnCercaClick();
        QCOMPARE(search.lines().size(), 2);
        search.txtData->setText("2015");
        // Criteria combine: issue date "2015" drops record 1, issued in 2014.
        search.btnCercaClick();
        QCOMPARE(search.lines().size(), 1);
        // The line is cut at 26 characters, as in the subscription line layout.
        QVERIFY(search.lines().first().startsWith("Abb. n. 3/2015 del 12/01/2"));
        QCOMPARE(search.lblConta->text(), QStringLiteral("2"));
        search.selectRow(0);
        search.lstRecordsDblClick();
        // Record 3 is the third in the file, so the window moves to position 3.
        QCOMPARE(window.position(), std::optional<int>(3));
        QCOMPARE(window.txtNumRic->text(), QStringLiteral("3/2015"));
        QCOMPARE(window.state().year, QStringLiteral("2015"));
        // Recall fills the end-date year label and the month drop-down from AnnoRic and MeseRic.
        QCOMPARE(window.lblAnnoRic->text(), QStringLiteral("2016"));
        QCOMPARE(window.txtMeseRic->currentText(), QStringLiteral("Gennaio"));
        QCOMPARE(window.txtImporto->text(), QStringLiteral("300,00"));
    }

    void unreadableFileIsReported() {
        // A folder where the year file should be: the search says so and
        // keeps its criteria.
        QVERIFY(QDir(env->folder()).mkdir("2015.ing"));
        TfrmIngressi window;
        window.openYear("2015", env->file("2015.ing"));
        TfrmTrovaIngressi search(&window);
        search.txtTesserato->setText("rossi");
        search.btnCercaClick();
        // The failure shows exactly one message, the access error text.
        QCOMPARE(env->messages().log(), QStringList{"message: " + texts::accessError()});
        QVERIFY(search.lines().isEmpty());
        // The start panel stays visible, so the criteria can be changed and the search tried
        // again.
        QVERIFY(!search.panAvvio->isHidden());
        QCOMPARE(search.txtTesserato->text(), QStringLiteral("rossi"));
    }

    void windowsOpenTheirSearch() {
        TfrmAbbonamenti subscriptions;
        subscriptions.openYear("2015", env->file("2015.abb"));
        TfrmIngressi entries;
        entries.openYear("2015", env->file("2015.ing"));
        QStringList seen;
        // Builds one line per dialog from its class, title, tag and count label, then closes it at
        // once.
        env->onModal([&](QDialog *d) {
            auto *list = qobject_cast<ResultListDialog *>(d);
            seen << QString::fromLatin1(d->metaObject()->className()) + " " + d->windowTitle() + " " + list->tag() +
                        " " + list->lblTrovate->text();
            return QDialog::Rejected;
        });
        // Both year files are empty, so each dialog opens with a count of 0.
        subscriptions.cmdTrovaClick();
        entries.cmdTrovaClick();
        // Titles begin with a blank, which gives the double space after the class name. Before a
        // search the label reads "elenco", while entrySearch shows "riepilogo" after one.
        QCOMPARE(seen, (QStringList{
                           "TfrmTrovaAbbonamenti  Trova abbonamenti in archivio abbonamenti Il presente elenco "
                           "contiene 0 schede.",
                           "TfrmTrovaIngressi  Trova ingressi in archivio ingressi Il presente elenco contiene 0 "
                           "schede.",
                       }));
    }
};

// Creates the application and runs each private slot of TestYearSearches, with init and cleanup
// around each one.
QTEST_MAIN(TestYearSearches)
#include "tst_yearsearches.moc"
