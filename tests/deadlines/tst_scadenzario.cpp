/*
 * Drives the deadlines window TfrmScadenzario and its companion dialogs through WindowFixture or
 * TestEnv, which provide a folder, a message log, a printer recorder and modal-dialog hooks. A
 * recording AlertSound factory is installed in init and the previous one is restored in cleanup,
 * so each test sees only its own sound calls through g_sound. The tests cover the start page and
 * its warning, opening a year, the save checks in order and member picking. They also cover
 * printing, the flag-filtered lists and search, the sorted grids and export, and insertion from a
 * subscription through TfrmInserisciSca.
 */
#include "archive/store/records.h"
#include "common/texts.h"
#include "deadlines/alertsound.h"
#include "deadlines/deadlinegrids.h"
#include "deadlines/deadlinelists.h"
#include "deadlines/frminseriscisca.h"
#include "deadlines/frmscadenzario.h"
#include "archive/window/pickers.h"
#include "printfit.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "subscriptions/frmabbonamenti.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using Sca = rec::TSchedaScadenza;

namespace {

// Two LF-CR pairs separate the two parts of a two-part message, as the window logs them.
const QString kLfCr2 = QStringLiteral("\n\r\n\r");

// What the deadlines window asked of its sound.
struct SoundLog {
    // One entry per call, in call order: "play " plus the path, or "stop".
    QStringList calls;
};
// A global because the factory lambda captures nothing; init points it at the current test's log
// before any window is made.
SoundLog *g_sound = nullptr;

// Logs calls instead of playing, so tests can check whether and what the window would play.
class RecordingSound : public AlertSound {
public:
    void play(const QString &path) override { g_sound->calls << "play " + path; }
    void stop() override { g_sound->calls << "stop"; }
};

// A deadline as the window saves it, at day/month/2015 hh:mm.
rec::Record deadline(const char *day, const char *month, const char *date, const char *hh, const char *mm,
                     const char *warning) {
    // Fills what the window writes on save: day, month and year apart, the date, hour and minutes
    // apart plus their joined time, warning days, a fixed reason and both flags false. The year is
    // always 2015.
    rec::Record r(Sca::layout());
    r.set("Giorno", day);
    r.set("Mese", month);
    r.set("Anno", "2015");
    r.set("Data", date);
    r.set("OreApp", hh);
    r.set("MinutiApp", mm);
    // The time is joined from its parts, e.g. "09" and "30" give "09:30".
    r.set("Ora", QString::fromLatin1(hh) + ":" + mm);
    r.set("Avviso", warning);
    r.set("Dettagli", "Quota");
    r.setFlag("DaConfermare", false);
    r.setFlag("Effettuata", false);
    return r;
}

}  // namespace

class TestScadenzario : public QObject {
    Q_OBJECT
    SoundLog sound;
    // The factory in force before init, put back by cleanup so later tests keep it.
    AlertSound::Factory previous;

private slots:
    void init() {
        // Cleared before each test, so calls from an earlier test never show up.
        sound = {};
        g_sound = &sound;
        // Set before any window is shown, because the window gets its sound from the factory.
        previous = AlertSound::setFactory([] { return std::make_unique<RecordingSound>(); });
    }
    void cleanup() { AlertSound::setFactory(previous); }

    // ---- start page and warning ------------------------------------------------

    void startPageWithoutFileCreatesItAndIsSilent() {
        // With no year file, showing the window creates the file, leaves imgAssenti visible and
        // imgPresenti hidden, keeps btnOK disabled and plays nothing.
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        QVERIFY(QFile::exists(f.env.file("2015.sca")));
        QVERIFY(!f->imgAssenti->isHidden());
        QVERIFY(f->imgPresenti->isHidden());
        QVERIFY(!f->btnOK->isEnabled());
        QVERIFY(sound.calls.isEmpty());
        QCOMPARE(f->txtAnno->text(), QStringLiteral("2015"));
        QVERIFY(!f->panAvvio->isHidden());
        QVERIFY(f->panContainer->isHidden());
        QCOMPARE(f->windowTitle(), QStringLiteral(" Trivanta 3.0 - Scadenzario e Appuntamenti"));
    }

