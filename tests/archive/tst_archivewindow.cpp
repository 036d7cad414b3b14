#include "archive/archivefiles.h"
#include "archive/archivewindow.h"
#include "archive/recordfile.h"
#include "archive/records.h"
#include "testenv.h"
#include "widgets.h"

#include <QGridLayout>
#include <QPushButton>
#include <QDir>
#include <QTest>

// A small archive window on the members layout: enough fields to drive
// every shared behaviour.
class FakeWindow : public ArchiveWindow {
public:
    QLineEdit *txtTesserato, *txtPreavviso, *txtDataRil, *txtCodFisc, *txtEmail, *txtImporto;
    QCheckBox *chkAnnullata;
    QWidget *panA, *panB;
    QPushButton *btnA, *btnB;
    int reads = 0, saves = 0;

    explicit FakeWindow(std::initializer_list<Button> buttons = {Nuovo, Duplica, Salva, Primo, Indietro, Avanti,
                                                                 Ultimo, Guida, Esci}) {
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
        bind(txtTesserato, "Tesserato");
        bind(txtPreavviso, "Preavviso", Entry::Digits);
        bind(txtDataRil, "DataRil", Entry::DatePicker, "iscritti_dataril");
        bind(txtCodFisc, "CodFisc", Entry::Upper);
        bind(txtEmail, "Email", Entry::Email);
        bind(txtImporto, "Peso", Entry::Amount);
        bind(chkAnnullata, "Annullata");
        chain({txtTesserato, txtPreavviso, txtDataRil}, txtTesserato);
        setHint(btnA, "Sezione A");
        addSection(btnA, nullptr, panA, txtTesserato);
        addSection(btnB, nullptr, panB, txtCodFisc);
    }
    QString filePath() const override { return archivefiles::masterFile(archivefiles::Iscritti); }

protected:
    QWidget *firstField() const override { return txtTesserato; }
    void newRecordDefaults() override { txtPreavviso->setText("0"); }
    bool saveChecks() override {
        return requireText(txtTesserato, "Attenzione: nome.") && requireText(txtCodFisc, "Attenzione: codice.");
    }
    void afterRead() override { ++reads; }
    void afterSave() override { ++saves; }
    void duplicateClears() override { txtDataRil->clear(); }
};

class TestArchiveWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeWindow> w;

    void writeMembers(const QStringList &names) {
        rec::RecordFile f(env->file("Iscritti.vlm"), rec::TSchedaIscritto::layout());
        QVERIFY(f.open());
        for (const QString &n : names) {
            rec::Record r(rec::TSchedaIscritto::layout());
            r.set("Tesserato", n);
            r.set("CodFisc", "CF" + n.toUpper());
            r.setFlag("Annullata", n == "C");
            QVERIFY(f.append(r).has_value());
        }
        QVERIFY(f.close());
    }
    QString shown() const { return w->txtTesserato->text() + "@" + w->lblPosizione->text(); }

