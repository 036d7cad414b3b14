/*
 * Tests the entry-form window for gym admissions (TfrmIngressi) against a TestEnv that supplies a
 * settable clock, an archive folder, a log of shown messages, the URLs the window opens, modal
 * dialog handling and a print recorder. Before each test slot, init() builds a fresh environment
 * and window on the 2015 archive file, and cleanup() tears both down. The save and e-mail checks
 * feed savechecks::run a list of fixes in a fixed order, so each data row expects the message
 * shown once the fixes before it are applied. Saved records are read back from disk at 1142 bytes
 * each through rec::View.
 */
#include "app/windowtable.h"
#include "common/texts.h"
#include "daymonthchecks.h"
#include "archive/window/pickers.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/print/twocopydialog.h"
#include "mailparts.h"
#include "platform/cp1252.h"
#include "platform/report.h"
#include "platform/windowregistry.h"
#include "printfit.h"
#include "recordfixtures.h"
#include "platform/reportrender.h"
#include "savechecks.h"
#include "shots.h"
#include "storedrecord.h"
#include "subscriptions/frmanteprimaingresso.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuingressi.h"
#include "subscriptions/frmstampaingressi.h"
#include "subscriptions/schedaingresso.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QTest>

using Fix = savechecks::Fix<TfrmIngressi>;

namespace {

// Joins the two paragraphs of a two-part message as the message log records them.
const QString kEmptyLine = QStringLiteral("\n\r\n\r");
// Shared start of every "cannot save" warning; each row appends the missing item. Logged messages
// carry their kind ("warning: ") in front.
const QString kSave = utf8("warning: Attenzione: per salvare la scheda è necessario indicare ");
const QString kMail = utf8("warning: Attenzione: per inviare l'e-mail è necessario indicare ");

// Every box of the window emptied, as after Duplicate on an empty record.
void emptyAll(TfrmIngressi *w) {
    // Clears the day, month, hour and minute combos, the four boxes the save and e-mail checks
    // read for the date and time.
    for (QComboBox *c : {w->txtGiornoRit, w->txtMeseRit, w->txtOreRit, w->txtMinutiRit})
        ArchiveWindow::setTextOf(c, QString());
    // The year is not cleared here: it comes from the opened archive, not from a box.
    for (QLineEdit *e : {w->txtAttivita, w->txtIngressi, w->txtAttrezzature, w->txtTesserato, w->txtCodFisc,
                         w->txtRecapito, w->txtNumTessera, w->txtEmail, w->txtNote, w->txtIncaricato})
        e->clear();
}

// An entry at 09:05 on 05 Marzo 2015 that passes every check.
void fillValid(TfrmIngressi *w) {
    w->txtGiornoRit->setEditText("05");
    w->txtMeseRit->setEditText("Marzo");
    w->txtOreRit->setEditText("09");
    w->txtMinutiRit->setEditText("05");
    w->txtAttivita->setText(utf8("Sala pesi"));
    w->txtIngressi->setText("7");
    w->txtAttrezzature->setText("Panca & manubri");
    w->txtTesserato->setText("Rossi Mario");
    w->txtCodFisc->setText("RSSMRA80A01H501U");
    w->txtRecapito->setText("333 1234567");
    w->txtNumTessera->setText("T-15");
    w->txtEmail->setText("mario@example.it");
    w->txtNote->setText("Prima volta");
    w->txtIncaricato->setText("Bianchi Anna");
}

}  // namespace

// Each slot gets its own environment and window; the window is always released before the
// environment it was built in.
class TestIngressi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TfrmIngressi> w;

    // Focus checks only work because open() activates the window.
    static QWidget *focused() { return QApplication::focusWidget(); }
    // Path of the 2015 archive inside the environment's folder; tests check it for existence, not
    // just content.
    QString yearFile() const { return env->file("2015.ing"); }
    QStringList log() { return env->messages().log(); }

    // The old window goes first, then the old environment, in reverse order of creation.
    void open(const QDateTime &now) {
        w.reset();
        env.reset();
        // The clock is fixed before the window exists, because a new window fills its date and
        // time from the clock as it opens.
        env = std::make_unique<TestEnv>(now);
        w = std::make_unique<TfrmIngressi>();
        // The file need not exist yet: newEntryTakesTheClock shows that nothing is written until a
        // save.
        w->openYear("2015", yearFile());
        QVERIFY(activate(w.get()));
    }

