/*
 * Exercises the course-archive window on one year file. It covers opening from the year menu,
 * section switching and Enter order, the save checks and byte layout of a record, memo limits, fee
 * totals, duplication, the instructor and member pickers, the search and active-course lists, the
 * spreadsheet export and the RTF sheet. init gives each test a fresh TestEnv and window table,
 * then opens 2015.cor in the window reached through w; cleanup destroys the windows before
 * resetting the env. Records are seeded with fixtures::append and read back at byte level through
 * stored.
 */
#include "archive/lists/resultlistdialog.h"
#include "app/windowtable.h"
#include "archive/window/pickers.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/texts.h"
#include "platform/cp1252.h"
#include "platform/safefile.h"
#include "platform/windowregistry.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "sheetrows.h"
#include "testenv.h"
#include "training/frmcorsi.h"
#include "training/instructorpicker.h"
#include "training/frmcreartf.h"
#include "training/frmmenucorsi.h"
#include "training/rtfsheet.h"
#include "training/sheetdialogs.h"
#include "widgets.h"

#include <QApplication>
#include <QTest>

using Fix = std::function<void(TfrmCorsi *)>;
using C = rec::TSchedaCorso;

namespace {

// Shared start of every missing-field warning; each saveChecks row appends the field it names.
const QString kNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");
// Memo line breaks are stored as LF followed by CR, the reverse of the usual order.
const QByteArray kRecordLfCr = "\n\r";

// Returns the raw bytes of one field of a record in a course file laid out as rec::TSchedaCorso;
// record 0 is the first.
QByteArray stored(const QByteArray &file, int record, const char *field) {
    return fixtures::stored<C>(file, record, field);
}

}  // namespace

class TestCorsi : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    TfrmCorsi *w = nullptr;

    QString yearFile() const { return env->file("2015.cor"); }
    QStringList log() { return env->messages().log(); }

    // A course that passes every check.
    static void fillValid(TfrmCorsi *w) {
        w->txtCorso->setText("Yoga");
        // The dates fall in 2015 to match the archive year opened in init; a start in another year
        // fails the save checks.
        w->txtData->setText("01/03/2015");
        w->txtDataFine->setText("31/05/2015");
    }

    // Opens a search dialog tagged corsi over the course window, lets typed fill its boxes, runs
    // the search and returns the listed lines. If found is given, it receives whether the results
    // panel became visible, which it does not when the file cannot be read.
    QStringList searchFor(const std::function<void(TfrmTrovaCorsi &)> &typed, bool *found = nullptr) {
        TfrmTrovaCorsi d(w);
        d.setTag("corsi");
        typed(d);
        d.btnCercaClick();
        if (found)
            *found = d.panContainer->isVisibleTo(&d);
        return d.lines();
    }

