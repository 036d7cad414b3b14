/*
 * Tests the window that exports the members archive Iscritti.vlm to Iscritti.xls, an HTML table
 * that a spreadsheet program can open. Each test gets a fresh TestEnv folder and a fresh
 * TfrmExpAnagrafica from init, and cleanup clears any fault injected into safefile. Tests write
 * records with writeMembers and then call FormShow, which fills the grid from the archive. They
 * queue yes/no answers with env->answer and then call cmdEsportaClick. That asks whether to
 * export, writes the file, then asks whether to open it, and env->opened records any file it
 * opens. The failure tests check that an unreadable archive or a failed write leaves the previous
 * export unchanged.
 */
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/export/spreadsheet.h"
#include "common/frmguida.h"
#include "members/frmexpanagrafica.h"
#include "platform/safefile.h"
#include "shots.h"
#include "sheetrows.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

using Fields = QHash<QString, QString>;

// The expected message-log entries. A question is logged with a "question: " prefix and a plain
// message with "message: ". The failure text really does use "\n\r" pairs, unlike the other texts.
const QString kAsk = QStringLiteral(
    "question: L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone = QStringLiteral(
    "question: Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kUnreadable = QStringLiteral("message: Attenzione: il file di archivio non risulta accessibile.");
const QString kFailure = QStringLiteral(
    "message: Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non "
    "sia già aperto.");

// Builds Iscritti.vlm in the test folder with one TSchedaIscritto record per map. Fields missing
// from a map are simply never set.
void writeMembers(const TestEnv &env, const std::vector<Fields> &members) {
    rec::RecordFile f(env.file("Iscritti.vlm"), rec::TSchedaIscritto::layout());
    QVERIFY(f.open());
    for (const Fields &m : members) {
        rec::Record r(rec::TSchedaIscritto::layout());
        for (auto it = m.begin(); it != m.end(); ++it)
            r.set(it.key(), it.value());
        QVERIFY(f.append(r).has_value());
    }
    QVERIFY(f.close());
}

// The three members cover different field patterns: the first has every field set, plus a note
// that needs HTML escaping and a medical field. The second has a residence but no postcode, plus
// an ampersand in its payments. The third has only a name.
const std::vector<Fields> kThree = {
    {{"Tesserato", "Rossi Mario"},
     {"Attivita", "Nuoto"},
     {"NumTessera", "101"},
     {"DataRil", "10/01/2015"},
     {"DataScade", "09/01/2016"},
     {"ComuneNasc", "Forlì"},
     {"ProvNasc", "FC"},
     {"CapRes", "47121"},
     {"ComuneRes", "Forlì"},
     {"ProvRes", "FC"},
     {"CodFisc", "RSSMRA80A01D704X"},
     {"Note", "<b>"},
     {"Annullata", "No"},
     {"Patologie", "nessuna"}},
    {{"Tesserato", "Bianchi Anna"},
     {"ComuneRes", "Roma"},
     {"ProvRes", "RM"},
     {"Pagamenti", "Rata 1 & 2"},
     {"Annullata", "Sì"}},
    {{"Tesserato", "Verdi Luca"}},
};

}  // namespace

// The window is created again for every test. An export therefore always comes after that test's
// own FormShow, and no grid left over from an earlier test can leak in.
class TestExpAnagrafica : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TfrmExpAnagrafica> w;

    // The full path of the export file in the test folder; it is also the path that opening the
    // finished export must report.
    QString path() const { return env->file("Iscritti.xls"); }

