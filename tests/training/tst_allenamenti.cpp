/*
 * Tests the training-sheet window against a year archive. Each test gets a fresh TestEnv, installs
 * the window table, opens 2015.all in an active TfrmAllenamenti, and drives it through its
 * controls and click handlers. The checks cover the message log, focus, panel visibility, the
 * stored bytes, the files written and the opened targets. Beyond the window, the tests also reach
 * the year menu, the member and instructor pickers, and the active-list, search, export and RTF
 * dialogs.
 */
#include "app/windowtable.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/texts.h"
#include "mailparts.h"
#include "platform/windowregistry.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "sheetrows.h"
#include "testenv.h"
#include "training/frmallenamenti.h"
#include "training/frmcreartf.h"
#include "training/frmmenuallenamenti.h"
#include "training/sheetdialogs.h"
#include "widgets.h"

#include <QApplication>
#include <QTest>

using A = rec::TSchedaAllenamento;

namespace {

// This is the shared opening of most save-check messages; each row appends the missing item. It
// goes through utf8() because it holds a non-ASCII letter.
const QString kNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");

// Returns the bytes of one field of the given record in an archive file, as laid out for A.
QByteArray stored(const QByteArray &file, int record, const char *field) {
    return fixtures::stored<A>(file, record, field);
}

}  // namespace

class TestAllenamenti : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Fetched from the registry in init(). cleanup() calls windows::destroyAll() before resetting
    // the fixture, so the pointer must not be used after that.
    TfrmAllenamenti *w = nullptr;

    // The year archive opened in init(), inside the fixture's program folder.
    QString yearFile() const { return env->file("2015.all"); }
    QStringList log() { return env->messages().log(); }

    // Fills the five fields the save checks require. Both dates fall in 2015, so the same-year
    // check passes for the 2015 archive.
    static void fillValid(TfrmAllenamenti *w) {
        w->txtAllenamento->setText("Tonificazione");
        w->txtData->setText("01/03/2015");
        w->txtDataFine->setText("30/06/2015");
        w->txtTesserato->setText("Rossi Anna");
        w->txtCodFisc->setText("RSSNNA80A41H501X");
    }