private slots:
    // Each test starts from a new environment and a rebuilt window table, so no window or file
    // carries over from the previous test.
    void init() {
        env = std::make_unique<TestEnv>();
        windows::install(app::windowTable());
        w = windows::get<TfrmCorsi>();
        QVERIFY(w);
        w->openYear("2015", yearFile());
        QVERIFY(activate(w));
    }
    // The windows are destroyed first, while the environment they ran in still exists.
    void cleanup() {
        windows::destroyAll();
        env.reset();
    }

    void openedFromTheYearMenu() {
        auto *menu = windows::get<TfrmMenuCorsi>();
        menu->show();
        menu->txtAnnoFatture->setText("2016");
        // Opening 2016 from the menu reuses the same course window, now bound to 2016.cor and
        // titled with that year.
        menu->btnApriFattureClick();
        QCOMPARE(w->filePath(), env->file("2016.cor"));
        QCOMPARE(w->filePath(), env->file("2016.cor"));
        QCOMPARE(w->state().year, QStringLiteral("2016"));
        QCOMPARE(w->windowTitle(), QStringLiteral("  Trivanta 3.0 - Archivio corsi anno 2016"));
        QVERIFY(w->isVisible());
        // Every opening starts on a new course in the Programma section.
        QVERIFY(w->panProgramma->isVisible());
        QVERIFY(!w->panPartecipanti->isVisible());
        // The active section's background gets the highlight fill and the others white;
        // sectionsSwitch checks the swap.
        QCOMPARE(w->bkgProgramma->property("fill").toString(), QStringLiteral("#dc143c"));
        QCOMPARE(w->bkgAttivita->property("fill").toString(), QStringLiteral("#ffffff"));
        // A new course starts with zero lessons and a zero fee written with a decimal comma.
        QCOMPARE(w->txtLezioni->text(), QStringLiteral("0"));
        QCOMPARE(w->txtQuota->text(), QStringLiteral("0,00"));
        QCOMPARE(w->txtData->text(), QString());
    }

    void sectionsSwitch() {
        // Switching section also puts focus on that section's first field.
        w->btnAttivitaClick();
        QVERIFY(w->panAttivita->isVisible());
        QVERIFY(!w->panProgramma->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->txtEsercizi);
        QCOMPARE(w->bkgAttivita->property("fill").toString(), QStringLiteral("#dc143c"));
        QCOMPARE(w->bkgProgramma->property("fill").toString(), QStringLiteral("#ffffff"));
        // Clicking the section icon works like the section button.
        w->icoPartecipanti->click();
        QCOMPARE(QApplication::focusWidget(), w->txtFrequentatori);
    }

    // Enter moves along the Part's order; the memos keep Enter for themselves.
    void enterChain() {
        // Each run lists widgets in the order Enter visits them; the second run wraps from
        // txtResponsabile back to txtCorso.
        const std::vector<std::vector<QWidget *>> runs = {
            {w->txtCorso, w->txtTipologia, w->txtFinalita, w->txtLivello, w->txtData},
            {w->txtLezioni, w->txtResponsabile, w->txtCorso},
            {w->txtTotFrequentatori, w->txtQuota, w->btnCalcola},
            {w->txtTotIncassato, w->txtIstruttori, w->txtFrequentatori}};
        for (const auto &run : runs)
            for (std::size_t i = 0; i + 1 < run.size(); ++i)
                QCOMPARE(w->nextInChain(run[i]), run[i + 1]);
        // A memo such as txtOrario has no next widget, so nextInChain returns null.
        QVERIFY(!w->nextInChain(w->txtOrario));
    }

    void saveChecks_data() {
        // Each row pairs the warning expected at one stage with the field that must receive focus.
        // The last row is the year check, raised because a start in 2014 lies outside the 2015
        // archive.
        savechecks::addRows({{"warning: " + kNeeds + "il nome del corso.", "txtCorso"},
                             {"warning: " + kNeeds + "la data di inizio corso.", "txtData"},
                             {"warning: " + kNeeds + "la data di fine corso.", "txtDataFine"},
                             {"warning: " + utf8("Attenzione: si sta lavorando nell'archivio dell'anno 2015.") +
                                  "\n\r\n\r" + "Selezionare una data di inizio corso nello stesso anno solare.",
                              "txtData"}},
                            "saved");
    }
    void saveChecks() {
        // Starting from the Partecipanti section shows that a failed check brings the Programma
        // section back.
        w->btnPartecipantiClick();
        bool saved = false;
        // A name of blanks only still counts as missing until a real one is typed. The 2014 start
        // date fills the missing date only to trip the year check later.
        savechecks::run<TfrmCorsi>(
            w,
            {[](TfrmCorsi *w) { w->txtCorso->setText("  "), w->txtCorso->setText(" Yoga"); },
             [](TfrmCorsi *w) { w->txtData->setText("01/03/2014"); },
             [](TfrmCorsi *w) { w->txtDataFine->setText("01/02/2014"); },
             // Ending next year, or before the start, is accepted.
             [](TfrmCorsi *w) { w->txtData->setText("20/12/2015"); }},
            [&] { w->cmdSalvaClick(); }, *env, saved);
        if (!saved) {
            QVERIFY(w->panProgramma->isVisible());
            // A refused save leaves the year file absent or empty.
            QVERIFY(!QFile::exists(yearFile()) || QFileInfo(yearFile()).size() == 0);
            return;
        }
        QCOMPARE(log(), QStringList{"information: " + utf8("La scheda corrente è stata inserita in archivio.")});
        // The first stored record is at position 1.
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    // Texts untrimmed, the memo's breaks as LF CR, defaults and the total,
    // at their offsets; read back and saved again, the record is unchanged.
    void recordBytes() {
        // Starts from a valid course, then overrides fields with leading and trailing blanks, an
        // accented letter and figures that the save recomputes.
        fillValid(w);
        w->txtCorso->setText("  Yoga dolce ");
        // The à is stored as the single Windows-1252 byte E0, as the compare below shows.
        w->txtResponsabile->setText(utf8("Attività "));
        // An empty lesson count is stored as 0.
        w->txtLezioni->clear();
        w->txtTotFrequentatori->setText("3");
        w->txtQuota->setText("10,50");
        // 99,00 is not what gets stored: the save recomputes the total as 3 times 10,50, that is
        // 31,50, and also shows it in the field.
        w->txtTotIncassato->setText("99,00");
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", "Rossi Anna");
        m.set("CodFisc", "RSSNNA80A41H501X");
        m.set("NumTessera", "T-1");
        m.set("Recapito", "333");
        // The member picker registered for tag corsi adds one formatted line per picked member to
        // the participants memo.
        const auto member = pickers::member().find("corsi");
        QVERIFY(member);
        (*member)(1, m);
        m.set("Tesserato", "Verdi Luca");
        (*member)(2, m);
        w->cmdSalvaClick();

        QByteArray file = env->readFile("2015.cor");
        // One record takes 17285 bytes; duplicate checks that two records take twice that.
        QCOMPARE(file.size(), qsizetype(17285));
        QCOMPARE(stored(file, 0, "Corso"), QByteArray("  Yoga dolce "));
        // With the name field first in the record, byte 13 is the one just past the 13-byte name
        // and must be NUL padding.
        QCOMPARE(file.at(13), '\0');
        QCOMPARE(stored(file, 0, "Responsabile"), QByteArray("Attivit\xE0 "));
        QCOMPARE(stored(file, 0, "Frequentatori"), "Rossi Anna, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333" +
                                                       kRecordLfCr +
                                                       "Verdi Luca, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333");
        QCOMPARE(stored(file, 0, "Lezioni"), QByteArray("0"));
        QCOMPARE(stored(file, 0, "TotIncassato"), QByteArray("31,50"));
        QCOMPARE(w->txtTotIncassato->text(), QStringLiteral("31,50"));
        QCOMPARE(stored(file, 0, "Data"), QByteArray("01/03/2015"));

        // New followed by First reloads record 1 from disk, so the values below come from the
        // file, not from the widgets.
        w->cmdNuovoClick();
        w->cmdPrimoClick();
        QCOMPARE(w->txtCorso->text(), QStringLiteral("  Yoga dolce "));
        // On screen, the stored LF CR breaks become single newlines.
        QCOMPARE(w->txtFrequentatori->toPlainText(),
                 QStringLiteral("Rossi Anna, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333\n"
                                "Verdi Luca, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333"));
        env->messages().clear();
        // Saving the reloaded record unchanged rewrites it byte for byte and is reported as an
        // update, not an insert.
        w->cmdSalvaClick();
        QCOMPARE(env->readFile("2015.cor"), file);
        QCOMPARE(log(),
                 QStringList{"information: " +
                             utf8("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});

        // A line typed into the memo joins the others with the same break.
        w->txtFrequentatori->appendPlainText("Neri Carla");
        w->cmdSalvaClick();
        QCOMPARE(stored(env->readFile("2015.cor"), 0, "Frequentatori"),
                 "Rossi Anna, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333" + kRecordLfCr +
                     "Verdi Luca, C.F. RSSNNA80A41H501X, tessera n. T-1, tel. 333" + kRecordLfCr + "Neri Carla");
    }

    void memoLimits_data() {
        QTest::addColumn<int>("orario");
        QTest::addColumn<int>("esercizi");
        QTest::addColumn<QStringList>("warned");
        // Builds the overflow warning for one memo from its label, its limit and the number of
        // characters typed.
        const QString over = utf8("Attenzione: hai superato la capienza massima del campo di testo ");
        auto warning = [&](const char *label, int limit, int typed) {
            return "warning: " + over + label + utf8(" che consente di memorizzare non più di ") +
                   QString::number(limit) + utf8(" caratteri.") + "\n\r\n\r" + "Attualmente hai inserito " +
                   QString::number(typed) + " caratteri. Quelli in eccesso non saranno salvati.";
        };
        // Orario holds at most 2000 characters and Esercizi at most 4000; exactly at those limits
        // nothing is warned.
        QTest::newRow("at the limits") << 2000 << 4000 << QStringList();
        QTest::newRow("one over") << 2001 << 10 << QStringList{warning("Orario lezioni", 2000, 2001)};
        // Both overflows are warned in field order, Orario before Esercizi, and the save still
        // goes ahead.
        QTest::newRow("two over, in order")
            << 2500 << 4001 << QStringList{warning("Orario lezioni", 2000, 2500), warning("Esercizi", 4000, 4001)};
    }
    void memoLimits() {
        QFETCH(int, orario);
        QFETCH(int, esercizi);
        QFETCH(QStringList, warned);
        fillValid(w);
        w->txtOrario->setPlainText(QString(orario, QLatin1Char('o')));
        w->txtEsercizi->setPlainText(QString(esercizi, QLatin1Char('e')));
        w->cmdSalvaClick();
        const QStringList all = log();
        // Every message except the last is an overflow warning; the last is the insert
        // confirmation.
        QCOMPARE(all.mid(0, all.size() - 1), warned);
        QCOMPARE(all.last(), "information: " + utf8("La scheda corrente è stata inserita in archivio."));
        const QByteArray file = env->readFile("2015.cor");
        // Only the first 2000 or 4000 characters reach the file.
        QCOMPARE(stored(file, 0, "Orario"), QByteArray(qMin(orario, 2000), 'o'));
        QCOMPARE(stored(file, 0, "Esercizi"), QByteArray(qMin(esercizi, 4000), 'e'));
        // The memo keeps what was typed.
        QCOMPARE(w->txtOrario->toPlainText().size(), orario);
        // After two warnings, the window shows Attività with focus on Esercizi, the last field
        // warned about.
        if (warned.size() == 2) {
            QVERIFY(w->panAttivita->isVisible());
            QCOMPARE(QApplication::focusWidget(), w->txtEsercizi);
        }
    }

    // A line break counts as the two characters it is stored as.
    void memoLimitCountsBreaks() {
        fillValid(w);
        // 999 letters, a newline counted as two and one more letter make 1002, the count the
        // warning reports.
        w->txtRequisiti->setPlainText(QString(999, QLatin1Char('r')) + "\nx");
        w->cmdSalvaClick();
        QVERIFY(log().first().contains(utf8("Attualmente hai inserito 1002 caratteri.")));
    }

    void totals_data() {
        QTest::addColumn<QString>("participants");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("participantsAfter");
        QTest::addColumn<QString>("feeAfter");
        // 12 participants at 25,50 give 306,00.
        QTest::newRow("example") << "12"
                                 << "25,50"
                                 << "306,00"
                                 << "12"
                                 << "25,50";
        // Blank boxes are read as zero and rewritten as 0 and 0,00, and the total becomes 0,00.
        QTest::newRow("blank fields") << ""
                                      << " "
                                      << "0,00"
                                      << "0"
                                      << "0,00";
    }
    void totals() {
        QFETCH(QString, participants);
        QFETCH(QString, fee);
        QFETCH(QString, total);
        w->txtTotFrequentatori->setText(participants);
        w->txtQuota->setText(fee);
        // The stale 1,00 shows that the total is overwritten even when it comes out zero.
        w->txtTotIncassato->setText("1,00");
        w->btnCalcolaClick();
        // QTEST takes the expected value from the data column of that name.
        QTEST(w->txtTotIncassato->text(), "total");
        QTEST(w->txtTotFrequentatori->text(), "participantsAfter");
        QTEST(w->txtQuota->text(), "feeAfter");
    }

    void fieldExits() {
        w->txtQuota->setFocus();
        w->txtQuota->setText("12,5");
        // Leaving Quota reformats 12,5 with two decimals.
        w->txtLezioni->setFocus();
        QCOMPARE(w->txtQuota->text(), QStringLiteral("12,50"));
        w->txtLezioni->clear();
        // Leaving an emptied lesson count puts 0 back.
        w->txtResponsabile->setFocus();
        QCOMPARE(w->txtLezioni->text(), QStringLiteral("0"));
    }

    void duplicate() {
        // An unsaved course cannot be duplicated; the warning is the only effect.
        w->cmdDuplicaClick();
        QCOMPARE(log(),
                 QStringList{"warning: " + utf8("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                "dopo che questa è stata inserita in archivio.")});
        env->messages().clear();
        fillValid(w);
        {
            auto attachments = w->attachments();
            // An attachment path is set so the duplicate can be seen to drop it.
            attachments[0].path = QStringLiteral("/tmp/programma.pdf");
            w->setAttachments(attachments);
        }
        w->cmdSalvaClick();
        w->btnAttivitaClick();
        // The copy is unsaved, has no attachment, keeps the data and returns to the Programma
        // section.
        w->cmdDuplicaClick();
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->lblFile01->text(), QString());
        QCOMPARE(w->txtCorso->text(), QStringLiteral("Yoga"));
        QVERIFY(w->panProgramma->isVisible());
        w->cmdSalvaClick();
        // Saving the copy appends a second record rather than overwriting the first.
        QCOMPARE(env->readFile("2015.cor").size(), qsizetype(2 * 17285));
        QCOMPARE(w->position(), std::optional<int>(2));
    }

    void saveFailureIsAPlainMessage() {
        fillValid(w);
        // A folder at the file's path makes the save fail to open the archive.
        QDir().mkpath(yearFile());  // a folder where the file should be
        w->cmdSalvaClick();
        // The failure is a plain message, not a warning, and the form keeps what was typed.
        QCOMPARE(env->messages().lastKind(), msg::Kind::Plain);
        QVERIFY(env->messages().lastText().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
        QCOMPARE(w->txtCorso->text(), QStringLiteral("Yoga"));
    }

    void instructorPicker() {
        // The instructor picker for tag corsi receives a row number and an instructor record, and
        // appends Cognome and Nome to the list after a comma and a blank.
        const auto target = pickers::instructor().find("corsi");
        QVERIFY(target);
        rec::Record i(rec::TSchedaIstruttore::layout());
        i.set("Cognome", "Bianchi");
        i.set("Nome", "Marco");
        (*target)(1, i);
        QCOMPARE(w->txtIstruttori->text(), QStringLiteral("Bianchi Marco"));
        i.set("Cognome", "Neri");
        i.set("Nome", "Sara");
        (*target)(2, i);
        QCOMPARE(w->txtIstruttori->text(), QStringLiteral("Bianchi Marco, Neri Sara"));

        // A list that could not hold one more name in its 250 characters is
        // left as it is, with a warning, never stored cut short.
        const QString full = QString(240, QLatin1Char('x'));
        w->txtIstruttori->setText(full);
        env->messages().clear();
        (*target)(3, i);
        QCOMPARE(w->txtIstruttori->text(), full);
        QCOMPARE(env->messages().log(),
                 QStringList{"warning: " + instructorpicker::fullListWarning(QStringLiteral("Neri Sara"), 250)});

        QString tag;
        // The modal hook records the tag of the results list opened by impIscrittiClick and
        // rejects the dialog, so no member is picked.
        env->onModal([&](QDialog *d) {
            if (auto *picker = qobject_cast<ResultListDialog *>(d))
                tag = picker->tag();
            return QDialog::Rejected;
        });
        w->impIscrittiClick();
        QCOMPARE(tag, QStringLiteral("corsi"));
    }

    // ---- search, active list, export ---------------------------------------

    void search() {
        // Three records are seeded: the Pilates type keeps two trailing blanks, and the third name
        // is longer than 40 characters.
        fixtures::append<C>("2015.cor", {
                                            {{"Corso", "Yoga dolce"},
                                             {"Tipologia", "Benessere"},
                                             {"Data", "01/03/2015"},
                                             {"DataFine", "30/06/2015"},
                                             {"Finalita", "Relax"},
                                             {"Istruttori", "Bianchi Marco"}},
                                            {{"Corso", "Pilates"},
                                             {"Tipologia", "Benessere  "},
                                             {"Data", "01/04/2015"},
                                             {"DataFine", "15/06/2015"},
                                             {"Finalita", "Postura"},
                                             {"Istruttori", "Neri Sara"}},
                                            {{"Corso", "YOGA avanzato per chi pratica da molti anni"},
                                             {"Tipologia", "Sport"},
                                             {"Data", "01/05/2015"},
                                             {"DataFine", "15/06/2016"}},
                                        });
        bool shown = false;
        // An empty search lists every record and shows the results panel.
        QStringList lines = searchFor([](TfrmTrovaCorsi &) {}, &shown);
        QVERIFY(shown);
        QCOMPARE(lines.size(), 3);
        // The lines are not in file order: the first record appended comes last. Each name is
        // padded to 40 characters and followed by two blanks before the type.
        QCOMPARE(lines.at(2),
                 QStringLiteral("Yoga dolce                                Tipo: Benessere                       "
                                "Da: 01/03/2015  A: 30/06/2015  Scopo: Relax"));
        // Cut to 40 characters.
        QVERIFY(lines.at(1).startsWith("YOGA avanzato per chi pratica da molti a  Tipo: "));

        // Matching ignores case, so yoga finds both Yoga courses.
        QCOMPARE(searchFor([](TfrmTrovaCorsi &d) { d.txtCorso->setText("yoga"); }).size(), 2);
        // Boxes combine: YOGA with bene leaves only Yoga dolce, since the other Yoga course is of
        // type Sport.
        QCOMPARE(searchFor([](TfrmTrovaCorsi &d) {
                     d.txtCorso->setText("YOGA");
                     d.txtTipologia->setText("bene");
                 }).size(),
                 1);
        // A box of blanks does not make the search stricter, nor looser.
        QCOMPARE(searchFor([](TfrmTrovaCorsi &d) {
                     d.txtCorso->setText("yoga");
                     d.txtTipologia->setText("  ");
                 }).size(),
                 2);
        QCOMPARE(searchFor([](TfrmTrovaCorsi &d) {
                     d.txtCorso->setText("zumba");
                     d.txtTipologia->setText("  ");
                 }).size(),
                 0);
        // Typed as typed: a trailing blank does not match a field ending with the word.
        QCOMPARE(searchFor([](TfrmTrovaCorsi &d) { d.txtIstruttori->setText("Sara "); }).size(), 0);

        // The instructor neri matches only Pilates, the second record in the file.
        TfrmTrovaCorsi d(w);
        d.setTag("corsi");
        d.txtIstruttori->setText("neri");
        d.btnCercaClick();
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        d.selectRow(0);
        // Double-clicking loads the record into the course window with its stored blanks and its
        // file position.
        d.lstRecordsDblClick();
        QCOMPARE(w->txtCorso->text(), QStringLiteral("Pilates"));
        QCOMPARE(w->txtTipologia->text(), QStringLiteral("Benessere  "));
        QCOMPARE(w->position(), std::optional<int>(2));
    }

    void searchRecallNeedsTheTag() {
        fixtures::append<C>("2015.cor", {{{"Corso", "Pilates"}}});
        TfrmTrovaCorsi d(w);
        // A dialog tagged altro leaves the course window on its new, empty course after the
        // double-click.
        d.setTag("altro");
        d.btnCercaClick();
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(w->txtCorso->text(), QString());
        QCOMPARE(w->position(), std::nullopt);
    }

    void searchFailure() {
        // A folder at the file's path makes the read fail, so the results panel stays hidden and a
        // plain message is shown.
        QDir().mkpath(yearFile());
        bool shown = true;
        searchFor([](TfrmTrovaCorsi &) {}, &shown);
        QVERIFY(!shown);
        QCOMPARE(env->messages().lastKind(), msg::Kind::Plain);
        QVERIFY(env->messages().lastText().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    }

    // Today is 15/06/2015: a course ending today is over, one ending
    // tomorrow is active though not started; an end that is no date is
    // skipped and the records after it are still listed.
    void activeList() {
        // Of the five records, only Autunno and Finisce domani end after today. The empty end and
        // the impossible 31/06 end are skipped without stopping the scan.
        fixtures::append<C>("2015.cor",
                            {
                                {{"Corso", "Finisce oggi"}, {"DataFine", "15/06/2015"}},
                                {{"Corso", "Finisce domani"}, {"Data", "01/07/2015"}, {"DataFine", "16/06/2015"}},
                                {{"Corso", "Senza fine"}, {"DataFine", ""}},
                                {{"Corso", "Data sbagliata"}, {"DataFine", "31/06/2015"}},
                                {{"Corso", "Autunno"}, {"DataFine", "30/11/2015"}},
                            });
        TfrmCorsiAttivi d(w);
        d.FormShow();
        QCOMPARE(d.lines().size(), 2);
        QVERIFY(d.lines().at(0).startsWith("Autunno "));
        // Autunno is listed before Finisce domani, though it comes later in the file.
        QVERIFY(d.lines().at(1).startsWith("Finisce domani "));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Riepilogo corsi attivi"));
        d.selectRow(1);
        d.lstRecordsDblClick();
        // Row 1 loads file record 2, so a row index is not a record position.
        QCOMPARE(w->position(), std::optional<int>(2));
        QCOMPARE(w->txtCorso->text(), QStringLiteral("Finisce domani"));
    }

    void exportFile() {
        fixtures::append<C>("2015.cor", {{{"Corso", " Yoga "},
                                          {"Quota", "30,00"},
                                          {"Istruttori", "Neri Sara"},
                                          {"Frequentatori", "non esportato"}}});
        TfrmExpCorsi x(w);
        x.FormShow();
        // Answers for two questions: yes to the first, no to the second.
        env->answer({true, false});
        x.cmdEsportaClick();
        // One header row and one data row: the name comes out trimmed, and the participants memo
        // is not among the twelve columns.
        const QList<QStringList> rows = sheetRows(env->readFile("Corsi.xls"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QStringList{"Nome corso", "Tipologia", "Finalit\u00e0", "Livello", "Data inizio",
                                          "Data fine", "N. lezioni", "Responsabile", "Totale frequentatori",
                                          "Quota partecipativa", "Totale incassato", "Istruttori assegnati al corso"}));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("Yoga"));
        QCOMPARE(rows.at(1).at(9), QStringLiteral("30,00"));
        QCOMPARE(rows.at(1).at(11), QStringLiteral("Neri Sara"));
    }

    void exportOfAnEmptyYear() {
        TfrmExpCorsi x(w);
        x.FormShow();
        env->answer({true, false});
        x.cmdEsportaClick();
        const QList<QStringList> rows = sheetRows(env->readFile("Corsi.xls"));
        // With no records the sheet still has 11 rows, the last made of 12 empty cells.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.at(10), QStringList(12, QString()));
    }

    // ---- RTF ---------------------------------------------------------------

    void rtfOfTheCourseOnScreen() {
        // The fixed clock date is also passed to the expected document below.
        env->setNow(QDateTime(QDate(2015, 3, 5), QTime(9, 0)));
        fillValid(w);
        w->txtCorso->setText("  Yoga ");
        w->txtFrequentatori->setPlainText("Rossi Anna\nVerdi Luca");
        w->txtAttrezzi->setPlainText("C:\\palestra\\{sala}");
        // The RTF values trim the name and turn memo newlines into LF CR.
        const QStringList values = w->rtfValues();
        QCOMPARE(values.at(0), QStringLiteral("Yoga"));
        QCOMPARE(values.at(10), QStringLiteral("Rossi Anna\n\rVerdi Luca"));

        env->answer({true, true});
        QCOMPARE(TfrmCreaRTF::Open(w, "corsi"), int(QDialog::Rejected));  // the test never runs a modal loop
        TfrmCreaRTF d(w);
        // The blanks around corsi do not stop the print below from going ahead.
        d.setTag(" corsi ");
        env->messages().clear();
        d.btnStampaClick();
        const QByteArray doc = env->readFile("Scheda_Corso.rtf");
        // The whole file must equal the course template filled with these values and the fixed
        // date.
        QCOMPARE(doc, rtfsheet::document(rtfsheet::course(), values, QDate(2015, 3, 5)));
        // Memo breaks become \line, and the backslashes and braces of the path are escaped as RTF
        // requires.
        QVERIFY(doc.contains("\\b0 Rossi Anna\\line Verdi Luca\\par \\b"));
        QVERIFY(doc.contains("\\b0 C:\\\\palestra\\\\\\{sala\\}\\b\\f1\\fs24"));
        QCOMPARE(log(),
                 (QStringList{"question: " + utf8("Questa procedura esporterà la scheda corrente in un documento in "
                                                  "formato RTF.\r\n\r\nSi conferma la creazione del file?"),
                              "question: " + utf8("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il "
                                                  "documento?")}));
        // Answering yes to opening hands the file's path to the opener.
        QCOMPARE(env->opened(), QStringList{env->file("Scheda_Corso.rtf")});
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The export leaves the record alone.
        QCOMPARE(w->txtCorso->text(), QStringLiteral("  Yoga "));
        // The year file is never created, so nothing was saved.
        QVERIFY(!QFile::exists(yearFile()));
    }

    void rtfAnswers_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("messages");
        const QString ask = utf8("question: Questa procedura esporterà la scheda corrente in un documento in formato "
                                 "RTF.\r\n\r\nSi conferma la creazione del file?");
        const QString open = utf8("question: Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il "
                                  "documento?");
        // Declining the first question writes nothing, so the old contents remain.
        QTest::newRow("no keeps the old document") << "corsi" << false << false << false << QStringList{ask};
        // An unknown tag asks nothing and writes nothing.
        QTest::newRow("unknown tag does nothing") << "iscritti" << true << false << false << QStringList();
        // With the write made to fail, the old document survives whole and an error message
        // follows the question.
        QTest::newRow("write fails, old document whole")
            << "corsi" << true << true << false
            << QStringList{ask, utf8("message: Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                     "Accertarsi che il documento non sia già aperto.")};
        QTest::newRow("written, not opened") << "corsi" << true << false << true << QStringList{ask, open};
    }
    void rtfAnswers() {
        QFETCH(QString, tag);
        QFETCH(bool, confirm);
        QFETCH(bool, writeFails);
        QFETCH(bool, written);
        QFETCH(QStringList, messages);
        // Seeding the target with old lets each row tell whether the document was replaced.
        env->writeFile("Scheda_Corso.rtf", "old");
        fillValid(w);
        // The second answer, no, keeps any written document from being opened.
        env->answer({confirm, false});
        if (writeFails)
            safefile::setFault(safefile::Step::Write);
        TfrmCreaRTF d(w);
        d.setTag(tag);
        d.btnStampaClick();
        // The injected fault is cleared right after the click so it cannot reach later tests.
        safefile::setFault(std::nullopt);
        QCOMPARE(env->readFile("Scheda_Corso.rtf") != "old", written);
        QCOMPARE(log(), messages);
        QVERIFY(env->opened().isEmpty());
    }
};

QTEST_MAIN(TestCorsi)
#include "tst_corsi.moc"