private slots:
    // Every test not calling open() itself runs on the default clock, which the later expectations
    // show to be 15/06/2015 10:30:00 (day "15", hour "10", footer time).
    void init() { open(TestEnv::defaultNow()); }
    void cleanup() {
        w.reset();
        env.reset();
    }

    // ---- a new entry is dated and timed from the clock --------------------------

    void newEntryTakesTheClock_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("expected");  // day, month, hour, minutes
        // Single-digit day, hour and minute are zero-padded to two characters.
        QTest::newRow("09:05 on 5 March")
            << QDateTime(QDate(2015, 3, 5), QTime(9, 5)) << QStringList{"05", "Marzo", "09", "05"};
        // Midnight gives hour "00", not an empty box.
        QTest::newRow("midnight, 1 January")
            << QDateTime(QDate(2015, 1, 1), QTime(0, 0)) << QStringList{"01", "Gennaio", "00", "00"};
        // Seconds are dropped, not rounded: 23:59:59 shows minute "59".
        QTest::newRow("23:59, 31 December")
            << QDateTime(QDate(2015, 12, 31), QTime(23, 59, 59)) << QStringList{"31", "Dicembre", "23", "59"};
        // Today's day and month go with the archive's year.
        QTest::newRow("another year's clock")
            << QDateTime(QDate(2016, 2, 29), QTime(18, 40)) << QStringList{"29", "Febbraio", "18", "40"};
    }
    void newEntryTakesTheClock() {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, expected);
        // Reopens with this row's clock so the window's defaults come from it.
        open(now);
        // Reads the four boxes in the same order as the expected column.
        const auto shown = [this] {
            return QStringList{w->txtGiornoRit->currentText(), w->txtMeseRit->currentText(),
                               w->txtOreRit->currentText(), w->txtMinutiRit->currentText()};
        };
        QCOMPARE(shown(), expected);
        // The year comes from openYear, not the clock: the 2016 row still shows 2015.
        QCOMPARE(w->state().year, QStringLiteral("2015"));
        QCOMPARE(focused(), w->txtGiornoRit);
        // No position means the entry is not yet stored in the archive.
        QVERIFY(!w->position());

        // New again, a minute later, after the boxes were emptied.
        emptyAll(w.get());
        // Stray text left in a box must be cleared by New.
        w->txtAttivita->setText("resta?");
        env->setNow(now.addSecs(60));
        w->cmdNuovoClick();
        QCOMPARE(w->txtAttivita->text(), QString());
        // New reads the clock again: 09:05 plus 60 s gives "06", and 23:59:59 plus 60 s gives
        // "00".
        QCOMPARE(w->txtMinutiRit->currentText(),
                 QStringLiteral("%1").arg(now.addSecs(60).time().minute(), 2, 10, QLatin1Char('0')));
        // Neither New nor emptying the boxes writes the archive file.
        QVERIFY(!QFile::exists(yearFile()));
    }

    // The two buttons fill from the clock at the time of the click, not from the time the window
    // opened.
    void nowButtons() {
        emptyAll(w.get());
        env->setNow(QDateTime(QDate(2015, 3, 5), QTime(9, 5)));
        w->impOraRit->click();
        w->impRitiro->click();
        QCOMPARE(w->txtOreRit->currentText(), QStringLiteral("09"));
        QCOMPARE(w->txtMinutiRit->currentText(), QStringLiteral("05"));
        QCOMPARE(w->txtGiornoRit->currentText(), QStringLiteral("05"));
        QCOMPARE(w->txtMeseRit->currentText(), QStringLiteral("Marzo"));
    }

    void hourAndMinuteComeFromTheirLists() {
        // Hours are listed 00 to 23 and minutes 00 to 59, each two characters.
        QCOMPARE(w->txtOreRit->count(), 24);
        QCOMPARE(w->txtOreRit->itemText(23), QStringLiteral("23"));
        QCOMPARE(w->txtMinutiRit->count(), 60);
        QCOMPARE(w->txtMinutiRit->itemText(0), QStringLiteral("00"));
        // A typed hour picks its entry; Backspace empties the box.
        w->txtOreRit->setFocus();
        // Typing one digit selects the matching two-digit entry, so "7" becomes "07".
        QTest::keyClick(w->txtOreRit, Qt::Key_7);
        QCOMPARE(w->txtOreRit->currentText(), QStringLiteral("07"));
        QTest::keyClick(w->txtOreRit, Qt::Key_Backspace);
        QCOMPARE(w->txtOreRit->currentText(), QString());
        // A value that is not on the list does not survive leaving the box.
        w->txtMinutiRit->setFocus();
        // "75" is not among the minutes 00 to 59.
        w->txtMinutiRit->setEditText("75");
        // The value is checked only when focus leaves the box.
        w->txtAttivita->setFocus();
        QCOMPARE(w->txtMinutiRit->currentText(), QString());
    }

    // ---- save -----------------------------------------------------------------------

    void saveChecks_data() {
        // Row i pairs with fixes[i] in saveChecks. Empty boxes are reported first, in the order
        // day, month, hour, minutes. Two-digit rules come next. The month must then be chosen from
        // the list, and the whole date must exist. So "Febbr" passes the presence check but fails
        // the month-list check later.
        savechecks::addRows(
            {
                {kSave + utf8("il giorno della data di ingresso."), "txtGiornoRit"},
                {kSave + utf8("il giorno della data di ingresso usando due cifre."), "txtGiornoRit"},
                {kSave + utf8("il mese della data di ingresso."), "txtMeseRit"},
                {kSave + utf8("l'ora di ingresso."), "txtOreRit"},
                {kSave + utf8("i minuti dell'ora di ingresso."), "txtMinutiRit"},
                {kSave + utf8("l'ora di ingresso usando due cifre."), "txtOreRit"},
                {kSave + utf8("i minuti dell'ora di ingresso usando due cifre."), "txtMinutiRit"},
                {kSave + utf8("l'attività svolta dall'Iscritto."), "txtAttivita"},
                {kSave + utf8("il nome dell'Iscritto."), "txtTesserato"},
                {kSave + utf8("il codice fiscale dell'Iscritto."), "txtCodFisc"},
                {utf8("warning: Attenzione: selezionare il mese dal menu a cascata.") + kEmptyLine +
                     utf8("Per poter salvare la scheda è necessario indicare una data valida."),
                 "txtMeseRit"},
                {utf8("message: Attenzione: la data 30/02/2015 non esiste.") + kEmptyLine +
                     utf8("Per poter salvare la scheda è necessario indicare una data valida."),
                 "txtGiornoRit"},
            },
            "saved");
    }
    void saveChecks() {
        emptyAll(w.get());
        // Traced: " 3 " still fails the two-digit rule, so it is trimmed before the check.
        // "FEBBRAIO" passes the month-list check in upper case, and the month-list fix leads to
        // 30/02/2015, which does not exist; "28" then lets the save go through.
        const QList<Fix> fixes = {
            [](TfrmIngressi *w) { w->txtGiornoRit->setEditText(" 3 "); },
            [](TfrmIngressi *w) { w->txtGiornoRit->setEditText("30"); },
            [](TfrmIngressi *w) { w->txtMeseRit->setEditText("Febbr"); },
            // Hours and minutes of one digit, as read from an old record.
            [](TfrmIngressi *w) { w->txtOreRit->setEditText("9"); },
            [](TfrmIngressi *w) { w->txtMinutiRit->setEditText("5"); },
            [](TfrmIngressi *w) { w->txtOreRit->setEditText("09"); },
            [](TfrmIngressi *w) { w->txtMinutiRit->setEditText("05"); },
            [](TfrmIngressi *w) { w->txtAttivita->setText("  Nuoto "); },
            [](TfrmIngressi *w) { w->txtTesserato->setText("Rossi Mario"); },
            [](TfrmIngressi *w) { w->txtCodFisc->setText("RSSMRA80A01H501U"); },
            [](TfrmIngressi *w) { w->txtMeseRit->setEditText("FEBBRAIO"); },
            [](TfrmIngressi *w) { w->txtGiornoRit->setEditText("28"); },
        };
        // Tells the test whether this row ended in a save rather than a message.
        bool saved = false;
        savechecks::run<TfrmIngressi>(
            w.get(), fixes, [this] { w->cmdSalvaClick(); }, *env, saved);
        // A refused save leaves the archive absent or empty.
        if (!saved) {
            QVERIFY(!QFile::exists(yearFile()) || env->readFile("2015.ing").isEmpty());
            return;
        }
        QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata salvata in archivio.")});
        // The first record appended takes position 1.
        QCOMPARE(w->position(), std::optional<int>(1));
        const QByteArray bytes = env->readFile("2015.ing");
        // One fixed-size record of 1142 bytes, so the file holds exactly one entry.
        QCOMPARE(bytes.size(), 1142);
        // Fields are read by name through the record layout, straight from the saved bytes.
        const rec::View r(rec::TSchedaIngresso::layout(), bytes.constData());
        QCOMPARE(r.get("GiornoRit"), QStringLiteral("28"));
        // The month is stored as typed, upper case included.
        QCOMPARE(r.get("MeseRit"), QStringLiteral("FEBBRAIO"));
        QCOMPARE(r.get("AnnoRit"), QStringLiteral("2015"));
        // The date field is derived as dd/mm/yyyy: 28, FEBBRAIO and 2015 give 28/02/2015.
        QCOMPARE(r.get("DataRit"), QStringLiteral("28/02/2015"));
        QCOMPARE(r.get("OraRit"), QStringLiteral("09:05"));
        // Leading and trailing spaces of the activity are dropped on save.
        QCOMPARE(r.get("Attivita"), QStringLiteral("Nuoto"));
    }

    void saveAppendsThenOverwrites() {
        fillValid(w.get());
        // The admissions count is not checked: "0" and an empty box both save.
        w->txtIngressi->setText("0");
        w->cmdSalvaClick();
        w->cmdNuovoClick();
        fillValid(w.get());
        w->txtIngressi->clear();
        w->cmdSalvaClick();
        // A second new entry is appended after the first, at position 2.
        QCOMPARE(w->position(), std::optional<int>(2));
        // The remaining entries are stored as typed, "0" and empty alike.
        QByteArray bytes = env->readFile("2015.ing");
        QCOMPARE(bytes.size(), 2 * 1142);
        QCOMPARE(rec::View(rec::TSchedaIngresso::layout(), bytes.constData()).get("Ingressi"), QStringLiteral("0"));
        // The second record starts right after the first, at byte offset 1142.
        QCOMPARE(rec::View(rec::TSchedaIngresso::layout(), bytes.constData() + 1142).get("Ingressi"), QString());

        // Cleared so that the log compare below sees only the overwrite message.
        env->messages().clear();
        w->cmdPrimoClick();
        // Loading a stored record fills the read-only time and date labels from it.
        QCOMPARE(w->lblOraRit->text(), QStringLiteral("09:05"));
        QCOMPARE(w->lblDataRit->text(), QStringLiteral("05/03/2015"));
        w->txtMinutiRit->setEditText("45");
        // Saving a loaded record overwrites it in place: the file stays at two records, and the
        // message differs from the one for a new entry.
        w->cmdSalvaClick();
        QCOMPARE(log(), QStringList{utf8("information: Le modifiche apportate alla scheda corrente sono state salvate "
                                         "in archivio.")});
        bytes = env->readFile("2015.ing");
        QCOMPARE(bytes.size(), 2 * 1142);
        QCOMPARE(rec::View(rec::TSchedaIngresso::layout(), bytes.constData()).get("OraRit"), QStringLiteral("09:45"));
    }

    void duplicateKeepsAllButDateAndTime() {
        // Duplicating is refused while the entry has no archive position.
        w->cmdDuplicaClick();
        QCOMPARE(log(),
                 QStringList{utf8("warning: Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                  "che questa è stata inserita in archivio.")});
        fillValid(w.get());
        w->cmdSalvaClick();
        env->messages().clear();
        w->cmdDuplicaClick();
        QCOMPARE(log(), QStringList{utf8("information: E' ora possibile apportare le proprie modifiche alla scheda "
                                         "corrente.") +
                                    kEmptyLine +
                                    utf8("Al termine premere Salva per inserire la scheda "
                                         "in archivio.")});
        // The copy is a new, unsaved entry until Salva is pressed.
        QVERIFY(!w->position());
        // The date and time are emptied so the copy cannot silently repeat the original's moment;
        // every other box is kept.
        for (QComboBox *c : {w->txtGiornoRit, w->txtMeseRit, w->txtOreRit, w->txtMinutiRit})
            QCOMPARE(c->currentText(), QString());
        QCOMPARE(w->txtAttivita->text(), utf8("Sala pesi"));
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Rossi Mario"));
        QCOMPARE(w->txtIngressi->text(), QStringLiteral("7"));
        QCOMPARE(focused(), w->txtGiornoRit);
    }

    // ---- e-mail -------------------------------------------------------------------

    void mailChecks_data() {
        // The e-mail checks differ from the save checks: the card number is required and the
        // codice fiscale is not. There are no two-digit or date-existence checks, and the minutes
        // are called "minuti primi".
        savechecks::addRows(
            {
                {kMail + utf8("cognome e nome dell'Iscritto."), "txtTesserato"},
                {kMail + utf8("il numero di tessera."), "txtNumTessera"},
                {kMail + utf8("il giorno della data di ingresso."), "txtGiornoRit"},
                {kMail + utf8("il mese della data di ingresso."), "txtMeseRit"},
                {kMail + utf8("l'ora di ingresso."), "txtOreRit"},
                {kMail + utf8("i minuti primi dell'ora di ingresso."), "txtMinutiRit"},
                {kMail + utf8("l'attività svolta dall'Iscritto."), "txtAttivita"},
                {kMail + utf8("l'indirizzo e-mail dell'Iscritto."), "txtEmail"},
            },
            "sent");
    }
    void mailChecks() {
        emptyAll(w.get());
        // The spaces around the name are trimmed before it goes into the mail body.
        const QList<Fix> fixes = {
            [](TfrmIngressi *w) { w->txtTesserato->setText(" Rossi Mario "); },
            [](TfrmIngressi *w) { w->txtNumTessera->setText("T-15"); },
            [](TfrmIngressi *w) { w->txtGiornoRit->setEditText("05"); },
            [](TfrmIngressi *w) { w->txtMeseRit->setEditText("Marzo"); },
            [](TfrmIngressi *w) { w->txtOreRit->setEditText("09"); },
            [](TfrmIngressi *w) { w->txtMinutiRit->setEditText("05"); },
            [](TfrmIngressi *w) { w->txtAttivita->setText("Nuoto & sauna"); },
            [](TfrmIngressi *w) { w->txtEmail->setText("mario@example.it"); },
        };
        bool sent = false;
        savechecks::run<TfrmIngressi>(
            w.get(), fixes, [this] { w->cmdEmailClick(); }, *env, sent);
        if (!sent) {
            // A failed check opens no URL at all.
            QVERIFY(env->opened().isEmpty());
            return;
        }
        // An unsaved entry can be confirmed.
        QCOMPARE(env->opened().size(), 1);
        // Splits the mailto URL back into its recipients, subject and body.
        const MailParts mail = decodeMailto(env->opened().first());
        QVERIFY2(mail.valid, qPrintable(env->opened().first()));
        QCOMPARE(mail.recipients, QStringList{"mario@example.it"});
        QCOMPARE(mail.subject, QStringLiteral("Conferma registrazione ingresso in palestra"));
        // The date is written as day, month name and year, e.g. 05 Marzo 2015, and the "&" of the
        // activity survives URL encoding.
        QCOMPARE(
            mail.body,
            utf8("Gentile Sig. Rossi Mario, con la presente le confermiamo la corretta registrazione del suo ingresso "
                 "in palestra avvenuto in data 05 Marzo 2015 alle ore 09:05 esibendo la sua tessera n. T-15 per "
                 "svolgere l'attività di Nuoto & sauna. Ringraziandola per la preferenza accordataci, le porgiamo "
                 "cordiali saluti."));
        // Nothing is decoded beyond recipients, subject and body.
        QVERIFY(mail.otherFields.isEmpty());
    }

    // ---- year menu, member picker ---------------------------------------------------

    void openedFromTheYearMenu() {
        // Builds every window listed in the application table, so the menu and the form exist as
        // the registry would create them.
        windows::createAll(app::windowTable());
        auto *menu = windows::get<TfrmMenuIngressi>();
        auto *window = windows::get<TfrmIngressi>();
        QVERIFY(menu && window);
        menu->show();
        menu->txtAnnoFatture->setText("2016");
        // Opening from the menu picks the file named after the typed year, here 2016.ing.
        menu->btnApriFattureClick();
        QCOMPARE(window->filePath(), env->file("2016.ing"));
        QCOMPARE(window->filePath(), env->file("2016.ing"));
        QCOMPARE(window->state().year, QStringLiteral("2016"));
        // The title carries the opened year.
        QCOMPARE(window->windowTitle(), QStringLiteral("  Trivanta 3.0 - Archivio ingressi anno 2016"));
        QVERIFY(window->isVisible());
        // Default clock 15/06/2015 10:30 gives day "15" and hour "10" for the new entry.
        QCOMPARE(window->txtGiornoRit->currentText(), QStringLiteral("15"));
        QCOMPARE(window->txtOreRit->currentText(), QStringLiteral("10"));
        // Opening the year also creates the print and preview windows.
        QVERIFY(windows::get<TfrmStampaIngressi>());
        QVERIFY(windows::get<TfrmAnteprimaIngresso>());
        // Removes the registered windows before cleanup() drops the environment.
        windows::destroyAll();
    }

    void memberPickerFillsTheMember() {
        daymonthchecks::memberPickerFills(*env, w.get(), QStringLiteral("ingressi"), w->txtNote);
    }

    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("impRitiro") << "impRitiro" << utf8("Inserisci la data corrente.");
        QTest::newRow("impOraRit") << "impOraRit" << utf8("Inserisci l'ora corrente.");
        QTest::newRow("impCliente") << "impCliente" << utf8("Importa i dati dall'archivio degli Iscritti.");
        QTest::newRow("cmdEmail") << "cmdEmail"
                                  << utf8("Invia all'Iscritto una e-mail di conferma registrazione dell'ingresso in "
                                          "palestra.");
        QTest::newRow("cmdRiepMensile") << "cmdRiepMensile" << utf8("Visualizza il riepilogo mensile degli ingressi.");
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // The control is looked up by its object name.
        daymonthchecks::hintIs(w.get(), control, hint);
    }

    // ---- two-copy print ---------------------------------------------------------------

    // Every field at its record width: activity, equipment and note of 250
    // characters are drawn smaller in both copies instead of being cut.
    void formKeepsLongestValues() {
        // Each box filled to its record width; the year label is 4 wide and the staff name 120.
        const QHash<QString, int> widths = {{"txtGiornoRit", 2}, {"txtMeseRit", 10},       {"lblAnnoRit", 4},
                                            {"txtOreRit", 2},    {"txtMinutiRit", 2},      {"txtAttivita", 250},
                                            {"txtIngressi", 4},  {"txtAttrezzature", 250}, {"txtTesserato", 50},
                                            {"txtCodFisc", 16},  {"txtRecapito", 50},      {"txtNumTessera", 50},
                                            {"txtEmail", 50},    {"txtNote", 250},         {"txtIncaricato", 120}};
        // Fills every field of the two-copy form with text of the given length.
        const report::Page p = printfit::formAtWidths(schedaingresso::form(), widths);
        // The 250-character note appears whole on copy A, only trimmed.
        QCOMPARE(p.textOf("txtNote_A"), printfit::longest(250).trimmed());
        // No field on the page had its text cut.
        QCOMPARE(printfit::cutTexts(p), QStringList());
    }

    void formLayout() {
        // Lays the form out twice on one page, as copies A and B.
        const report::Page p = twocopy::page(schedaingresso::form());
        // Copy B repeats copy A 108 units lower, e.g. title 1 → 109 and date 7 → 115. The footer
        // appears once, at 270.
        daymonthchecks::formTops(p,
                                 {{"lblTitolo_A", 1},
                                  {"txtDataRit_A", 7},
                                  {"txtIncaricato_A", 62},
                                  {"lblFirma_A", 71},
                                  {"lblCopia_A", 75},
                                  {"lblTitolo_B", 109},
                                  {"txtDataRit_B", 115},
                                  {"txtIncaricato_B", 170},
                                  {"lblFirma_B", 179},
                                  {"lblCopia_B", 183},
                                  {"txtCalce", 270}},
                                 95);
        QCOMPARE(p.textOf("lblTitolo_A"), QStringLiteral("SCHEDA INGRESSO IN PALESTRA"));
        QCOMPARE(p.textOf("lblCopia_A"), QStringLiteral("COPIA PER L'ISCRITTO"));
        QCOMPARE(p.textOf("lblFirma_B"), QStringLiteral("FIRMA DELL'ABBONATO:"));
    }

    void printAndPreviewShowTheScreen() {
        fillValid(w.get());
        QStringList captions;
        // Each modal sheet dialog is answered by recording its title and button label, then
        // pressing its print button and accepting.
        env->onModal([&](QDialog *d) {
            captions << d->windowTitle() + " / " + qobject_cast<SheetDialog *>(d)->btnStampa->text();
            qobject_cast<SheetDialog *>(d)->btnStampaClick();
            return QDialog::Accepted;
        });
        // Print and then preview each produce one recorded job, in that order.
        w->cmdStampaClick();
        w->cmdAnteprimaClick();
        QCOMPARE(captions, (QStringList{" Stampa scheda corrente / Stampa",
                                        " Anteprima di stampa scheda ingresso / Mostra anteprima"}));
        QCOMPARE(env->printer.jobs.size(), std::size_t(2));
        const printing::Recorder::Job &job = env->printer.jobs[0];
        QCOMPARE(job.kind, printing::Recorder::Kind::Print);
        // The date prints as day, month name and year, and the time as hh:mm.
        const std::pair<const char *, QString> values[] = {
            {"txtDataRit", "05 Marzo 2015"},
            {"txtOraRit", "09:05"},
            {"txtAttivita", "Sala pesi"},
            {"txtIngressi", "7"},
            {"txtAttrezzature", "Panca & manubri"},
            {"txtTesserato", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01H501U"},
            {"txtRecapito", "333 1234567"},
            {"txtNumTessera", "T-15"},
            {"txtEmail", "mario@example.it"},
            {"txtNote", "Prima volta"},
            {"txtIncaricato", "Bianchi Anna"},
        };
        // Every value must appear identically on both copies.
        for (const auto &[memo, value] : values) {
            QCOMPARE(job.text(QLatin1String(memo) + "_A"), value);
            QCOMPARE(job.text(QLatin1String(memo) + "_B"), value);
        }
        // The footer uses the environment clock, the default 15/06/2015 10:30:00.
        QCOMPARE(job.text("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:00"));
        // Every name on the page matched a field the window filled.
        QVERIFY(job.page.unknownNames().isEmpty());
        QCOMPARE(env->printer.jobs[1].kind, printing::Recorder::Kind::Preview);
        // The preview shows the same first page as the printed job.
        QCOMPARE(env->printer.jobs[1].pages.front(), job.pages.front());
    }

#ifdef TRIVANTA_SHOTS
    // Built only when TRIVANTA_SHOTS is defined; it skips when no folder is given.
    void shots() {
        // Pictures for a look at the layout: TRIVANTA_SHOTS=folder.
        SHOTS_OR_SKIP(folder);
        fillValid(w.get());
        // A fixed window size keeps the pictures comparable from run to run.
        w->resize(1280, 760);
        QVERIFY(shots::save(w.get(), "ingressi"));
        report::Page page = twocopy::page(schedaingresso::form());
        // Fills the two-copy page from the window's controls with the current time, as a print
        // would.
        twocopy::fill(page, schedaingresso::form(), twocopy::controlsOf(w.get()), sysclock::now());
        QVERIFY(report::writePdf(page, folder + "/ingresso.pdf"));
    }
#endif
};

// Creates the QApplication and runs every private slot, calling init() before and cleanup() after
// each one.
QTEST_MAIN(TestIngressi)
#include "tst_ingressi.moc"
