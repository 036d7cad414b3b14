// The price-list window, its stock dialog, the search and line picker, the
// under-stock list, the export and the card print.
#include "app/windowtable.h"
#include "archive/window/pickers.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "billing/frmexpservizi.h"
#include "billing/frmgiacenza.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "billing/frmservizi.h"
#include "billing/frmsottoscorta.h"
#include "billing/frmstampaservizi.h"
#include "billing/frmtrovaservizi.h"
#include "billing/servicesheet.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/desktop.h"
#include "platform/reportrender.h"
#include "platform/windowregistry.h"
#include "printfit.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "sheetrows.h"
#include "shots.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using P = rec::TSchedaServizio;
using W = TfrmServizi;

// Shared start of both required-field warnings in saveChecks_data; each row appends the part that
// names what is missing.
const QString kNeeded = utf8("Attenzione: per salvare la scheda è necessario indicare ");

// Where a refused save or an Enter key put the caret is read from the application-wide focus
// widget, not from the window.
QWidget *focused() { return QApplication::focusWidget(); }

// Leaves the box as the user does, so its exit rule runs.
void leave(QWidget *from, QWidget *to) {
    // Focusing `from` first makes sure the box holds the focus, so moving it to `to` gives it a
    // focus-out and runs its exit rule; processEvents lets pending events run before the caller
    // reads the text.
    from->setFocus();
    to->setFocus();
    QCoreApplication::processEvents();
}

// The one card stored at `position` (1-based).
rec::Record stored(const QString &path, int position) {
    // `position` is 1-based and the file index 0-based, so card 1 is read at index 0; on an open
    // or read failure it only warns and returns the empty record, so the caller's comparison fails
    // instead of the run stopping.
    rec::RecordFile file(path, P::layout());
    rec::Record r(P::layout());
    if (!file.open() || !file.read(position - 1, r))
        qWarning("card %d cannot be read", position);
    return r;
}

}  // namespace

// Each test slot gets a fresh fixture from init and loses it in cleanup, so files, messages and
// windows from one test never reach the next.
class TestServizi : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture<W>> f;
    // Points into the window owned by `f`; valid only between init and cleanup, since cleanup
    // resets `f`.
    W *w = nullptr;
    // Messages recorded by the test environment as "kind: text" strings, compared whole by most
    // tests.
    QStringList log() { return f->env.messages().log(); }
    // Path of the price-list file inside the test environment; tests check its existence and size
    // to tell whether anything was saved.
    QString file() { return f->env.file("Magazzino.vlm"); }

    // Drives the stock dialog the window opens: `drive` acts on it and
    // returns the dialog's result.
    void onStockDialog(std::function<void(TfrmGiacenza *)> drive) {
        // The handler answers the next modal dialog: one that is not a TfrmGiacenza is rejected
        // without calling `drive`, otherwise the dialog's own result after `drive` is returned, so
        // the window sees accept or reject according to the button `drive` pressed.
        f->env.onModal([drive](QDialog *d) {
            auto *g = qobject_cast<TfrmGiacenza *>(d);
            if (!g)
                return int(QDialog::Rejected);
            drive(g);
            return g->result();
        });
    }