    // Paid or not, an imminent deadline lights the warning and plays the
    // sound; a damaged record before it does not hide it.
    void imminentDeadlineWarnsWithSound() {
        WindowFixture<TfrmScadenzario> f;
        // The first two records are damaged, with an impossible date and empty warning days. The
        // third is marked paid yet still warns, since the flag does not enter the rule.
        fixtures::append<Sca>("2015.sca", {
                                              {{"Data", "31/02/2015"}, {"Avviso", "3"}},
                                              {{"Data", "16/06/2015"}, {"Avviso", ""}},
                                              {{"Data", "17/06/2015"}, {"Avviso", "2"}, {"Effettuata", utf8("Sì")}},
                                          });
        QVERIFY(f.show());
        QVERIFY(f->imgAssenti->isHidden());
        QVERIFY(!f->imgPresenti->isHidden());
        QVERIFY(f->btnOK->isEnabled());
        // Exactly one play call, with the sound file from the environment folder.
        QCOMPARE(sound.calls, QStringList{"play " + f.env.file("Avviso.mp3")});
        QVERIFY(f.env.messages().log().isEmpty());

        // Closing stops it and leaves the start page for the next showing.
        f->btnApri->click();
        f->imgEsciClick();
        QCOMPARE(sound.calls.last(), QStringLiteral("stop"));
        QVERIFY(!f->panAvvio->isHidden());
    }

    // Only the current year is read: next January is not warned in December.
    void nextYearIsNotWarned() {
        // The fixture starts on 30 December. A deadline on 2 January with ten warning days would
        // be in its window, but only the current year's file is scanned.
        WindowFixture<TfrmScadenzario> f(QDateTime(QDate(2015, 12, 30), QTime(9, 0)));
        fixtures::append<Sca>("2016.sca", {{{"Data", "02/01/2016"}, {"Avviso", "10"}}});
        QVERIFY(f.show());
        QVERIFY(!f->btnOK->isEnabled());
        QVERIFY(sound.calls.isEmpty());
    }

    // A year file that cannot be read leaves the page as it was, in silence.
    void unreadableFileKeepsThePage() {
        WindowFixture<TfrmScadenzario> f;
        // A directory named like the year file cannot be read. The failed scan changes neither
        // btnOK nor imgAssenti and shows no message.
        QVERIFY(QDir(f.env.folder()).mkdir("2015.sca"));
        QVERIFY(f.show());
        QVERIFY(f->btnOK->isEnabled());
        QVERIFY(!f->imgAssenti->isHidden());
        QVERIFY(sound.calls.isEmpty());
        QVERIFY(f.env.messages().log().isEmpty());
    }

