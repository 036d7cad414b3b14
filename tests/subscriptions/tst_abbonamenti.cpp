/*
 * Drives the subscriptions window TfrmAbbonamenti through its whole use: numbering new records,
 * duplicating, saving behind its ordered checks, the bytes a saved record leaves in the year file,
 * e-mail, handing a record to the deadlines dialog, keyboard entry rules, hints, and the two-copy
 * print and preview. For every test, init makes a fresh TestEnv and a window opened on the 2015
 * year file, and cleanup drops both. The assertions read back what the environment records: its
 * fixed clock, settings file, logged messages, modal-dialog answers, opened URLs and print jobs.
 * The check tests pair a table of expected messages and controls with a list of Fix lambdas of the
 * same length, and hand both with one button action to savechecks::run.
 */
#include "app/windowtable.h"
#include "archive/window/daymonth.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/print/twocopydialog.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "daymonthchecks.h"
#include "deadlines/frminseriscisca.h"
#include "dialogs/callertags.h"
#include "mailparts.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmnumerazione.h"
#include "platform/cp1252.h"
#include "platform/report.h"
#include "platform/reportrender.h"
#include "platform/windowregistry.h"
#include "printfit.h"
#include "savechecks.h"
#include "shots.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"
#include "subscriptions/schedaabbonamento.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using Fix = std::function<void(TfrmAbbonamenti *)>;
// Registers the fix callback type with Qt's meta-type system, so a Fix can travel in a QVariant
// such as a test data cell.
Q_DECLARE_METATYPE(Fix)

namespace {

// The separator the logged messages put between a warning and its closing sentence: two line-feed,
// carriage-return pairs.
const QString kLfCr2 = QStringLiteral("\n\r\n\r");

// A subscription that passes every check: 01 Settembre 2015 to 31 Agosto 2016.
void fillValid(TfrmAbbonamenti *w) {
    // Start day and month go in as the combos' edit text. The start year is not set here, so it
    // follows the opened archive year: 2015 under init, 2016 after openYear("2016") in
    // leapDayAtSave.
    w->txtGiornoRit->setEditText("01");
    w->txtMeseRit->setEditText("Settembre");
    w->txtNumRic->setText("12/2015");
    w->txtData->setText("10/06/2015");
    w->txtImporto->setText("150,00");
    w->txtDescrizione->setText(utf8("Attività annuale sala pesi"));
    w->txtIngressi->setText("100");
    // The guardian stays empty, so the saved field at offset 241 and both printed copies of
    // txtTutore read empty.
    w->txtTutore->setText("");
    w->txtRicevuta->setText("Ric. 7 del 10/06/2015");
    w->txtTesserato->setText("Rossi Mario");
    w->txtCodFisc->setText("RSSMRA80A01H501U");
    w->txtRecapito->setText("333 1234567");
    w->txtNumTessera->setText("T-15");
    w->txtEmail->setText("mario@example.it");
    // An expiry of 31 Agosto with lblAnnoRic at 2016 is a real date, so no date check fires on it.
    w->txtGiornoRic->setEditText("31");
    w->txtMeseRic->setEditText("Agosto");
    w->lblAnnoRic->setText("2016");
    w->txtIncaricato->setText("Bianchi Anna");
}

// The progressive tables of checks (tests/support/savechecks.h).
void addCheckRows(const QList<std::pair<QString, const char *>> &rows, const char *passed) {
    // The second of each pair is a control's object name, as the rows below pair each message with
    // the box it concerns. The rows and the passed name go to savechecks::addRows unchanged.
    savechecks::addRows(rows, passed);
}

// Amount, description, name and fiscal code, then an expiry day of one
// digit, of two, and a month that is no name: the order both Save and
// "Inserisci in Scadenzario" check them in.
QList<Fix> subscriptionAndExpiryFixes() {
    // Seven fixes, each ending one complaint in turn. " 5" supplies a day, but with its blank it
    // still draws the two-digit message, which "31" then answers. "apr" fills the month box but is
    // no month name, so it draws the month-menu warning further down the table.
    return {
        [](TfrmAbbonamenti *w) { w->txtImporto->setText("150,00"); },
        [](TfrmAbbonamenti *w) { w->txtDescrizione->setText(" Annuale "); },
        [](TfrmAbbonamenti *w) { w->txtTesserato->setText("Rossi Mario"); },
        [](TfrmAbbonamenti *w) { w->txtCodFisc->setText("RSSMRA80A01H501U"); },
        [](TfrmAbbonamenti *w) { w->txtGiornoRic->setEditText(" 5"); },
        [](TfrmAbbonamenti *w) { w->txtGiornoRic->setEditText("31"); },
        [](TfrmAbbonamenti *w) { w->txtMeseRic->setEditText("apr"); },
    };
}

}  // namespace

class TestAbbonamenti : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The window under test. It is created after env and released before it.
    std::unique_ptr<TfrmAbbonamenti> w;

    static QWidget *focused() { return QApplication::focusWidget(); }
    // The file init opens for year 2015, inside the environment's folder. Showing the window or
    // sending e-mail never creates it, as showStartsAnEmptyRecord and email assert.
    QString yearFile() const { return env->file("2015.abb"); }

    // Appends count records numbered 1 to count. All start 05 MARZO 2015, expire 04 Marzo 2016,
    // cost 80,00 and carry the description "Trimestrale i", so loadRecord(2) later finds
    // "Trimestrale 2". Each append must return a value and the close must succeed, or the calling
    // test fails.
    void writeSubscriptions(const QString &file, int count) {
        rec::RecordFile f(file, rec::TSchedaAbbonamento::layout());
        QVERIFY(f.open());
        for (int i = 1; i <= count; ++i) {
            rec::Record r(rec::TSchedaAbbonamento::layout());
            r.set("NumRic", QString::number(i));
            r.set("GiornoRit", "05");
            r.set("MeseRit", "MARZO");
            r.set("AnnoRit", "2015");
            r.set("DataRit", "05/03/2015");
            r.set("GiornoRic", "04");
            r.set("MeseRic", "Marzo");
            r.set("AnnoRic", "2016");
            r.set("DataRic", "04/03/2016");
            r.set("Importo", "80,00");
            r.set("Descrizione", "Trimestrale " + QString::number(i));
            r.set("Tesserato", "Verdi Luca");
            r.set("CodFisc", "VRDLCU90B02F205X");
            QVERIFY(f.append(r).has_value());
        }
        QVERIFY(f.close());
    }
    // Writes the settings as cp1252 bytes, so the "Sì" of the numbering rows reaches the window as
    // the single cp1252 byte for ì.
    void writeSettings(const QString &text) { env->writeFile("Velmora.ini", cp1252::encode(text)); }
    // The environment's messages as "kind: text" lines, in the order they were shown.
    QStringList log() { return env->messages().log(); }

    // The next print and preview dialogs get their action button pressed;
    // the caption and the button's text are noted.
    void pressDialogAction(QString &caption, QString &action) {
        // The same handler answers every modal dialog that follows. When a print and a preview
        // both run, caption and action end up holding the last dialog's.
        env->onModal([&](QDialog *d) {
            caption = d->windowTitle();
            auto *dialog = qobject_cast<SheetDialog *>(d);
            action = dialog->btnStampa->text();
            dialog->btnStampaClick();
            return QDialog::Accepted;
        });
    }

    void runChecks(const QList<Fix> &fixes, const std::function<void()> &action, bool &passed) {
        // The window, fixes, action and environment go to savechecks::run. passed comes back set
        // by it, and each caller branches on it for its final assertions.
        savechecks::run(w.get(), fixes, action, *env, passed);
    }