private slots:
    // The fixture comes first, so its recorder, handlers and folder are in place before any window
    // exists. The window is activated so focus assertions hold.
    void init() {
        env = std::make_unique<TestEnv>();
        windows::install(app::windowTable());
        w = windows::get<TfrmAllenamenti>();
        QVERIFY(w);
        w->openYear("2015", yearFile());
        QVERIFY(activate(w));
    }
    // Runs in the reverse order of init(): windows first, then the fixture, which restores the
    // previous sink and handlers.
    void cleanup() {
        windows::destroyAll();
        env.reset();
    }

    // The menu's year field decides the file. Typing 2017 moves the window from 2015.all to
    // 2017.all and updates its year and title.
    void openedFromTheYearMenu() {
        auto *menu = windows::get<TfrmMenuAllenamenti>();
        menu->show();
        menu->txtAnnoFatture->setText("2017");
        menu->btnApriFattureClick();
        QCOMPARE(w->filePath(), env->file("2017.all"));
        QCOMPARE(w->state().year, QStringLiteral("2017"));
        QCOMPARE(w->windowTitle(), QStringLiteral("  Trivanta 3.0 - Archivio schede allenamento anno 2017"));
        QVERIFY(w->isVisible());
        QVERIFY(w->panProgramma->isVisible());
        QCOMPARE(w->btnPartecipanti->text(), QStringLiteral("Dati personali"));
        QCOMPARE(w->chkFemorali->text(), QStringLiteral("Bicipiti femorali"));
    }

    // Each run lists controls in the order Enter visits them. The second and third runs end on
    // their first control again, so they form loops. The first and last runs stop at txtData and
    // txtRiscaldamento.
    void enterChain() {
        const std::vector<std::vector<QWidget *>> runs = {
            {w->txtAllenamento, w->txtTipologia, w->txtFinalita, w->txtLivello, w->txtData},
            {w->txtIstruttore, w->txtAllenamento},
            {w->txtTesserato, w->txtCodFisc, w->txtRecapito, w->txtEmail, w->txtNumTessera, w->txtPeso, w->txtGirovita,
             w->txtFianchi, w->txtTorace, w->txtAddome, w->txtPeso_Fine, w->txtGirovita_Fine, w->txtFianchi_Fine,
             w->txtTorace_Fine, w->txtAddome_Fine, w->txtRisultati, w->txtTesserato},
            {w->txtDurata, w->txtTempo, w->txtFrequenza, w->txtRiscaldamento}};
        // Compares each control with the one after it, for every run.
        for (const auto &run : runs)
            for (std::size_t i = 0; i + 1 < run.size(); ++i)
                QCOMPARE(w->nextInChain(run[i]), run[i + 1]);
    }

    // There are six rows, one per check in save order, plus "saved". The year check's message is
    // logged with "\n\r\n\r" between its two sentences.
    void saveChecks_data() {
        savechecks::addRows({{"warning: " + kNeeds + "il nome dell'allenamento.", "txtAllenamento"},
                             {"warning: " + kNeeds + "la data di inizio allenamento.", "txtData"},
                             {"warning: " + kNeeds + "la data di fine allenamento.", "txtDataFine"},
                             {"warning: " + utf8("Attenzione: si sta lavorando nell'archivio dell'anno 2015.") +
                                  "\n\r\n\r" + "Selezionare una data di inizio allenamento nello stesso anno solare.",
                              "txtData"},
                             {"warning: " + kNeeds + "il nome dell'Iscritto.", "txtTesserato"},
                             {"warning: " + kNeeds + "il codice fiscale dell'Iscritto.", "txtCodFisc"}},
                            "saved");
    }
    // The test starts on another page, so the panel assertions show that a failing check brings up
    // the page holding its field.
    void saveChecks() {
        w->btnAttivitaClick();
        bool saved = false;
        // Fix 2 puts the start date in 2016. That clears the empty-date check but still fails the
        // same-year check, which fix 4 clears by moving the date to 10/10/2015.
        savechecks::run<TfrmAllenamenti>(
            w,
            {[](TfrmAllenamenti *w) { w->txtAllenamento->setText("Forza"); },
             [](TfrmAllenamenti *w) { w->txtData->setText("10/10/2016"); },
             [](TfrmAllenamenti *w) { w->txtDataFine->setText("01/01/2015"); },
             [](TfrmAllenamenti *w) { w->txtData->setText("10/10/2015"); },
             [](TfrmAllenamenti *w) { w->txtTesserato->setText("Rossi Anna"); },
             [](TfrmAllenamenti *w) { w->txtCodFisc->setText("X"); }},
            [&] { w->cmdSalvaClick(); }, *env, saved);
        // When all checks pass, the new record is the archive's first, position 1. For a failing
        // check, the member name and code checks show panPartecipanti, and the others show
        // panProgramma.
        if (saved)
            QCOMPARE(w->position(), std::optional<int>(1));
        else if (QApplication::focusWidget() == w->txtTesserato || QApplication::focusWidget() == w->txtCodFisc)
            QVERIFY(w->panPartecipanti->isVisible());
        else
            QVERIFY(w->panProgramma->isVisible());
    }

    // The twelve flags as "Sì"/"No" bytes, the muscle text rebuilt at save
    // and stored untrimmed, text fields untrimmed, the memo's breaks.
    void recordBytes() {
        fillValid(w);
        // The surrounding spaces must survive into the file.
        w->txtTesserato->setText(" Rossi Anna ");
        w->txtEsercizi->setPlainText("Panca 3x10\nSquat 4x8");
        // This stale text must be replaced at save by the names of the ticked boxes.
        w->txtMuscoli->setText("vecchio testo");
        w->chkAdduttori->setChecked(true);
        w->chkTricipiti->setChecked(true);
        w->cmdSalvaClick();
        QByteArray file = env->readFile("2015.all");
        QCOMPARE(file.size(), qsizetype(13175));
        QByteArray flags;
        // Adduttori is flag 1 and Tricipiti flag 11, so only those positions hold the ticked form.
        // Each flag takes 3 bytes, which is 36 bytes for the twelve.
        for (int i = 0; i < 12; ++i)
            flags += (i == 1 || i == 11) ? QByteArray("\x53\xEC\x00", 3) : QByteArray("\x4E\x6F\x00", 3);
        QCOMPARE(file.mid(2488, 36), flags);
        QCOMPARE(stored(file, 0, "Muscoli"), QByteArray("Adduttori Tricipiti"));
        QCOMPARE(stored(file, 0, "Tesserato"), QByteArray(" Rossi Anna "));
        // The memo's "\n" line break is stored as "\n\r".
        QCOMPARE(stored(file, 0, "Esercizi"), QByteArray("Panca 3x10\n\rSquat 4x8"));

        // cmdNuovoClick clears the boxes and the muscle text. cmdUltimoClick then reloads the
        // record just saved.
        w->cmdNuovoClick();
        QVERIFY(!w->chkAdduttori->isChecked());
        QCOMPARE(w->txtMuscoli->text(), QString());
        w->cmdUltimoClick();
        QVERIFY(w->chkAdduttori->isChecked() && w->chkTricipiti->isChecked() && !w->chkAddominali->isChecked());
        QCOMPARE(w->txtTesserato->text(), QStringLiteral(" Rossi Anna "));
        // Saving the reloaded record unchanged must give the same file byte for byte, so loading
        // and saving round-trip.
        w->cmdSalvaClick();
        QCOMPARE(env->readFile("2015.all"), file);
    }

    // A flag that is neither "Sì" nor "No" unticks its box rather than
    // keeping the previous record's tick for the next save to write.
    void unknownFlagUnticks() {
        // The all-ticked record comes first, so any tick carried over from it would show on the
        // odd record.
        rec::Record all = fixtures::record<A>({{"Allenamento", "Tutti"}});
        rec::Record odd = fixtures::record<A>({{"Allenamento", "Strano"}, {"Muscoli", "Dorsali"}});
        // The loop relies on the twelve flags being consecutive fields, starting at Addominali.
        for (int i = 0; i < 12; ++i)
            all.setFlag(A::field("Addominali") + i, true);
        // "Si" differs from the stored yes form, so the flag counts as unknown.
        odd.setText(A::field("Dorsali"), "Si");
        fixtures::append("2015.all", {all, odd});
        w->cmdPrimoClick();
        // The first record has every flag set, including Dorsali, so its box is ticked before
        // moving on.
        QVERIFY(w->chkDorsali->isChecked());
        w->cmdAvantiClick();
        for (QCheckBox *b : w->muscleBoxes())
            QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        // The stored muscle text shows until the boxes rebuild it.
        QCOMPARE(w->txtMuscoli->text(), QStringLiteral("Dorsali"));
    }

    void memberAndInstructorPickers() {
        // The end weight is typed before picking, to show that the picker leaves the _Fine fields
        // alone.
        w->txtPeso_Fine->setText("70");
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", "Neri Carla");
        m.set("CodFisc", "NRECRL85C41L219K");
        m.set("Recapito", "011 555");
        m.set("NumTessera", "T-9");
        m.set("Email", "carla@example.it");
        m.set("Peso", "62");
        m.set("Girovita", "70");
        m.set("Fianchi", "95");
        m.set("Torace", "88");
        m.set("Addome", "75");
        // Looks up the member picker registered under the "allenamenti" tag and calls it as the
        // pick dialog would.
        const auto member = pickers::member().find("allenamenti");
        QVERIFY(member);
        (*member)(3, m);
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Neri Carla"));
        QCOMPARE(w->txtEmail->text(), QStringLiteral("carla@example.it"));
        QCOMPARE(w->txtNumTessera->text(), QStringLiteral("T-9"));
        QCOMPARE(w->txtPeso->text(), QStringLiteral("62"));
        QCOMPARE(w->txtAddome->text(), QStringLiteral("75"));
        QCOMPARE(w->txtPeso_Fine->text(), QStringLiteral("70"));
        // Picking fills the fields without saving or moving to a record.
        QCOMPARE(w->position(), std::nullopt);

        const auto instructor = pickers::instructor().find("allenamenti");
        QVERIFY(instructor);
        // Any earlier text is replaced. The picked name is "Cognome Nome", joined by a space.
        w->txtIstruttore->setText("Vecchio");
        rec::Record i(rec::TSchedaIstruttore::layout());
        i.set("Cognome", "Bianchi");
        i.set("Nome", "Marco");
        (*instructor)(1, i);
        QCOMPARE(w->txtIstruttore->text(), QStringLiteral("Bianchi Marco"));
    }

    void email() {
        // The test starts on another page, to see that the missing-address warning switches to
        // panPartecipanti.
        w->btnAttivitaClick();
        w->txtEmail->setText("  ");
        // click() goes through the button's signal, as a user's click would. The second attempt
        // calls the handler directly.
        w->cmdEmail->click();
        // An address made only of spaces counts as missing.
        QCOMPARE(log(), QStringList{"warning: " + utf8("Attenzione: indicare l'indirizzo e-mail dell'Iscritto.")});
        QCOMPARE(QApplication::focusWidget(), w->txtEmail);
        QVERIFY(w->panPartecipanti->isVisible());
        QVERIFY(env->opened().isEmpty());
        w->txtEmail->setText("anna@example.it");
        w->cmdEmailClick();
        QCOMPARE(env->opened().size(), 1);
        // A valid address opens exactly one mailto target, with that recipient and no subject or
        // body.
        const MailParts mail = decodeMailto(env->opened().first());
        QVERIFY(mail.valid);
        QCOMPARE(mail.recipients, QStringList{"anna@example.it"});
        QVERIFY(mail.subject.isEmpty() && mail.body.isEmpty());
    }

    void activeListAndSearch() {
        // There are four records: Forza, Vecchio with an unreadable end date, Cardio, and Dopo
        // ending in September. Cardio's CodFisc is upper case and Forza's is lower case.
        fixtures::append<A>(
            "2015.all", {
                            {{"Allenamento", "Forza"},
                             {"Tipologia", "Pesi"},
                             {"Data", "01/06/2015"},
                             {"DataFine", "20/06/2015"},
                             {"Tesserato", "Rossi Anna Maria Giovanna Benedetta"},
                             {"Recapito", "333 1234567"},
                             {"CodFisc", "rssnna80a41h501x"},
                             {"Esercizi", "Panca\n\rSquat"}},
                            {{"Allenamento", "Vecchio"}, {"DataFine", "bad"}},
                            {{"Allenamento", "Cardio"}, {"DataFine", "15/06/2015"}, {"CodFisc", "RSSNNA80A41H501X"}},
                            {{"Allenamento", "Dopo"}, {"DataFine", "01/09/2015"}},
                        });
        TfrmAllenamentiAttivi active(w);
        active.FormShow();
        // Only two lines result. The second is Forza's, with each field padded to its column.
        QCOMPARE(active.lines().size(), 2);
        QCOMPARE(active.lines().at(1),
                 QStringLiteral("Forza                                     Tipo: Pesi                        Da: "
                                "01/06/2015  A: 20/06/2015  Rossi Anna Maria Giovanna Benedetta  Tel. 333 1234567"));

        TfrmTrovaAllenamenti search(w);
        search.setTag("allenamenti");
        search.txtCodFisc->setText("RSSNNA80A41H501X");
        search.btnCercaClick();
        // Both Forza and Cardio match, although their codes differ in case.
        QCOMPARE(search.lines().size(), 2);
        search.txtCodFisc->clear();
        search.txtEsercizi->setText("panca\n\rsq");
        search.btnCercaClick();
        // "panca\n\rsq" matches only Forza, whose Esercizi begins "Panca\n\rSquat".
        QCOMPARE(search.lines().size(), 1);
        search.selectRow(0);
        search.lstRecordsDblClick();
        QCOMPARE(w->txtAllenamento->text(), QStringLiteral("Forza"));
        // Double-clicking the row loads Forza, the archive's first record.
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    void exportFile() {
        fixtures::append<A>("2015.all", {{{"Allenamento", "Forza"},
                                          {"Muscoli", " Tricipiti"},
                                          {"Frequenza", "3/sett"},
                                          {"Dieta", "non esportata"}}});
        TfrmExpAllenamenti x(w);
        x.FormShow();
        // The grid labels column 22 "raggiunti", while the written file labels column 21
        // "conseguiti".
        QCOMPARE(x.grid()->headerData(22, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Altri risultati raggiunti"));
        // Queues yes, then no, for the questions the export asks.
        env->answer({true, false});
        x.cmdEsportaClick();
        const QList<QStringList> rows = sheetRows(env->readFile("Allenamenti.xls"));
        // The file has a header row and one record, with 25 columns each, and Frequenza last.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).size(), 25);
        QCOMPARE(rows.at(0).first(), QStringLiteral("Nome allenamento"));
        QCOMPARE(rows.at(0).at(21), QStringLiteral("Altri risultati conseguiti"));
        QCOMPARE(rows.at(0).last(), QStringLiteral("Frequenza"));
        // The stored leading space in " Tricipiti" is not in the export.
        QCOMPARE(rows.at(1).at(7), QStringLiteral("Tricipiti"));
        QCOMPARE(rows.at(1).last(), QStringLiteral("3/sett"));
        // Dieta is left out of the file entirely.
        QVERIFY(!env->readFile("Allenamenti.xls").contains("non esportata"));
    }

    // The boxes rebuild the muscle text before the document is written;
    // the diet is never in it.
    void rtfSheet() {
        fillValid(w);
        // This stale text must give way to the names of the ticked boxes before the document is
        // written.
        w->txtMuscoli->setText("vecchio");
        w->chkAddominali->setChecked(true);
        w->chkGlutei->setChecked(true);
        w->txtDieta->setPlainText("Dieta segreta");
        QString tag;
        // When the RTF dialog comes up, the handler records its tag, queues the answers and
        // presses its print button from inside the modal call. Every dialog is then reported
        // accepted.
        env->onModal([&](QDialog *d) {
            if (auto *r = qobject_cast<TfrmCreaRTF *>(d)) {
                tag = r->tag();
                env->answer({true, false});
                r->btnStampaClick();
            }
            return QDialog::Accepted;
        });
        w->cmdRTFClick();
        QCOMPARE(tag, QStringLiteral("allenamenti"));
        QCOMPARE(w->txtMuscoli->text(), QStringLiteral("Addominali Glutei"));
        const QByteArray doc = env->readFile("Scheda_Allenamento.rtf");
        QVERIFY(doc.contains("\\par \\b Gruppi muscolari interessati:\\par \\b0 Addominali Glutei\\par"));
        QVERIFY(doc.contains("\\par \\b Codice fiscale:\\par \\b0 RSSNNA80A41H501X\\par"));
        QVERIFY(!doc.contains("segreta"));
        // Writing the document opens nothing.
        QVERIFY(env->opened().isEmpty());
    }
};

// QTEST_MAIN builds the QApplication the windows need and runs each private slot, with init() and
// cleanup() around it.
QTEST_MAIN(TestAllenamenti)
#include "tst_allenamenti.moc"
