/*
 * Tests the daily, monthly, annual and export grid windows of the subscription and entry archives.
 * Each test starts with a fresh TestEnv and a subscriptions window and an entries window, both
 * opened on the 2015 year files. A test writes fixture records into those files and opens a grid
 * through the shown helper, which runs FormShow, picks the day and month and presses Visualizza.
 * It then checks the rows, cells, column widths and the bytes the export writes. Modal dialogs are
 * caught through env->onModal, and the answers to export prompts are queued with env->answer
 * before the export button is pressed.
 */
#include "archive/store/records.h"
#include "archive/export/spreadsheet.h"
#include "common/routines.h"
#include "common/frmguida.h"
#include "common/texts.h"
#include "recordfixtures.h"
#include "sheetrows.h"
#include "shots.h"
#include "subscriptions/abbonamentigrids.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/ingressigrids.h"
#include "testenv.h"
#include "widgets.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

using A = rec::TSchedaAbbonamento;
using I = rec::TSchedaIngresso;

// A subscription starting on day/month/year, numbered `number`.
rec::Record subscription(const char *number, const char *day, const char *month, const char *year) {
    // Builds a subscription record from the number and the three parts of the start day. Other
    // fields keep their fixture values.
    rec::Record r = fixtures::record<A>({{"NumRic", QString::fromLatin1(number)},
                                         {"GiornoRit", QString::fromLatin1(day)},
                                         {"MeseRit", QString::fromLatin1(month)},
                                         {"AnnoRit", QString::fromLatin1(year)}});
    // The stored start date carries a literal "xx" in place of the month, so a column built from
    // DataRit can be told apart from one built from MeseRit. The day is trimmed first: day " 5" of
    // year "2015" gives "5/xx/2015".
    r.set("DataRit", rtl::Trim(QString::fromLatin1(day)) + "/xx/" + QString::fromLatin1(year));
    return r;
}

// The first column after "N." of every row of a grid.
QStringList firstCells(const PeriodGrid &g) {
    // Column 0 holds the running number, so column 1 is the first data column. An empty grid gives
    // an empty list.
    QStringList out;
    for (int r = 0; r < g.grid()->rowCount(); ++r)
        out << g.grid()->cell(r, 1);
    return out;
}

}  // namespace

// Holds the environment and the two archive windows for the current test only. init creates them
// and cleanup destroys them.
class TestPeriodGrids : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Parent of every subscription grid window the tests create, and the window whose year file
    // "2015.abb" the grids read.
    std::unique_ptr<TfrmAbbonamenti> subscriptions;
    // Parent of the entry grid windows, opened on "2015.ing".
    std::unique_ptr<TfrmIngressi> entries;

    // A grid window of the subscriptions window, shown; daily and monthly
    // ones built for the choice.
    template <class G>
    std::unique_ptr<G> shown(QWidget *owner, int day = 0, int month = 0) {
        // The owner becomes the parent widget, which is what the windows test checks for each
        // archive button.
        auto g = std::make_unique<G>(owner);
        // FormShow comes first because it resets both drop-downs to their first item. An index set
        // before it would be lost (see choiceStartsOnTheFirstEntries).
        g->FormShow();
        // Only the daily window has a day drop-down. The monthly window's cboGiorno is null.
        if (g->cboGiorno)
            g->cboGiorno->setCurrentIndex(day);
        // Annual and export windows have no choice and are not clicked. Their rows are already
        // there after FormShow, as the "year" and "export" selection rows show.
        if (g->cboSelezione) {
            g->cboSelezione->setCurrentIndex(month);
            // Reads the year file for the chosen day or month and fills the grid.
            g->btnVisualizzaClick();
        }
        return g;
    }

    // Writes two March 2015 entries. The first fills every field and holds "&", "<", ">" and
    // accented text. The second has an upper-case month and only a few fields. Monthly MARZO
    // therefore selects both entries and July selects none, and the byte-exact export compares
    // against these two rows.
    void writeEntries() {
        fixtures::append<I>("2015.ing", {
                                            {{"GiornoRit", "05"},
                                             {"MeseRit", "Marzo"},
                                             {"AnnoRit", "2015"},
                                             {"DataRit", "05/03/2015"},
                                             {"OreRit", "09"},
                                             {"MinutiRit", "05"},
                                             {"OraRit", "09:05"},
                                             {"Attivita", utf8("Sala pesi & cardio")},
                                             {"Ingressi", "7"},
                                             {"Attrezzature", "Panca <piana>"},
                                             {"Tesserato", utf8("Rossi Niccolò")},
                                             {"CodFisc", "RSSNCC80A01H501U"},
                                             {"Recapito", "0543 123456"},
                                             {"NumTessera", "007"},
                                             {"Email", "n@example.it"},
                                             {"Note", "Prima volta"},
                                             {"Incaricato", "Bianchi Anna"}},
                                            {{"GiornoRit", "06"},
                                             {"MeseRit", "MARZO"},
                                             {"AnnoRit", "2015"},
                                             {"DataRit", "06/03/2015"},
                                             {"OraRit", "18:30"},
                                             {"Attivita", "Nuoto"},
                                             {"Tesserato", "Verdi Luca"}},
                                        });
    }