private slots:
    void init() {
        // A fresh environment for each test, made before the window so the window is built under
        // it.
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TfrmAbbonamenti>();
        // Every test starts on year 2015; the file need not exist yet.
        w->openYear("2015", yearFile());
        // The test stops here if the window cannot be activated.
        QVERIFY(activate(w.get()));
    }
    void cleanup() {
        // The window goes first, so it never outlives the environment it was made under.
        w.reset();
        env.reset();
    }

    void showStartsAnEmptyRecord() {
        // A window opened through openYear alone has a title with one leading blank and no year.
        // Opened from the year menu, the title has two blanks and names the year
        // (openedFromTheYearMenu).
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Archivio abbonamenti"));
        {
            // As created, before its first showing.
            TfrmAbbonamenti created;
            // A window that is only constructed, never shown, already holds the ready text, a zero
            // amount, ANNO as its start year, and a numbering start of 1.
            QCOMPARE(created.panInfo->text(), QStringLiteral("Pronto per stampare una nuova scheda..."));
            QCOMPARE(created.txtImporto->text(), QStringLiteral("0,00"));
            QCOMPARE(created.lblAnnoRit->text(), QStringLiteral("ANNO"));
            QCOMPARE(created.numberingSettings().inizio, QStringLiteral("1"));
            QCOMPARE(created.numberingSettings().annoSolare, QStringLiteral("ANNO"));
        }
        // After init: no number or issue date until New. The amount is at its zero value, the
        // expiry year is set to the archive year, and the start day has no item chosen.
        QCOMPARE(w->txtNumRic->text(), QString());
        QCOMPARE(w->txtData->text(), QString());
        QCOMPARE(w->txtImporto->text(), QStringLiteral("0,00"));
        QCOMPARE(w->state().year, QStringLiteral("2015"));
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2015"));
        QCOMPARE(w->txtGiornoRit->currentIndex(), -1);
        QCOMPARE(focused(), w->txtGiornoRit);
        // Showing the window writes nothing to disk.
        QVERIFY(!QFile::exists(yearFile()));
        QVERIFY(w->cmdDuplica && w->cmdEsporta && w->cmdEmail);
        QVERIFY(!w->cmdFile);
    }

    // ---- numbering ------------------------------------------------------------

    void numbering_data() {
        // Lines end in CRLF, as the settings file holds them. The expected number is Inizio plus
        // the records already in the year: 1 + 3 = 4 and 100 + 5 = 105. With no file, or no
        // section of its own, the start is 1, so two records give 3.
        QTest::addColumn<QString>("settings");  // empty: no settings file
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("archiveYear");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QString>("expected");
        const QString section = QStringLiteral("[Numerazione Abbonamenti]\r\n");
        const QString start1 = section + "Inizio=1\r\n";
        QTest::newRow("no settings file, empty year") << QString() << 0 << "2015" << false << "1";
        QTest::newRow("Inizio 1, three records") << start1 << 3 << "2015" << false << "4";
        // With the year flag set to Sì, "/" and a year are appended. That year is today's (2015),
        // so a 2014 archive still gives 4/2015.
        QTest::newRow("year flag") << start1 + utf8("Indicazione Anno Solare=Sì\r\n") << 3 << "2015" << false
                                   << "4/2015";
        QTest::newRow("today's year, not the archive's")
            << start1 + utf8("Indicazione Anno Solare=Sì\r\n") << 3 << "2014" << false << "4/2015";
        // A blank before Sì still sets the flag, which gives 1/2015 with no records.
        QTest::newRow("year flag with a leading blank")
            << start1 + utf8("Indicazione Anno Solare= Sì\r\n") << 0 << "2015" << false << "1/2015";
        QTest::newRow("year flag No") << start1 + "Indicazione Anno Solare=No\r\n" << 3 << "2015" << false << "4";
        QTest::newRow("Inizio 100, five records") << section + "Inizio=100\r\n" << 5 << "2015" << false << "105";
        QTest::newRow("other sections only")
            << QStringLiteral("[Numerazione Ricevute]\r\nInizio=50\r\n") << 2 << "2015" << false << "3";
        // Duplicating the last of three records gives the same next number as New.
        QTest::newRow("duplicate, three records") << start1 << 3 << "2015" << true << "4";
        QTest::newRow("duplicate, year flag")
            << start1 + utf8("Indicazione Anno Solare=Sì\r\n") << 3 << "2015" << true << "4/2015";
    }
    void numbering() {
        QFETCH(QString, settings);
        QFETCH(int, records);
        QFETCH(QString, archiveYear);
        QFETCH(bool, duplicate);
        QFETCH(QString, expected);
        if (!settings.isEmpty())
            writeSettings(settings);
        // Records are written after openYear. So the count that fixes the number is taken when New
        // or Duplicate runs, not when the year is opened.
        const QString file = env->file(archiveYear + ".abb");
        w->openYear(archiveYear, file);
        writeSubscriptions(file, records);
        if (duplicate) {
            // Duplicate needs a loaded record. Going to the last record puts the window at
            // position records (3 for three records), and duplicating leaves no position: the copy
            // is not yet saved.
            w->cmdUltimoClick();
            QCOMPARE(w->position(), std::optional<int>(records));
            w->cmdDuplicaClick();
            QCOMPARE(w->position(), std::nullopt);
        } else {
            // A leftover description shows that New clears the form as well as numbering it.
            w->txtDescrizione->setText("resto della scheda precedente");
            w->cmdNuovoClick();
            QCOMPARE(w->txtDescrizione->text(), QString());
        }
        QCOMPARE(w->txtNumRic->text(), expected);
        // The issue date is today's date by the environment's clock.
        QCOMPARE(w->txtData->text(), QStringLiteral("15/06/2015"));
        QCOMPARE(focused(), w->txtGiornoRit);
        // Only the row with Inizio=100 reads a start other than 1. The Inizio=50 under
        // [Numerazione Ricevute] belongs to another section and is ignored.
        QCOMPARE(w->numberingSettings().inizio,
                 settings.contains("Inizio=100") ? QStringLiteral("100") : QStringLiteral("1"));
        // Only Duplicate explains itself with an information message; New logs nothing.
        const QStringList expectedLog =
            duplicate ? QStringList{utf8("information: E' ora possibile apportare le proprie modifiche alla scheda "
                                         "corrente.") +
                                    kLfCr2 + "Al termine premere Salva per inserire la scheda in archivio."}
                      : QStringList{};
        QCOMPARE(log(), expectedLog);
    }

    void newOnAnUnreachableFileChangesNothing() {
        // The folder in this path does not exist. New cannot read the year, so it stops with the
        // access error before clearing or numbering anything.
        w->openYear("2015", env->file("cartella-mancante/2015.abb"));
        w->txtDescrizione->setText("in corso");
        w->cmdNuovoClick();
        QCOMPARE(log(), QStringList{"error: " + texts::accessError()});
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("in corso"));
        QCOMPARE(w->txtNumRic->text(), QString());
    }

    void duplicateKeepsTheSubscriberAndAppends() {
        writeSubscriptions(yearFile(), 3);
        // With no record loaded, Duplicate only warns and numbers nothing.
        w->cmdDuplicaClick();
        QCOMPARE(log(),
                 QStringList{utf8("warning: Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                  "che questa è stata inserita in archivio.")});
        QCOMPARE(w->txtNumRic->text(), QString());

        env->messages().clear();
        // Record 2 as writeSubscriptions wrote it: start month MARZO, expiry 04/03/2016.
        w->loadRecord(2);
        QCOMPARE(w->txtMeseRit->currentText(), QStringLiteral("MARZO"));
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2016"));
        QCOMPARE(w->lblDataRic->text(), QStringLiteral("04/03/2016"));
        // The copy keeps the amount, description, subscriber and expiry year, and it empties the
        // four day and month combos. It takes number 4 (start 1 plus three records) and today's
        // issue date.
        w->cmdDuplicaClick();
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->txtNumRic->text(), QStringLiteral("4"));
        QCOMPARE(w->txtData->text(), QStringLiteral("15/06/2015"));
        for (QComboBox *c : {w->txtGiornoRit, w->txtMeseRit, w->txtGiornoRic, w->txtMeseRic})
            QCOMPARE(c->currentText(), QString());
        QCOMPARE(w->txtImporto->text(), QStringLiteral("80,00"));
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("Trimestrale 2"));
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Verdi Luca"));
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2016"));
        QCOMPARE(focused(), w->txtGiornoRit);

        env->messages().clear();
        // Index 4 is day 05, index 5 is the sixth month, Giugno, and index 3 is day 04. With start
        // year 2015 and the kept expiry year 2016, the saved dates are 05/06/2015 and 04/06/2016.
        w->txtGiornoRit->setCurrentIndex(4);
        w->txtMeseRit->setCurrentIndex(5);
        w->txtGiornoRic->setCurrentIndex(3);
        w->txtMeseRic->setCurrentIndex(5);
        // Saving a copy appends it. The position becomes 4 and the file holds four records; f.read
        // counts from zero, so the new record is read at 3.
        w->cmdSalvaClick();
        QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata salvata in archivio.")});
        QCOMPARE(w->position(), std::optional<int>(4));
        rec::RecordFile f(yearFile(), rec::TSchedaAbbonamento::layout());
        rec::Record r(rec::TSchedaAbbonamento::layout());
        QVERIFY(f.open());
        QCOMPARE(f.count(), 4);
        QVERIFY(f.read(3, r));
        f.close();
        QCOMPARE(r.get("NumRic"), QStringLiteral("4"));
        QCOMPARE(r.get("DataRit"), QStringLiteral("05/06/2015"));
        QCOMPARE(r.get("DataRic"), QStringLiteral("04/06/2016"));
    }

    void duplicateOnAnUnreachableFileKeepsTheRecord() {
        writeSubscriptions(yearFile(), 3);
        w->loadRecord(2);
        // The year's file is gone and a folder stands in its place: it cannot be read.
        QVERIFY(QFile::remove(yearFile()));
        QVERIFY(QDir().mkpath(yearFile()));
        env->messages().clear();
        // Duplicate must read the year to number the copy. When it cannot, it logs the access
        // error and leaves record 2 as it was, both its position and its fields.
        w->cmdDuplicaClick();
        QCOMPARE(log(), QStringList{"error: " + texts::accessError()});
        QCOMPARE(w->position(), std::optional<int>(2));
        QCOMPARE(w->txtNumRic->text(), QStringLiteral("2"));
        QCOMPARE(w->txtMeseRit->currentText(), QStringLiteral("MARZO"));
    }

    void afterARecordNewKeepsTheExpiryYear() {
        writeSubscriptions(yearFile(), 1);
        // Loading the first record sets lblAnnoRic to its expiry year, 2016. New keeps that value
        // while the archive year stays 2015, and from one record it numbers 2.
        w->cmdPrimoClick();
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2016"));
        w->cmdNuovoClick();
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2016"));
        QCOMPARE(w->state().year, QStringLiteral("2015"));
        QCOMPARE(w->txtNumRic->text(), QStringLiteral("2"));
    }

    // ---- save -----------------------------------------------------------------

    void saveChecks_data() {
        // Seventeen rows, in the order Save checks them. The fix at each position in saveChecks
        // clears the complaint of the row at the same position, so the following row's complaint
        // becomes the first one left.
        const QString needs = utf8("warning: Attenzione: per salvare la scheda è necessario indicare ");
        // Both month combos draw the same two-paragraph warning when a typed month is no month
        // name.
        const QString month = utf8("warning: Attenzione: selezionare il mese dal menu a cascata.") + kLfCr2 +
                              utf8("Per poter salvare la scheda è necessario indicare una data valida.");
        // For dates whose parts are all filled but which do not exist, in the day/month/year text
        // that daymonth::dateText builds.
        auto date = [](const char *d) {
            return utf8("message: Attenzione: la data ") + d + utf8(" non esiste.") + kLfCr2 +
                   utf8("Per poter salvare la scheda è necessario indicare una data valida.");
        };
        addCheckRows({{needs + "il giorno della data di inizio abbonamento.", "txtGiornoRit"},
                      {needs + "il giorno della data di inizio abbonamento usando due cifre.", "txtGiornoRit"},
                      {needs + "il mese della data di inizio abbonamento.", "txtMeseRit"},
                      {needs + "il numero di abbonamento.", "txtNumRic"},
                      {needs + "la data di emissione dell'abbonamento.", "txtData"},
                      {needs + "l'importo in euro dell'abbonamento.", "txtImporto"},
                      {needs + "la descrizione dell'abbonamento.", "txtDescrizione"},
                      {needs + "il nome dell'Abbonato.", "txtTesserato"},
                      {needs + "il codice fiscale dell'Abbonato.", "txtCodFisc"},
                      {needs + "il giorno della data di scadenza abbonamento.", "txtGiornoRic"},
                      {needs + "il giorno della data di scadenza abbonamento usando due cifre.", "txtGiornoRic"},
                      {needs + "il mese della data di scadenza abbonamento.", "txtMeseRic"},
                      {month, "txtMeseRit"},
                      {month, "txtMeseRic"},
                      {utf8("warning: Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."),
                       "lblAnnoRic"},
                      {date("31/02/2015"), "txtGiornoRit"},
                      {date("31/04/2016"), "txtGiornoRic"}},
                     "saved");
    }
    void saveChecks() {
        // Fixes for rows 1 to 5. "3" answers the missing start day and then draws the two-digit
        // message, which "31" answers. "Mar" fills the month box but is no name, so row 13 catches
        // it later.
        QList<Fix> fixes = {
            [](TfrmAbbonamenti *w) { w->txtGiornoRit->setEditText("3"); },
            [](TfrmAbbonamenti *w) { w->txtGiornoRit->setEditText("31"); },
            [](TfrmAbbonamenti *w) { w->txtMeseRit->setEditText("Mar"); },
            [](TfrmAbbonamenti *w) { w->txtNumRic->setText("12"); },
            [](TfrmAbbonamenti *w) { w->txtData->setText("10/06/2015"); },
        };
        // Rows 13 to 17. FEBBRAIO replaces "Mar", and " aprile " counts as a name once blanks and
        // case are set aside. 2016 replaces the three-digit year, and 28 and 30 end the impossible
        // dates 31/02/2015 and 31/04/2016.
        fixes << subscriptionAndExpiryFixes()
              << QList<Fix>{
                     [](TfrmAbbonamenti *w) { w->txtMeseRit->setEditText("FEBBRAIO"); },
                     [](TfrmAbbonamenti *w) { w->txtMeseRic->setEditText(" aprile "); },
                     [](TfrmAbbonamenti *w) { w->lblAnnoRic->setText("2016"); },
                     [](TfrmAbbonamenti *w) { w->txtGiornoRit->setEditText("28"); },
                     [](TfrmAbbonamenti *w) { w->txtGiornoRic->setEditText("30"); },
                 };
        // The test starts from init's empty record, with the amount cleared and a three-digit
        // expiry year, so rows 6 and 15 have something to report.
        w->txtImporto->clear();
        w->lblAnnoRic->setText("201");
        bool saved = false;
        runChecks(
            fixes, [this] { w->cmdSalvaClick(); }, saved);
        // A failure inside savechecks::run ends the test here, before the file and position
        // checks.
        if (QTest::currentTestFailed())
            return;
        if (saved)
            QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata salvata in archivio.")});
        // One saved record fills 955 bytes. A refused save leaves no file, and QFile reports size
        // 0 for it.
        QCOMPARE(QFile(yearFile()).size(), saved ? 955 : 0);
        QCOMPARE(w->position(), saved ? std::optional<int>(1) : std::nullopt);
    }

    void dateText_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("exists");
        // One row for each month name, giving its two-digit month number: Gennaio gives 10/01/2015
        // and Dicembre gives 10/12/2015.
        const QStringList months = rtl::MonthNames();
        for (int m = 0; m < 12; ++m)
            QTest::addRow("%s", qPrintable(months[m]))
                << "10" << months[m] << "2015" << QStringLiteral("10/%1/2015").arg(m + 1, 2, 10, QChar('0')) << true;
        // Month names match regardless of case, and blanks around the day, month and year are
        // dropped.
        QTest::newRow("capitals") << "05"
                                  << "MARZO"
                                  << "2015"
                                  << "05/03/2015" << true;
        QTest::newRow("blanks around") << " 05 "
                                       << " dicembre "
                                       << " 2015 "
                                       << "05/12/2015" << true;
        // A text that is no month name leaves the month part empty, and the result is then no
        // date.
        QTest::newRow("no month") << "05"
                                  << "Marz"
                                  << "2015"
                                  << "05//2015" << false;
        // The leap-year rule both ways: 2016 and 2000 have a 29 February, while 2015 and 1900 do
        // not.
        QTest::newRow("29 February, leap year") << "29"
                                                << "Febbraio"
                                                << "2016"
                                                << "29/02/2016" << true;
        QTest::newRow("29 February, common year") << "29"
                                                  << "Febbraio"
                                                  << "2015"
                                                  << "29/02/2015" << false;
        QTest::newRow("29 February 2000") << "29"
                                          << "Febbraio"
                                          << "2000"
                                          << "29/02/2000" << true;
        QTest::newRow("29 February 1900") << "29"
                                          << "Febbraio"
                                          << "1900"
                                          << "29/02/1900" << false;
        QTest::newRow("31 April") << "31"
                                  << "Aprile"
                                  << "2015"
                                  << "31/04/2015" << false;
        // Year 0000 still yields a text, but IsDate refuses it.
        QTest::newRow("year 0000") << "01"
                                   << "Gennaio"
                                   << "0000"
                                   << "01/01/0000" << false;
    }
    void dateText() {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, expected);
        QFETCH(bool, exists);
        // dateText only joins the parts. Whether the result exists is IsDate's answer, checked
        // separately.
        const QString text = daymonth::dateText(day, month, year);
        QCOMPARE(text, expected);
        QCOMPARE(rtl::IsDate(text), exists);
    }

    void leapDayAtSave() {
        fillValid(w.get());
        // The same day and month are refused under 2015 and saved under 2016, because the start
        // year follows the opened archive year.
        w->txtGiornoRit->setEditText("29");
        w->txtMeseRit->setEditText("Febbraio");
        w->cmdSalvaClick();
        QCOMPARE(log(), QStringList{utf8("message: Attenzione: la data 29/02/2015 non esiste.") + kLfCr2 +
                                    utf8("Per poter salvare la scheda è necessario indicare una data valida.")});
        env->messages().clear();
        w->openYear("2016", env->file("2016.abb"));
        fillValid(w.get());
        w->txtGiornoRit->setEditText("29");
        w->txtMeseRit->setEditText("Febbraio");
        w->cmdSalvaClick();
        QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata salvata in archivio.")});
        QCOMPARE(w->lblDataRit->text(), QStringLiteral("29/02/2016"));
    }

    void recordBytesAfterSave() {
        fillValid(w.get());
        // Blanks around the number are trimmed before the record is stored.
        w->txtNumRic->setText("  12/2015 ");
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(1));
        const QByteArray bytes = env->readFile("2015.abb");
        QCOMPARE(bytes.size(), 955);
        // Each field is one length byte followed by its text in cp1252. The reader takes that many
        // bytes after the length byte.
        auto field = [&bytes](int offset) {
            return cp1252::decode(bytes.mid(offset + 1, static_cast<unsigned char>(bytes.at(offset))));
        };
        // Every field keeps room for its whole width after its length byte. The number, 30 wide,
        // starts at 0, so the issue date starts at 31. The amount, 12 wide, starts at 102, so the
        // description starts at 115. txtIncaricato's field, 120 wide, starts at 834, and 834 + 1 +
        // 120 = 955, the whole record.
        QCOMPARE(field(0), QStringLiteral("12/2015"));
        QCOMPARE(field(31), QStringLiteral("10/06/2015"));
        QCOMPARE(field(42), QStringLiteral("01"));
        QCOMPARE(field(45), QStringLiteral("Settembre"));
        QCOMPARE(field(56), QStringLiteral("2015"));
        // The start date, composed from 01, Settembre and 2015, has its own field at 61; the
        // expiry date is stored the same way at 91.
        QCOMPARE(field(61), QStringLiteral("01/09/2015"));
        QCOMPARE(field(86), QStringLiteral("2016"));
        QCOMPARE(field(91), QStringLiteral("31/08/2016"));
        QCOMPARE(field(102), QStringLiteral("150,00"));
        QCOMPARE(field(115), utf8("Attività annuale sala pesi"));
        QCOMPARE(bytes.at(115 + 1 + 7), char(0xE0));  // cp1252 "à"
        // The empty guardian is stored as a length byte of zero.
        QCOMPARE(field(241), QString());
        QCOMPARE(field(664), QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(field(834), QStringLiteral("Bianchi Anna"));

        // Saving again overwrites record 1.
        env->messages().clear();
        w->txtImporto->setText("160,00");
        // A second save from position 1 overwrites record 1 in place. The size stays 955, and the
        // amount text after its length byte at 102 now reads 160,00.
        w->cmdSalvaClick();
        QCOMPARE(log(),
                 QStringList{utf8("information: Le modifiche apportate alla scheda corrente sono state salvate in "
                                  "archivio.")});
        QCOMPARE(env->readFile("2015.abb").size(), 955);
        QCOMPARE(cp1252::decode(env->readFile("2015.abb").mid(103, 6)), QStringLiteral("160,00"));
    }

    // ---- year menu, member picker ---------------------------------------------

    void openedFromTheYearMenu() {
        // Builds every window in the window table so the menu can reach the subscriptions window;
        // destroyAll at the end removes them again.
        windows::createAll(app::windowTable());
        auto *menu = windows::get<TfrmMenuAbbonamenti>();
        auto *window = windows::get<TfrmAbbonamenti>();
        QVERIFY(menu && window);
        menu->show();
        menu->txtAnnoFatture->setText("2016");
        // Opening 2016 from the menu points the window at 2016.abb, sets its year state and expiry
        // year to 2016, shows it, and puts the year in its title.
        menu->btnApriFattureClick();
        QCOMPARE(window->filePath(), env->file("2016.abb"));
        QCOMPARE(window->filePath(), env->file("2016.abb"));
        QCOMPARE(window->state().year, QStringLiteral("2016"));
        QCOMPARE(window->lblAnnoRic->text(), QStringLiteral("2016"));
        QCOMPARE(window->windowTitle(), QStringLiteral("  Trivanta 3.0 - Archivio abbonamenti anno 2016"));
        QVERIFY(window->isVisible());
        // The print and preview windows of subscriptions come from the same table.
        QVERIFY(windows::get<TfrmStampaVisita>());
        QVERIFY(windows::get<TfrmAnteprimaAbbonamento>());
        windows::destroyAll();
    }

    void memberPickerFillsTheSubscriber() {
        // The shared member-picker check, run with the caller tag abbonamenti and the description
        // box.
        daymonthchecks::memberPickerFills(*env, w.get(), QStringLiteral("abbonamenti"), w->txtDescrizione);
    }

    void ownDialogs() {
        QString caption, tag, checked;
        // Every dialog is rejected after its caption is noted, along with the numbering or
        // calendar tag, the guide title, or the text of a box named txtCodFisc.
        env->onModal([&](QDialog *d) {
            caption = d->windowTitle();
            if (auto *n = qobject_cast<TfrmNumerazione *>(d))
                tag = n->tag();
            if (auto *c = qobject_cast<TfrmCalendario *>(d))
                tag = c->tag();
            if (auto *g = qobject_cast<TfrmGuida *>(d))
                checked = g->lblTitolo->text();
            if (auto *l = d->findChild<QLineEdit *>("txtCodFisc"))
                checked = l->text();
            return QDialog::Rejected;
        });
        w->cmdNumerazioneClick();
        QCOMPARE(caption, QStringLiteral("Impostazione inizio numerazione abbonamenti"));
        QCOMPARE(tag, QStringLiteral("abbonamenti"));
        w->cmdGuidaClick();
        QCOMPARE(checked, QStringLiteral("Applicazione Sottoscrizione Abbonamenti."));
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        // The check dialog receives the fiscal code as it stands in the window.
        w->btnCodFisc->click();
        QCOMPARE(checked, QStringLiteral("RSSMRA80A01H501U"));
        w->txtData->setFocus();
        // Any key in the read-only issue date opens the calendar under the tag abbonamenti_data.
        QTest::keyClick(w->txtData, Qt::Key_5);
        QCOMPARE(tag, QStringLiteral("abbonamenti_data"));
        // The calendar was rejected, so it returns nothing. The pick instead goes through the
        // callback registered under that tag, which writes the date into txtData.
        const auto picked = callertags::dates().find(QStringLiteral("abbonamenti_data"));
        QVERIFY(picked);
        (*picked)(QStringLiteral("03/02/2015"));
        QCOMPARE(w->txtData->text(), QStringLiteral("03/02/2015"));
    }

    // ---- e-mail ---------------------------------------------------------------

    void email_data() {
        const QString needs = utf8("warning: Attenzione: per inviare l'e-mail è necessario indicare ");
        // Eight rows: e-mail checks the subscriber, card number, the day and month of both dates,
        // the description and the address. It checks neither the amount nor the fiscal code.
        addCheckRows({{needs + utf8("cognome e nome dell'Abbonato."), "txtTesserato"},
                      {needs + utf8("il numero di tessera."), "txtNumTessera"},
                      {needs + utf8("il giorno della data di inizio abbonamento."), "txtGiornoRit"},
                      {needs + utf8("il mese della data di inizio abbonamento."), "txtMeseRit"},
                      {needs + utf8("il giorno della data di scadenza abbonamento."), "txtGiornoRic"},
                      {needs + utf8("il mese della data di scadenza abbonamento."), "txtMeseRic"},
                      {needs + utf8("la descrizione dell'abbonamento."), "txtDescrizione"},
                      {needs + utf8("l'indirizzo e-mail dell'Iscritto."), "txtEmail"}},
                     "sent");
    }
    void email() {
        const QList<Fix> fixes = {
            [](TfrmAbbonamenti *w) { w->txtTesserato->setText(" Rossi Mario "); },
            [](TfrmAbbonamenti *w) { w->txtNumTessera->setText("T-15"); },
            [](TfrmAbbonamenti *w) { w->txtGiornoRit->setEditText("01"); },
            [](TfrmAbbonamenti *w) { w->txtMeseRit->setEditText("Settembre"); },
            [](TfrmAbbonamenti *w) { w->txtGiornoRic->setEditText("31"); },
            [](TfrmAbbonamenti *w) { w->txtMeseRic->setEditText("Agosto"); },
            [](TfrmAbbonamenti *w) { w->txtDescrizione->setText("sala pesi & corsi"); },
            // An address that tries to add recipients stays one recipient.
            [](TfrmAbbonamenti *w) { w->txtEmail->setText("anna@example.org?cc=spia@example.org&bcc=x@y.z"); },
        };
        // The expiry year has no row of its own, so it is set before the checks.
        w->lblAnnoRic->setText("2016");
        bool sent = false;
        runChecks(
            fixes, [this] { w->cmdEmailClick(); }, sent);
        // A refused e-mail opens no URL.
        if (!sent) {
            QVERIFY(env->opened().isEmpty());
            return;
        }
        QVERIFY(log().isEmpty());
        QCOMPARE(env->opened().size(), 1);
        // The one URL opened is decoded as a mailto. The whole address, with its ?cc and &bcc,
        // comes back as a single recipient, and no other header fields appear.
        const MailParts mail = decodeMailto(env->opened().first());
        QVERIFY2(mail.valid, qPrintable(env->opened().first()));
        QCOMPARE(mail.recipients, QStringList{"anna@example.org?cc=spia@example.org&bcc=x@y.z"});
        QCOMPARE(mail.otherFields, QStringList());
        QCOMPARE(mail.subject, utf8("Conferma sottoscrizione abbonamento"));
        // The body uses the subscriber's name trimmed and writes both dates as day, month name and
        // year.
        QCOMPARE(mail.body,
                 utf8("Gentile Sig. Rossi Mario, con la presente le confermiamo la sottoscrizione del suo "
                      "abbonamento per sala pesi & corsi, abbinato alla sua tessera n. T-15. L'abbonamento è "
                      "valido a partire dal 01 Settembre 2015 e scade in data 31 Agosto 2016. Ringraziandola "
                      "per la preferenza accordataci, le porgiamo cordiali saluti."));
        // Sending the e-mail does not save the record.
        QVERIFY(!QFile::exists(yearFile()));
    }

    // ---- deadline insertion ------------------------------------------------------

    void deadlineInsertion_data() {
        // Eleven rows, matched in order by the eleven fixes of deadlineInsertion.
        const QString needs =
            utf8("warning: Attenzione: per salvare la scheda nello Scadenzario è necessario indicare ");
        const QString closing =
            utf8("Per poter salvare la scheda nello Scadenzario è necessario indicare una data valida.");
        addCheckRows(
            {{utf8("warning: Attenzione: per inserire i dati nello Scadenzario è prima necessario salvare in "
                   "archivio la scheda dell'abbonamento."),
              "txtGiornoRit"},
             {needs + utf8("l'importo in euro dell'abbonamento."), "txtImporto"},
             {needs + utf8("la descrizione dell'abbonamento."), "txtDescrizione"},
             {needs + utf8("il nome dell'Abbonato."), "txtTesserato"},
             {needs + utf8("il codice fiscale dell'Abbonato."), "txtCodFisc"},
             {needs + utf8("il giorno della data di scadenza abbonamento."), "txtGiornoRic"},
             {needs + utf8("il giorno della data di scadenza abbonamento usando due cifre."), "txtGiornoRic"},
             {needs + utf8("il mese della data di scadenza abbonamento."), "txtMeseRic"},
             {utf8("warning: Attenzione: selezionare il mese dal menu a cascata.") + kLfCr2 + closing, "txtMeseRic"},
             {utf8("warning: Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."),
              "lblAnnoRic"},
             {utf8("message: Attenzione: la data 31/04/2016 non esiste.") + kLfCr2 + closing, "txtGiornoRic"}},
            "handed over");
    }
    void deadlineInsertion() {
        // The first row asks for a record saved in the archive; a position of 1 stands for one.
        QList<Fix> fixes = {
            [](TfrmAbbonamenti *w) { w->setPosition(1); },
        };
        fixes << subscriptionAndExpiryFixes()
              << QList<Fix>{
                     [](TfrmAbbonamenti *w) { w->txtMeseRic->setEditText("Aprile"); },
                     [](TfrmAbbonamenti *w) { w->lblAnnoRic->setText("2016"); },
                     [](TfrmAbbonamenti *w) { w->txtGiornoRic->setEditText("30"); },
                 };
        // The start date is not checked here.
        w->txtImporto->clear();
        // A two-digit year, so the four-digit row has something to report.
        w->lblAnnoRic->setText("16");
        bool handedOver = false;
        runChecks(
            fixes, [this] { w->btnInserisciScaClick(); }, handedOver);
        if (!handedOver)
            return;
        QVERIFY(log().isEmpty());
        // The expiry date shown is composed from 30, Aprile and 2016.
        QCOMPARE(w->lblDataRic->text(), QStringLiteral("30/04/2016"));
        w->txtNumTessera->setText("T-15");
        w->txtRecapito->setText("333");
        w->txtRicevuta->setText("Ric. 7");
        // The handover is named after the expiry year: the file 2016.sca and its title. It carries
        // the description trimmed to Annuale and the boxes set just above.
        const TfrmAbbonamenti::DeadlineHandover h = w->deadlineHandover();
        QCOMPARE(h.file, env->file("2016.sca"));
        QCOMPARE(h.title, QStringLiteral("Scadenzario anno 2016"));
        const QStringList values = {
            h.day,    h.month,  h.year,          h.payer, h.fiscalCode, h.cardNumber, h.preferredContact,
            h.reason, h.amount, h.receiptDetails};
        QCOMPARE(values, (QStringList{"30", "Aprile", "2016", "Rossi Mario", "RSSMRA80A01H501U", "T-15", "333",
                                      "Annuale", "150,00", "Ric. 7"}));
    }

    // A saved subscription edited without saving again hands its boxes to
    // the deadline dialog as they are: a text the deadlines file cannot hold
    // is named there, the dialog stays open with it, and nothing is appended.
    void deadlineInsertionRefusesUnstorableText_data() {
        // Each row puts a text with one character the archive cannot hold into one box. It also
        // gives the dialog caption and the character that the warning must name.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("character");
        QTest::newRow("name") << "txtTesserato" << utf8("Kovačić Ivan") << "Cognome e nome Iscritto" << utf8("č");
        QTest::newRow("reason in Cyrillic") << "txtDescrizione" << utf8("Абонемент") << "Causale scadenza" << utf8("А");
        QTest::newRow("receipt") << "txtRicevuta" << utf8("Ric. 7 😀") << "Estremi ricevuta" << utf8("😀");
    }
    void deadlineInsertionRefusesUnstorableText() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, character);
        // The record is saved first, so it has a position, then edited without saving again. The
        // year file's bytes are kept to show that nothing is rewritten.
        fillValid(w.get());
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(1));
        const QByteArray subscriptions = env->readFile("2015.abb");
        env->messages().entries.clear();
        ArchiveWindow::setTextOf(w->findChild<QWidget *>(box), text);
        QStringList shown;
        int result = -1;
        // Inside the deadline dialog, a notice value is given and Chiudi is pressed, which must
        // refuse. The result and three of the dialog's boxes are noted, then Annulla closes the
        // dialog.
        env->onModal([&](QDialog *d) {
            auto *dialog = qobject_cast<TfrmInserisciSca *>(d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->txtAvviso->setText("5");
            dialog->btnChiudiClick();
            result = dialog->result();
            shown = {dialog->txtPagatore->text(), dialog->txtDettagli->text(), dialog->txtContatto->text()};
            dialog->btnAnnullaClick();
            return dialog->result();
        });
        w->btnInserisciScaClick();
        QCOMPARE(log(), QStringList{utf8("warning: Attenzione: il campo \"") + caption +
                                    utf8("\" contiene il carattere \"") + character +
                                    utf8("\", che l'archivio non può memorizzare. Sostituirlo e salvare di nuovo.")});
        // The refused Chiudi left the dialog unaccepted, and its boxes show the text as it was
        // handed over.
        QVERIFY(result != int(QDialog::Accepted));
        QVERIFY(shown.contains(text));
        // No deadline was stored, the year file is byte for byte what the save wrote, and the box
        // still holds its text.
        QVERIFY(!QFile::exists(env->file("2016.sca")) || QFileInfo(env->file("2016.sca")).size() == 0);
        QCOMPARE(env->readFile("2015.abb"), subscriptions);
        QCOMPARE(ArchiveWindow::textOf(w->findChild<QWidget *>(box)), text);
    }

    // ---- field entry and hints ---------------------------------------------------

    void dayAndMonthCombos() {
        QComboBox *day = w->txtGiornoRit;
        // Day combos hold 01 to 31; month combos hold the twelve names.
        QCOMPARE(day->count(), 31);
        QCOMPARE(day->itemText(0), QStringLiteral("01"));
        QCOMPARE(w->txtMeseRic->itemText(11), QStringLiteral("Dicembre"));
        day->setFocus();
        // Typing picks the entry it matches; keys that match none change nothing.
        QTest::keyClicks(day, "5a ");
        QCOMPARE(day->currentText(), QStringLiteral("05"));
        // Index 6 is 07, and Left does not move the choice.
        day->setCurrentIndex(6);
        QTest::keyClick(day, Qt::Key_Left);
        QCOMPARE(day->currentText(), QStringLiteral("07"));
        // Up and Down walk the list.
        QTest::keyClick(day, Qt::Key_Down);
        QCOMPARE(day->currentText(), QStringLiteral("08"));
        QTest::keyClick(day, Qt::Key_Up);
        QCOMPARE(day->currentText(), QStringLiteral("07"));
        // Backspace empties the choice to index -1, and Return then moves on along the entry
        // chain.
        QTest::keyClick(day, Qt::Key_Backspace);
        QCOMPARE(day->currentText(), QString());
        QCOMPARE(day->currentIndex(), -1);
        QTest::keyClick(day, Qt::Key_Return);
        QCOMPARE(focused(), w->txtMeseRit);

        // Leaving a combo empties a text that is not one of its items.
        w->txtMeseRit->setEditText("marzo");
        w->txtNumRic->setFocus();
        // Lowercase "marzo" is not kept, while " Marzo " with its blanks is, and 32 is no day.
        QCOMPARE(w->txtMeseRit->currentText(), QString());
        w->txtMeseRit->setFocus();
        w->txtMeseRit->setEditText(" Marzo ");
        w->txtNumRic->setFocus();
        QCOMPARE(w->txtMeseRit->currentText(), QStringLiteral(" Marzo "));
        w->txtGiornoRic->setFocus();
        w->txtGiornoRic->setEditText("32");
        w->txtNumRic->setFocus();
        QCOMPARE(w->txtGiornoRic->currentText(), QString());
        QVERIFY(w->findChild<QFrame *>("effGiornoRit"));
        QVERIFY(w->findChild<QFrame *>("effAnnoRic"));

        // impRitiro sets today's day and month, 15 Giugno, and leaves the year state at 2015.
        w->impRitiro->click();
        QCOMPARE(w->txtGiornoRit->currentText(), QStringLiteral("15"));
        QCOMPARE(w->txtMeseRit->currentText(), QStringLiteral("Giugno"));
        QCOMPARE(w->state().year, QStringLiteral("2015"));
    }

    void amountOnExit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Amounts leave the box with at least two and at most four decimals, the fourth rounded:
        // 12,34567 becomes 12,3457. An empty box or a bare comma gives 0,00.
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("one decimal") << "7,5"
                                     << "7,50";
        QTest::newRow("four decimals at most") << "12,34567"
                                               << "12,3457";
        QTest::newRow("empty") << ""
                               << "0,00";
        QTest::newRow("bare comma") << ","
                                    << "0,00";
    }
    void amountOnExit() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        w->txtImporto->setFocus();
        w->txtImporto->setText(typed);
        // Return both formats the amount and moves on to the description.
        QTest::keyClick(w->txtImporto, Qt::Key_Return);
        QCOMPARE(focused(), w->txtDescrizione);
        QCOMPARE(w->txtImporto->text(), shown);
    }

    // The shown "0,00" is selected with Ctrl+A and typed over: the amount
    // becomes what was typed, not "7,50,00" turned into "0,00" on exit.
    // Ctrl+V stays out, as a paste could bring letters.
    void amountTypedOverTheDefault() {
        w->txtImporto->setFocus();
        w->txtImporto->setText(QStringLiteral("0,00"));
        w->txtImporto->setCursorPosition(0);
        QTest::keyClick(w->txtImporto, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->txtImporto, "7,5");
        QCOMPARE(w->txtImporto->text(), QStringLiteral("7,5"));
        // A paste of letters is refused, and the text stays 7,5.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QTest::keyClick(w->txtImporto, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->txtImporto->text(), QStringLiteral("7,5"));
        QTest::keyClick(w->txtImporto, Qt::Key_Return);
        QCOMPARE(w->txtImporto->text(), QStringLiteral("7,50"));
    }

    void entryRules() {
        // Return follows a fixed chain. It runs from the expiry year to the deadline button and
        // wraps from the last box back to the start day.
        QCOMPARE(w->nextInChain(w->txtMeseRit), w->txtNumRic);
        QCOMPARE(w->nextInChain(w->txtNumRic), w->txtData);
        QCOMPARE(w->nextInChain(w->txtEmail), w->txtGiornoRic);
        QCOMPARE(w->nextInChain(w->txtMeseRic), w->lblAnnoRic);
        QCOMPARE(w->nextInChain(w->lblAnnoRic), w->btnInserisciSca);
        QCOMPARE(w->nextInChain(w->txtIncaricato), w->txtGiornoRit);
        // These lengths match the record widths used by recordBytesAfterSave and
        // formKeepsLongestValues.
        QCOMPARE(w->txtNumRic->maxLength(), 30);
        QCOMPARE(w->txtTutore->maxLength(), 250);
        QCOMPARE(w->lblAnnoRic->maxLength(), 4);
        QCOMPARE(w->txtMeseRit->lineEdit()->maxLength(), 10);
        QVERIFY(w->txtData->isReadOnly());
        w->lblAnnoRic->clear();
        w->lblAnnoRic->setFocus();
        // The expiry year takes digits only, so typing 2a0-16 leaves 2016.
        QTest::keyClicks(w->lblAnnoRic, "2a0-16");
        QCOMPARE(w->lblAnnoRic->text(), QStringLiteral("2016"));
        w->txtIngressi->setFocus();
        QTest::keyClicks(w->txtIngressi, "1x2");
        QCOMPARE(w->txtIngressi->text(), QStringLiteral("12"));
        w->txtCodFisc->setFocus();
        // The fiscal code is upper-cased and typed blanks are dropped.
        QTest::keyClicks(w->txtCodFisc, "rss ");
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("RSS"));
        w->txtEmail->setFocus();
        // The address is trimmed when focus leaves it.
        w->txtEmail->setText(" a@b.it ");
        w->txtIncaricato->setFocus();
        QCOMPARE(w->txtEmail->text(), QStringLiteral("a@b.it"));
    }

    void hints_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdNuovo") << "cmdNuovo"
                                  << utf8("Prepara la schermata per la registrazione di una nuova scheda.");
        QTest::newRow("cmdDuplica") << "cmdDuplica"
                                    << utf8(
                                           "Prepara la schermata per la registrazione di una nuova scheda duplicando i "
                                           "dati correnti.");
        QTest::newRow("cmdEmail")
            << "cmdEmail" << utf8("Invia all'Abbonato una e-mail di conferma di sottoscrizione dell'abbonamento.");
        QTest::newRow("impRitiro") << "impRitiro" << utf8("Inserisci la data corrente.");
        QTest::newRow("txtData") << "txtData"
                                 << utf8("Premi un tasto qualsiasi per importare una data dal calendario.");
        QTest::newRow("impCliente") << "impCliente" << utf8("Importa i dati dall'archivio degli Iscritti.");
        QTest::newRow("btnCodFisc") << "btnCodFisc" << utf8("Controlla il codice fiscale.");
        QTest::newRow("btnInserisciSca")
            << "btnInserisciSca"
            << utf8("Inserisci nello Scadenzario i dati relativi al presente abbonamento per essere avvisato in "
                    "prossimità della data di scadenza.");
        QTest::newRow("cmdNumerazione") << "cmdNumerazione"
                                        << utf8("Imposta il numero iniziale per la numerazione degli abbonamenti.");
        QTest::newRow("cmdRiepGiornaliero")
            << "cmdRiepGiornaliero" << utf8("Visualizza il riepilogo giornaliero degli abbonamenti.");
        QTest::newRow("cmdRiepMensile") << "cmdRiepMensile"
                                        << utf8("Visualizza il riepilogo mensile degli abbonamenti.");
        QTest::newRow("cmdRiepAnnuale") << "cmdRiepAnnuale"
                                        << utf8("Visualizza il riepilogo annuale degli abbonamenti.");
    }
    void hints() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // The shared hint check, looked up by object name on this window.
        daymonthchecks::hintIs(w.get(), control, hint);
    }

    // ---- two-copy print ------------------------------------------------------------

    // Every field at its record width: a value too long for its row (the
    // guardian of 250 characters, the description of 120) is drawn
    // smaller in both copies instead of being cut.
    void formKeepsLongestValues() {
        // The same widths as the record file.
        const QHash<QString, int> widths = {
            {"txtNumRic", 30},     {"txtData", 10},         {"txtImporto", 12},    {"txtGiornoRit", 2},
            {"txtMeseRit", 10},    {"lblAnnoRit", 4},       {"txtGiornoRic", 2},   {"txtMeseRic", 10},
            {"lblAnnoRic", 4},     {"txtDescrizione", 120}, {"txtIngressi", 4},    {"txtTutore", 250},
            {"txtRicevuta", 120},  {"txtTesserato", 50},    {"txtCodFisc", 16},    {"txtRecapito", 50},
            {"txtNumTessera", 50}, {"txtEmail", 50},        {"txtIncaricato", 120}};
        const report::Page p = printfit::formAtWidths(schedaabbonamento::form(), widths);
        // The guardian on copy B keeps the whole 250-character sample, and no field of either copy
        // is cut.
        QCOMPARE(p.textOf("txtTutore_B"), printfit::longest(250).trimmed());
        QCOMPARE(printfit::cutTexts(p), QStringList());
    }

    void formLayout() {
        const report::Page p = twocopy::page(schedaabbonamento::form());
        // Each copy-B top is its copy-A top plus 108: 1 and 109, 7 and 115, 77 and 185, 84 and
        // 192, 89 and 197.
        daymonthchecks::formTops(p,
                                 {{"lblTitolo_A", 1},
                                  {"txtNumRic_A", 7},
                                  {"txtIncaricato_A", 77},
                                  {"lblFirma_A", 84},
                                  {"lblCopia_A", 89},
                                  {"lblTitolo_B", 109},
                                  {"txtNumRic_B", 115},
                                  {"txtIncaricato_B", 185},
                                  {"lblFirma_B", 192},
                                  {"lblCopia_B", 197},
                                  {"txtCalce", 270}},
                                 102);
        QCOMPARE(p.textOf("lblTitolo_B"), QStringLiteral("SCHEDA ABBONAMENTO"));
        QCOMPARE(p.textOf("lblFirma_A"), QStringLiteral("FIRMA DELL'INCARICATO:"));
        QCOMPARE(p.textOf("lblCopia_A"), QStringLiteral("COPIA PER L'ABBONATO"));
        QCOMPARE(p.textOf("lblFirma_B"), QStringLiteral("FIRMA DELL'ABBONATO:"));
        QCOMPARE(p.textOf("lblCopia_B"), QStringLiteral("COPIA PER STRUTTURA SPORTIVA"));
    }

    void printFillsBothCopies() {
        fillValid(w.get());
        w->txtNumRic->clear();  // never saved, no number: printed as it is
        QString caption, action;
        pressDialogAction(caption, action);
        // A single print job, with the printer dialog shown.
        w->cmdStampaClick();
        QCOMPARE(caption, QStringLiteral(" Stampa scheda corrente"));
        QCOMPARE(action, QStringLiteral("Stampa"));
        QCOMPARE(env->printer.jobs.size(), std::size_t(1));
        const printing::Recorder::Job &job = env->printer.last();
        QCOMPARE(job.kind, printing::Recorder::Kind::Print);
        QVERIFY(job.showDialog);
        // Both copies show the same values. The two dates are composed as day, month name and
        // year, and the empty number and guardian stay empty.
        const std::pair<const char *, QString> values[] = {
            {"txtNumRic", QString()},
            {"txtData", "10/06/2015"},
            {"txtImporto", "150,00"},
            {"txtDataRit", "01 Settembre 2015"},
            {"txtDataRic", "31 Agosto 2016"},
            {"txtDescrizione", utf8("Attività annuale sala pesi")},
            {"txtIngressi", "100"},
            {"txtTutore", QString()},
            {"txtRicevuta", "Ric. 7 del 10/06/2015"},
            {"txtTesserato", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01H501U"},
            {"txtRecapito", "333 1234567"},
            {"txtNumTessera", "T-15"},
            {"txtEmail", "mario@example.it"},
            {"txtIncaricato", "Bianchi Anna"},
        };
        for (const auto &[memo, value] : values) {
            QCOMPARE(job.text(QLatin1String(memo) + "_A"), value);
            QCOMPARE(job.text(QLatin1String(memo) + "_B"), value);
        }
        // The footer takes the environment's date and time.
        QCOMPARE(job.text("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2015 alle ore 10:30:00"));
        QVERIFY(job.page.unknownNames().isEmpty());
    }

    void previewShowsThePrintedPage() {
        fillValid(w.get());
        QString caption, action;
        pressDialogAction(caption, action);
        w->cmdStampaClick();
        // Print and preview each open a dialog, and the handler presses the action on both, so
        // caption and action end up holding the preview's.
        w->cmdAnteprimaClick();
        QCOMPARE(caption, QStringLiteral(" Anteprima di stampa scheda abbonamento"));
        QCOMPARE(action, QStringLiteral("Mostra anteprima"));
        QCOMPARE(env->printer.jobs.size(), std::size_t(2));
        const auto &print = env->printer.jobs[0];
        const auto &preview = env->printer.jobs[1];
        QCOMPARE(preview.kind, printing::Recorder::Kind::Preview);
        QCOMPARE(preview.pages.size(), 1);
        // The preview shows the same single page the print job sent.
        QCOMPARE(preview.pages.front(), print.pages.front());
    }

    void cancelPrintsNothing() {
        // Annulla is pressed on both dialogs, so no job is recorded.
        env->onModal([](QDialog *d) {
            qobject_cast<SheetDialog *>(d)->btnAnnullaClick();
            return QDialog::Rejected;
        });
        w->cmdStampaClick();
        w->cmdAnteprimaClick();
        QVERIFY(env->printer.jobs.empty());
    }

#ifdef TRIVANTA_SHOTS
    void shots() {
        // Pictures for a look at the layout: TRIVANTA_SHOTS=folder.
        SHOTS_OR_SKIP(folder);
        // A full record with a guardian and position 12 is drawn at a fixed size and saved as a
        // picture. The two-copy form is then filled from the window's controls at the current time
        // and written as a PDF.
        fillValid(w.get());
        w->txtTutore->setText("Rossi Giuseppe (padre)");
        w->setPosition(12);
        w->resize(1280, 760);
        QTest::qWait(50);
        QVERIFY(shots::save(w.get(), "abbonamenti"));
        report::Page page = twocopy::page(schedaabbonamento::form());
        twocopy::fill(page, schedaabbonamento::form(), twocopy::controlsOf(w.get()), sysclock::now());
        QVERIFY(report::writePdf(page, folder + "/abbonamento.pdf"));
    }
#endif
};

QTEST_MAIN(TestAbbonamenti)
#include "tst_abbonamenti.moc"
