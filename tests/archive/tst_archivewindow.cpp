/*
 * Tests ArchiveWindow, the base of the archive windows, through three small windows on real record
 * layouts. FakeWindow binds fields one by one on the members layout, FormWindow builds two
 * sections from a form table on the subscriptions layout, and CourseWindow has a memo and
 * attachment fields. init gives each test a fresh TestEnv and an activated FakeWindow. The tests
 * drive buttons, keys and events, then check the messages the environment logs, the window's
 * position and labels, the focus, and the bytes of the archive files. Fixtures write records
 * straight into the environment's folder, where the windows find their files.
 */
#include "dialogs/frmcalendario.h"
#include "archive/store/archivefiles.h"
#include "archive/window/archivewindow.h"
#include "archive/store/recordfile.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "fulldisk.h"
#include "recordfixtures.h"
#include "platform/wiring.h"
#include "testenv.h"
#include "widgets.h"

#include <QClipboard>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QDir>
#include <QTest>

// A small archive window on the members layout: enough fields to drive
// every shared behaviour.
class FakeWindow : public ArchiveWindow {
public:
    // These are public so the tests can type into the controls and look at the panels and buttons
    // directly.
    QLineEdit *txtTesserato, *txtPreavviso, *txtDataRil, *txtCodFisc, *txtEmail, *txtImporto;
    QCheckBox *chkAnnullata;
    QWidget *panA, *panB;
    QPushButton *btnA, *btnB;
    // afterRead and afterSave increment these, so the tests can see how often each hook ran.
    int reads = 0, saves = 0;

    // setupArchive comes first, and body() is only used after it. panA and panB share grid cell
    // 0,0, one over the other, and addSection ties each panel to its button and first field.
    // Bringing a section forward therefore shows one panel and hides the other, as
    // saveChecksStopInOrderAndBringTheSectionForward checks.
    explicit FakeWindow(std::initializer_list<Button> buttons = {Nuovo, Duplica, Salva, Primo, Indietro, Avanti, Ultimo,
                                                                 Guida, Esci}) {
        Config c;
        c.layout = &rec::TSchedaIscritto::layout();
        c.title = QStringLiteral("Prova");
        c.readyHint = QStringLiteral("Pronto...");
        setupArchive(c, buttons);
        auto *grid = new QGridLayout(body());
        panA = new QWidget(body());
        panB = new QWidget(body());
        grid->addWidget(panA, 0, 0);
        grid->addWidget(panB, 0, 0);
        auto *la = new QVBoxLayout(panA);
        auto *lb = new QVBoxLayout(panB);
        auto edit = [](QWidget *parent, QVBoxLayout *l, const char *name) {
            auto *e = new QLineEdit(parent);
            e->setObjectName(QString::fromLatin1(name));
            l->addWidget(e);
            return e;
        };
        txtTesserato = edit(panA, la, "txtTesserato");
        txtPreavviso = edit(panA, la, "txtPreavviso");
        txtDataRil = edit(panA, la, "txtDataRil");
        txtCodFisc = edit(panB, lb, "txtCodFisc");
        txtEmail = edit(panB, lb, "txtEmail");
        txtImporto = edit(panB, lb, "txtImporto");
        chkAnnullata = new QCheckBox(panB);
        lb->addWidget(chkAnnullata);
        btnA = new QPushButton(body());
        btnB = new QPushButton(body());
        // Each bind ties a control to a members field by name. The Entry kind chooses the
        // control's key handling, which keyFilters and upperCaseAndEmailTrimWhileTyping check. The
        // date row also names the tag the calendar opens under.
        bind(txtTesserato, "Tesserato");
        bind(txtPreavviso, "Preavviso", Entry::Digits);
        bind(txtDataRil, "DataRil", Entry::DatePicker, "iscritti_dataril");
        bind(txtCodFisc, "CodFisc", Entry::Upper);
        bind(txtEmail, "Email", Entry::Email);
        bind(txtImporto, "Peso", Entry::Amount);
        bind(chkAnnullata, "Annullata");
        // Enter moves through these three fields and from the last back to the first, as
        // enterChainWraps checks.
        chain({txtTesserato, txtPreavviso, txtDataRil}, txtTesserato);
        setHint(btnA, "Sezione A");
        addSection(btnA, nullptr, panA, txtTesserato);
        addSection(btnB, nullptr, panB, txtCodFisc);
        // Points the window at the members master file, which the tests reach as Iscritti.vlm in
        // the environment's folder.
        setArchiveFile(archivefiles::masterFile(archivefiles::Iscritti));
    }

protected:
    QWidget *firstField() const override { return txtTesserato; }
    // A new record shows "0" here. showStartsANewRecord checks this, and
    // enterSelectsTheNextFieldsText types over it.
    void newRecordDefaults() override { txtPreavviso->setText("0"); }
    // The && stops at the first failed check, so a save shows only one warning, and the name is
    // checked before the code.
    bool saveChecks() override {
        return requireText(txtTesserato, "Attenzione: nome.") && requireText(txtCodFisc, "Attenzione: codice.");
    }
    void afterRead() override { ++reads; }
    void afterSave() override { ++saves; }
    // Duplicating a record empties its date, as the duplicate test checks.
    void duplicateClears() override { txtDataRil->clear(); }
};

// An archive window declared as a form table, on the subscriptions layout:
// one row of every kind the machinery knows.
class FormWindow : public ArchiveWindow {
public:
    QComboBox *txtGiornoRit = nullptr, *txtProv = nullptr;
    QLineEdit *txtNumRic = nullptr, *txtData = nullptr, *txtImporto = nullptr, *txtCodFisc = nullptr,
              *txtEmail = nullptr, *txtCodice = nullptr, *lblAnnoRic = nullptr;
    QLabel *lblAnnoRit = nullptr, *lblDataRit = nullptr;
    ClickableLabel *btnCodFisc = nullptr;
    QPushButton *btnNever = nullptr;
    form::Section *main = nullptr, *second = nullptr;
    int searches = 0;