private slots:
    // Switched on once for the whole application before any test; the checks that press a focused
    // button with Enter rely on it.
    void initTestCase() { desktop::enableButtonKeys(*qApp); }
    void init() {
        // A new window and environment per test; if show fails, QVERIFY ends the test before its
        // body runs.
        f = std::make_unique<WindowFixture<W>>();
        w = f->window.get();
        QVERIFY(f->show());
    }
    void cleanup() {
        // The fixture goes first, taking the window `w` points to with it; destroyAll then removes
        // windows made through the registry, such as those startupTableMakesTheArea creates.
        f.reset();
        windows::destroyAll();
    }

    // ---- window -------------------------------------------------------------

    void showStartsABlankCard() {
        // The expected title keeps its leading space.
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Tariffario Prodotti e Servizi"));
        // A separately built window shows the status text a window has before anything is typed
        // into it.
        QCOMPARE(W().panInfo->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
        // Boxes and an attachment path are filled before FormShow, so the checks below prove
        // FormShow itself clears them.
        w->txtDescrizione->setText("Massaggio");
        w->txtGiacenza->setText("12");
        w->txtCosto->setText("3,00");
        {
            auto attachments = w->attachments();
            attachments[1].path = QStringLiteral("/tmp/listino.pdf");
            w->setAttachments(attachments);
        }
        // After FormShow: text boxes empty, money boxes "0,00", count boxes "0", no attachment
        // label, no position (the card is not in the file), focus on the description, nothing
        // logged and no file written.
        w->FormShow();
        for (QLineEdit *e : {w->txtDescrizione, w->txtTipologia, w->txtNote, w->txtOrdine})
            QCOMPARE(e->text(), QString());
        for (QLineEdit *e : {w->txtPrezzo, w->txtCosto, w->txtValore})
            QCOMPARE(e->text(), QStringLiteral("0,00"));
        for (QLineEdit *e : {w->txtGiacenza, w->txtSottoscorta})
            QCOMPARE(e->text(), QStringLiteral("0"));
        QCOMPARE(w->lblFile02->text(), QString());
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(focused(), w->txtDescrizione);
        QVERIFY(log().isEmpty());
        QVERIFY(!QFile::exists(file()));
    }

    void limitsAndEnterChain() {
        // Each box's maxLength; the save and stock checks below depend on these widths (10 for
        // price, 15 for stock and value).
        const QList<QPair<QLineEdit *, int>> limits = {
            {w->txtDescrizione, 55},   {w->txtPrezzo, 10},   {w->txtTempi, 250}, {w->txtMarca, 50},
            {w->txtCollocazione, 120}, {w->txtGiacenza, 15}, {w->txtValore, 15}, {w->txtOrdine, 250}};
        for (const auto &[box, width] : limits)
            QCOMPARE(box->maxLength(), width);
        // The Enter chain; the last entry repeats the first, so the loop checks 15 links including
        // the wrap back to the description.
        const QStringList order = {"txtDescrizione",  "txtPrezzo",    "txtTipologia",   "txtTempi",
                                   "txtSupplementi",  "txtPersonale", "txtNote",        "txtMarca",
                                   "txtCollocazione", "txtGiacenza",  "txtSottoscorta", "txtCosto",
                                   "txtValore",       "txtFornitore", "txtOrdine",      "txtDescrizione"};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *from = w->findChild<QWidget *>(order[i]);
            QVERIFY2(from, qPrintable(order[i]));
            // nextInChain may return null, which compares as an empty name and fails against the
            // expected box.
            QWidget *next = w->nextInChain(from);
            QCOMPARE(next ? next->objectName() : QString(), order[i + 1]);
        }
        // Enter really moves the focus, and presses a focused button.
        w->txtCosto->setFocus();
        // Enter in the cost box moves to the value box, as the chain above says.
        QTest::keyClick(w->txtCosto, Qt::Key_Return);
        QCOMPARE(focused(), w->txtValore);
        // With cost "2,5" and stock "3", Enter on the focused button computes 2,5 × 3 and writes
        // the value with two decimals: "7,50".
        w->txtCosto->setText("2,5");
        w->txtGiacenza->setText("3");
        w->btnValore->setFocus();
        QTest::keyClick(w->btnValore, Qt::Key_Return);
        QCOMPARE(w->txtValore->text(), QStringLiteral("7,50"));
    }

    void typingAndLeaving() {
        // The caret after the shown "0", where a click after it puts it.
        w->txtGiacenza->end(false);
        // The stock box drops the letter and the comma and keeps the digits, giving "012"; the
        // leading zero is not removed while typing.
        QTest::keyClicks(w->txtGiacenza, "1a2,");
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("012"));
        w->txtPrezzo->clear();
        // The price box takes the comma but drops the letter: "5x," becomes "5,".
        QTest::keyClicks(w->txtPrezzo, "5x,");
        QCOMPARE(w->txtPrezzo->text(), QStringLiteral("5,"));
        // Leaving completes the decimals: "5," becomes "5,00".
        leave(w->txtPrezzo, w->txtNote);
        QCOMPARE(w->txtPrezzo->text(), QStringLiteral("5,00"));
        // A missing integer part gets a "0" and the third decimal is kept: ",125" becomes "0,125".
        w->txtCosto->setText(",125");
        leave(w->txtCosto, w->txtNote);
        QCOMPARE(w->txtCosto->text(), QStringLiteral("0,125"));
        // An empty under-stock box becomes "0" on exit.
        w->txtSottoscorta->clear();
        leave(w->txtSottoscorta, w->txtNote);
        QCOMPARE(w->txtSottoscorta->text(), QStringLiteral("0"));
        // A negative stock from the stock dialog survives leaving the box.
        w->txtGiacenza->setText("-8");
        leave(w->txtGiacenza, w->txtNote);
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("-8"));
        // ... and can be corrected by hand: the digits around the minus sign
        // take Backspace and new digits, though a minus cannot be typed.
        w->txtGiacenza->setFocus();
        w->txtGiacenza->end(false);
        // Backspace at the end removes the 8 and leaves only the minus sign.
        QTest::keyClick(w->txtGiacenza, Qt::Key_Backspace);
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("-"));
        // The 5 is taken and the typed minus refused, giving "-5".
        QTest::keyClicks(w->txtGiacenza, "5-");
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("-5"));
        // Position 1 is just after the minus, so the typed 1 goes before the 5: "-15".
        w->txtGiacenza->setCursorPosition(1);
        QTest::keyClicks(w->txtGiacenza, "1");
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("-15"));
    }

    // Each row pairs a required-field warning with the box it concerns, description before price,
    // and "saved" names the outcome once both are filled.
    void saveChecks_data() {
        savechecks::addRows(
            {{"warning: " + kNeeded + utf8("una descrizione del prodotto o servizio."), "txtDescrizione"},
             {"warning: " + kNeeded + utf8("l'importo del prodotto o servizio."), "txtPrezzo"}},
            "saved");
    }
    void saveChecks() {
        // The blank card shows "0,00" in the price; clearing it makes the price check fire.
        w->txtPrezzo->clear();
        // Applied in the same order as the rows: first the description, then the price.
        const QList<savechecks::Fix<W>> fixes = {
            [](W *x) { x->txtDescrizione->setText("Massaggio"); },
            [](W *x) { x->txtPrezzo->setText("35"); },
        };
        bool saved = false;
        savechecks::run<W>(
            w, fixes, [this] { w->cmdSalvaClick(); }, f->env, saved);
        // A missing file reads as size 0; 3366 bytes is the file holding one card, the same size
        // checked after the in-place overwrite below.
        QCOMPARE(QFile(file()).size(), saved ? 3366 : 0);
    }

    // Description and price only: the numbers get their defaults, the value
    // is computed, and the card is appended, then overwritten in place.
    void saveStoresNormalisedNumbers() {
        // Surrounding spaces are trimmed on save, so the stored description is "Tappetino".
        w->txtDescrizione->setText(" Tappetino ");
        w->txtPrezzo->setText("5,");
        // Cleared number boxes are stored with their defaults: "0" for stock and under-stock,
        // "0,00" for cost and value.
        for (QLineEdit *e : {w->txtGiacenza, w->txtSottoscorta, w->txtCosto, w->txtValore})
            e->clear();
        {
            auto attachments = w->attachments();
            attachments[0].description = QStringLiteral("Scheda tecnica");
            w->setAttachments(attachments);
        }
        // The first save appends the card, giving position 1.
        w->cmdSalvaClick();
        QCOMPARE(log(), QStringList{utf8("information: La scheda corrente è stata inserita in archivio.")});
        QCOMPARE(w->position(), std::optional<int>(1));
        rec::Record r = stored(file(), 1);
        QCOMPARE(r.get("Descrizione"), QStringLiteral("Tappetino"));
        QCOMPARE(r.get("Prezzo"), QStringLiteral("5,00"));
        QCOMPARE(r.get("Giacenza"), QStringLiteral("0"));
        QCOMPARE(r.get("Sottoscorta"), QStringLiteral("0"));
        QCOMPARE(r.get("Costo"), QStringLiteral("0,00"));
        QCOMPARE(r.get("Valore"), QStringLiteral("0,00"));
        QCOMPARE(r.get("Desc01"), QStringLiteral("Scheda tecnica"));

        // A typed value never reaches the file: cost x stock does.
        f->env.messages().clear();
        w->txtCosto->setText("2,5");
        w->txtGiacenza->setText("3");
        // The typed 999 is ignored: the save stores cost × stock, 2,50 × 3 = "7,50", writes it
        // back to the box, and the file stays 3366 bytes because card 1 is overwritten rather than
        // appended.
        w->txtValore->setText("999");
        w->cmdSalvaClick();
        QCOMPARE(log(),
                 QStringList{
                     utf8("information: Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
        QCOMPARE(QFile(file()).size(), 3366);
        r = stored(file(), 1);
        QCOMPARE(r.get("Valore"), QStringLiteral("7,50"));
        QCOMPARE(r.get("Costo"), QStringLiteral("2,50"));
        QCOMPARE(w->txtValore->text(), QStringLiteral("7,50"));
    }

    // A price, stock or cost that is not a number is refused with a
    // warning, and nothing on screen or on disk is zeroed.
    void unreadableNumbersAreRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("warning");
        const QString fix =
            utf8(" non è un numero valido.\n\r\n\rPer poter salvare la scheda è necessario correggere il valore.");
        // Two commas cannot be read as a number.
        QTest::newRow("price") << "txtPrezzo"
                               << "1,2,3" << utf8("Attenzione: l'importo indicato") + fix;
        // Stock takes whole numbers only, so a trailing letter is refused.
        QTest::newRow("stock") << "txtGiacenza"
                               << "12a" << utf8("Attenzione: la giacenza indicata") + fix;
        QTest::newRow("cost") << "txtCosto"
                              << "3,,5" << utf8("Attenzione: il costo indicato") + fix;
        // Ten digits fit the price box's limit of 10, but completed to "1234567890,00" the value
        // has 13 characters, so the save refuses it.
        QTest::newRow("price too long once completed")
            << "txtPrezzo"
            << "1234567890"
            << utf8(
                   "Attenzione: il valore 1234567890,00 è troppo lungo per essere salvato in archivio.\n\r\n\rIl campo "
                   "può contenere al massimo 10 caratteri.");
    }
    void unreadableNumbersAreRefused() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, warning);
        // All other numbers are valid, so only the box under test can cause the refusal.
        w->txtDescrizione->setText("Borraccia");
        w->txtPrezzo->setText("4,00");
        w->txtGiacenza->setText("12");
        w->txtCosto->setText("1,50");
        auto *edit = w->findChild<QLineEdit *>(box);
        edit->setText(text);
        w->cmdSalvaClick();
        // After the refusal the focus is on the faulty box, its text is unchanged, the other boxes
        // keep their values and nothing reaches the file.
        QCOMPARE(log(), QStringList{"warning: " + warning});
        QCOMPARE(focused(), edit);
        QCOMPARE(edit->text(), text);
        QCOMPARE(w->txtGiacenza->text(), box == "txtGiacenza" ? text : QStringLiteral("12"));
        QCOMPARE(w->txtCosto->text(), box == "txtCosto" ? text : QStringLiteral("1,50"));
        // The file may exist but stay empty; either way no card was written.
        QVERIFY(!QFile::exists(file()) || QFile(file()).size() == 0);
    }

    void valueThatDoesNotFitIsRefused() {
        w->txtDescrizione->setText("Tapis roulant");
        // Cost 9999999,99 × stock 100000000 gives 999999999000000,00, which has 18 characters
        // against the value box's 15, so the save refuses it and moves the focus to the value box.
        w->txtCosto->setText("9999999,99");
        w->txtGiacenza->setText("100000000");
        w->cmdSalvaClick();
        QCOMPARE(log().size(), 1);
        QVERIFY(log().first().startsWith(utf8("warning: Attenzione: il valore 999999999000000,00 è troppo lungo")));
        QCOMPARE(focused(), w->txtValore);
        QVERIFY(!QFile::exists(file()) || QFile(file()).size() == 0);
    }

    // "Calcola valore" on a cost that is not a number says so and zeroes
    // neither the cost nor the stock.
    void valueButtonKeepsUnreadableNumbers() {
        // With an unreadable cost the button warns, changes none of the three boxes and puts the
        // focus on the cost.
        w->txtCosto->setText("1,2,3");
        w->txtGiacenza->setText("12");
        w->txtValore->setText("5,00");
        w->btnValoreClick();
        QCOMPARE(log(),
                 QStringList{utf8("warning: Attenzione: il costo indicato non è un numero valido.\n\r\n\rPer poter "
                                  "calcolare il valore della merce è necessario correggere il valore.")});
        QCOMPARE(w->txtCosto->text(), QStringLiteral("1,2,3"));
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("12"));
        QCOMPARE(w->txtValore->text(), QStringLiteral("5,00"));
        QCOMPARE(focused(), w->txtCosto);
    }

    void duplicate() {
        // With no position (card not yet saved) duplication is refused with a warning.
        w->cmdDuplicaClick();
        QCOMPARE(log(),
                 QStringList{utf8("warning: Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                  "che questa è stata inserita in archivio.")});
        f->env.messages().clear();
        w->txtDescrizione->setText("Abbonamento estivo");
        w->txtPrezzo->setText("90,00");
        {
            auto attachments = w->attachments();
            attachments[0].path = QStringLiteral("/tmp/a.pdf");
            w->setAttachments(attachments);
        }
        w->cmdSalvaClick();
        f->env.messages().clear();
        // After the save, duplication keeps the texts but clears the position and the attachment
        // labels, so the next save appends a new card.
        w->cmdDuplicaClick();
        QCOMPARE(log(),
                 QStringList{utf8("information: E' ora possibile apportare le proprie modifiche alla scheda "
                                  "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.")});
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->lblFile01->text(), QString());
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("Abbonamento estivo"));
        QCOMPARE(w->txtPrezzo->text(), QStringLiteral("90,00"));
        w->txtPrezzo->setText("70,00");
        // The copy goes in at position 2 while card 1 keeps its price, and the copy carries no
        // attachment path.
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(2));
        QCOMPARE(stored(file(), 1).get("Prezzo"), QStringLiteral("90,00"));
        QCOMPARE(stored(file(), 2).get("Prezzo"), QStringLiteral("70,00"));
        QCOMPARE(stored(file(), 2).get("File01"), QString());
    }

    void navigationLoadsEveryField() {
        // One stored card with a negative stock and an attachment in slot 3, to show every field
        // is loaded back as stored.
        fixtures::append<P>("Magazzino.vlm", {
                                                 {{"Descrizione", "Manubrio 2 kg"},
                                                  {"Prezzo", "12,00"},
                                                  {"Giacenza", "-3"},
                                                  {"Sottoscorta", "2"},
                                                  {"Fornitore", "Sport Srl"},
                                                  {"File03", "c.pdf"},
                                                  {"Desc03", "Catalogo"}},
                                             });
        // Going to the last card of a one-card file loads position 1.
        w->cmdUltimoClick();
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("Manubrio 2 kg"));
        QCOMPARE(w->txtGiacenza->text(), QStringLiteral("-3"));
        QCOMPARE(w->txtFornitore->text(), QStringLiteral("Sport Srl"));
        QCOMPARE(w->lblFile03->text(), QStringLiteral("c.pdf"));
        QCOMPARE(w->lblDesc03->text(), QStringLiteral("Catalogo"));
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    // ---- stock dialog ---------------------------------------------------------

    void stockDialog_data() {
        // `add` selects the add or subtract button; `shown` is the window's stock after the dialog
        // closes.
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        // 12 − 20 = −8; the subtraction does not stop at zero.
        QTest::newRow("subtract below zero") << false << "12"
                                             << "20"
                                             << "btnAggiorna"
                                             << "-8";
        QTest::newRow("add") << true << "12"
                             << "20"
                             << "btnAggiorna"
                             << "32";
        // Blank stock is read as 0: the dialog is prefilled "0|0|0" and 0 + 4 gives 4.
        QTest::newRow("blank stock counts as zero") << true << ""
                                                    << "4"
                                                    << "btnAggiorna"
                                                    << "4";
        // The close button leaves the stock as it was, whatever quantity was typed.
        QTest::newRow("cancel keeps the stock") << true << "12"
                                                << "20"
                                                << "btnChiudi"
                                                << "12";
        // 15 nines fill the stock box's limit of 15; adding 1 would need 16 digits, so the dialog
        // warns, stays open and the stock is unchanged.
        QTest::newRow("too long: refused, dialog open") << true << "999999999999999"
                                                        << "1"
                                                        << "btnAggiorna"
                                                        << "999999999999999";
    }
    void stockDialog() {
        QFETCH(bool, add);
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        w->txtGiacenza->setText(stock);
        QString label, prefilled, total;
        std::optional<stock::Change> change;
        bool stillOpen = false;
        // Records how the window set up the dialog before driving it, since those values cannot be
        // read once the handler returns.
        onStockDialog([&](TfrmGiacenza *g) {
            change = g->change();
            label = g->lblAggiunta->text();
            // The three boxes joined with "|" so the stock, quantity and total prefill are
            // compared in one check.
            prefilled = g->txtGiacenza->text() + "|" + g->txtAggiunta->text() + "|" + g->txtTotale->text();
            QCOMPARE(g->parentWidget(), static_cast<QWidget *>(w));
            g->txtAggiunta->setText(quantity);
            // "Applica e chiudi" computes the total itself.
            g->findChild<QPushButton *>(button)->click();
            // Apply closes the dialog on success, so a result of 0 after pressing apply means it
            // refused and stayed open.
            stillOpen = g->result() == 0 && button == "btnAggiorna";
            total = g->txtTotale->text();
        });
        if (add)
            w->btnAggiungiClick();
        else
            w->btnSottraiClick();
        // Expected prefill: the stock as shown, or "0" for a blank box.
        const QString start = stock.isEmpty() ? QStringLiteral("0") : stock;
        QVERIFY(change == (add ? stock::Change::Add : stock::Change::Subtract));
        QCOMPARE(label, add ? utf8("Quantità da aggiungere:") : utf8("Quantità da sottrarre:"));
        QCOMPARE(prefilled, start + "|0|" + start);
        QCOMPARE(w->txtGiacenza->text(), shown);
        // The data tag picks the row that expects a warning; every other row must log nothing.
        if (QString(QTest::currentDataTag()).startsWith("too long")) {
            QVERIFY(stillOpen);
            QCOMPARE(log().size(), 1);
            QVERIFY(log().first().startsWith(utf8("warning: Attenzione: la nuova giacenza non può essere registrata")));
        } else {
            QVERIFY(log().isEmpty());
        }
    }

    // The negative stock is stored with its sign and the card is then under
    // stock.
    void negativeStockIsStoredAndListed() {
        // Stock 12 minus 20 in the dialog gives −8 before the save.
        w->txtDescrizione->setText("Elastico");
        w->txtPrezzo->setText("8");
        w->txtGiacenza->setText("12");
        onStockDialog([](TfrmGiacenza *g) {
            g->txtAggiunta->setText("20");
            // Calls apply directly, so the dialog computes the total and closes without a click.
            g->btnAggiornaClick();
        });
        w->btnSottraiClick();
        w->cmdSalvaClick();
        // Stored with its sign; the value is cost 0,00 × −8 = "0,00".
        QCOMPARE(stored(file(), 1).get("Giacenza"), QStringLiteral("-8"));
        QCOMPARE(stored(file(), 1).get("Valore"), QStringLiteral("0,00"));
        // With stock −8 below its under-stock of 0, the card is the only line of the under-stock
        // list.
        TfrmSottoscorta list(w);
        list.FormShow();
        QCOMPARE(list.lines().size(), 1);
        QVERIFY(list.lines().first().contains("Giacenza: -8"));
    }

    void dialogEntryRules() {
        // Built on its own, outside the window, so the entry rules are checked without the
        // window's prefill.
        TfrmGiacenza g;
        g.setChange(stock::Change::Subtract);
        // The dialog is made active so key clicks and focus reach its boxes.
        QVERIFY(activate(&g));
        g.txtGiacenza->setText("5");
        g.txtGiacenza->setFocus();
        // The letter is refused and the digit appended: "5" becomes "51".
        QTest::keyClicks(g.txtGiacenza, "a1");
        QCOMPARE(g.txtGiacenza->text(), QStringLiteral("51"));
        g.txtAggiunta->setText("0");
        // Enter on the stock moves to the quantity.
        QTest::keyClick(g.txtGiacenza, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), g.txtAggiunta);
        // Reached by Enter, the quantity shown is replaced by what is typed.
        QTest::keyClicks(g.txtAggiunta, "7");
        QCOMPARE(g.txtAggiunta->text(), QStringLiteral("7"));
        g.txtAggiunta->clear();
        // Enter on an emptied quantity moves on to the total button.
        QTest::keyClick(g.txtAggiunta, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), g.btnTotale);
        QCOMPARE(g.txtAggiunta->text(), QStringLiteral("0"));  // empty becomes "0" on exit
        g.txtAggiunta->setText("60");
        // In subtract mode the total button computes 51 − 60 = −9, written into a box the user
        // cannot edit.
        QTest::keyClick(g.btnTotale, Qt::Key_Return);
        QCOMPARE(g.txtTotale->text(), QStringLiteral("-9"));
        QVERIFY(g.txtTotale->isReadOnly());
    }

    // ---- search, picker and under-stock list -------------------------------------

    void searchLineAndCriteria() {
        // Three cards; two contain "massaggio" in different case, and only one has a supplier.
        fixtures::append<P>(
            "Magazzino.vlm",
            {
                {{"Descrizione", "Massaggio sportivo"},
                 {"Tipologia", "Servizio"},
                 {"Prezzo", "35,00"},
                 {"Giacenza", "0"},
                 {"Note", "su prenotazione"},
                 {"Fornitore", "Studio Blu"}},
                {{"Descrizione", "Borraccia"}, {"Tipologia", "Accessori"}, {"Prezzo", "4,50"}, {"Giacenza", "40"}},
                {{"Descrizione", "Asciugamano MASSAGGIO"},
                 {"Tipologia", "Accessori"},
                 {"Prezzo", "9,00"},
                 {"Giacenza", "7"}},
            });
        TfrmTrovaServizi d(w);
        QCOMPARE(d.windowTitle(), QStringLiteral(" Trova prodotto o servizio in tariffario"));
        // Empty criteria match every card.
        d.btnCercaClick();
        // Every card, in the order of the lines.
        QCOMPARE(d.lines(), (QStringList{
                                utf8("Asciugamano MASSAGGIO                Tipo: Accessori                  Importo: € "
                                     "9,00        Giacenza: 7             Note: "),
                                utf8("Borraccia                            Tipo: Accessori                  Importo: € "
                                     "4,50        Giacenza: 40            Note: "),
                                utf8("Massaggio sportivo                   Tipo: Servizio                   Importo: € "
                                     "35,00       Giacenza: 0             Note: su prenotazione"),
                            }));
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));

        // The description matches two cards ignoring case, but only "Studio Blu" contains "blu",
        // and both criteria must hold, so one line remains.
        TfrmTrovaServizi again(w);
        again.txtDescrizione->setText("MASSAGGIO");
        again.txtFornitore->setText("blu");
        again.btnCercaClick();
        QCOMPARE(again.lines().size(), 1);
        QVERIFY(again.lines().first().startsWith("Massaggio sportivo"));
    }

    void recallIntoThePriceList() {
        fixtures::append<P>(
            "Magazzino.vlm",
            {
                {{"Descrizione", "Borraccia"}, {"Prezzo", "4,50"}, {"Giacenza", "40"}, {"File02", "b.pdf"}},
                {{"Descrizione", "Corda"}, {"Prezzo", "6,00"}, {"Giacenza", "1"}, {"Sottoscorta", "2"}},
            });
        TfrmTrovaServizi d(w);
        // With this tag, a double-click loads the card into the price-list window instead of a
        // document line.
        d.setTag(tags::servizi);
        d.btnCercaClick();
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("Borraccia"));
        QCOMPARE(w->lblFile02->text(), QStringLiteral("b.pdf"));
        QCOMPARE(w->position(), std::optional<int>(1));

        // The under-stock list loads into the window too.
        TfrmSottoscorta list(w);
        list.FormShow();
        QCOMPARE(list.lines().size(), 1);
        list.selectRow(0);
        list.lstRecordsDblClick();
        QCOMPARE(w->txtDescrizione->text(), QStringLiteral("Corda"));
        QCOMPARE(w->position(), std::optional<int>(2));
    }

    // A picked card fills one line of a quote or receipt, nothing else; a
    // tag outside "01".."30" fills nothing.
    void linePicker_data() {
        // Tags are "pre_" or "ric_" followed by two digits; 0 in the line columns means no line of
        // that window is filled.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("quoteLine");  // 0: none
        QTest::addColumn<int>("receiptLine");
        QTest::newRow("quote line 7") << "pre_07" << 7 << 0;
        QTest::newRow("receipt line 30") << "ric_30" << 0 << 30;
        QTest::newRow("receipt line 1") << "ric_01" << 0 << 1;
        // Out of range, single digit and upper case all match nothing, so both windows stay as
        // they were.
        QTest::newRow("line 31") << "pre_31" << 0 << 0;
        QTest::newRow("line 00") << "ric_00" << 0 << 0;
        QTest::newRow("one digit") << "pre_7" << 0 << 0;
        QTest::newRow("upper case") << "PRE_07" << 0 << 0;
    }
    void linePicker() {
        QFETCH(QString, tag);
        QFETCH(int, quoteLine);
        QFETCH(int, receiptLine);
        // Spaces around the description and price are trimmed when filling a line, and the note is
        // not copied.
        fixtures::append<P>("Magazzino.vlm",
                            {
                                {{"Descrizione", "  Massaggio sportivo "}, {"Prezzo", " 35,00"}, {"Note", "nota"}},
                            });
        TfrmPreventivi quotes;
        TfrmRicevute receipts;
        for (DocumentWindow *doc : {static_cast<DocumentWindow *>(&quotes), static_cast<DocumentWindow *>(&receipts)}) {
            // The first row of each document gets a price and its total is computed, so the later
            // checks show the pick leaves row 1 and the total alone.
            doc->txtPrezzo[0]->setText("10,00");
            doc->cmdCalcolaClick();
        }
        // The dialog's parent is always the quote, yet "ric_" tags fill the receipt: the tag alone
        // chooses the document.
        TfrmTrovaServizi d(&quotes);
        d.setTag(tag);
        d.btnCercaClick();
        d.selectRow(0);
        d.lstRecordsDblClick();
        for (int i = 0; i < DocumentWindow::kLines; ++i) {
            // `q` and `r` mark the single row expected to be filled in each window; every other
            // row must keep its earlier text.
            const bool q = i + 1 == quoteLine, r = i + 1 == receiptLine;
            QCOMPARE(quotes.txtDesc[std::size_t(i)]->text(), q ? QStringLiteral("Massaggio sportivo") : QString());
            QCOMPARE(receipts.txtDesc[std::size_t(i)]->text(), r ? QStringLiteral("Massaggio sportivo") : QString());
            const QString before = i == 0 ? QStringLiteral("10,00") : QString();
            QCOMPARE(quotes.txtPrezzo[std::size_t(i)]->text(), q ? QStringLiteral("35,00") : before);
            QCOMPARE(receipts.txtPrezzo[std::size_t(i)]->text(), r ? QStringLiteral("35,00") : before);
        }
        // The totals wait for the document's compute button.
        QCOMPARE(quotes.txtTotCorrispettivi->text(), QStringLiteral("10,00"));
        QCOMPARE(receipts.txtTotCorrispettivi->text(), QStringLiteral("10,00"));
    }

    // What the window saves is what a quote adds up: "5," reaches the
    // quote as "5,00".
    void savedPriceReachesAQuoteNormalised() {
        // Saved as "5,00", so the quote receives the completed form rather than what was typed.
        w->txtDescrizione->setText("Tappetino");
        w->txtPrezzo->setText("5,");
        w->cmdSalvaClick();
        TfrmPreventivi quotes;
        TfrmTrovaServizi d(&quotes);
        d.setTag(tags::preventivoLine(2));
        d.btnCercaClick();
        d.selectRow(0);
        d.lstRecordsDblClick();
        QCOMPARE(quotes.txtPrezzo[1]->text(), QStringLiteral("5,00"));
        // Only row 2 has a price, so the computed total is 5,00.
        quotes.cmdCalcolaClick();
        QCOMPARE(quotes.txtTotCorrispettivi->text(), QStringLiteral("5,00"));
    }

    // ---- export and card print ---------------------------------------------------

    void exportIsByteExact() {
        // The values include <, >, &, an accented letter and commas, all covered by the byte
        // comparison against the reference file.
        fixtures::append<P>("Magazzino.vlm", {
                                                 {{"Descrizione", "Massaggio sportivo"},
                                                  {"Prezzo", "35,00"},
                                                  {"Tipologia", "Servizio"},
                                                  {"Tempi", "Lun-Ven 9-18"},
                                                  {"Supplementi", "Olio: 2,00"},
                                                  {"Personale", "Dott. Neri"},
                                                  {"Note", "<su prenotazione>"},
                                                  {"Sottoscorta", "99"},
                                                  {"File01", "x.pdf"}},
                                                 {{"Descrizione", "Borraccia 0,75 l"},
                                                  {"Prezzo", "4,50"},
                                                  {"Tipologia", "Accessori & gadget"},
                                                  {"Marca", "Acqua Più"},
                                                  {"Collocazione", "Scaffale 3"},
                                                  {"Giacenza", "-2"},
                                                  {"Costo", "1,20"},
                                                  {"Valore", "-2,40"},
                                                  {"Fornitore", "Sport Srl"},
                                                  {"Ordine", "Minimo 50 pezzi"}},
                                             });
        TfrmExpServizi d(w);
        QCOMPARE(d.windowTitle(), utf8(" Esporta tariffario prodotti e servizi in Microsoft Excel"));
        d.FormShow();
        // One grid row per card; the header checks fix the column positions of price and times.
        QCOMPARE(d.grid()->rowCount(), 2);
        QCOMPARE(d.grid()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Prezzo"));
        QCOMPARE(d.grid()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Tempi e orari di erogazione"));
        f->env.answer({true, false});
        d.cmdEsportaClick();
        // When the keep variable names a folder, the produced file is copied there, replacing an
        // older copy, before the comparison, so it survives even when the comparison fails.
        const QString keep = qEnvironmentVariable("TRIVANTA_XLS_KEEP");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + "/Magazzino.xls");
            QVERIFY(QFile::copy(f->env.file("Magazzino.xls"), keep + "/Magazzino.xls"));
        }
        // The reference file comes from the test data folder and must match byte for byte.
        QFile expected(QStringLiteral(TRIVANTA_TEST_DATA "/Magazzino.xls"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QCOMPARE(f->env.readFile("Magazzino.xls"), expected.readAll());
    }

    void emptyPriceListExportsTenEmptyRows() {
        TfrmExpServizi d(w);
        d.FormShow();
        // With no cards, the grid still shows 10 rows.
        QCOMPARE(d.grid()->rowCount(), 10);
        f->env.answer({true, false});
        d.cmdEsportaClick();
        const auto rows = sheetRows(f->env.readFile("Magazzino.xls"));
        // A header row plus the 10 blank rows, each with 14 columns; in the sheet the header text
        // ends with a colon.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows[0].size(), 14);
        QCOMPARE(rows[0][3], QStringLiteral("Tempi e orari di erogazione:"));
        for (int i = 1; i < rows.size(); ++i)
            QCOMPARE(rows[i], QStringList(14, QString()));
    }

    // Every field at its width: the 250-character texts (times, extras,
    // staff, note) are drawn smaller in their rows instead of being cut.
    void cardPrintKeepsLongestValues() {
        // Every box is filled to its maxLength before printing.
        printfit::fillToWidth(w);
        TfrmStampaServizi print(w);
        print.btnStampaClick();
        const report::Page &page = f->env.printer.last().page;
        // The printed note equals the longest text, trimmed, and no text on the page is cut.
        QCOMPARE(page.textOf("txtNote"), printfit::longest(w->txtNote->maxLength()).trimmed());
        QCOMPARE(printfit::cutTexts(page), QStringList());
    }

    void cardPrintFromTheWindow_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("printed");
        // The stock is placed between fixed words, so a blank stock leaves two spaces.
        QTest::newRow("stock 12") << "12"
                                  << "N. 12 pezzi disponibili";
        QTest::newRow("blank stock") << ""
                                     << "N.  pezzi disponibili";
    }
    void cardPrintFromTheWindow() {
        QFETCH(QString, stock);
        QFETCH(QString, printed);
        // A fixed clock makes the footer stamp predictable; it prints day/month/year and
        // hour:minute:second.
        f->env.setNow(QDateTime(QDate(2016, 3, 10), QTime(17, 5, 9)));
        w->txtDescrizione->setText(" Massaggio ");
        w->txtPrezzo->setText("35,00");
        w->txtGiacenza->setText(stock);
        w->txtSottoscorta->setText("2");
        w->txtOrdine->setText("Telefono");
        // Every control the print sheet's rows name must exist on the window.
        QVERIFY(sheet::missingControls(w, servicesheet::rows()).isEmpty());
        TfrmStampaServizi print(w);
        QCOMPARE(print.windowTitle(), QStringLiteral(" Stampa scheda corrente"));
        print.btnStampaClick();
        const auto &job = f->env.printer.last();
        QCOMPARE(job.text("titArcataSup"), QStringLiteral("TARIFFA PRODOTTO O SERVIZIO"));
        // The description is printed trimmed.
        QCOMPARE(job.text("txtDescrizione"), QStringLiteral("Massaggio"));
        QCOMPARE(job.text("txtPrezzo"), QStringLiteral("35,00"));
        QCOMPARE(job.text("txtGiacenza"), printed);
        QCOMPARE(job.text("txtSottoscorta"), QStringLiteral("Avviso a n. 2 pezzi rimasti"));
        QCOMPARE(job.text("txtOrdine"), QStringLiteral("Telefono"));
        QCOMPARE(job.text("txtCalce"), QStringLiteral("Stampa eseguita in data 10/03/2016 alle ore 17:05:09"));
        // Printing the current card writes nothing to the price-list file.
        QVERIFY(!QFile::exists(file()));
    }

    // ---- wiring ----------------------------------------------------------------

    void toolbarOpensItsDialogs() {
        QStringList opened;
        // Each modal dialog is noted by class, by list tag for result lists, and by whether the
        // window owns it, then rejected so the clicks change nothing.
        f->env.onModal([&](QDialog *d) {
            auto *list = qobject_cast<ResultListDialog *>(d);
            opened << QString::fromLatin1(d->metaObject()->className()) + (list ? ":" + list->tag() : QString()) +
                          (d->parentWidget() == w ? ":owned" : ":free");
            return int(QDialog::Rejected);
        });
        w->cmdTrova->click();
        w->cmdSottoscorta->click();
        w->cmdEsporta->click();
        w->cmdStampa->click();
        w->cmdFile->click();
        w->btnAggiungi->click();
        // The order follows the clicks; the under-stock list has an empty tag, hence "::owned".
        QCOMPARE(opened,
                 (QStringList{"TfrmTrovaServizi:servizi:owned", "TfrmSottoscorta::owned", "TfrmExpServizi:owned",
                              "TfrmStampaServizi:owned", "TfrmAllegaCartella:owned", "TfrmGiacenza:owned"}));
    }

    void hints() {
        // Hint texts shown for each command, compared whole.
        QCOMPARE(w->hintOf(w->cmdSottoscorta), utf8("Visualizza l'elenco dei prodotti in esaurimento."));
        QCOMPARE(w->hintOf(w->cmdDuplica),
                 utf8("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."));
        QCOMPARE(w->hintOf(w->cmdEsci), utf8("Esci da questa schermata di lavoro."));
        QCOMPARE(w->hintOf(w->btnValore),
                 utf8("Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."));
        QCOMPARE(w->hintOf(w->btnSottrai), utf8("Aggiorna la giacenza sottraendo una certa quantità."));
    }

    void startupTableMakesTheArea() {
        // The startup table builds every window, and each class named below must then be found by
        // name; cleanup destroys them.
        windows::createAll(app::windowTable());
        for (const char *name : {"TfrmServizi", "TfrmGiacenza", "TfrmSottoscorta", "TfrmExpServizi", "TfrmTrovaServizi",
                                 "TfrmStampaServizi"})
            QVERIFY2(windows::find(QString::fromLatin1(name)), name);
    }

#ifdef TRIVANTA_SHOTS
    // Pictures to look at; only with TRIVANTA_SHOTS set.
    void shots() {
        SHOTS_OR_SKIP(folder);
        // A fixed size so every picture of the window has the same dimensions.
        w->resize(1016, 713);
        w->txtDescrizione->setText("Massaggio sportivo");
        QVERIFY(shots::save(w, "servizi"));
        TfrmGiacenza g;
        g.txtGiacenza->setText("12");
        g.txtAggiunta->setText("0");
        g.txtTotale->setText("12");
        QVERIFY(shots::save(&g, "giacenza"));
        // One card under stock, so both the search list and the under-stock list have a line to
        // show.
        fixtures::append<P>("Magazzino.vlm", {{{"Descrizione", "Corda"},
                                               {"Prezzo", "6,00"},
                                               {"Giacenza", "1"},
                                               {"Sottoscorta", "2"},
                                               {"Note", "rossa"}}});
        TfrmTrovaServizi search;
        QVERIFY(shots::save(&search, "trovaservizi"));
        search.btnCercaClick();
        QVERIFY(shots::save(&search, "trovaservizi_lista"));
        TfrmSottoscorta under;
        under.FormShow();
        QVERIFY(shots::save(&under, "sottoscorta"));
        TfrmExpServizi exp;
        exp.FormShow();
        QVERIFY(shots::save(&exp, "expservizi"));
        TfrmStampaServizi print(w);
        QVERIFY(shots::save(&print, "stampaservizi"));
        // The card print is rendered to an image and saved next to the window pictures.
        print.btnStampaClick();
        QVERIFY(report::renderImage(f->env.printer.last().page, 0, 120).save(folder + "/scheda_servizio.png"));
    }
#endif
};

// Builds the main function that runs each private slot as a test; the moc include after it
// supplies the Q_OBJECT metadata for this class defined in a .cpp file.
QTEST_MAIN(TestServizi)
#include "tst_servizi.moc"