private slots:
    // Each test gets a new folder and both windows opened on year 2015. The year files need not
    // exist yet: emptyFileKeepsTheDesign relies on the annual grid creating one.
    void init() {
        env = std::make_unique<TestEnv>();
        subscriptions = std::make_unique<TfrmAbbonamenti>();
        subscriptions->openYear("2015", env->file("2015.abb"));
        entries = std::make_unique<TfrmIngressi>();
        entries->openYear("2015", env->file("2015.ing"));
    }
    // Resets in the reverse order of init, so the windows are gone before the environment they
    // read from is destroyed.
    void cleanup() {
        entries.reset();
        subscriptions.reset();
        env.reset();
    }

    // ---- the four windows of each archive -------------------------------------------------

    void windows_data() {
        // Names the grid class expected to open, as reported by its meta-object.
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("sheetName");
        // The grid count includes the running-number column "N.", which the sheet leaves out. That
        // is why the test compares the exported count against columns - 1.
        QTest::addColumn<int>("columns");  // with "N."
        QTest::addColumn<bool>("choice");
        // The daily subscription grid has 17 columns against 16 for the other subscription grids.
        // The extra one is "Codice Univoco" at index 16 (see dailyCodeColumn). Captions begin with
        // a blank.
        QTest::newRow("G abb") << "TfrmRiepGiornalieroAbb"
                               << " Riepilogo giornaliero abbonamenti"
                               << "Abbonamenti_Giornalieri.xls"
                               << "Abbonamenti Giornalieri" << 17 << true;
        QTest::newRow("M abb") << "TfrmRiepMensileAbb"
                               << " Riepilogo mensile abbonamenti"
                               << "Abbonamenti_Mensili.xls"
                               << "Abbonamenti Mensili" << 16 << true;
        QTest::newRow("A abb") << "TfrmRiepAnnualeAbb"
                               << " Riepilogo annuale abbonamenti"
                               << "Abbonamenti_Annuali.xls"
                               << "Abbonamenti Annuali" << 16 << false;
        // The export windows have no choice panel, like the annual ones. Only the daily and
        // monthly rows expect true.
        QTest::newRow("export abb") << "TfrmExpAbbonamenti"
                                    << " Esportazione archivio abbonamenti in Microsoft Excel"
                                    << "Archivio_Abbonamenti.xls"
                                    << "Archivio Abbonamenti" << 16 << false;
        QTest::newRow("G ing") << "TfrmRiepGiornalieroIng"
                               << " Riepilogo giornaliero ingressi"
                               << "Ingressi_Giornalieri.xls"
                               << "Ingressi Giornalieri" << 13 << true;
        QTest::newRow("M ing") << "TfrmRiepMensileIng"
                               << " Riepilogo mensile ingressi"
                               << "Ingressi_Mensili.xls"
                               << "Ingressi Mensili" << 13 << true;
        QTest::newRow("A ing") << "TfrmRiepAnnualeIng"
                               << " Riepilogo annuale ingressi"
                               << "Ingressi_Annuali.xls"
                               << "Ingressi Annuali" << 13 << false;
        QTest::newRow("export ing") << "TfrmExpIngressi"
                                    << " Esporta archivio ingressi in Microsoft Excel"
                                    << "Archivio_Ingressi.xls"
                                    << "Archivio Ingressi" << 13 << false;
    }
    // Presses the archive window button that matches the row's class name and inspects the window
    // it opens as a modal dialog.
    void windows() {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QString, fileName);
        QFETCH(QString, sheetName);
        QFETCH(int, columns);
        QFETCH(bool, choice);
        // Each archive button opens its window, owned by the archive window.
        QString opened, seenCaption, seenFile, seenSheet;
        int seenColumns = 0, exported = 0;
        bool seenChoice = false;
        QWidget *owner = nullptr;
        // Records what opened and returns Rejected, so the modal call returns at once without user
        // input.
        env->onModal([&](QDialog *d) {
            opened = QString::fromLatin1(d->metaObject()->className());
            if (const auto *g = qobject_cast<PeriodGrid *>(d)) {
                seenCaption = d->windowTitle();
                seenFile = g->config().fileName;
                seenSheet = g->sheet().name;
                seenColumns = g->grid()->columnCount();
                exported = int(g->sheet().columns.size());
                // panAnno exists only in windows that offer a day or month choice.
                seenChoice = g->panAnno != nullptr;
                owner = g->parentWidget();
            }
            return QDialog::Rejected;
        });
        // Class names ending in "Abb" or "Abbonamenti" belong to the subscription archive. All
        // other rows are entry windows.
        const bool abb = which.endsWith("Abb") || which.endsWith("Abbonamenti");
        // Picks the button from the class name. Names with none of the three period words fall
        // through to the export button.
        const auto press = [&](auto *w) {
            if (which.contains("Giornaliero"))
                w->cmdRiepGiornalieroClick();
            else if (which.contains("Mensile"))
                w->cmdRiepMensileClick();
            else if (which.contains("Annuale"))
                w->cmdRiepAnnualeClick();
            else
                w->cmdEsportaClick();
        };
        if (abb)
            press(subscriptions.get());
        else
            press(entries.get());
        QCOMPARE(opened, which);
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenFile, fileName);
        QCOMPARE(seenSheet, sheetName);
        QCOMPARE(seenColumns, columns);
        // The exported sheet has one column fewer than the grid because "N." is not written.
        QCOMPARE(exported, columns - 1);
        QCOMPARE(seenChoice, choice);
        QCOMPARE(owner, abb ? static_cast<QWidget *>(subscriptions.get()) : static_cast<QWidget *>(entries.get()));
    }

    // ---- what each grid selects -----------------------------------------------------------

    void selection_data() {
        QTest::addColumn<QString>("mode");
        // Index 4 selects "05" and index 30 selects "31".
        QTest::addColumn<int>("day");    // index into "01".."31"
        // Index 2 is MARZO, 3 is APRILE, 6 is LUGLIO and 11 is DICEMBRE.
        QTest::addColumn<int>("month");  // index into "GENNAIO".."DICEMBRE"
        QTest::addColumn<QStringList>("numbers");
        // Numbers 1, 2 and 6 match 05 MARZO, including 6 with blanks around its month and year.
        // Number 4 has day " 5" and number 7 is from 2014, so neither is listed.
        QTest::newRow("day 05 MARZO") << "G" << 4 << 2 << QStringList{"1", "2", "6"};
        QTest::newRow("day 06 MARZO") << "G" << 5 << 2 << QStringList{"3"};
        // With both indices at 0 the choice is 01 GENNAIO, which only number 8 has.
        QTest::newRow("day 01 GENNAIO, the first choice") << "G" << 0 << 0 << QStringList{"8"};
        QTest::newRow("day without subscriptions") << "G" << 30 << 11 << QStringList{};
        // The month grid ignores the day, so number 4 with day " 5" is now listed. Number 5 is
        // April and number 7 is another year.
        QTest::newRow("month MARZO") << "M" << 0 << 2 << QStringList{"1", "2", "3", "4", "6"};
        QTest::newRow("month APRILE") << "M" << 0 << 3 << QStringList{"5"};
        QTest::newRow("month without subscriptions") << "M" << 0 << 6 << QStringList{};
        // The annual and export grids list every 2015 record, so only number 7 is left out.
        QTest::newRow("year") << "A" << 0 << 0 << QStringList{"1", "2", "3", "4", "5", "6", "8"};
        QTest::newRow("export") << "E" << 0 << 0 << QStringList{"1", "2", "3", "4", "5", "6", "8"};
    }
    void selection() {
        QFETCH(QString, mode);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QStringList, numbers);
        // Month names in any case, blanks around; another year's record
        // and a one-digit day are never selected.
        fixtures::append("2015.abb", {
                                         subscription("1", "05", "MARZO", "2015"),
                                         subscription("2", "05", "Marzo", "2015"),
                                         subscription("3", "06", "marzo", "2015"),
                                         subscription("4", " 5", "Marzo", "2015"),
                                         subscription("5", "05", "Aprile", "2015"),
                                         subscription("6", "05", " marzo ", " 2015 "),
                                         subscription("7", "05", "Marzo", "2014"),
                                         subscription("8", "01", "Gennaio", "2015"),
                                     });
        // Held through the PeriodGrid base so all four window types share the checks below.
        std::unique_ptr<PeriodGrid> g;
        if (mode == "G")
            g = shown<TfrmRiepGiornalieroAbb>(subscriptions.get(), day, month);
        else if (mode == "M")
            g = shown<TfrmRiepMensileAbb>(subscriptions.get(), day, month);
        else if (mode == "A")
            g = shown<TfrmRiepAnnualeAbb>(subscriptions.get());
        else
            g = shown<TfrmExpAbbonamenti>(subscriptions.get());
        QCOMPARE(firstCells(*g), numbers);
        // Running numbers 1, 2, 3 ... in file order.
        for (int r = 0; r < g->grid()->rowCount(); ++r)
            QCOMPARE(g->grid()->cell(r, 0), QString::number(r + 1));
        // Only daily and monthly windows have the choice panel to check.
        if (g->panAnno) {
            // Once the file is read the choice gives way to the grid, even
            // when nothing was selected.
            QVERIFY(g->panAnno->isHidden());
            QVERIFY(!g->grdRecords->isHidden());
        }
    }

    // Sets both drop-downs away from their first items before FormShow, then checks that FormShow
    // puts them back on 01 and GENNAIO.
    void choiceStartsOnTheFirstEntries() {
        auto g = std::make_unique<TfrmRiepGiornalieroIng>(entries.get());
        g->cboGiorno->setCurrentIndex(9);
        g->cboSelezione->setCurrentIndex(5);
        g->FormShow();
        QCOMPARE(g->cboGiorno->currentText(), QStringLiteral("01"));
        QCOMPARE(g->cboSelezione->currentText(), QStringLiteral("GENNAIO"));
        // 31 days and 12 months, with DICEMBRE at index 11.
        QCOMPARE(g->cboGiorno->count(), 31);
        QCOMPARE(g->cboSelezione->itemText(11), QStringLiteral("DICEMBRE"));
        // The year label shows the year the entries window was opened on.
        QCOMPARE(g->lblAnno->text(), QStringLiteral("2015"));
        QCOMPARE(g->lblIstruzioni->text(), utf8("Selezionare un giorno e un mese dell'anno e premere Visualizza."));
        // Before Visualizza the choice panel shows and the grid is hidden.
        QVERIFY(!g->panAnno->isHidden());
        QVERIFY(g->grdRecords->isHidden());
        // No FormShow here: the monthly window already has its own instructions and no day
        // drop-down once it is constructed.
        auto m = std::make_unique<TfrmRiepMensileIng>(entries.get());
        QVERIFY(!m->cboGiorno);
        QCOMPARE(m->lblIstruzioni->text(), utf8("Selezionare un mese dell'anno e premere Visualizza."));
    }

    void choiceHasTheFocusWhenShown() {
        // The keyboard starts on the first drop-down, not on Esporta: a key
        // pressed at once must not export the empty design rows.
        auto g = std::make_unique<TfrmRiepGiornalieroIng>(entries.get());
        g->show();
        // Focus is given only when the window is active, so the test waits for activation before
        // reading focusWidget.
        QVERIFY(QTest::qWaitForWindowActive(g.get()));
        QCOMPARE(QApplication::focusWidget(), g->cboGiorno);
        // Closed before the monthly window is shown, so that window can become the active one.
        g->close();
        auto m = std::make_unique<TfrmRiepMensileIng>(entries.get());
        m->show();
        // The monthly window has no day drop-down, so the month drop-down gets the focus.
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        QCOMPARE(QApplication::focusWidget(), m->cboSelezione);
    }

    void dailyCodeColumn() {
        // Records 1 and 2 come from the subscription helper, so their stored start date reads
        // "05/xx/2015".
        fixtures::append("2015.abb",
                         {subscription("1", "05", "Marzo", "2015"), subscription("2", "05", "MARZO", "2015")});
        // The code takes the month from the stored start date.
        fixtures::append<A>("2015.abb", {{{"NumRic", "3"},
                                          {"GiornoRit", "05"},
                                          {"MeseRit", "Marzo"},
                                          {"AnnoRit", "2015"},
                                          {"DataRit", "05/03/2015"}}});
        // Day index 4 and month index 2 choose 05 MARZO, which matches all three records.
        auto g = shown<TfrmRiepGiornalieroAbb>(subscriptions.get(), 4, 2);
        QCOMPARE(g->grid()->rowCount(), 3);
        QCOMPARE(g->grid()->headerData(16, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Codice Univoco"));
        // Record 3 stores "05/03/2015". Its characters 4 and 5 give "03" and the day "05" follows,
        // which makes "0305".
        QCOMPARE(g->grid()->cell(2, 16), QStringLiteral("0305"));
        // "05/xx/2015": characters 4 and 5 whatever they hold.
        QCOMPARE(g->grid()->cell(0, 16), QStringLiteral("xx05"));
        // The monthly subscription grid has no code column, so it has one column fewer than the
        // daily grid.
        auto m = shown<TfrmRiepMensileAbb>(subscriptions.get(), 0, 2);
        QCOMPARE(m->grid()->columnCount(), 16);
    }

    void emptyFileKeepsTheDesign() {
        // No file: the annual grid creates it and keeps 10 empty rows.
        auto a = shown<TfrmRiepAnnualeIng>(entries.get());
        QVERIFY(QFile::exists(env->file("2015.ing")));
        // With no records, the grid keeps its 10 design rows and their cells stay empty.
        QCOMPARE(a->grid()->rowCount(), 10);
        QCOMPARE(a->grid()->cell(0, 0), QString());
        // The daily and monthly windows keep their choice.
        auto d = shown<TfrmRiepGiornalieroIng>(entries.get(), 0, 0);
        QVERIFY(!d->panAnno->isHidden());
        // Exporting the design writes 10 rows of empty cells.
        env->answer({true, false});
        a->cmdEsportaClick();
        const auto rows = sheetRows(env->readFile("Ingressi_Annuali.xls"));
        // One header row followed by the 10 design rows.
        QCOMPARE(rows.size(), 11);
        // Entry grids have 13 columns, and the sheet drops "N.", which leaves 12 empty cells.
        QCOMPARE(rows[10], QStringList(12, QString()));
    }

    // ---- exports ----------------------------------------------------------------------------

    void exportsAreByteExact_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("monthly entries") << "M"
                                         << "Ingressi_Mensili.xls";
        QTest::newRow("whole year of entries") << "E"
                                               << "Archivio_Ingressi.xls";
    }
    // Exports the two writeEntries rows through the monthly MARZO grid and the whole-year export
    // grid, then compares the file byte by byte with a stored sheet.
    void exportsAreByteExact() {
        QFETCH(QString, which);
        QFETCH(QString, fileName);
        writeEntries();
        std::unique_ptr<PeriodGrid> g;
        if (which == "M")
            g = shown<TfrmRiepMensileIng>(entries.get(), 0, 2);
        else
            g = shown<TfrmExpIngressi>(entries.get());
        // Both windows select both March entries.
        QCOMPARE(g->grid()->rowCount(), 2);
        env->answer({true, false});
        g->cmdEsportaClick();
        // The export leaves exactly two entries in the message log.
        QCOMPARE(env->messages().log().size(), 2);
        // TRIVANTA_TEST_DATA is a folder path defined at build time. The stored file is the
        // monthly sheet.
        QFile expected(QStringLiteral(TRIVANTA_TEST_DATA "/entries.xls"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QByteArray bytes = expected.readAll();
        // The two files differ only in their sheet name.
        if (which == "E")
            bytes.replace("Ingressi Mensili", "Archivio Ingressi");
        QCOMPARE(env->readFile(fileName), bytes);
    }

    // Exports one fully filled subscription through the daily 05 MARZO grid and checks each
    // exported cell, the header, and that the archive file is untouched.
    void subscriptionExportCells() {
        fixtures::append<A>("2015.abb", {{{"NumRic", "12/2015"},
                                          {"Data", "01/09/2015"},
                                          {"Importo", "150,00"},
                                          {"GiornoRit", "05"},
                                          {"MeseRit", "Marzo"},
                                          {"AnnoRit", "2015"},
                                          {"DataRit", "05/03/2015"},
                                          {"DataRic", "04/03/2016"},
                                          {"Descrizione", "Annuale"},
                                          {"Ingressi", "100"},
                                          {"Tutore", "Rossi Giuseppe"},
                                          {"Ricevuta", "R 7"},
                                          {"Tesserato", "Rossi Mario"},
                                          {"CodFisc", "RSSMRA80A01H501U"},
                                          {"Recapito", "333"},
                                          {"NumTessera", "0015"},
                                          {"Email", "m@example.it"},
                                          {"Incaricato", "Anna"}}});
        auto g = shown<TfrmRiepGiornalieroAbb>(subscriptions.get(), 4, 2);
        // An edit typed into an editable cell goes to the file, not to the archive.
        const QByteArray stored = env->readFile("2015.abb");
        // Column 2 (issue date) refuses edits, while column 1 (the number) takes them.
        QVERIFY(!g->grid()->setData(g->grid()->index(0, 2), "no", Qt::EditRole));
        QVERIFY(g->grid()->setData(g->grid()->index(0, 1), "12/2015 bis", Qt::EditRole));
        env->answer({true, true});
        g->cmdEsportaClick();
        // With the second answer true, the export is opened and it is the only file opened.
        QCOMPARE(env->opened(), QStringList{env->file("Abbonamenti_Giornalieri.xls")});
        const auto rows = sheetRows(env->readFile("Abbonamenti_Giornalieri.xls"));
        // One header row and the single selected record.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0],
                 (QStringList{"Abbonamento n.", "Data emissione", "Importo in euro", "Data inizio", "Data scadenza",
                              "Descrizione abbonamento", "N. max ingressi", "Tutore (in caso di minore)",
                              "Estremi ricevuta", "Cognome e nome Abbonato", "Codice fiscale", "Recapito preferenziale",
                              "Tessera n.", "E-mail", "Persona incaricata", "Codice Univoco"}));
        // The edited number appears in the sheet, and the code column is built from the stored
        // start date as "0305".
        QCOMPARE(rows[1], (QStringList{"12/2015 bis", "01/09/2015", "150,00", "05/03/2015", "04/03/2016", "Annuale",
                                       "100", "Rossi Giuseppe", "R 7", "Rossi Mario", "RSSMRA80A01H501U", "333", "0015",
                                       "m@example.it", "Anna", "0305"}));
        QCOMPARE(env->readFile("2015.abb"), stored);
        const auto widths = g->sheet().columns;
        // Sheet columns 10 and 11 (fiscal code and contact) are 200 wide. Grid indices are shifted
        // by one for "N.", so grid columns 11 and 12 are the same fields at 180 and 250. The sheet
        // widths do not follow the grid.
        QCOMPARE(widths[10].width, 200);
        QCOMPARE(widths[11].width, 200);
        QCOMPARE(g->grdRecords->columnWidth(11), 180);
        QCOMPARE(g->grdRecords->columnWidth(12), 250);
    }

    // Month index 6 (LUGLIO) holds none of the March entries. The export still writes a sheet with
    // only its header row.
    void monthWithoutEntriesExportsTheHeader() {
        writeEntries();
        auto g = shown<TfrmRiepMensileIng>(entries.get(), 0, 6);
        QCOMPARE(g->grid()->rowCount(), 0);
        env->answer({true, false});
        g->cmdEsportaClick();
        const auto rows = sheetRows(env->readFile("Ingressi_Mensili.xls"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].first(), QStringLiteral("Data ingresso"));
    }

    void helpOfTheWindows() {
        QStringList titles;
        // Collects the title of each help dialog opened and closes it at once.
        env->onModal([&](QDialog *d) {
            if (auto *g = qobject_cast<TfrmGuida *>(d))
                titles << g->lblTitolo->text();
            return QDialog::Rejected;
        });
        // Temporary windows are enough: the help button needs no FormShow or data.
        TfrmRiepMensileAbb(subscriptions.get()).cmdGuidaClick();
        TfrmExpAbbonamenti(subscriptions.get()).cmdGuidaClick();
        TfrmRiepGiornalieroIng daily(entries.get());
        // The daily entry window opens its help from the picture as well as from the button.
        daily.imgGuida->click();
        TfrmExpIngressi(entries.get()).cmdGuidaClick();
        // The monthly subscription window uses the general summary title. The export windows have
        // titles of their own.
        QCOMPARE(titles, (QStringList{"Riepilogo abbonamenti.", "Esportazione archivio abbonamenti in Microsoft Excel.",
                                      "Riepilogo ingressi.", "Esportazione archivio ingressi in Microsoft Excel."}));
    }

#ifdef TRIVANTA_SHOTS
    // Built only when TRIVANTA_SHOTS is defined at compile time.
    void shots() {
        // Pictures for a look at the layout: TRIVANTA_SHOTS=folder.
        SHOTS_OR_SKIP(folder);
        writeEntries();
        // Shown without Visualizza so the picture holds the choice panel.
        TfrmRiepGiornalieroIng choice(entries.get());
        choice.FormShow();
        choice.resize(1000, 620);
        QVERIFY(shots::save(&choice, "riepilogo_giornaliero"));
        // Monthly MARZO grid holding the two writeEntries rows.
        auto g = shown<TfrmRiepMensileIng>(entries.get(), 0, 2);
        g->resize(1000, 620);
        QVERIFY(shots::save(g.get(), "riepilogo_mensile"));
    }
#endif
};

// Creates the application the widget tests need and runs every private slot of TestPeriodGrids,
// calling init and cleanup around each one.
QTEST_MAIN(TestPeriodGrids)
#include "tst_periodgrids.moc"