private slots:
    // The environment is created first because the window may depend on it being in place; cleanup
    // destroys them in the reverse order.
    void init() {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TfrmExpAnagrafica>();
    }
    void cleanup() {
        // A failed check leaves a test before it can clear its own fault, so the fault is cleared
        // here too. This stops it from reaching the next test.
        safefile::setFault(std::nullopt);
        w.reset();
        env.reset();
    }

    void gridShowsEveryMemberInFileOrder() {
        writeMembers(*env, kThree);
        w->FormShow();
        QCOMPARE(w->grid()->rowCount(), 3);
        // The grid has 26 columns, one more than the export, because its first column holds the
        // row's position in the file, starting at 1.
        QCOMPARE(w->grid()->columnCount(), 26);
        // In the grid, the birth place is shown as "comune provincia" in column 7. The residence
        // is shown as "postcode comune provincia" in column 9. Unset fields are empty, and the
        // note appears raw, without escaping.
        QCOMPARE(w->grid()->row(0), (QStringList{"1",
                                                 "Rossi Mario",
                                                 "Nuoto",
                                                 "101",
                                                 "10/01/2015",
                                                 "09/01/2016",
                                                 "",
                                                 "Forlì FC",
                                                 "",
                                                 "47121 Forlì FC",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "RSSMRA80A01D704X",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "<b>",
                                                 "No"}));
        // An empty postcode leaves a leading blank in the grid.
        QCOMPARE(w->grid()->cell(1, 9), QStringLiteral(" Roma RM"));
        QCOMPARE(w->grid()->cell(1, 25), QStringLiteral("Sì"));
        // The third record has only a name. Its position is 3 because rows follow the order in the
        // file.
        QCOMPARE(w->grid()->cell(2, 0), QStringLiteral("3"));
        // With both birth fields empty, only the separating blank is left.
        QCOMPARE(w->grid()->cell(2, 7), QStringLiteral(" "));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Esporta archivio anagrafico dei Soci in Microsoft Excel"));

        // The picture is saved only when a shots folder is configured; otherwise the test just
        // checks the grid.
        if (!shots::folder().isEmpty())
            QVERIFY(shots::save(w.get(), "expanagrafica"));
    }

    void emptyArchiveKeepsTheDesignRows() {
        w->FormShow();
        // Showing the window on a missing archive creates an empty Iscritti.vlm.
        QVERIFY(QFile::exists(env->file("Iscritti.vlm")));
        // An empty archive leaves the grid with its default 10 blank rows, and the export writes
        // those rows too.
        QCOMPARE(w->grid()->rowCount(), 10);
        env->answer({true, false});
        w->cmdEsportaClick();
        const auto rows = sheetRows(env->readFile("Iscritti.xls"));
        // 1 header row plus the 10 blank rows; each blank row holds 25 empty cells.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.last(), QStringList(25, QString()));
    }

    void exportFile() {
        writeMembers(*env, kThree);
        w->FormShow();
        // The answers are yes to exporting and no to opening the result.
        env->answer({true, false});
        w->cmdEsportaClick();
        const QByteArray file = env->readFile("Iscritti.xls");
        QVERIFY(file.startsWith("<html xmlns:o="));
        QVERIFY(file.contains("<x:Name>Riepilogo Anagrafica Iscritti</x:Name>"));
        QVERIFY(file.endsWith("</table></body></html>"));
        // The whole export sits on one line.
        QVERIFY(!file.contains('\n') && !file.contains('\r'));

        // 1 header row plus the 3 members. Every row has 25 cells, because the grid's position
        // column is not exported.
        const auto rows = sheetRows(file);
        QCOMPARE(rows.size(), 4);
        for (const QStringList &r : rows)
            QCOMPARE(r.size(), 25);
        // The header row comes first. Header cells use the text-align and width style checked
        // below.
        QCOMPARE(rows[0].first(), QStringLiteral("Cognome e nome Iscritto"));
        QCOMPARE(rows[0][1], QStringLiteral("Attivit\u00e0 o disciplina"));
        // The export is one column to the left of the grid throughout; in the export the birth
        // place is at 6, the residence at 8, payments at 20, notes at 23 and cancellation at 24.
        QVERIFY(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=350>Pagamenti</td>"));
        QCOMPARE(rows[1][0], QStringLiteral("Rossi Mario"));
        QCOMPARE(rows[1][6], QStringLiteral("Forl\u00ec FC"));  // decoded as Latin-1 = cp1252 here
        // In the export, markup in a note is escaped, while the grid showed it raw; sheetRows
        // leaves the entities as they are.
        QCOMPARE(rows[1][23], QStringLiteral("&lt;b&gt;"));
        // Unlike the grid's " Roma RM", the export has no leading blank when the postcode is
        // empty.
        QCOMPARE(rows[2][8], QStringLiteral("Roma RM"));
        QCOMPARE(rows[2][20], QStringLiteral("Rata 1 &amp; 2"));
        QCOMPARE(rows[2][24], QStringLiteral("S\u00ec"));
        // For the member with only a name, the birth place cell is empty rather than a lone blank.
        QCOMPARE(rows[3][6], QString());
        QVERIFY(!file.contains("nessuna"));  // medical data stay out
    }

    void exportQuestions_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        // Each row gives the answers the user gives in order, the questions and messages expected
        // in the log, whether the old file was replaced, and whether the new one was opened.
        QTest::newRow("no") << QList<bool>{false} << QStringList{kAsk} << false << false;
        QTest::newRow("yes, then no") << QList<bool>{true, false} << QStringList{kAsk, kDone} << true << false;
        QTest::newRow("yes, then yes") << QList<bool>{true, true} << QStringList{kAsk, kDone} << true << true;
    }
    void exportQuestions() {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, log);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        writeMembers(*env, kThree);
        env->writeFile("Iscritti.xls", "previous export");
        w->FormShow();
        // One answer is queued per question. A "no" to the first question ends the export before
        // anything is written or a second question is asked.
        for (bool a : answers)
            env->answer({a});
        w->cmdEsportaClick();
        QCOMPARE(env->messages().log(), log);
        // When written is false, the old file's text must survive unchanged.
        QCOMPARE(env->readFile("Iscritti.xls") == "previous export", !written);
        // After a "yes" to the second question, exactly the export path is opened, and only once.
        QCOMPARE(env->opened(), opened ? QStringList{path()} : QStringList{});
    }

    void secondExportReplacesTheFirst() {
        writeMembers(*env, kThree);
        w->FormShow();
        env->answer({true, false});
        w->cmdEsportaClick();
        QVERIFY(env->readFile("Iscritti.xls").contains("Rossi Mario"));

        // The archive is rebuilt from scratch so that it holds only the new member. The second
        // FormShow must reload the grid from the archive.
        QFile::remove(env->file("Iscritti.vlm"));
        writeMembers(*env, {{{"Tesserato", "Neri Carla"}}});
        w->FormShow();
        env->answer({true, false});
        w->cmdEsportaClick();
        const QByteArray second = env->readFile("Iscritti.xls");
        QVERIFY(second.contains("Neri Carla"));
        QVERIFY(!second.contains("Rossi Mario"));
        // The header plus Neri Carla, so nothing of the first export is left in the new file.
        QCOMPARE(sheetRows(second).size(), 2);
    }

    // Something that cannot be replaced holds the name (here a folder): the
    // failure is reported, not the success, and nothing is opened or lost.
    void failedExportIsReported() {
        writeMembers(*env, kThree);
        // The folder takes the export's name, and the file inside it must outlive the attempt.
        QVERIFY(QDir(env->folder()).mkdir("Iscritti.xls"));
        env->writeFile("Iscritti.xls/kept.txt", "kept");
        w->FormShow();
        env->answer({true, true});
        w->cmdEsportaClick();
        QCOMPARE(env->messages().log(), (QStringList{kAsk, kFailure}));
        QVERIFY(env->opened().isEmpty());
        QCOMPARE(env->readFile("Iscritti.xls/kept.txt"), QByteArray("kept"));
        // Apart from the archive, the folder holds no files, so the failed attempt left no partly
        // written file behind.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files), QStringList{"Iscritti.vlm"});
    }

    // An archive that cannot be read, from the start or part way through,
    // is never exported as if it were complete: the user is told, nothing is
    // written and the previous export stays.
    void unreadableArchiveIsNotExported_data() {
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("cannot be opened") << false;
        QTest::newRow("cut short after the grid was shown") << true;
    }
    void unreadableArchiveIsNotExported() {
        QFETCH(bool, shrinks);
        // One archive cannot be opened at all, because a folder takes its name. The other can be
        // read when the grid is built but is cut short before the export.
        if (shrinks)
            writeMembers(*env, kThree);
        else
            QVERIFY(QDir(env->folder()).mkdir("Iscritti.vlm"));
        env->writeFile("Iscritti.xls", "previous export");
        w->FormShow();
        if (shrinks)
            QVERIFY(QFile::resize(env->file("Iscritti.vlm"), rec::TSchedaIscritto::size() + 100));
        env->answer({true, true});
        w->cmdEsportaClick();
        QCOMPARE(env->messages().log(), (QStringList{kAsk, kUnreadable}));
        QCOMPARE(env->readFile("Iscritti.xls"), QByteArray("previous export"));
        QVERIFY(env->opened().isEmpty());
        // The pattern also matches any other name that contains ".xls", so a side file left over
        // from the export would make this comparison fail.
        QCOMPARE(QDir(env->folder()).entryList({"*.xls*"}, QDir::Files), QStringList{"Iscritti.xls"});
    }

    // Every step of the verified writer that can fail (a full disk) ends in
    // the failure message, with the previous export whole.
    void failedWriteKeepsThePreviousExport_data() {
        QTest::addColumn<safefile::Step>("step");
        QTest::newRow("open") << safefile::Step::Open;
        QTest::newRow("write") << safefile::Step::Write;
        QTest::newRow("flush") << safefile::Step::Flush;
        QTest::newRow("sync") << safefile::Step::Sync;
        QTest::newRow("rename") << safefile::Step::Rename;
    }
    void failedWriteKeepsThePreviousExport() {
        QFETCH(safefile::Step, step);
        writeMembers(*env, kThree);
        env->writeFile("Iscritti.xls", "previous export");
        w->FormShow();
        env->answer({true, true});
        // The fault is armed only after the grid was built, so only the export's writing can fail.
        safefile::setFault(step);
        w->cmdEsportaClick();
        // The fault is cleared at once, so the checks below and anything reading files afterwards
        // run without it.
        safefile::setFault(std::nullopt);
        QCOMPARE(env->messages().log(), (QStringList{kAsk, kFailure}));
        QCOMPARE(env->readFile("Iscritti.xls"), QByteArray("previous export"));
        QVERIFY(env->opened().isEmpty());
        // Whichever step failed, the old file must be unchanged, and no file with a similar name
        // may be left over.
        QCOMPARE(QDir(env->folder()).entryList({"*.xls*"}, QDir::Files), QStringList{"Iscritti.xls"});
    }

    // The members window's button: a new window, shown modally, that builds
    // its grid when shown and exports from it.
    void runFromTheMembersWindow() {
        writeMembers(*env, kThree);
        int rowsShown = -1;
        env->onModal([&](QDialog *d) {
            auto *x = qobject_cast<TfrmExpAnagrafica *>(d);
            if (!x)
                return int(QDialog::Rejected);
            // Showing the dialog here, inside the handler, is what makes it build its grid.
            d->show();
            rowsShown = x->grid()->rowCount();
            env->answer({true, true});
            x->cmdEsporta->click();
            x->cmdEsci->click();
            return d->result();
        });
        // There is no parent window; the handler answers the dialog. Two "yes" answers lead to the
        // export file being opened.
        ExportDialog::run<TfrmExpAnagrafica>(nullptr);
        QCOMPARE(rowsShown, 3);
        QCOMPARE(env->opened(), QStringList{path()});
    }

    void hints_data() {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("hint");
        QTest::newRow("export") << "cmdEsporta"
                                << "Esporta l'archivio in formato Microsoft Excel.";
        QTest::newRow("help") << "cmdGuida"
                              << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci"
                              << "Esci da questo ambiente di lavoro.";
    }
    void hints() {
        QFETCH(QString, over);
        QFETCH(QString, hint);
        QCOMPARE(w->panInfo->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        QEvent enter(QEvent::Enter);
        // Moving the pointer over a button, sent here as an Enter event, puts that button's hint
        // in panInfo. The starting text, checked above, is shown before any pointer movement.
        QCoreApplication::sendEvent(w->findChild<QWidget *>(over), &enter);
        QCOMPARE(w->panInfo->text(), hint);
        // Entering the window itself clears the hint, leaving panInfo empty rather than restoring
        // the starting text.
        QCoreApplication::sendEvent(w.get(), &enter);
        QCOMPARE(w->panInfo->text(), QString());
    }

    void help() {
        QString title;
        QString text;
        env->onModal([&](QDialog *d) {
            if (auto *g = qobject_cast<TfrmGuida *>(d)) {
                title = g->lblTitolo->text();
                text = g->txtGuida->toPlainText();
            }
            return int(QDialog::Rejected);
        });
        w->cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Esportazione archivio anagrafico degli Iscritti in Microsoft Excel."));
        // The guide text has three paragraphs, separated by blank lines.
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);
    }

    // Twenty varied members; with TRIVANTA_XLS_KEEP set the file is copied
    // there to be opened in a spreadsheet program.
    void twentyMembers() {
        const QStringList names = {"Rossi Mario",       "Bianchi Anna",    "Esposito Niccolò", "Ricci Chiara",
                                   "Marino Luca",       "Greco Giulia",    "Bruno Andrea",     "Gallo Francesca",
                                   "Conti Matteo",      "De Luca Sara",    "Mancini Lorenzo",  "Costa Elena",
                                   "Giordano Davide",   "Rizzo Martina",   "Lombardi Simone",  "Moretti Alessia",
                                   "Barbieri Federico", "Fontana Giorgia", "Santoro Tommaso",  "Mariani Noemi"};
        std::vector<Fields> members;
        // Each member's fields vary with its index i. The activity alternates with i % 2. The
        // postcode is empty when i is a multiple of 3. The note holds markup only for i = 4. The
        // membership is marked cancelled for i = 0, 7 and 14.
        for (int i = 0; i < names.size(); ++i)
            members.push_back({{"Tesserato", names[i]},
                               {"Attivita", i % 2 ? "Pilates & Yoga" : "Attività libera"},
                               {"NumTessera", QString::number(1000 + i)},
                               {"DataRil", "01/02/2015"},
                               {"DataScade", "31/01/2016"},
                               {"ComuneNasc", "Città di Castello"},
                               {"ProvNasc", "PG"},
                               {"CapRes", i % 3 ? "06012" : ""},
                               {"ComuneRes", "Perugia"},
                               {"ProvRes", "PG"},
                               {"Note", i == 4 ? "<b>grassetto</b>" : "perché sì"},
                               {"Pagamenti", "€ 50,00"},
                               {"Annullata", i % 7 ? "No" : "Sì"}});
        writeMembers(*env, members);
        w->FormShow();
        env->answer({true, false});
        w->cmdEsportaClick();
        const QByteArray file = env->readFile("Iscritti.xls");
        const auto rows = sheetRows(file);
        QCOMPARE(rows.size(), 21);
        // Sheet row n holds member n − 1, so rows[3] is the third name. Its accented letter comes
        // through because the file is decoded as Latin-1.
        QCOMPARE(rows[3][0], QStringLiteral("Esposito Niccol\u00f2"));
        QCOMPARE(rows[5][23], QStringLiteral("&lt;b&gt;grassetto&lt;/b&gt;"));
        QCOMPARE(rows[1][8], QStringLiteral("Perugia PG"));
        // The euro sign is written as the single cp1252 byte 0x80. Decoded as Latin-1, that byte
        // comes back as the control character U+0080.
        QCOMPARE(rows[1][20], QString(QChar(0x80)) + QStringLiteral(" 50,00"));  // the euro byte
        // An older copy at the destination is removed first, because QFile::copy does not
        // overwrite an existing file.
        const QString keep = qEnvironmentVariable("TRIVANTA_XLS_KEEP");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + "/Iscritti.xls");
            QVERIFY(QFile::copy(path(), keep + "/Iscritti.xls"));
        }
    }
};

QTEST_MAIN(TestExpAnagrafica)
#include "tst_expanagrafica.moc"