    // brokenSuccessor points Enter after the e-mail row at btnNever, a member no row creates, so
    // formProblemsAreReported can check that the table reports it.
    explicit FormWindow(bool brokenSuccessor = false) {
        Config c;
        c.layout = &rec::TSchedaAbbonamento::layout();
        c.title = QStringLiteral("Prova");
        c.yearly = true;
        setupArchive(c, {Nuovo, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Guida, Esci});
        // The main panel takes two caption and component pairs per line, as
        // formPlacesRowsInReadingOrder traces. The second section is built as a framed group.
        main = &addPanel(QStringLiteral("Principale"), QStringLiteral("PRINCIPALE"), 2);
        second = &addFrame(QStringLiteral("Secondo"), QStringLiteral(" Secondo: "));
        btnCodFisc = picture(QStringLiteral("btnCodFisc"), QPixmap(8, 8), QStringLiteral("Controlla."));
        using form::Place;
        form::Table<rec::TSchedaAbbonamento> t;
        // Each row gives a caption, a component, a field name and a kind, followed by optional
        // settings that include the component Enter moves to and the row's placement. A row that
        // names no next component has no Enter successor, as the Data row shows in
        // formMakesNamedBoundComponents.
        t.in(*main,
             {
                 {"Giorno:", FORM_COMPONENT(txtGiornoRit), "GiornoRit", form::choice({"01", "02"}), 64, txtNumRic},
                 {"Numero:", FORM_COMPONENT(txtNumRic), "NumRic", form::text(), 0, txtImporto},
                 {"Data:", FORM_COMPONENT(txtData), "Data", form::date(tags::abbonamenti_data), 100},
                 {"Importo:", FORM_COMPONENT(txtImporto), "Importo", form::amount(), 120, txtCodFisc, Place::Line},
                 {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::upper(), 150, txtEmail, Place::Wide},
                 {{}, FORM_COMPONENT(btnCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
                 {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0,
                  brokenSuccessor ? form::Ref(btnNever) : form::Ref(txtCodice)},
                 {"Prov.", FORM_COMPONENT(txtProv), "Tutore", form::province(), 60, nullptr, Place::Beside},
             });
        // The Codice row names no field, so it is bound to nothing. The two year rows are marked
        // kept, and the year label keeps its text on a new record, as stateIsShownAndNeverReadBack
        // checks.
        t.in(*second, {
                          {"Codice:", FORM_COMPONENT(txtCodice), {}, form::upper().max(16), 150, txtGiornoRit},
                          {{}, FORM_COMPONENT(lblAnnoRit), "AnnoRit", form::text().kept()},
                          {"Anno:", FORM_COMPONENT(lblAnnoRic), "AnnoRic", form::digits().centred().kept(), 60},
                          {{}, FORM_COMPONENT(lblDataRit), "DataRit", form::text(), 0, nullptr, Place::Hidden},
                      });
        // buildForm creates, places and binds the rows. showsYear then makes lblAnnoRit show the
        // year passed to open.
        buildForm(t);
        showsYear(lblAnnoRit);
        auto *column = new QVBoxLayout(body());
        column->addWidget(main->panel);
        column->addWidget(second->panel);
    }
    void cmdTrovaClick() override { ++searches; }
    // Exposes setArchiveFile so the tests can open a yearly file together with its year.
    void open(const QString &path, const QString &year) { setArchiveFile(path, year); }

protected:
    QWidget *firstField() const override { return txtGiornoRit; }
};

// A courses window in small: zero-terminated fields, a memo, attachments.
class CourseWindow : public ArchiveWindow {
public:
    QLineEdit *txtCorso = nullptr;
    QPlainTextEdit *txtOrario = nullptr;

    // The course file is 2015.cor in the program's folder, under year 2015, and the fixtures write
    // records to the same name.
    explicit CourseWindow(std::initializer_list<Button> buttons = {Nuovo, Salva, Primo, Esci}) {
        Config c;
        c.layout = &rec::TSchedaCorso::layout();
        c.title = QStringLiteral("Corsi");
        setupArchive(c, buttons);
        setArchiveFile(progdir::file(QStringLiteral("2015.cor")), QStringLiteral("2015"));
        form::Section &s = addPanel(QStringLiteral("Programma"), QStringLiteral("PROGRAMMA"));
        form::Table<rec::TSchedaCorso> t;
        t.in(s, {{"Nome corso:", FORM_COMPONENT(txtCorso), "Corso", form::text()},
                 {"Orario lezioni:", FORM_COMPONENT(txtOrario), "Orario", form::text()}});
        buildForm(t);
        // Adds the courses layout's attachment fields, among them the File01 that
        // zeroTerminatedFieldsReadAsStored reads back through lblFile01.
        addAttachments(tags::corsi);
        (new QVBoxLayout(body()))->addWidget(s.panel);
    }

protected:
    QWidget *firstField() const override { return txtCorso; }
};

// The grid cell that holds a component: line, column and columns spanned.
QString cellOf(const form::Section &s, QWidget *w) {
    for (int i = 0; i < s.grid->count(); ++i) {
        QLayoutItem *item = s.grid->itemAt(i);
        const bool here = item->widget() == w || (item->layout() && item->layout()->indexOf(w) >= 0);
        if (!here)
            continue;
        int row, col, rows, cols;
        s.grid->getItemPosition(i, &row, &col, &rows, &cols);
        return QStringLiteral("%1,%2+%3").arg(row).arg(col).arg(cols);
    }
    return QStringLiteral("none");
}

class TestArchiveWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // Built in init after env, and destroyed in cleanup before it.
    std::unique_ptr<FakeWindow> w;

    // Appends one members record per name. The code is CF followed by the name in capitals, and
    // only C is marked Annullata, so readFillsEveryKindOfControl can tell the two checkbox states
    // apart.
    void writeMembers(const QStringList &names) {
        std::vector<rec::Record> records;
        for (const QString &n : names)
            records.push_back(fixtures::record<rec::TSchedaIscritto>(
                {{"Tesserato", n}, {"CodFisc", "CF" + n.toUpper()}, {"Annullata", n == "C" ? rec::yes() : rec::no()}}));
        fixtures::append("Iscritti.vlm", records);
    }
    // Joins the name on screen and the position with @, leaving nothing after @ for a record not
    // in the file: for example A@1 or typed@.
    QString shown() const {
        return w->txtTesserato->text() + "@" + (w->position() ? QString::number(*w->position()) : QString());
    }

private slots:
    // Every test starts from a fresh environment and a new window, activated so that the focus and
    // visibility checks work.
    void init() {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<FakeWindow>();
        QVERIFY(activate(w.get()));
    }
    // The window is destroyed first, while the environment it was built in still exists.
    void cleanup() {
        w.reset();
        env.reset();
    }

    // A freshly shown window holds a new record, with no position, the defaults from
    // newRecordDefaults and the first section in front. The ready hint is checked on a second
    // window exactly as built, before any pointer event reaches it.
    void showStartsANewRecord() {
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("0"));
        QVERIFY(w->panA->isVisible());
        QVERIFY(!w->panB->isVisible());
        QCOMPARE(FakeWindow().panInfo->text(), QStringLiteral("Pronto..."));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Prova"));
    }