private slots:
    void init() {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<FakeWindow>();
        QVERIFY(activate(w.get()));
    }
    void cleanup() {
        w.reset();
        env.reset();
    }

    void showStartsANewRecord() {
        QCOMPARE(w->lblPosizione->text(), QString());
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("0"));
        QVERIFY(w->panA->isVisible());
        QVERIFY(!w->panB->isVisible());
        QCOMPARE(FakeWindow().panInfo->text(), QStringLiteral("Pronto..."));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Prova"));
    }

    void navigation_data() {
        QTest::addColumn<QString>("start");  // "" new record, or a position
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("next from new") << "" << "next" << "A@1";
        QTest::newRow("previous from new") << "" << "previous" << "A@1";
        QTest::newRow("next on last") << "3" << "next" << "C@3";
        QTest::newRow("previous on first") << "1" << "previous" << "A@1";
        QTest::newRow("next from 1") << "1" << "next" << "B@2";
        QTest::newRow("previous from 3") << "3" << "previous" << "B@2";
        QTest::newRow("last") << "" << "last" << "C@3";
        QTest::newRow("first") << "3" << "first" << "A@1";
        QTest::newRow("next on a stored record, file emptied") << "2" << "next+empty" << "B@";
    }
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
        if (button == "next") w->cmdAvantiClick();
        if (button == "previous") w->cmdIndietroClick();
        if (button == "first") w->cmdPrimoClick();
        if (button == "last") w->cmdUltimoClick();
        QCOMPARE(shown(), expected);
        QVERIFY(env->messages().entries.empty());
    }

    void readFillsEveryKindOfControl() {
        writeMembers({"A", "B", "C"});
        w->cmdUltimoClick();
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("CFC"));
        QVERIFY(w->chkAnnullata->isChecked());
        w->cmdPrimoClick();
        QVERIFY(!w->chkAnnullata->isChecked());
        QCOMPARE(w->reads, 2);
    }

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

    void saveAppendsThenOverwrites() {
        writeMembers({"A", "B", "C"});
        const QByteArray before = env->readFile("Iscritti.vlm");
        w->txtTesserato->setText("  Nuovo Iscritto ");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"information: La scheda corrente è stata inserita in archivio."});
        QCOMPARE(w->lblPosizione->text(), QStringLiteral("4"));
        const QByteArray after = env->readFile("Iscritti.vlm");
        QCOMPARE(after.size(), 4 * 4670);
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(after.mid(3 * 4670, 15), QByteArray("\x0E" "Nuovo Iscritto"));

        env->messages().clear();
        w->txtTesserato->setText("Cambiato");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(),
                 QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        QCOMPARE(w->lblPosizione->text(), QStringLiteral("4"));
        const QByteArray again = env->readFile("Iscritti.vlm");
        QCOMPARE(again.size(), 4 * 4670);
        QCOMPARE(again.mid(3 * 4670, 9), QByteArray("\x08" "Cambiato"));
        QCOMPARE(again.mid(3 * 4670 + 51), after.mid(3 * 4670 + 51));
        QCOMPARE(w->saves, 2);
    }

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

    void failedSaveReportsAndKeepsThePosition() {
        QDir(env->folder()).mkdir("Iscritti.vlm");
        w->txtTesserato->setText("X");
        w->txtCodFisc->setText("Y");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().entries.size(), size_t(1));
        QCOMPARE(env->messages().entries[0].kind, msg::Kind::Error);
        QVERIFY(env->messages().lastText().startsWith("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"));
        QCOMPARE(w->lblPosizione->text(), QString());
        QCOMPARE(w->saves, 0);
    }

    void duplicate() {
        w->cmdDuplicaClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: Attenzione: la duplicazione di una scheda può avvenire "
                                                    "soltanto dopo che questa è stata inserita in archivio."});
        writeMembers({"A", "B"});
        w->loadRecord(2);
        w->txtDataRil->setText("01/01/2015");
        env->messages().clear();
        w->cmdDuplicaClick();
        QCOMPARE(env->messages().log(),
                 QStringList{"information: E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."});
        QCOMPARE(shown(), QStringLiteral("B@"));
        QCOMPARE(w->txtDataRil->text(), QString());
        w->cmdSalvaClick();
        QCOMPARE(w->lblPosizione->text(), QStringLiteral("3"));
    }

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

    void pasteCannotBypassTheFilters() {
        w->txtPreavviso->clear();
        w->txtPreavviso->insert("12a");
        QVERIFY(w->txtPreavviso->text().isEmpty() || w->txtPreavviso->hasAcceptableInput());
        QVERIFY(!w->txtPreavviso->text().contains('a'));
    }

    void upperCaseAndEmailTrimWhileTyping() {
        w->txtCodFisc->setFocus();
        QTest::keyClicks(w->txtCodFisc, "rssmra ");
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("RSSMRA"));
        w->txtEmail->setFocus();
        QTest::keyClicks(w->txtEmail, " a@b.it ");
        QCOMPARE(w->txtEmail->text(), QStringLiteral("a@b.it"));
    }

    void datePickerFields() {
        QStringList opened;
        env->onModal([&](QDialog *d) {
            opened << d->findChild<QLabel *>("lblMemory")->text();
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

    void standardButtonHints_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << "cmdNuovo" << "Predispone la schermata per l'inserimento di una nuova scheda.";
        QTest::newRow("duplicate") << "cmdDuplica"
                                   << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("save") << "cmdSalva" << "Salva la scheda corrente in archivio.";
        QTest::newRow("first") << "cmdPrimo" << "Visualizza la prima scheda in archivio.";
        QTest::newRow("previous") << "cmdIndietro" << "Visualizza la scheda precedente in archivio.";
        QTest::newRow("next") << "cmdAvanti" << "Visualizza la scheda successiva in archivio.";
        QTest::newRow("last") << "cmdUltimo" << "Visualizza l'ultima scheda in archivio.";
        QTest::newRow("find") << "cmdTrova" << "Trova una scheda in archivio.";
        QTest::newRow("print") << "cmdStampa" << "Stampa la scheda corrente.";
        QTest::newRow("preview") << "cmdAnteprima" << "Visualizza l'anteprima di stampa della scheda corrente.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("attachments") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("e-mail") << "cmdEmail" << "Invia una e-mail all'indirizzo indicato.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("close") << "cmdEsci" << "Esci da questa schermata di lavoro.";
    }
    void standardButtonHints() {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        using B = ArchiveWindow;
        FakeWindow all({B::Nuovo, B::Duplica, B::Salva, B::Primo, B::Indietro, B::Avanti, B::Ultimo, B::Trova,
                        B::Stampa, B::Anteprima, B::Esporta, B::File, B::Email, B::Guida, B::Esci});
        auto *b = all.findChild<QToolButton *>(button);
        QVERIFY(b);
        QCOMPARE(all.hintOf(b), hint);
    }

    void hints() {
        QCOMPARE(w->hintOf(w->cmdSalva), QStringLiteral("Salva la scheda corrente in archivio."));
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w->cmdSalva, &enter);
        QCOMPARE(w->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
        QApplication::sendEvent(w->body(), &enter);
        QCOMPARE(w->panInfo->text(), QString());
    }

    void closeShowsTheStartMenuWithoutAsking() {
        w->txtTesserato->setText("unsaved");
        w->cmdEsciClick();
        QVERIFY(!w->isVisible());
        QVERIFY(env->messages().entries.empty());
        QVERIFY(!QFile::exists(env->file("Iscritti.vlm")));
    }
};

QTEST_MAIN(TestArchiveWindow)
#include "tst_archivewindow.moc"