    // The year box takes digits only, four at most; Enter moves to Apri.
    void yearBoxKeys() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->txtAnno->clear();
        f->txtAnno->setFocus();
        // Letters, the minus sign and the space are dropped. The fifth digit, 7, is refused by the
        // four-digit limit, leaving 2016.
        QTest::keyClicks(f->txtAnno, "2a0-1 67");
        QCOMPARE(f->txtAnno->text(), QStringLiteral("2016"));
        QTest::keyClick(f->txtAnno, Qt::Key_Backspace);
        QCOMPARE(f->txtAnno->text(), QStringLiteral("201"));
        // Return only moves focus; the year is not opened, as panContainer stays hidden.
        QTest::keyClick(f->txtAnno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->btnApri);
        QVERIFY(f->panContainer->isHidden());
    }

    void openYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        // A two-digit year is refused with a warning. Four digits open even a year whose file does
        // not exist yet.
        QTest::newRow("two digits") << "15" << false;
        QTest::newRow("four digits, no file yet") << "2014" << true;
    }
    void openYear() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->txtAnno->setText(typed);
        f->btnApriClick();
        if (!opens) {
            QCOMPARE(f.env.messages().log(),
                     QStringList{"warning: Attenzione: indicare l'anno solare utilizzando quattro cifre."});
            QVERIFY(f->panContainer->isHidden());
            return;
        }
        QVERIFY(f.env.messages().log().isEmpty());
        // The opened file is the typed year plus ".sca" in the environment folder, and the title
        // names the year.
        QCOMPARE(f->filePath(), f.env.file("2014.sca"));
        QCOMPARE(f->state().year, QStringLiteral("2014"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Trivanta 3.0 - Scadenzario e appuntamenti anno 2014"));
        QVERIFY(f->panAvvio->isHidden());
        // A freshly opened record page shows hour "00" and cost "0,00".
        QCOMPARE(f->txtOreApp->currentText(), QStringLiteral("00"));
        QCOMPARE(f->txtCosto->text(), QStringLiteral("0,00"));
    }

    // ---- record page ----------------------------------------------------------------

    // Save checks in their order, each with its message and focus.
    void saveChecks_data() {
        // The shared start of most save-check warnings.
        const QString needs = utf8("warning: Attenzione: per salvare la scheda è necessario indicare ");
        // Rows follow the order in which saving checks the page, each pairing its expected message
        // with the widget that must get focus. The last two catch a month typed instead of picked
        // and the impossible 29 February 2015, before the final "saved" row.
        savechecks::addRows({{needs + utf8("il giorno della scadenza."), "txtGiorno"},
                             {needs + utf8("il giorno della scadenza usando due cifre."), "txtGiorno"},
                             {needs + utf8("il mese della scadenza."), "txtMese"},
                             {needs + utf8("l'ora dell'appuntamento."), "txtOreApp"},
                             {needs + utf8("i minuti dell'ora dell'appuntamento."), "txtMinutiApp"},
                             {needs + utf8("l'ora dell'appuntamento usando due cifre."), "txtOreApp"},
                             {needs + utf8("i minuti dell'ora dell'appuntamento usando due cifre."), "txtMinutiApp"},
                             {needs + utf8("i giorni di preavviso."), "txtAvviso"},
                             {needs + utf8("il nome dell'Iscritto."), "txtPagatore"},
                             {needs + utf8("il codice fiscale dell'Iscritto."), "txtCodFisc"},
                             {needs + utf8("la causale della scadenza."), "txtDettagli"},
                             {utf8("warning: Attenzione: selezionare il mese dal menu a cascata.") + kLfCr2 +
                                  utf8("Per poter salvare la scheda è necessario indicare una data valida."),
                              "txtMese"},
                             {utf8("message: Attenzione: la data 29/02/2015 non esiste.") + kLfCr2 +
                                  utf8("Per poter salvare la scheda è necessario indicare una data valida."),
                              "txtGiorno"}},
                            "saved");
    }
    void saveChecks() {
        using W = TfrmScadenzario;
        WindowFixture<W> f;
        QVERIFY(f.show());
        f->btnApriClick();
        // The hour and minute boxes are emptied so their missing-value checks are reached; a
        // freshly opened page fills them with "00".
        f->txtOreApp->setEditText("");
        f->txtMinutiApp->setEditText("");
        bool saved = false;
        // After stage i is checked, lambda i changes one field and saving is tried again. So "9"
        // in txtGiorno raises the two-digit message, and "29" then passes it until February 2015
        // rejects it and "28" is set.
        savechecks::run<W>(
            f.window.get(),
            {[](W *w) { w->txtGiorno->setEditText("9"); }, [](W *w) { w->txtGiorno->setEditText("29"); },
             [](W *w) { w->txtMese->setEditText("febb"); }, [](W *w) { w->txtOreApp->setEditText("9"); },
             [](W *w) { w->txtMinutiApp->setEditText("5"); }, [](W *w) { w->txtOreApp->setEditText("09"); },
             [](W *w) { w->txtMinutiApp->setEditText("05"); }, [](W *w) { w->txtAvviso->setText("0"); },
             [](W *w) { w->txtPagatore->setText("Rossi Mario"); },
             [](W *w) { w->txtCodFisc->setText("RSSMRA80A01H501U"); }, [](W *w) { w->txtDettagli->setText("Quota"); },
             [](W *w) { w->txtMese->setEditText("Febbraio"); }, [](W *w) { w->txtGiorno->setEditText("28"); }},
            [&f] { f->cmdSalvaClick(); }, f.env, saved);
        // saved is set only on the "saved" row; the other rows end after their own stage.
        if (!saved)
            return;
        // The date is joined from day, month and year, so "28", "Febbraio" and 2015 give
        // 28/02/2015. One saved record makes the file exactly one record long.
        QCOMPARE(f->lblData->text(), QStringLiteral("28/02/2015"));
        QCOMPARE(f->lblOra->text(), QStringLiteral("09:05"));
        QCOMPARE(QFileInfo(f.env.file("2015.sca")).size(), qint64(Sca::size()));
    }

    void saveBuildsDateAndTime() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->txtAnno->setText("2015");
        f->btnApriClick();
        // 31 April does not exist: the message shows the joined date and nothing is written.
        f->txtGiorno->setEditText("31");
        f->txtMese->setEditText("Aprile");
        f->txtAvviso->setText("3");
        f->txtPagatore->setText("Rossi Mario");
        f->txtCodFisc->setText("RSSMRA80A01H501U");
        f->txtDettagli->setText("Quota annuale");
        f->cmdSalvaClick();
        QCOMPARE(f.env.messages().log(),
                 QStringList{"message: Attenzione: la data 31/04/2015 non esiste." + kLfCr2 +
                             utf8("Per poter salvare la scheda è necessario indicare una data valida.")});
        QCOMPARE(f.env.readFile("2015.sca").size(), 0);

        f.env.messages().clear();
        f->txtGiorno->setEditText("05");
        f->txtMese->setEditText("Marzo");
        // An emptied cost is stored as "0,00". With no time entered, the stored time is "00:00".
        f->txtCosto->clear();
        f->chkEffettuata->setChecked(true);
        f->cmdSalvaClick();
        QCOMPARE(f.env.messages().log(),
                 QStringList{utf8("information: La scheda corrente è stata salvata in archivio.")});
        // position() is the 1-based number of the record just written.
        QCOMPARE(f->position(), std::optional<int>(1));
        rec::RecordFile file(f.env.file("2015.sca"), Sca::layout());
        rec::Record r(Sca::layout());
        // Read back through RecordFile to check what reached the file, not the window's widgets.
        QVERIFY(file.open() && file.read(0, r));
        file.close();
        QCOMPARE(r.get("Data"), QStringLiteral("05/03/2015"));
        QCOMPARE(r.get("Ora"), QStringLiteral("00:00"));
        QCOMPARE(r.get("Costo"), QStringLiteral("0,00"));
        QCOMPARE(r.get("DaConfermare"), QStringLiteral("No"));
        QCOMPARE(r.get("Effettuata"), utf8("Sì"));
    }

    // The member picker fills the payer's six fields.
    void memberPickerFillsPayer() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->btnApriClick();
        // Note is filled to show that it is not copied: txtNote must stay empty.
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", "Rossi Mario");
        m.set("CodFisc", "RSSMRA80A01H501U");
        m.set("NumTessera", "T-15");
        m.set("Attivita", "Nuoto");
        m.set("TelCel", "333 1234567");
        m.set("Recapito", "casa");
        m.set("Note", "non copiato");
        // The target registered under tags::scadenzario is called directly with 4 and the member
        // record.
        const auto target = pickers::member().find(tags::scadenzario);
        QVERIFY(target);
        (*target)(4, m);
        const QStringList got = {f->txtPagatore->text(), f->txtCodFisc->text(), f->txtNumTessera->text(),
                                 f->txtCarica->text(),   f->txtTelCel->text(),  f->txtRecapito->text(),
                                 f->txtNote->text()};
        // Attivita lands in txtCarica and TelCel in txtTelCel, in the same order as got.
        QCOMPARE(got, (QStringList{"Rossi Mario", "RSSMRA80A01H501U", "T-15", "Nuoto", "333 1234567", "casa", ""}));
    }

    // The sheet is filled from the page, saved or not; the preview differs
    // from the print only in the payee's label.
    void sheetPrintAndPreview() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->btnApriClick();
        f->txtGiorno->setEditText("05");
        f->txtMese->setEditText("Marzo");
        f->txtOreApp->setEditText("09");
        f->txtMinutiApp->setEditText("30");
        f->txtBeneficiario->setText("Palestra");
        f->chkEffettuata->setChecked(true);
        // Nothing is saved first: both print and preview take their values straight from the page.
        f->cmdStampaClick();
        f->cmdImportaClick();
        const auto &jobs = f.env.printer.jobs;
        QCOMPARE(jobs.size(), std::size_t(2));
        QCOMPARE(jobs[0].kind, printing::Recorder::Kind::Print);
        QCOMPARE(jobs[1].kind, printing::Recorder::Kind::Preview);
        for (const auto &job : jobs) {
            // The sheet joins day, month name and year with spaces, and hour and minutes with a
            // colon.
            QCOMPARE(job.text("txtCampo01"), QStringLiteral("05 Marzo 2015"));
            QCOMPARE(job.text("txtCampo02"), QStringLiteral("09:30"));
            QCOMPARE(job.text("txtCampo13"), QStringLiteral("Palestra"));
            // The unchecked flag prints "No"; the checked one prints its yes text.
            QCOMPARE(job.text("txtCampo19"), QStringLiteral("No"));
            QCOMPARE(job.text("txtCampo20"), utf8("Sì"));
        }
        // Keeps only texts starting with "Beneficiario", so the two jobs are compared on the payee
        // label alone.
        const auto labels = [](const report::Page &page) {
            QStringList out;
            for (const report::Object &o : page.objects())
                if (const auto *t = std::get_if<report::Text>(&o); t && t->text.startsWith("Beneficiario"))
                    out << t->text;
            return out;
        };
        QCOMPARE(labels(jobs[0].page), QStringList{"Beneficiario pagamento:"});
        QCOMPARE(labels(jobs[1].page), QStringList{"Beneficiario:"});
    }

    // Every field at its longest: the tall rows wrap the long texts
    // (reason and note of 250 characters, payment of 150), so no value is
    // cut at the right edge of the sheet.
    void sheetKeepsLongestValues() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        f->btnApriClick();
        using printfit::longest;
        // Each length given to longest is the widest the field is set to here; the sheet must show
        // all of them whole.
        f->txtPagatore->setText(longest(50));
        f->txtAnticipi->setText(longest(120));
        f->txtComplessivo->setText(longest(50));
        f->txtRateazione->setText(longest(120));
        f->txtBeneficiario->setText(longest(50));
        f->txtDettagli->setText(longest(250));
        f->txtOfficina->setText(longest(150));
        f->txtContatto->setText(longest(50));
        f->txtNote->setText(longest(250));
        f->cmdStampaClick();
        const report::Page &page = f.env.printer.last().page;
        // The 250-character reason reaches txtCampo14 whole, apart from trimming.
        QCOMPARE(page.textOf("txtCampo14"), longest(250).trimmed());
        // An empty list means no text overflows its box on the sheet.
        QCOMPARE(printfit::cutTexts(page), QStringList());
    }

    // ---- lists and search ---------------------------------------------------------

    // Each list shows the records whose flag reads exactly its value; the
    // buttons are named the other way round from what they open.
    void listsByFlag() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        // The four records cover each pair of flag values, and the last has both flags empty.
        fixtures::append<Sca>("2015.sca",
                              {
                                  {{"Dettagli", "A confermare"}, {"DaConfermare", utf8("Sì")}, {"Effettuata", "No"}},
                                  {{"Dettagli", "B pagato"}, {"DaConfermare", "No"}, {"Effettuata", utf8("Sì")}},
                                  {{"Dettagli", "C nessuna spunta"}, {"DaConfermare", "No"}, {"Effettuata", "No"}},
                                  {{"Dettagli", "D flag vuoti"}},
                              });
        f->btnApriClick();
        // The first 35 characters of a list line hold the reason.
        const auto reasons = [](const ResultListDialog &d) {
            QStringList out;
            for (const QString &l : d.lines())
                out << l.left(35).trimmed();
            return out;
        };
        TfrmDaConfermare toConfirm(f.window.get());
        toConfirm.FormShow();
        QCOMPARE(reasons(toConfirm), QStringList{"A confermare"});
        TfrmConfermati toPay(f.window.get());
        toPay.FormShow();
        // This list keeps the records whose Effettuata reads exactly "No". The record with empty
        // flags matches no value, so it appears in none of the three lists.
        QCOMPARE(reasons(toPay), (QStringList{"A confermare", "C nessuna spunta"}));
        TfrmNonConfermati paid(f.window.get());
        paid.FormShow();
        QCOMPARE(reasons(paid), QStringList{"B pagato"});
        QCOMPARE(paid.windowTitle(), QStringLiteral(" Riepilogo pagamenti effettuati"));

        // The payments-made list opens from cmdEffettuate.
        QString opened;
        // The hook records which dialog would open and returns 0 without running it.
        f.env.onModal([&opened](QDialog *d) {
            opened = d->objectName();
            return 0;
        });
        f->cmdEffettuateClick();
        QCOMPARE(opened, QStringLiteral("frmNonConfermati"));
        f->cmdDaEffettuareClick();
        QCOMPARE(opened, QStringLiteral("frmConfermati"));
    }

    void lineAndRecall() {
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        fixtures::append<Sca>("2015.sca", {
                                              {{"Dettagli", "Quota annuale"},
                                               {"Data", "05/03/2015"},
                                               {"Ora", "09:30"},
                                               {"Pagatore", "Rossi Mario"},
                                               {"Beneficiario", "Palestra"},
                                               {"Costo", "50,00"},
                                               {"Giorno", "05"},
                                               {"Mese", "Marzo"},
                                               {"Effettuata", "No"},
                                               {"DaConfermare", utf8("Sì")}},
                                          });
        f->btnApriClick();
        TfrmConfermati list(f.window.get());
        list.FormShow();
        // The line is fixed-width: the reason padded to 35, date and time after their labels, the
        // payer padded to 30, and the payee padded to 30. For example, "Quota annuale" is 13
        // characters plus 22 spaces.
        const QString line = QStringLiteral("Quota annuale") + QString(22, ' ') +
                             "  Data: 05/03/2015  Ora: 09:30  Da: " + "Rossi Mario" + QString(19, ' ') +
                             "  A:  Palestra" + QString(22, ' ') + utf8("  € 50,00");
        QCOMPARE(list.lines(), QStringList{line});
        // Double-clicking the first line recalls the record into the window at position 1, with
        // its flags.
        list.selectRow(0);
        list.lstRecordsDblClick();
        QCOMPARE(f->position(), std::optional<int>(1));
        QCOMPARE(f->txtDettagli->text(), QStringLiteral("Quota annuale"));
        QCOMPARE(f->txtMese->currentText(), QStringLiteral("Marzo"));
        QVERIFY(f->chkDaConfermare->isChecked());
    }

    void search_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<bool>("recalled");
        // A blank name matches every record. They are listed in the opposite order from the file.
        QTest::newRow("all blank") << ""
                                   << "Scadenzario" << QStringList{"Bianchi Anna", "Rossi Mario"} << true;
        QTest::newRow("lower case inside the name") << "mario"
                                                    << "Scadenzario" << QStringList{"Rossi Mario"} << true;
        // The typed text is not trimmed, so a leading blank finds nothing.
        QTest::newRow("leading blank at the start") << " rossi"
                                                    << "Scadenzario" << QStringList{} << false;
        // A tag differing only in case still lists results, but the double-click then leaves the
        // window's payer empty.
        QTest::newRow("other tag") << "rossi"
                                   << "scadenzario" << QStringList{"Rossi Mario"} << false;
    }
    void search() {
        QFETCH(QString, name);
        QFETCH(QString, tag);
        QFETCH(QStringList, found);
        QFETCH(bool, recalled);
        WindowFixture<TfrmScadenzario> f;
        QVERIFY(f.show());
        fixtures::append<Sca>("2015.sca", {
                                              {{"Dettagli", "B"}, {"Pagatore", "Rossi Mario"}},
                                              {{"Dettagli", "A"}, {"Pagatore", "Bianchi Anna"}},
                                          });
        f->btnApriClick();
        TfrmTrovaScadenzario search(f.window.get());
        search.setTag(tag);
        search.txtPagatore->setText(name);
        search.btnCercaClick();
        QStringList payers;
        for (const QString &l : search.lines())
            payers << l.mid(35 + 8 + 10 + 7 + 5 + 6, 30).trimmed();
        QCOMPARE(payers, found);
        if (found.isEmpty())
            return;
        search.selectRow(0);
        search.lstRecordsDblClick();
        QCOMPARE(f->txtPagatore->text(), recalled ? found.first() : QString());
    }

    // ---- grids -----------------------------------------------------------------------

    // Date and time order; N. tells the order of entry.
    void sortedGridOrder() {
        WindowFixture<TfrmScadenzario> f;
        fixtures::append("2015.sca", {
                                         deadline("16", "Giugno", "16/06/2015", "15", "00", "3"),
                                         deadline("16", "Giugno", "16/06/2015", "09", "30", "3"),
                                         deadline("15", "Giugno", "15/06/2015", "18", "00", "0"),
                                         deadline("20", "Giugno", "20/06/2015", "08", "00", "1"),
                                         deadline("16", "Marzo", "16/03/2015", "08", "00", "1"),
                                     });
        QVERIFY(f.show());
        // The selected calendar day chooses what the day grid shows.
        f->calAppuntamenti->setSelectedDate(QDate(2015, 6, 16));
        const auto rows = [](const DeadlineGrid &g) {
            QStringList out;
            // Column 0 is the N. number, 1 the date, 2 the time and 20 a key of month, day, hour
            // and minute, e.g. 16/06 at 09:30 gives 06160930.
            for (int r = 0; r < g.grid()->rowCount({}); ++r)
                out << g.grid()->cell(r, 0) + " " + g.grid()->cell(r, 1) + " " + g.grid()->cell(r, 2) + " " +
                           g.grid()->cell(r, 20);
            return out;
        };
        TfrmExpGiornaliere day(f.window.get());
        day.FormShow();
        // Rows are ordered by date and time, while N. is the record's position in the file: the
        // second record, at 09:30, comes before the first, at 15:00.
        QCOMPARE(rows(day), (QStringList{"2 16/06/2015 09:30 06160930", "1 16/06/2015 15:00 06161500"}));
        TfrmExpImminenti imminent(f.window.get());
        imminent.FormShow();
        QCOMPARE(rows(imminent), (QStringList{"3 15/06/2015 18:00 06151800", "2 16/06/2015 09:30 06160930",
                                              "1 16/06/2015 15:00 06161500"}));
        TfrmExpMensili month(f.window.get());
        month.FormShow();
        // Four of the five records fall in June, the selected month.
        QCOMPARE(month.grid()->rowCount({}), 4);
        QCOMPARE(month.grid()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Tessera n."));
    }

    // The imminent grid lists what the warning counts, damaged records aside.
    void imminentGridSkipsDamagedRecords() {
        WindowFixture<TfrmScadenzario> f;
        // The second record (impossible date) and the third (empty warning days) are damaged and
        // left out. That leaves the one on the 16th and the 11:00 one on the 17th.
        fixtures::append("2015.sca", {
                                         deadline("16", "Giugno", "16/06/2015", "10", "00", "1"),
                                         deadline("17", "Giugno", "31/02/2015", "10", "00", "1"),
                                         deadline("17", "Giugno", "17/06/2015", "10", "00", ""),
                                         deadline("17", "Giugno", "17/06/2015", "11", "00", "2"),
                                     });
        QVERIFY(f.show());
        TfrmExpImminenti imminent(f.window.get());
        imminent.FormShow();
        QCOMPARE(imminent.grid()->rowCount({}), 2);
        QCOMPARE(imminent.grid()->cell(1, 2), QStringLiteral("11:00"));
    }

    void fullYearGrid() {
        WindowFixture<TfrmScadenzario> f;
        fixtures::append("2015.sca", {
                                         deadline("16", "Giugno", "16/06/2015", "15", "00", "3"),
                                         deadline("01", "Gennaio", "01/01/2015", "09", "30", "3"),
                                         deadline("05", "Marzo", "05/03/2015", "09", "30", "3"),
                                     });
        QVERIFY(f.show());
        f->btnApriClick();
        TfrmExpScadenzario year(f.window.get());
        year.FormShow();
        // The year grid has 20 columns, while the day grids have a column 20, and its rows stay in
        // file order rather than date order.
        QCOMPARE(year.grid()->columnCount({}), 20);
        QCOMPARE(year.grid()->rowCount({}), 3);
        QStringList numbers, dates;
        for (int r = 0; r < 3; ++r) {
            numbers << year.grid()->cell(r, 0);
            dates << year.grid()->cell(r, 1);
        }
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QCOMPARE(dates, (QStringList{"16/06/2015", "01/01/2015", "05/03/2015"}));
        QCOMPARE(year.grid()->headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Beneficiario"));
        // The export goes to a fixed file name in the environment folder.
        QCOMPARE(year.exportPath(), f.env.file("Scadenzario_e_Appuntamenti.xls"));
    }

    // A day without deadlines in a year with records: no rows, and an export
    // of the header row alone.
    void emptyDayExportsHeaderOnly() {
        WindowFixture<TfrmScadenzario> f;
        fixtures::append("2015.sca", {deadline("16", "Giugno", "16/06/2015", "15", "00", "3")});
        QVERIFY(f.show());
        // No record falls on 1 June, so the grid is empty.
        f->calAppuntamenti->setSelectedDate(QDate(2015, 6, 1));
        TfrmExpGiornaliere day(f.window.get());
        day.FormShow();
        QCOMPARE(day.grid()->rowCount({}), 0);
        // Answers queued for the questions the export asks, in that order.
        f.env.answer({true, false});
        day.cmdEsportaClick();
        const QByteArray xls = f.env.readFile("Scadenze_Giornaliere.xls");
        // The header row is written even with no rows, and the one stored date must not appear.
        QVERIFY(xls.contains("Codice univoco"));
        QVERIFY(!xls.contains("16/06/2015"));
    }

    // ---- insertion from a subscription ------------------------------------------------

    void insertion_data() {
        QTest::addColumn<QString>("avviso");
        // A length, filled with 'r' characters, to reach the limit: 50 passes, 51 is refused.
        QTest::addColumn<int>("contatto");  // length of the receipt reference
        QTest::addColumn<QString>("message");
        QTest::newRow("default warning days")
            << "1" << 50 << utf8("information: La scheda corrente è stata salvata nello Scadenzario.");
        QTest::newRow("emptied warning days")
            << "" << 10
            << utf8("warning: Attenzione: per inserire la scheda nello Scadenzario è necessario indicare i giorni di "
                    "preavviso usando soltanto cifre.");
        QTest::newRow("receipt reference too long")
            << "1" << 51
            << utf8("warning: Attenzione: gli estremi della ricevuta superano i 50 caratteri consentiti dallo "
                    "Scadenzario.") +
                   kLfCr2 + utf8("Abbreviare gli estremi della ricevuta nella scheda dell'abbonamento e riprovare.");
    }
    void insertion() {
        QFETCH(QString, avviso);
        QFETCH(int, contatto);
        QFETCH(QString, message);
        TestEnv env;
        deadlinehandover::Values v;
        v.file = env.file("2016.sca");
        v.title = "Scadenzario anno 2016";
        v.day = "10";
        v.month = "Gennaio";
        v.year = "2016";
        v.payer = "Rossi Mario";
        v.fiscalCode = "RSSMRA80A01H501U";
        v.reason = "Annuale";
        v.amount = "150,00";
        v.receiptDetails = QString(contatto, QLatin1Char('r'));
        // The dialog is driven without being shown; prefill fills its fields and proposes 1
        // warning day.
        TfrmInserisciSca dialog;
        dialog.prefill(v);
        QCOMPARE(dialog.txtAvviso->text(), QStringLiteral("1"));
        dialog.txtAvviso->setText(avviso);
        dialog.btnChiudiClick();
        QCOMPARE(env.messages().log(), QStringList{message});
        const bool saved = message.startsWith("information");
        // Only a saved record accepts the dialog. A refusal rejects it and leaves no bytes in the
        // year file.
        QCOMPARE(dialog.result(), saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(QFileInfo(env.file("2016.sca")).size(), saved ? qint64(Sca::size()) : qint64(0));
        if (!saved)
            return;
        // saved() and lblPosizione give the 1-based position of the new record, and lblData gives
        // the joined date.
        QCOMPARE(dialog.saved(), std::optional<int>(1));
        QCOMPARE(dialog.lblPosizione->text(), QStringLiteral("1"));
        QCOMPARE(dialog.lblData->text(), QStringLiteral("10/01/2016"));
    }

    // Shown with the focus on the warning days, which take digits only; Enter
    // moves to "Applica e chiudi"; Annulla writes nothing.
    void insertionKeysAndCancel() {
        TestEnv env;
        TfrmInserisciSca dialog;
        deadlinehandover::Values v;
        v.file = env.file("2016.sca");
        v.year = "2016";
        dialog.prefill(v);
        // The dialog is activated so that focus can be checked.
        QVERIFY(activate(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.txtAvviso);
        dialog.txtAvviso->clear();
        QTest::keyClicks(dialog.txtAvviso, "1x2");
        // The "x" is refused, leaving 12.
        QCOMPARE(dialog.txtAvviso->text(), QStringLiteral("12"));
        QTest::keyClick(dialog.txtAvviso, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.btnChiudi);
        dialog.btnAnnullaClick();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Cancelling must not even create the year file.
        QVERIFY(!QFile::exists(env.file("2016.sca")));
        QVERIFY(env.messages().log().isEmpty());
    }

    // The subscriptions window's button reaches the dialog, prefilled.
    void insertionFromSubscription() {
        WindowFixture<TfrmAbbonamenti> f;
        QVERIFY(f.show());
        QString shown;
        // The hook ignores other dialogs. For TfrmInserisciSca it reads the prefilled label, day
        // and month, then cancels, so its result is the rejection.
        f.env.onModal([&shown](QDialog *d) {
            auto *dialog = qobject_cast<TfrmInserisciSca *>(d);
            if (!dialog)
                return 0;
            shown = dialog->lblScadenzario->text() + " " + dialog->txtGiorno->text() + " " + dialog->txtMese->text();
            dialog->btnAnnullaClick();
            return dialog->result();
        });
        TfrmAbbonamenti::DeadlineHandover v;
        v.title = "Scadenzario anno 2016";
        v.day = "31";
        v.month = "Agosto";
        // open builds the dialog from the handover values and returns its result code.
        QCOMPARE(deadlinehandover::open(f.window.get(), v), int(QDialog::Rejected));
        QCOMPARE(shown, QStringLiteral("Scadenzario anno 2016 31 Agosto"));
    }
};

QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