    // start is empty for a new record, or else the position loaded before the button. From a new
    // record, both next and previous go to the first record. At either end the step stays on the
    // same record and shows no message.
    void navigation_data() {
        QTest::addColumn<QString>("start");  // "" new record, or a position
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("next from new") << ""
                                       << "next"
                                       << "A@1";
        QTest::newRow("previous from new") << ""
                                           << "previous"
                                           << "A@1";
        QTest::newRow("next on last") << "3"
                                      << "next"
                                      << "C@3";
        QTest::newRow("previous on first") << "1"
                                           << "previous"
                                           << "A@1";
        QTest::newRow("next from 1") << "1"
                                     << "next"
                                     << "B@2";
        QTest::newRow("previous from 3") << "3"
                                         << "previous"
                                         << "B@2";
        QTest::newRow("last") << ""
                              << "last"
                              << "C@3";
        QTest::newRow("first") << "3"
                               << "first"
                               << "A@1";
        QTest::newRow("next on a stored record, file emptied") << "2"
                                                               << "next+empty"
                                                               << "B@";
    }
    // The emptied-file row empties the archive while record 2 is on screen. Next reports the empty
    // archive, keeps the fields and drops the position, which gives B@.
    void navigation() {
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        writeMembers({"A", "B", "C"});
        if (!start.isEmpty())
            QVERIFY(w->loadRecord(start.toInt()));
        if (button == "next+empty") {
            env->writeFile("Iscritti.vlm", QByteArray());
            w->cmdAvantiClick();
            QCOMPARE(env->messages().log(), QStringList{"information: L'archivio non contiene nessuna scheda."});
            QCOMPARE(shown(), expected);
            return;
        }
        if (button == "next")
            w->cmdAvantiClick();
        if (button == "previous")
            w->cmdIndietroClick();
        if (button == "first")
            w->cmdPrimoClick();
        if (button == "last")
            w->cmdUltimoClick();
        QCOMPARE(shown(), expected);
        QVERIFY(env->messages().entries.empty());
    }

