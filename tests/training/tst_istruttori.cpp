/*
 * Tests the instructor record window TfrmIstruttori: its state after FormShow, box limits and
 * typing rules, the Enter order, amount formatting on exit, the checks made before saving, saving
 * and overwriting, navigation, the checker and toolbar dialogs, the printed sheet and the startup
 * window table. init builds a WindowFixture and shows its window before each test. cleanup drops
 * the fixture and destroys registry windows, so each test starts from a fresh environment and
 * window. Tests read warnings from the environment's message log and answer modal dialogs through
 * its onModal hook.
 */
#include "app/windowtable.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "archive/lists/resultlistdialog.h"
#include "common/texts.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "platform/windowregistry.h"
#include "printfit.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "shots.h"
#include "training/frmcarta.h"
#include "training/frmiban.h"
#include "training/frmistruttori.h"
#include "training/instructorsheet.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

using I = rec::TSchedaIstruttore;
using W = TfrmIstruttori;

// Shared start of the missing-field warnings; save_data appends each field's description.
const QString kNeeded = utf8("Attenzione: per salvare la scheda è necessario indicare ");
// Shared tail of the invalid-date messages, following the rejected date.
const QString kValidDate = utf8(
    " non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");

QWidget *focused() { return QApplication::focusWidget(); }

// Leaves the box as the user does, so its exit rule runs.
void leave(QWidget *from, QWidget *to) {
    // Focus must be in `from` first, or moving to `to` runs no exit rule; processEvents delivers
    // the focus change before the test reads the box.
    from->setFocus();
    to->setFocus();
    QCoreApplication::processEvents();
}

}  // namespace

class TestIstruttori : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture<W>> f;
    // Points into f->window, so it is valid only between init and cleanup.
    W *w = nullptr;
    QStringList log() { return f->env.messages().log(); }