    // A read fills a checkbox from the Annullata field too: C is marked and A is not. Each of the
    // two reads runs afterRead once.
    void readFillsEveryKindOfControl() {
        writeMembers({"A", "B", "C"});
        w->cmdUltimoClick();
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("CFC"));
        QVERIFY(w->chkAnnullata->isChecked());
        w->cmdPrimoClick();
        QVERIFY(!w->chkAnnullata->isChecked());
        QCOMPARE(w->reads, 2);
    }

    // No file exists yet. Every navigation step reports the empty archive, keeps what was typed
    // and leaves no position. Along the way the file is created empty.
    void emptyFileSaysSoAndChangesNothing() {
        w->txtTesserato->setText("typed");
        for (auto handler : {&FakeWindow::cmdPrimoClick, &FakeWindow::cmdIndietroClick, &FakeWindow::cmdAvantiClick,
                             &FakeWindow::cmdUltimoClick}) {
            env->messages().clear();
            (w.get()->*handler)();
            QCOMPARE(env->messages().log(), QStringList{"information: L'archivio non contiene nessuna scheda."});
            QCOMPARE(shown(), QStringLiteral("typed@"));
        }
        QVERIFY(QFile::exists(env->file("Iscritti.vlm")));
    }

    // The checks take a members record as 4670 bytes. The first save appends record 4 and stores
    // the name trimmed, behind a length byte of 14 for "Nuovo Iscritto". The second save, with the
    // position now 4, writes over that same record. The file stays four records long, and the
    // bytes of record 4 from offset 51 onward do not change.
    void saveAppendsThenOverwrites() {
        writeMembers({"A", "B", "C"});
        const QByteArray before = env->readFile("Iscritti.vlm");
        w->txtTesserato->setText("  Nuovo Iscritto ");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"information: La scheda corrente è stata inserita in archivio."});
        QCOMPARE(w->position(), std::optional<int>(4));
        const QByteArray after = env->readFile("Iscritti.vlm");
        QCOMPARE(after.size(), 4 * 4670);
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(after.mid(3 * 4670, 15), QByteArray("\x0E"
                                                     "Nuovo Iscritto"));

        env->messages().clear();
        w->txtTesserato->setText("Cambiato");
        w->cmdSalvaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        QCOMPARE(w->position(), std::optional<int>(4));
        const QByteArray again = env->readFile("Iscritti.vlm");
        QCOMPARE(again.size(), 4 * 4670);
        QCOMPARE(again.mid(3 * 4670, 9), QByteArray("\x08"
                                                    "Cambiato"));
        QCOMPARE(again.mid(3 * 4670 + 51), after.mid(3 * 4670 + 51));
        QCOMPARE(w->saves, 2);
    }

    // The label shows the record a save leaves on screen: the appended one,
    // the one written over, and none after a save that failed.
    void positionLabelFollowsTheSave_data() {
        QTest::addColumn<int>("start");  // 0: a new record
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("label");
        QTest::newRow("appended as the 4th") << 0 << false << "4";
        QTest::newRow("written over the 2nd") << 2 << false << "2";
        QTest::newRow("append failed") << 0 << true << "";
    }
    // The FullDisk, built with three records' worth of bytes, exists only during the save. It is
    // reset before the label is read, so nothing after it is affected.
    void positionLabelFollowsTheSave() {
        QFETCH(int, start);
        QFETCH(bool, diskFull);
        QFETCH(QString, label);
        writeMembers({"A", "B", "C"});
        if (start)
            QVERIFY(w->loadRecord(start));
        w->txtTesserato->setText("Nuovo");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        std::optional<FullDisk> disk;
        if (diskFull)
            disk.emplace(3 * 4670);
        w->cmdSalvaClick();
        disk.reset();
        QCOMPARE(w->lblPosizione->text(), label);
    }

    // The first save stops at the name check. The second passes that check and stops at the code,
    // which brings section B forward and focuses its field. Neither save creates the file.
    void saveChecksStopInOrderAndBringTheSectionForward() {
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: Attenzione: nome."});
        w->txtTesserato->setText("X");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().lastText(), QStringLiteral("Attenzione: codice."));
        QVERIFY(w->panB->isVisible());
        QVERIFY(!w->panA->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->txtCodFisc);
        QVERIFY(!QFile::exists(env->file("Iscritti.vlm")));
    }

    // A directory under the archive's name makes the save fail with a single error, beginning with
    // the access message. The new record is left without a position, and afterSave never runs.
    void failedSaveReportsAndKeepsThePosition() {
        QDir(env->folder()).mkdir("Iscritti.vlm");
        w->txtTesserato->setText("X");
        w->txtCodFisc->setText("Y");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().entries.size(), size_t(1));
        QCOMPARE(env->messages().entries[0].kind, msg::Kind::Error);
        QVERIFY(env->messages().lastText().startsWith(
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"));
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->saves, 0);
    }

    // A save the system cuts short, or answers as whole while keeping part
    // of it, is the same access failure to the user; the next open of the
    // file finds the records as they were.
    void saveCutShortReportsTheFailure_data() {
        QTest::addColumn<int>("at");  // 0 for a new record
        QTest::addColumn<int>("fault");
        QTest::newRow("append, half kept") << 0 << int(rec::Fault::LostBytes);
        QTest::newRow("overwrite, stopped after half the record") << 2 << int(rec::Fault::HalfRecord);
        QTest::newRow("overwrite, stopped after the journal") << 2 << int(rec::Fault::AfterJournal);
    }
    // rec::setFault sets the chosen fault for the save and is cleared straight after it. Whatever
    // part of the write went through, the user sees the same error, the position stays as it was
    // (2 for an overwrite, none for an append), and afterSave is not called. Reading record 1
    // afterwards must find the file byte for byte as before, with no journal left beside it.
    void saveCutShortReportsTheFailure() {
        QFETCH(int, at);
        QFETCH(int, fault);
        writeMembers({"A", "B", "C"});
        const QByteArray before = env->readFile("Iscritti.vlm");
        if (at)
            QVERIFY(w->loadRecord(at));
        w->txtTesserato->setText("Cambiato");
        w->txtCodFisc->setText("Y");
        rec::setFault(rec::Fault(fault));
        w->cmdSalvaClick();
        rec::setFault(std::nullopt);
        QCOMPARE(env->messages().entries.size(), size_t(1));
        QCOMPARE(env->messages().entries[0].kind, msg::Kind::Error);
        QVERIFY(env->messages().lastText().startsWith(
            "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"));
        QCOMPARE(w->position(), at ? std::optional<int>(at) : std::nullopt);
        QCOMPARE(w->saves, 0);

        w->cmdPrimoClick();
        QCOMPARE(shown(), QStringLiteral("A@1"));
        QCOMPARE(env->readFile("Iscritti.vlm"), before);
        QVERIFY(!QFile::exists(rec::journalPath(env->file("Iscritti.vlm"))));
    }

    // A folder or a link where an overwrite's journal goes: a new record
    // is saved as ever, an overwrite fails with a message that names the
    // entry, and goes through once it is moved.
    void saveStoppedByAnEntryNamesIt_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a broken symbolic link") << "broken";
    }
    // The journal path is the file's name with .jrn added. An append saves normally with the entry
    // in place. The overwrite of record 2 then fails with an error naming the journal path, and it
    // keeps position 2 and the file's bytes. Once the entry is removed, the same save goes
    // through, and record 2, starting at byte 4670, holds the new name.
    void saveStoppedByAnEntryNamesIt() {
        QFETCH(QString, entry);
        writeMembers({"A", "B", "C"});
        const QString journal = env->file("Iscritti.vlm.jrn");
        if (entry == "directory")
            QVERIFY(QDir(env->folder()).mkdir("Iscritti.vlm.jrn"));
        else
            QVERIFY(QFile::link(env->file("nessuno"), journal));
        w->txtTesserato->setText("D");
        w->txtCodFisc->setText("Y");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"information: La scheda corrente è stata inserita in archivio."});
        const QByteArray before = env->readFile("Iscritti.vlm");

        env->messages().clear();
        QVERIFY(w->loadRecord(2));
        w->txtTesserato->setText("Cambiato");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(),
                 QStringList{"error: Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAl posto del "
                             "file \"" +
                             journal +
                             "\", che il programma crea durante il salvataggio, si trova una cartella o un "
                             "collegamento: spostarlo o rinominarlo e salvare di nuovo."});
        QCOMPARE(w->position(), std::optional<int>(2));
        QCOMPARE(env->readFile("Iscritti.vlm"), before);

        if (entry == "directory")
            QVERIFY(QDir(env->folder()).rmdir("Iscritti.vlm.jrn"));
        else
            QVERIFY(QFile::remove(journal));
        env->messages().clear();
        w->cmdSalvaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        QCOMPARE(env->readFile("Iscritti.vlm").mid(4670, 9), QByteArray("\x08"
                                                                        "Cambiato"));
    }

    // Duplicating a record that has no position is refused with a warning. After record 2 is
    // loaded, duplicating keeps its fields, drops the position and clears the date through
    // duplicateClears, so Save appends the copy as record 3.
    void duplicate() {
        w->cmdDuplicaClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: Attenzione: la duplicazione di una scheda può avvenire "
                                                    "soltanto dopo che questa è stata inserita in archivio."});
        writeMembers({"A", "B"});
        w->loadRecord(2);
        w->txtDataRil->setText("01/01/2015");
        env->messages().clear();
        w->cmdDuplicaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                        "Al termine premere Salva per inserire la scheda in archivio."});
        QCOMPARE(shown(), QStringLiteral("B@"));
        QCOMPARE(w->txtDataRil->text(), QString());
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(3));
    }

    // A digits field drops letters, signs and blanks as they are typed, while Backspace and Delete
    // edit normally. Once the field is full, further digits are refused. An amount field lets a
    // comma through and drops letters.
    void keyFilters() {
        w->txtPreavviso->clear();
        w->txtPreavviso->setFocus();
        QTest::keyClicks(w->txtPreavviso, "1a2-3 ");
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("123"));
        QTest::keyClick(w->txtPreavviso, Qt::Key_Backspace);
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("12"));
        QTest::keyClick(w->txtPreavviso, Qt::Key_Left);
        QTest::keyClick(w->txtPreavviso, Qt::Key_Delete);
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("1"));
        QTest::keyClicks(w->txtPreavviso, "999");
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("199"));  // width 3

        w->txtImporto->setFocus();
        QTest::keyClicks(w->txtImporto, "12,5x");
        QCOMPARE(w->txtImporto->text(), QStringLiteral("12,5"));
    }

    // insert() puts text in without any key presses. The result may be empty or an acceptable
    // value, but the letter must never get in.
    void pasteCannotBypassTheFilters() {
        w->txtPreavviso->clear();
        w->txtPreavviso->insert("12a");
        QVERIFY(w->txtPreavviso->text().isEmpty() || w->txtPreavviso->hasAcceptableInput());
        QVERIFY(!w->txtPreavviso->text().contains('a'));
    }

    // Letters typed into the code field come out in upper case and its blanks are dropped. The
    // e-mail field loses blanks at both ends.
    void upperCaseAndEmailTrimWhileTyping() {
        w->txtCodFisc->setFocus();
        QTest::keyClicks(w->txtCodFisc, "rssmra ");
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("RSSMRA"));
        w->txtEmail->setFocus();
        QTest::keyClicks(w->txtEmail, " a@b.it ");
        QCOMPARE(w->txtEmail->text(), QStringLiteral("a@b.it"));
    }

    // onModal answers each dialog instead of showing it, noting the calendar's tag and rejecting.
    // A letter key and Return both open the picker under the tag given to bind. A rejected picker
    // leaves the date as it was, and Delete clears the field.
    void datePickerFields() {
        QStringList opened;
        env->onModal([&](QDialog *d) {
            opened << qobject_cast<TfrmCalendario *>(d)->tag();
            return int(QDialog::Rejected);
        });
        w->txtDataRil->setText("01/02/2015");
        w->txtDataRil->setFocus();
        QTest::keyClick(w->txtDataRil, Qt::Key_A);
        QTest::keyClick(w->txtDataRil, Qt::Key_Return);
        QCOMPARE(opened, QStringList({"iscritti_dataril", "iscritti_dataril"}));
        QCOMPARE(w->txtDataRil->text(), QStringLiteral("01/02/2015"));
        QTest::keyClick(w->txtDataRil, Qt::Key_Delete);
        QCOMPARE(w->txtDataRil->text(), QString());
    }

    // nextInChain follows the chain given in the constructor, and after the last field it returns
    // the first.
    void enterChainWraps() {
        QCOMPARE(w->nextInChain(w->txtTesserato), w->txtPreavviso);
        QCOMPARE(w->nextInChain(w->txtDataRil), w->txtTesserato);
        w->txtTesserato->setFocus();
        QTest::keyClick(w->txtTesserato, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtPreavviso);
        // Enter only moves on, also into a date-picker field: the picker
        // opens on a key pressed in that field.
        int opened = 0;
        env->onModal([&](QDialog *) {
            ++opened;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(w->txtPreavviso, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtDataRil);
        QCOMPARE(opened, 0);
    }

    void enterSelectsTheNextFieldsText() {
        // A value typed after Enter replaces the shown default ("0",
        // "0,00") instead of being glued to it, as after Tab.
        w->txtPreavviso->setText(QStringLiteral("0"));
        w->txtTesserato->setFocus();
        QTest::keyClick(w->txtTesserato, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->txtPreavviso);
        // If Enter only moved the cursor to the end of "0", this would read "07".
        QTest::keyClicks(w->txtPreavviso, QStringLiteral("7"));
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("7"));
    }

    // The highlight frames are found by "eff" plus the field's name, and only the focused field's
    // frame is visible.
    void focusHighlightFollowsTheFocus() {
        auto *eff = w->findChild<QFrame *>("effTesserato");
        auto *eff2 = w->findChild<QFrame *>("effPreavviso");
        QVERIFY(eff && eff2);
        w->txtTesserato->setFocus();
        QVERIFY(eff->isVisible());
        w->txtPreavviso->setFocus();
        QVERIFY(!eff->isVisible());
        QVERIFY(eff2->isVisible());
    }

    // Each standard button is found by its object name and must carry its fixed hint.
    void standardButtonHints_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo"
                             << "Predispone la schermata per l'inserimento di una nuova scheda.";
        QTest::newRow("duplicate")
            << "cmdDuplica"
            << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("save") << "cmdSalva"
                              << "Salva la scheda corrente in archivio.";
        QTest::newRow("first") << "cmdPrimo"
                               << "Visualizza la prima scheda in archivio.";
        QTest::newRow("previous") << "cmdIndietro"
                                  << "Visualizza la scheda precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti"
                              << "Visualizza la scheda successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo"
                              << "Visualizza l'ultima scheda in archivio.";
        QTest::newRow("find") << "cmdTrova"
                              << "Trova una scheda in archivio.";
        QTest::newRow("print") << "cmdStampa"
                               << "Stampa la scheda corrente.";
        QTest::newRow("preview") << "cmdAnteprima"
                                 << "Visualizza l'anteprima di stampa della scheda corrente.";
        QTest::newRow("export") << "cmdEsporta"
                                << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("attachments") << "cmdFile"
                                     << "Allega file alla scheda corrente.";
        QTest::newRow("e-mail") << "cmdEmail"
                                << "Invia una e-mail all'indirizzo indicato.";
        QTest::newRow("help") << "cmdGuida"
                              << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("close") << "cmdEsci"
                               << "Esci da questa schermata di lavoro.";
    }
    void standardButtonHints() {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        using B = ArchiveWindow;
        // This window is built with every button, so buttons that FakeWindow leaves out are made
        // too and can be found.
        FakeWindow all({B::Nuovo, B::Duplica, B::Salva, B::Primo, B::Indietro, B::Avanti, B::Ultimo, B::Trova,
                        B::Stampa, B::Anteprima, B::Esporta, B::File, B::Email, B::Guida, B::Esci});
        auto *b = all.findChild<QToolButton *>(button);
        QVERIFY(b);
        QCOMPARE(all.hintOf(b), hint);
    }

    // The ready text stays until the pointer moves: a window shown under a
    // still pointer gets Enter events that are no movement. Each opening
    // starts from the ready text again.
    void hints() {
        // The button has its hint even before the pointer ever enters it.
        QCOMPARE(w->hintOf(w->cmdSalva), QStringLiteral("Salva la scheda corrente in archivio."));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        for (int opening = 0; opening < 2; ++opening) {
            QCOMPARE(w->panInfo->text(), QStringLiteral("Pronto..."));
            QApplication::sendEvent(w.get(), &enter);
            QApplication::sendEvent(w->cmdSalva, &enter);
            QCOMPARE(w->panInfo->text(), QStringLiteral("Pronto..."));
            // Moving the pointer makes the next Enter a real movement, so the hint shows. Entering
            // the body afterwards empties the text.
            QCursor::setPos(QCursor::pos() + QPoint(5, 3));
            QApplication::sendEvent(w->cmdSalva, &enter);
            QCOMPARE(w->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
            QApplication::sendEvent(w->body(), &enter);
            QCOMPARE(w->panInfo->text(), QString());
            QApplication::sendEvent(w->cmdEsci, &enter);
            // Closing the window and showing it again must bring the ready text back, which the
            // second pass of the loop checks.
            w->cmdEsciClick();
            QVERIFY(!w->isVisible());
            w->show();
        }
    }

    // ---- the form table, the state, the toolbar slots, the pickers -------

    void formMakesNamedBoundComponents() {
        // wiring::problems collects the mistakes found while windows are built. It is cleared
        // first so the final check sees only this window's.
        wiring::clear();
        FormWindow f;
        QCOMPARE(f.findChild<QLineEdit *>("txtNumRic"), f.txtNumRic);
        // The lengths follow the rows. Codice names no field, so its 16 comes from max().
        QCOMPARE(f.txtNumRic->maxLength(), 30);
        QCOMPARE(f.txtCodice->maxLength(), 16);
        QCOMPARE(f.lblAnnoRic->maxLength(), 4);
        QVERIFY(f.txtGiornoRit->isEditable());
        QCOMPARE(f.txtGiornoRit->count(), 2);
        // The choice list starts with nothing chosen.
        QCOMPARE(f.txtGiornoRit->currentIndex(), -1);
        QCOMPARE(f.txtProv->count(), 112);
        // A date field is read-only, because its text comes from the picker, as the callback below
        // shows.
        QVERIFY(f.txtData->isReadOnly());
        QCOMPARE(f.txtImporto->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(f.lblAnnoRic->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QVERIFY(f.findChild<QFrame *>("effCodice"));
        QVERIFY(f.lblDataRit->isHidden());
        QCOMPARE(f.main->panel->objectName(), QStringLiteral("panPrincipale"));
        QCOMPARE(f.main->title->objectName(), QStringLiteral("lblTitoloPrincipale"));
        QVERIFY(qobject_cast<QGroupBox *>(f.second->panel));
        // Each caption names its component.
        for (QLabel *l : f.findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Numero:"))
                QCOMPARE(l->buddy(), f.txtNumRic);
        // Enter follows the table, into a later section and back.
        QCOMPARE(f.nextInChain(f.txtGiornoRit), f.txtNumRic);
        QCOMPARE(f.nextInChain(f.txtEmail), f.txtCodice);
        QCOMPARE(f.nextInChain(f.txtCodice), f.txtGiornoRit);
        // The Data row names no next component, so Enter has nowhere to go from it.
        QCOMPARE(f.nextInChain(f.txtData), nullptr);
        // A date row answers the date picker under its tag.
        const auto picked = callertags::dates().find(tags::abbonamenti_data);
        QVERIFY(picked);
        (*picked)(QStringLiteral("03/02/2015"));
        QCOMPARE(f.txtData->text(), QStringLiteral("03/02/2015"));
        QCOMPARE(wiring::problems(), QStringList());
    }

    void formPlacesRowsInReadingOrder_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("cell");
        QTest::newRow("first pair") << "txtGiornoRit"
                                    << "0,1+1";
        QTest::newRow("second pair") << "txtNumRic"
                                     << "0,3+1";
        QTest::newRow("next line") << "txtData"
                                   << "1,1+1";
        QTest::newRow("Line starts a line") << "txtImporto"
                                            << "2,1+1";
        QTest::newRow("Wide spans the line") << "txtCodFisc"
                                             << "3,1+3";
        QTest::newRow("Beside shares the cell") << "btnCodFisc"
                                                << "3,1+3";
        QTest::newRow("after a wide row") << "txtEmail"
                                          << "4,1+1";
        QTest::newRow("beside with a caption") << "txtProv"
                                               << "4,1+1";
        QTest::newRow("other section") << "txtCodice"
                                       << "0,1+1";
        QTest::newRow("no caption") << "lblAnnoRit"
                                    << "1,1+1";
        QTest::newRow("hidden") << "lblDataRit"
                                << "none";
    }
    // Looks the component up by object name and checks its cell in whichever section's panel holds
    // it.
    void formPlacesRowsInReadingOrder() {
        QFETCH(QString, component);
        QFETCH(QString, cell);
        FormWindow f;
        QWidget *w = f.findChild<QWidget *>(component);
        QVERIFY(w);
        const bool second = f.second->panel->isAncestorOf(w);
        QCOMPARE(cellOf(second ? *f.second : *f.main, w), cell);
    }

    // The broken window gets exactly one problem, naming the Enter link, and its chain ends there
    // instead of leading to a widget that was never created. A subclass that binds a misspelt
    // field name also gets one problem, which quotes the name.
    void formProblemsAreReported() {
        wiring::clear();
        FormWindow broken(true);
        QCOMPARE(wiring::problems().size(), 1);
        QVERIFY2(
            wiring::problems().first().contains("Enter after txtEmail leads to a component that was never created"),
            qPrintable(wiring::problems().first()));
        QCOMPARE(broken.nextInChain(broken.txtEmail), nullptr);

        wiring::clear();
        struct Misbound : FakeWindow {
            Misbound() { bind(txtEmail, QStringLiteral("Emial")); }
        } misbound;
        QCOMPARE(wiring::problems().size(), 1);
        QVERIFY(wiring::problems().first().contains("\"Emial\""));
        wiring::clear();
    }

    // A click on the toolbar button reaches the override exactly once. Buttons left out of the
    // window's list stay null members.
    void toolbarButtonsCallTheWindowsSlotOnce() {
        FormWindow f;
        f.cmdTrova->click();
        QCOMPARE(f.searches, 1);
        QVERIFY(!f.cmdStampa && !f.cmdFile);
    }

    // FormWindow has an lblFile, hidden, while FakeWindow's is null. The labels only show state:
    // setting lblFile or lblPosizione by hand changes neither filePath nor position. Last on a
    // two-record file sets both the count and the position to 2. New then clears the position
    // while the year label keeps its text.
    void stateIsShownAndNeverReadBack() {
        FormWindow f;
        QVERIFY(f.lblFile && f.lblFile->isHidden());
        QVERIFY(!FakeWindow().lblFile);
        f.open(env->file("2016.abb"), "2016");
        QCOMPARE(f.filePath(), env->file("2016.abb"));
        QCOMPARE(f.lblFile->text(), env->file("2016.abb"));
        QCOMPARE(f.lblAnnoRit->text(), QStringLiteral("2016"));
        QCOMPARE(f.state().year, QStringLiteral("2016"));
        // A label changed behind the window's back moves nothing.
        f.lblFile->setText(env->file("1999.abb"));
        QCOMPARE(f.filePath(), env->file("2016.abb"));

        // The position: shown by its label, which is never read back.
        f.setPosition(3);
        QCOMPARE(f.lblPosizione->text(), QStringLiteral("3"));
        f.lblPosizione->setText("5");
        QCOMPARE(f.position(), std::optional<int>(3));
        f.setPosition(std::nullopt);
        QCOMPARE(f.lblPosizione->text(), QString());

        fixtures::append<rec::TSchedaAbbonamento>(
            "2016.abb", {{{"NumRic", "1"}, {"AnnoRit", "2016"}}, {{"NumRic", "2"}, {"AnnoRit", "2016"}}});
        f.cmdUltimoClick();
        QCOMPARE(f.state().count, std::optional<qint64>(2));
        QCOMPARE(f.state().position, std::optional<qint64>(2));
        QCOMPARE(f.txtNumRic->text(), QStringLiteral("2"));
        f.cmdNuovoClick();
        QCOMPARE(f.position(), std::nullopt);
        QCOMPARE(f.lblAnnoRit->text(), QStringLiteral("2016"));  // kept on a new record
    }

    // copyFields registers, under a caller tag, which field of a picked members record goes to
    // which control. find returns the callback, and calling it with position 4 fills the controls
    // with trimmed text while the window's own position stays none. A tag the picker does not
    // serve is refused with one problem. A picker that names a dialog class not in the program
    // returns 0 from open and adds a second problem.
    void pickersFillTheirCallersAndReportMistakes() {
        FormWindow f;
        QVERIFY(
            pickers::member().copyFields(tags::abbonamenti, &f, {{f.txtNumRic, "NumTessera"}, {f.txtEmail, "Email"}}));
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("NumTessera", " T-1 ");
        m.set("Email", "a@b.it");
        const auto target = pickers::member().find(tags::abbonamenti);
        QVERIFY(target);
        (*target)(4, m);
        QCOMPARE(f.txtNumRic->text(), QStringLiteral("T-1"));
        QCOMPARE(f.txtEmail->text(), QStringLiteral("a@b.it"));
        QCOMPARE(f.position(), std::nullopt);

        wiring::clear();
        // "iscritti" is no tag of the instructor picker.
        QVERIFY(!pickers::instructor().copyFields(tags::iscritti, &f, {{f.txtNumRic, "Cognome"}}));
        QCOMPARE(wiring::problems().size(), 1);
        // A picker whose dialog is not in the program says so.
        pickers::Picker<rec::TSchedaServizio> lines(QStringLiteral("Prova"), {{QStringLiteral("x"), "TfrmNessuna"}});
        QCOMPARE(lines.open(&f, QStringLiteral("x")), 0);
        QCOMPARE(wiring::problems().size(), 2);
        wiring::clear();
    }

    // Courses and training sheets keep their zero-terminated texts as
    // stored: blanks and line breaks come back into the controls and go
    // back to the file unchanged; only the attachments are trimmed.
    void zeroTerminatedFieldsReadAsStored_data() {
        QTest::addColumn<QString>("corso");
        QTest::addColumn<QString>("orario");
        QTest::addColumn<QString>("file");
        QTest::newRow("blanks around") << "  Yoga  "
                                       << "Lun 18:00\n\rMer 18:00 "
                                       << " /home/a.pdf ";
        QTest::newRow("carriage return first") << "Pilates\t"
                                               << "Lun\r\nMer\r\n"
                                               << "/home/a.pdf";
        QTest::newRow("bare line feeds") << " "
                                         << "a\nb\n\nc"
                                         << "";
        QTest::newRow("bare carriage returns") << "x"
                                               << "\ra\rb"
                                               << "/home/b.pdf";
    }
    // Loads record 1, checks the controls and the attachment label, then saves the record back.
    // The size must not change, and decoding the saved record must give the same course and
    // timetable texts and the trimmed attachment. When the attachment needed no trimming, the file
    // must be byte for byte as before.
    void zeroTerminatedFieldsReadAsStored() {
        QFETCH(QString, corso);
        QFETCH(QString, orario);
        QFETCH(QString, file);
        using C = rec::TSchedaCorso;
        fixtures::append<C>("2015.cor", {{{"Corso", corso}, {"Orario", orario}, {"File01", file}}});
        const QByteArray before = env->readFile("2015.cor");
        CourseWindow w;
        QVERIFY(w.loadRecord(1));
        QCOMPARE(w.txtCorso->text(), corso);
        QCOMPARE(ArchiveWindow::textOf(w.txtOrario), orario);
        QCOMPARE(w.lblFile01->text(), rtl::Trim(file));
        w.cmdSalvaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        const QByteArray after = env->readFile("2015.cor");
        QCOMPARE(after.size(), before.size());
        rec::Record saved(C::layout());
        QVERIFY(saved.decode(after.constData(), after.size()));
        QCOMPARE(saved.text(C::field("Corso")), corso);
        QCOMPARE(saved.text(C::field("Orario")), orario);
        QCOMPARE(saved.text(C::field("File01")), rtl::Trim(file));
        if (file == rtl::Trim(file))
            QCOMPARE(after, before);
    }

    // The save checks a memo's text as the record would take it: here the
    // text it was given, whose paragraph separator the memo shows as a
    // line feed.
    void memoIsCheckedAsTheRecordTakesIt() {
        CourseWindow w;
        QVERIFY(activate(&w));
        w.txtCorso->setText("Yoga");
        ArchiveWindow::setTextOf(w.txtOrario, QStringLiteral("Lun 18:00\u2029Mer 18:00"));
        // After the refusal nothing is written: the file is absent or empty, and the memo has the
        // focus.
        w.cmdSalvaClick();
        QCOMPARE(env->messages().log(),
                 QStringList{"warning: Attenzione: il campo \"Orario lezioni\" contiene il carattere \"\u2029\", che "
                             "l'archivio non può memorizzare. Sostituirlo e salvare di nuovo."});
        QCOMPARE(QApplication::focusWidget(), w.txtOrario);
        QVERIFY(!QFile::exists(env->file("2015.cor")) || env->readFile("2015.cor").isEmpty());
    }

    // A description is changed in the attachments dialog: a refused one
    // focuses the button that opens it.
    void refusedDescriptionFocusesTheAttachmentsButton() {
        CourseWindow w({ArchiveWindow::Nuovo, ArchiveWindow::Salva, ArchiveWindow::File, ArchiveWindow::Esci});
        QVERIFY(activate(&w));
        w.txtCorso->setText("Yoga");
        callertags::Attachments a = w.attachments();
        // Attachment index 1 is the second attachment, called "Descrizione allegato 2" in the
        // message.
        a[1].path = QStringLiteral("/home/scheda.pdf");
        a[1].description = QStringLiteral("Scheda \u4e00");
        w.setAttachments(a);
        w.cmdSalvaClick();
        QCOMPARE(env->messages().log(),
                 QStringList{"warning: Attenzione: il campo \"Descrizione allegato 2\" contiene il carattere "
                             "\"\u4e00\", che l'archivio non può memorizzare. Sostituirlo e salvare di nuovo."});
        QCOMPARE(QApplication::focusWidget(), w.cmdFile);
    }

    // A memo filled by setMemoText with CRLF keeps that break for text set later, so
    // "uno\ndue\ntre" comes back with CRLF breaks.
    void editedMemoKeepsItsLineBreak() {
        LimitedMemo memo;
        ArchiveWindow::setMemoText(&memo, "uno\r\ndue");
        QCOMPARE(ArchiveWindow::textOf(&memo), QStringLiteral("uno\r\ndue"));
        memo.setPlainText("uno\ndue\ntre");
        QCOMPARE(ArchiveWindow::textOf(&memo), QStringLiteral("uno\r\ndue\r\ntre"));
        // A memo that never held a break takes the program's own.
        QPlainTextEdit typed;
        typed.setPlainText("a\nb");
        QCOMPARE(ArchiveWindow::textOf(&typed), QStringLiteral("a\n\rb"));
    }

    // A memo of a form takes no more than its field stores, counted as it is
    // stored: a paste is cut at the limit (one undo takes it back whole), a
    // key typed at the limit does nothing, and a line break counts as the
    // characters of the memo's break. A text the window sets is shown whole.
    void memoStopsAtItsField() {
        CourseWindow w;
        QVERIFY(activate(&w));
        QPlainTextEdit *memo = w.txtOrario;
        const auto paste = [memo](const QString &text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        };
        memo->setFocus();
        paste(QString(2005, QLatin1Char('o')));
        QCOMPARE(ArchiveWindow::textOf(memo), QString(2000, QLatin1Char('o')));
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ArchiveWindow::textOf(memo), QString());
        paste(QString(2005, QLatin1Char('o')));
        // At the limit, a letter and a Return typed at the start both change nothing.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_A);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(ArchiveWindow::textOf(memo), QString(2000, QLatin1Char('o')));

        ArchiveWindow::setTextOf(memo, QString());
        // The limit is 2000, counted as stored. 1997 o's plus a \n\r break make 1999, so only one
        // more character fits: a goes in and b is cut.
        paste(QString(1997, QLatin1Char('o')) + "\nab");
        QCOMPARE(ArchiveWindow::textOf(memo), QString(1997, QLatin1Char('o')) + "\n\ra");
        // Stored with single line feeds, a break takes one character.
        ArchiveWindow::setTextOf(memo, QString(1996, QLatin1Char('o')) + "\nab");
        memo->moveCursor(QTextCursor::End);
        // 1996 o's, one \n and ab make 1999, so the Return fits at 2000 and the D after it is
        // refused.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_D);
        QCOMPARE(ArchiveWindow::textOf(memo), QString(1996, QLatin1Char('o')) + "\nab\n");

        const QString filled = QString(2100, QLatin1Char('f'));
        ArchiveWindow::setTextOf(memo, filled);
        QCOMPARE(ArchiveWindow::textOf(memo), filled);
    }

    // Closing with unsaved text neither asks nor saves, and no file is created.
    void closeShowsTheStartMenuWithoutAsking() {
        w->txtTesserato->setText("unsaved");
        w->cmdEsciClick();
        QVERIFY(!w->isVisible());
        QVERIFY(env->messages().entries.empty());
        QVERIFY(!QFile::exists(env->file("Iscritti.vlm")));
    }
};

// The windows need a full QApplication, unlike the store's tests.
QTEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