private slots:
    void init() {
        f = std::make_unique<WindowFixture<W>>();
        w = f->window.get();
        QVERIFY(f->show());
    }
    void cleanup() {
        f.reset();
        windows::destroyAll();
    }

    void showStartsAnEmptyRecord() {
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Anagrafica Istruttori"));
        // A window just built already shows the ready-to-save text.
        QCOMPARE(W().panInfo->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
        w->txtCognome->setText("Rossi");
        w->txtProvNasc->setCurrentText("TO");
        {
            auto attachments = w->attachments();
            attachments[0].path = QStringLiteral("/tmp/contratto.pdf");
            w->setAttachments(attachments);
        }
        w->txtPreavviso->setText("30");
        // FormShow clears what was typed, including the attachment path, and resets the contract
        // fields to their defaults.
        w->FormShow();
        QCOMPARE(w->txtCognome->text(), QString());
        QCOMPARE(w->txtProvNasc->currentText(), QString());
        QCOMPARE(w->lblFile01->text(), QString());
        // Both dates are set to today's date from the environment clock.
        QCOMPARE(w->txtDecorrenza->text(), QStringLiteral("15/06/2015"));
        QCOMPARE(w->txtScadenza->text(), QStringLiteral("15/06/2015"));
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("0"));
        QCOMPARE(w->txtTotale->text(), QStringLiteral("0,00"));
        QCOMPARE(w->txtRata->text(), QStringLiteral("0,00"));
        QCOMPARE(w->txtFrazionamento->text(), QString());
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(focused(), w->txtCognome);
        QVERIFY(log().isEmpty());
        // Showing the window alone writes nothing to the archive.
        QVERIFY(!QFile::exists(f->env.file("Istruttori.vlm")));
    }

    void boxLimits() {
        QCOMPARE(w->txtCognome->maxLength(), 50);
        QCOMPARE(w->txtIban->maxLength(), 27);
        QCOMPARE(w->txtPreavviso->maxLength(), 3);
        QCOMPARE(w->txtRata->maxLength(), 15);
        // The 250-character limit is the one sheetKeepsLongestValues fills to check that the
        // printed value is not cut.
        QCOMPARE(w->txtFamiliari->maxLength(), 250);
    }

    void enterFollowsTheRecord() {
        const QStringList order = {
            "txtCognome",   "txtNome",          "txtCodFisc",    "txtSesso",       "txtDataNasc",  "txtComuneNasc",
            "txtProvNasc",  "txtIva",           "txtIndirizzo",  "txtCap",         "txtComuneRes", "txtProvRes",
            "txtStato",     "txtFamiliari",     "txtRecapito",   "txtTelCasa",     "txtTelCel",    "txtTelUff",
            "txtFax",       "txtEmail",         "txtQualifiche", "txtProfessione", "txtIban",      "txtIntestatario",
            "txtBanca",     "txtCarta",         "txtScadeCarta", "txtProdotti",    "txtPagamento", "txtNote",
            "txtTipoDoc",   "txtNumDoc",        "txtEnteRil",    "txtDataRil",     "txtDataSca",   "txtCodice",
            "txtCategoria", "txtZona",          "txtAcquisto",   "txtDecorrenza",  "txtScadenza",  "txtPreavviso",
            "txtTotale",    "txtFrazionamento", "txtRata",       "txtCognome"};
        // Checks each box's successor in the Enter chain; the last pair checks that Rata wraps
        // back to Cognome.
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *from = w->findChild<QWidget *>(order[i]);
            QVERIFY2(from, qPrintable(order[i]));
            QWidget *next = w->nextInChain(from);
            QCOMPARE(next ? next->objectName() : QString(), order[i + 1]);
        }
    }

    void typingRules() {
        // The sex letter is upper-cased.
        QTest::keyClicks(w->txtSesso, "f");
        QCOMPARE(w->txtSesso->text(), QStringLiteral("F"));
        // The leading blank is dropped and the letters are upper-cased.
        QTest::keyClicks(w->txtIban, " it60x");
        QCOMPARE(w->txtIban->text(), QStringLiteral("IT60X"));
        // The caret after the shown "0", where a click after it puts it.
        w->txtPreavviso->end(false);
        // Non-digits are dropped, so typing "1a2" after the shown "0" gives "012".
        QTest::keyClicks(w->txtPreavviso, "1a2");
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("012"));
        // The card number keeps digits only.
        QTest::keyClicks(w->txtCarta, "41x1");
        QCOMPARE(w->txtCarta->text(), QStringLiteral("411"));
        // Blanks are dropped anywhere in the address.
        QTest::keyClicks(w->txtEmail, " a@b.it ");
        QCOMPARE(w->txtEmail->text(), QStringLiteral("a@b.it"));
    }

    void amountExit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A whole number gets ",00".
        QTest::newRow("whole number") << "1200"
                                      << "1200,00";
        // A missing integer part becomes 0.
        QTest::newRow("lone decimals") << ",5"
                                       << "0,50";
        QTest::newRow("emptied") << ""
                                 << "0,00";
        // Text that is not a number becomes 0,00, like an emptied box.
        QTest::newRow("not a number") << ",,,"
                                      << "0,00";
    }
    void amountExit() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Both amount boxes follow the same rule.
        for (QLineEdit *box : {w->txtTotale, w->txtRata}) {
            box->setText(typed);
            // Moving focus to txtNote runs the box's exit rule.
            leave(box, w->txtNote);
            QCOMPARE(box->text(), shown);
        }
    }

    void save_data() {
        // In the order the checks fail, each row pairs the message that is logged with the box
        // that should then hold focus; the date-order failure sends focus to the surname.
        savechecks::addRows(
            {
                {"warning: " + kNeeded + utf8("il cognome del Cliente."), "txtCognome"},
                {"warning: " + kNeeded + utf8("il nome del Cliente."), "txtNome"},
                {"warning: " + kNeeded + utf8("la data di decorrenza dell'acquisto rateale effettuato."),
                 "txtDecorrenza"},
                {"warning: " + kNeeded + utf8("la data di scadenza della prossima rata."), "txtScadenza"},
                {"message: " + utf8("Attenzione: la data di decorrenza 31/02/2016") + kValidDate, "txtDecorrenza"},
                {"message: " + utf8("Attenzione: la data di scadenza 32/01/2016") + kValidDate, "txtScadenza"},
                {"message: " +
                     utf8("Attenzione: la data di scadenza della prossima rata (01/01/2016) non può essere "
                          "anteriore a quella di decorrenza (02/01/2016).\n\r\n\rPer poter salvare la scheda è "
                          "necessario indicare un intervallo di tempo valido."),
                 "txtCognome"},
                {"warning: " + kNeeded + utf8("i giorni di preavviso."), "txtPreavviso"},
            },
            "saved");
    }
    void save() {
        // Clears the three boxes that FormShow filled, so the missing-date and missing-notice
        // checks can fail.
        for (QLineEdit *e : {w->txtDecorrenza, w->txtScadenza, w->txtPreavviso})
            e->clear();
        w->txtCognome->setFocus();
        // One fix per row of save_data, in the same order, each clearing that row's failure to
        // reveal the next; the third fix, 31/02/2016, passes the missing-date check but fails the
        // fifth row's date check.
        const QList<savechecks::Fix<W>> fixes = {
            [](W *x) { x->txtCognome->setText("Rossi"); },         [](W *x) { x->txtNome->setText("Mario"); },
            [](W *x) { x->txtDecorrenza->setText("31/02/2016"); }, [](W *x) { x->txtScadenza->setText("32/01/2016"); },
            [](W *x) { x->txtDecorrenza->setText("02/01/2016"); }, [](W *x) { x->txtScadenza->setText("01/01/2016"); },
            [](W *x) { x->txtScadenza->setText("02/01/2016"); },  // equal dates pass
            [](W *x) { x->txtPreavviso->setText("5"); },
        };
        bool saved = false;
        savechecks::run<W>(
            w, fixes, [this] { w->cmdSalvaClick(); }, f->env, saved);
        // After a successful save the file is expected to be 4043 bytes; until then no file exists
        // and its size reads 0.
        QCOMPARE(QFile(f->env.file("Istruttori.vlm")).size(), saved ? 4043 : 0);
        if (!saved)
            return;
        QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata inserita in archivio.")});
        // The new record is the first in the file.
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    void saveWritesEveryFieldAndOverwrites() {
        w->txtCognome->setText("  Rossi ");
        w->txtNome->setText("Mario");
        w->txtProvNasc->setCurrentText("TO");
        w->txtIban->setText("IT60X0542811101000000123456");
        // 15 digits, the box's maxLength, are stored uncut.
        w->txtRata->setText("123456789012345");
        {
            auto attachments = w->attachments();
            attachments[1].description = QStringLiteral("Contratto");
            w->setAttachments(attachments);
        }
        w->cmdSalvaClick();
        // Clears the first save's message, so the log holds only the second one.
        f->env.messages().clear();
        w->txtNome->setText("Luigi");
        // The second save updates position 1 instead of appending, as count() below confirms.
        w->cmdSalvaClick();
        QCOMPARE(log(),
                 QStringList{
                     utf8("information: Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
        QCOMPARE(w->position(), std::optional<int>(1));
        rec::RecordFile file(f->env.file("Istruttori.vlm"), I::layout());
        QVERIFY(file.open());
        QCOMPARE(file.count(), 1);
        auto r = std::make_optional<rec::Record>(I::layout());
        QVERIFY(file.read(0, *r));
        // The surname is stored trimmed.
        QCOMPARE(r->get("Cognome"), QStringLiteral("Rossi"));
        QCOMPARE(r->get("Nome"), QStringLiteral("Luigi"));
        QCOMPARE(r->get("ProvNasc"), QStringLiteral("TO"));
        QCOMPARE(r->get("Iban"), QStringLiteral("IT60X0542811101000000123456"));
        QCOMPARE(r->get("Rata"), QStringLiteral("123456789012345"));
        QCOMPARE(r->get("Desc02"), QStringLiteral("Contratto"));
        // Fields left as FormShow set them are written too.
        QCOMPARE(r->get("Decorrenza"), QStringLiteral("15/06/2015"));
        QCOMPARE(r->get("Totale"), QStringLiteral("0,00"));
    }

    void navigationLoadsEveryField() {
        fixtures::append<I>(
            "Istruttori.vlm",
            {
                {{"Cognome", "Bianchi"}, {"Nome", "Anna"}, {"ProvRes", "MI"}, {"Zona", "Terzo"}, {"File03", "c.pdf"}},
            });
        // Loads the first record: the combo, the line box and the attachment label are all filled.
        w->cmdPrimoClick();
        QCOMPARE(w->txtCognome->text(), QStringLiteral("Bianchi"));
        QCOMPARE(w->txtProvRes->currentText(), QStringLiteral("MI"));
        QCOMPARE(w->txtZona->text(), QStringLiteral("Terzo"));
        QCOMPARE(w->lblFile03->text(), QStringLiteral("c.pdf"));
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    void emailWithoutCheck_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        // The leading blank is trimmed before the mailto link is built.
        QTest::newRow("address") << " anna@esempio.it"
                                 << "mailto:anna@esempio.it";
        // No check is made: an empty address still opens "mailto:".
        QTest::newRow("empty: mailto alone") << ""
                                             << "mailto:";
    }
    void emailWithoutCheck() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        w->txtEmail->setText(address);
        w->btnEmailClick();
        QCOMPARE(f->env.opened(), QStringList{opened});
        QVERIFY(log().isEmpty());
    }

    void checkerButtons() {
        QStringList opened;
        // Rejects each checker dialog and records its class, the text it received and whether the
        // window owns it.
        f->env.onModal([&](QDialog *d) {
            QString text;
            if (auto *c = qobject_cast<TfrmIban *>(d))
                text = c->txtIban->text();
            else if (auto *c = qobject_cast<TfrmCarta *>(d))
                text = c->txtNumero->text();
            else if (auto *c = qobject_cast<TfrmCodFisc *>(d))
                text = c->txtCodFisc->text();
            else if (auto *c = qobject_cast<TfrmPartitaIva *>(d))
                text = c->txtPartitaIva->text();
            opened << QString::fromLatin1(d->metaObject()->className()) + ":" + text +
                          (d->parentWidget() == w ? ":owned" : ":free");
            return int(QDialog::Rejected);
        });
        w->txtCodFisc->setText("RSSMRA85T10A562S");
        w->txtIva->setText("00743110157");
        w->txtIban->setText("IT60X0542811101000000123456");
        // The blanks around the card number are trimmed before the checker gets it.
        w->txtCarta->setText(" 4111111111111111 ");
        w->btnCodFiscClick();
        w->btnIvaClick();
        w->btnIbanClick();
        w->btnCartaClick();
        // This value in the fiscal-code box opens the VAT-number checker instead.
        w->txtCodFisc->setText("00743110157");
        w->btnCodFiscClick();
        QCOMPARE(opened, (QStringList{"TfrmCodFisc:RSSMRA85T10A562S:owned", "TfrmPartitaIva:00743110157:owned",
                                      "TfrmIban:IT60X0542811101000000123456:owned", "TfrmCarta:4111111111111111:owned",
                                      "TfrmPartitaIva:00743110157:owned"}));
        // The checkers only report: the window's boxes are unchanged.
        QCOMPARE(w->txtCarta->text(), QStringLiteral(" 4111111111111111 "));
    }

    void toolbarOpensItsDialogs() {
        QStringList opened;
        // Rejects each toolbar dialog at once; list dialogs also report their tag.
        f->env.onModal([&](QDialog *d) {
            auto *list = qobject_cast<ResultListDialog *>(d);
            opened << QString::fromLatin1(d->metaObject()->className()) + (list ? ":" + list->tag() : QString()) +
                          (d->parentWidget() == w ? ":owned" : ":free");
            return int(QDialog::Rejected);
        });
        w->cmdTrova->click();
        w->cmdScaduti->click();
        w->cmdEsporta->click();
        w->cmdStampa->click();
        w->cmdAnteprima->click();
        w->cmdFile->click();
        // The renewal list has an empty tag, hence "::".
        QCOMPARE(opened, (QStringList{"TfrmTrovaIstruttori:istruttori:owned", "TfrmDaRinnovare::owned",
                                      "TfrmExpIstruttori:owned", "TfrmStampaIstruttore:owned",
                                      "TfrmAnteprimaIstruttore:owned", "TfrmAllegaCartella:owned"}));
    }

    // Every field at its width: the 250-character texts (family, titles,
    // activities, note) are drawn smaller in their rows instead of being cut.
    void sheetKeepsLongestValues() {
        // Fills each box with text as long as its maxLength allows.
        printfit::fillToWidth(w);
        report::Page page = instructorsheet::page();
        // Builds the sheet from the window's controls with a fixed print time.
        instructorsheet::fill(page, sheet::controlsOf(w), QDateTime(QDate(2015, 6, 15), QTime(10, 30)));
        QCOMPARE(page.textOf("txtNote"), printfit::longest(w->txtNote->maxLength()).trimmed());
        // No text was cut anywhere on the page.
        QCOMPARE(printfit::cutTexts(page), QStringList());
    }

    void hints() {
        QCOMPARE(w->hintOf(w->cmdScaduti), utf8("Visualizza il riepilogo dei contratti in scadenza o scaduti."));
        QCOMPARE(w->hintOf(w->btnIban), utf8("Controlla l'IBAN."));
        QCOMPARE(w->hintOf(w->btnCarta), utf8("Controlla il numero di carta di credito."));
        QCOMPARE(w->hintOf(w->btnEmail), utf8("Invia una e-mail all'indirizzo indicato."));
        QCOMPARE(w->hintOf(w->cmdNuovo), utf8("Prepara la schermata per la registrazione di una nuova scheda."));
        QCOMPARE(w->hintOf(w->cmdGuida), utf8("Visualizza la guida in linea."));
    }

    void startupTableMakesTheArea() {
        // The application's startup table must create every instructor window.
        windows::createAll(app::windowTable());
        for (const char *name : {"TfrmIstruttori", "TfrmCarta", "TfrmIban", "TfrmTrovaIstruttori", "TfrmDaRinnovare",
                                 "TfrmExpIstruttori", "TfrmStampaIstruttore", "TfrmAnteprimaIstruttore"})
            QVERIFY2(windows::find(QString::fromLatin1(name)), name);
    }

#ifdef TRIVANTA_SHOTS
    // Pictures to look at; only with TRIVANTA_SHOTS set.
    void shots() {
        // Skips unless a shots folder is set.
        SHOTS_OR_SKIP(folder);
        w->resize(1240, 900);
        QVERIFY(shots::save(w, "istruttori"));
        TfrmIban iban;
        QVERIFY(shots::save(&iban, "iban"));
        TfrmCarta carta;
        QVERIFY(shots::save(&carta, "carta"));
    }
#endif
};

QTEST_MAIN(TestIstruttori)
#include "tst_istruttori.moc"
