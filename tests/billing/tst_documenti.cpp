// The quotes and receipts windows: numbering, totals on screen, save,
// issuer defaults, the price-list line target and the quote import.
#include "archive/lists/resultlistdialog.h"
#include "archive/window/pickers.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "billing/frmimportapreventivi.h"
#include "billing/frmlogo.h"
#include "common/texts.h"
#include "common/frmguida.h"
#include "dialogs/frmnumerazione.h"
#include "members/frmtrovaanagrafica.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "recordfixtures.h"
#include "savechecks.h"
#include "shots.h"
#include "windowfixture.h"

#include <QApplication>
#include <QTest>

namespace {

using R = rec::TSchedaDocumento;

// Joins the two parts of a two-part warning, in the form the compared message logs show.
const QString kLfCr2 = QStringLiteral("\n\r\n\r");

// The year file is named from year and extension inside the test folder, for example "2015" +
// ".pre".
template <class W>
void openYear(W &w, TestEnv &env, const QString &year, const QString &ext) {
    w.openYear(year, env.file(year + ext));
}

// Every settings case writes the same file that the issuer code and the windows read.
void writeSettings(TestEnv &env, const QByteArray &text) { env.writeFile(QStringLiteral("Velmora.ini"), text); }

// `count` stored documents, numbered 1.. with a customer each.
void writeDocuments(const QString &name, int count) {
    // Records are appended in number order, so position i holds NumRic i, and the Saldata "No"
    // keeps the box unticked when one is shown.
    std::vector<rec::Record> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(fixtures::record<R>({{"NumRic", QString::number(i)},
                                               {"Data", "01/02/2015"},
                                               {"Cliente", "Cliente " + QString::number(i)},
                                               {"Saldata", "No"}}));
    fixtures::append(name, records);
}

// position is 1-based like DocumentWindow::position, while read takes a 0-based index, hence
// position − 1.
rec::Record readBack(TestEnv &env, const QString &name, int position) {
    rec::RecordFile f(env.file(name), R::layout());
    rec::Record r(R::layout());
    // On a failed open or read the function only warns and returns the empty record, so the
    // comparisons that follow fail on it.
    if (!f.open() || !f.read(position - 1, r))
        qWarning("cannot read record %d of %s", position, qPrintable(name));
    f.close();
    return r;
}

// These are the three fields the save checks demand, with a date that exists, so a save stops only
// on what a test adds.
void fillValid(DocumentWindow *w) {
    w->txtCliente->setText("Rossi Mario");
    w->txtNumRic->setText("3/2015");
    w->txtData->setText("12/06/2015");
}

}  // namespace

class TestDocumenti : public QObject {
    Q_OBJECT
private slots:
    void numbering_data();
    void numbering();
    void newRecordKeepsIssuerAndDefaults();
    void fieldWidthsOfEveryLine();
    void calcolaAndTypingEmptiesTotals();
    void amountExitRules();
    void saveChecks_data();
    void saveChecks();
    void saveAppendsThenOverwrites();
    void saveRefusesUnreadableAmount_data();
    void saveRefusesUnreadableAmount();
    void saveRefusesTotalTooLong();
    void saveRefusesUnstorableLine_data();
    void saveRefusesUnstorableLine();
    void fileFailures_data();
    void fileFailures();
    void issuerDefaultsReadAndWritten();
    void cancDittaEmptiesIssuer();
    void priceLineTarget();
    void memberTarget_data();
    void memberTarget();
    void buttonsOpenDialogs_data();
    void buttonsOpenDialogs();
    void pagesAndArrows();
    void enterOrder();
    void hintSentences();
    void browsingKeepsPageAndOddFlag();
    void importCopiesQuote_data();
    void importCopiesQuote();
    void importYearMustHaveFourDigits();
    void importWithOtherTagCopiesNothing();
#ifdef TRIVANTA_SHOTS
    // Built only when TRIVANTA_SHOTS is defined.
    void shots();
#endif
};

// ---- numbering ------------------------------------------------------------------

void TestDocumenti::numbering_data() {
    // receipts picks TfrmRicevute over TfrmPreventivi; records is how many documents the archive
    // holds before cmdNuovo runs.
    QTest::addColumn<bool>("receipts");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("archiveYear");
    QTest::addColumn<QString>("expected");
    const QByteArray sectionP = "[Numerazione Preventivi]\r\n";
    const QByteArray sectionR = "[Numerazione Ricevute]\r\n";
    // With no settings and no records the numbering starts at 1 with no year.
    QTest::newRow("quotes, no settings, empty file") << false << QByteArray() << 0 << "2015"
                                                     << "1";
    // The year is appended after a slash only when the flag matches.
    QTest::newRow("quotes, year suffix") << false << sectionP + "Inizio=1\r\nIndicazione Anno Solare=S\xEC\r\n"
                                         << 0 << "2015"
                                         << "1/2015";
    // The next number is Inizio plus the stored count: 100 + 3 = 103.
    QTest::newRow("quotes, start 100 and three records")
        << false << sectionP + "Inizio=100\r\nIndicazione Anno Solare=No\r\n"
        << 3 << "2015"
        << "103";
    // The flag is trimmed before it is compared.
    QTest::newRow("quotes, suffix with blanks around")
        << false << sectionP + "Inizio=100\r\nIndicazione Anno Solare=  S\xEC  \r\n"
        << 3 << "2015"
        << "103/2015";
    // The comparison is case-sensitive, so a lower-case flag adds no year, and with no Inizio the
    // number is 1.
    QTest::newRow("quotes, lower-case flag adds no year") << false << sectionP + "Indicazione Anno Solare=s\xEC\r\n"
                                                          << 0 << "2015"
                                                          << "1";
    // The year comes from today's date, 15/06/2015 in this environment, not from the opened
    // archive: two records in the 2012 file give 3/2015.
    QTest::newRow("quotes of a past year take today's year") << false << sectionP + "Indicazione Anno Solare=S\xEC\r\n"
                                                             << 2 << "2012"
                                                             << "3/2015";
    // Receipts read only their own section, so the quotes' Inizio=50 has no effect.
    QTest::newRow("receipts use their own section")
        << true << sectionP + "Inizio=50\r\n" + sectionR + "Inizio=1\r\nIndicazione Anno Solare=S\xEC\r\n"
        << 0 << "2015"
        << "1/2015";
    // 10 + 2 stored receipts = 12, with no year since the section has no flag.
    QTest::newRow("receipts, start 10 and two records") << true << sectionR + "Inizio=10\r\n"
                                                        << 2 << "2015"
                                                        << "12";
}

void TestDocumenti::numbering() {
    QFETCH(bool, receipts);
    QFETCH(QByteArray, settings);
    QFETCH(int, records);
    QFETCH(QString, archiveYear);
    // The quote fixture is built for every row; its env writes the settings and files even when
    // the window under test is a receipt window.
    WindowFixture<TfrmPreventivi> q;
    std::unique_ptr<TfrmRicevute> r;
    DocumentWindow *w = q.window.get();
    if (receipts) {
        r = std::make_unique<TfrmRicevute>();
        w = r.get();
    }
    const QString ext = receipts ? QStringLiteral(".ric") : QStringLiteral(".pre");
    if (!settings.isEmpty())
        writeSettings(q.env, settings);
    // The documents are written before the year is opened, so cmdNuovo finds them when it numbers.
    writeDocuments(archiveYear + ext, records);
    openYear(*w, q.env, archiveYear, ext);
    QVERIFY(activate(w));
    // A customer typed beforehand shows that cmdNuovo empties it.
    w->txtCliente->setText("da cancellare");
    w->cmdNuovoClick();
    QTEST(w->txtNumRic->text(), "expected");
    // cmdNuovo fills in today's date, which this environment fixes at 15/06/2015.
    QCOMPARE(w->txtData->text(), QStringLiteral("15/06/2015"));
    QCOMPARE(w->txtCliente->text(), QString());
    // A new document has no position until it is saved.
    QCOMPARE(w->position(), std::nullopt);
    QCOMPARE(QApplication::focusWidget(), w->txtCliente);
    // No warning or error may be shown, even when there is no settings file.
    QVERIFY(q.env.messages().entries.empty());
}

// cmdNuovo keeps the issuer data, Pagamento, Banca and Tassa, but clears the customer, the lines,
// acconti and the flag, and goes back to page 1.
void TestDocumenti::newRecordKeepsIssuerAndDefaults() {
    WindowFixture<TfrmPreventivi> f;
    openYear(*f, f.env, "2015", ".pre");
    QVERIFY(f.show());
    f->txtDitta->setText("Palestra Sole");
    // "RM" is set as edit text, not chosen from the list.
    f->txtProvDitta->setEditText("RM");
    f->txtPagamento->setText("Bonifico");
    f->txtBanca->setText("Banca Uno");
    f->txtTassa->setText("2,00");
    f->txtProvCliente->setEditText("MI");
    f->txtDesc[25]->setText("riga 26");
    f->txtPrezzo[25]->setText("5,00");
    f->txtAcconti->setText("9,00");
    f->chkSaldata->setChecked(true);
    // Page 3 is shown first so that the return to page 1 can be seen.
    f->showPage(3);
    f->cmdNuovoClick();
    QCOMPARE(f->txtDitta->text(), QStringLiteral("Palestra Sole"));
    QCOMPARE(f->txtProvDitta->currentText(), QStringLiteral("RM"));
    // The province is kept as typed text with no list item selected.
    QCOMPARE(f->txtProvDitta->currentIndex(), -1);
    QCOMPARE(f->txtPagamento->text(), QStringLiteral("Bonifico"));
    QCOMPARE(f->txtBanca->text(), QStringLiteral("Banca Uno"));
    QCOMPARE(f->txtTassa->text(), QStringLiteral("2,00"));
    QCOMPARE(f->txtProvCliente->currentText(), QString());
    QCOMPARE(f->txtDesc[25]->text(), QString());
    QCOMPARE(f->txtPrezzo[25]->text(), QString());
    // acconti is reset to 0,00 rather than emptied.
    QCOMPARE(f->txtAcconti->text(), QStringLiteral("0,00"));
    QVERIFY(!f->chkSaldata->isChecked());
    QCOMPARE(f->currentPage(), 1);
}

void TestDocumenti::fieldWidthsOfEveryLine() {
    WindowFixture<TfrmRicevute> f;
    // Object names use two-digit 1-based numbers, so txtDesc index i matches "txtDesc" + (i + 1),
    // for example index 0 and txtDesc01.
    for (int i = 0; i < DocumentWindow::kLines; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        QCOMPARE(f->findChild<QLineEdit *>("txtDesc" + n), f->txtDesc[std::size_t(i)]);
        // 55 and 10 are the widths of the Desc and Prezzo fields in the stored record, so typed
        // text cannot exceed them in characters.
        QCOMPARE(f->txtDesc[std::size_t(i)]->maxLength(), 55);
        QCOMPARE(f->findChild<QLineEdit *>("txtPrezzo" + n)->maxLength(), 10);
        // Each line has its own price-list button, impMag01 to impMag30.
        QVERIFY(f->findChild<QWidget *>("impMag" + n));
    }
    QCOMPARE(f->txtNote->maxLength(), 250);
    QCOMPARE(f->txtData->maxLength(), 20);
    QCOMPARE(f->txtNumRic->maxLength(), 30);
    QCOMPARE(f->txtIvaDitta->maxLength(), 30);
    // The same check box is captioned by window: "Saldata" on receipts, "In sospeso" on quotes.
    QCOMPARE(f->chkSaldata->text(), QStringLiteral("Saldata"));
    QCOMPARE(WindowFixture<TfrmPreventivi>()->chkSaldata->text(), QStringLiteral("In sospeso"));
}

// ---- totals and amounts -----------------------------------------------------------

void TestDocumenti::calcolaAndTypingEmptiesTotals() {
    WindowFixture<TfrmPreventivi> f;
    QVERIFY(f.show());
    f->txtPrezzo[0]->setText("10,00");
    f->txtPrezzo[12]->setText("5,50");
    f->txtAcconti->setText("3,00");
    f->txtTassa->setText("");
    // 10,00 + 5,50 = 15,50 and 15,50 − 3,00 = 12,50; the empty tassa is written back as 0,00.
    f->cmdCalcolaClick();
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("15,50"));
    QCOMPARE(f->txtTassa->text(), QStringLiteral("0,00"));
    QCOMPARE(f->txtTotale->text(), QStringLiteral("12,50"));

    // A key in the advances empties only the total due; one in a line
    // (Enter too) empties both.
    f->txtAcconti->setFocus();
    QTest::keyClick(f->txtAcconti, Qt::Key_X);
    // The X is not accepted into the box, yet the key press alone empties the total due.
    QCOMPARE(f->txtAcconti->text(), QStringLiteral("3,00"));
    QCOMPARE(f->txtTotale->text(), QString());
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("15,50"));
    f->showPage(2);
    f->txtPrezzo[12]->setFocus();
    QTest::keyClick(f->txtPrezzo[12], Qt::Key_Return);
    QCOMPARE(f->txtTotCorrispettivi->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f->txtDesc[13]);
}

void TestDocumenti::amountExitRules() {
    WindowFixture<TfrmRicevute> f;
    QVERIFY(f.show());
    struct Case {
        QLineEdit *field;
        const char *typed;
        const char *after;
    };
    // Each case types into a box while it has focus and then moves focus away, which runs the exit
    // formatting: an empty price line stays empty while an empty acconti becomes 0,00.
    const Case cases[] = {{f->txtPrezzo[0], "5,", "5,00"},
                          {f->txtPrezzo[0], "", ""},
                          {f->txtPrezzo[0], "12,34567", "12,3457"},
                          {f->txtAcconti, "", "0,00"},
                          {f->txtTassa, ",5", "0,50"}};
    for (const Case &c : cases) {
        c.field->setFocus();
        c.field->setText(QString::fromLatin1(c.typed));
        // Moving focus elsewhere is what triggers the formatting of the box just left.
        f->txtCliente->setFocus();
        QCOMPARE(c.field->text(), QString::fromLatin1(c.after));
    }
}

// ---- save -------------------------------------------------------------------------

void TestDocumenti::saveChecks_data() {
    // needs starts the first three warnings; the fourth, about a date that does not exist, has its
    // own two-part text.
    const QString needs = utf8("warning: Attenzione: per salvare la scheda è necessario indicare ");
    // addRows pairs each expected warning with the name of the control that should get focus when
    // that check stops the save.
    savechecks::addRows({{needs + utf8("il nome o la ragione sociale del Cliente."), "txtCliente"},
                         {needs + utf8("il numero della ricevuta."), "txtNumRic"},
                         {needs + utf8("la data della ricevuta."), "txtData"},
                         {utf8("warning: Attenzione: la data indicata non esiste.") + kLfCr2 +
                              utf8("Per poter salvare la scheda è necessario indicare una data valida nel formato "
                                   "gg/mm/anno."),
                          "txtData"}},
                        "saved");
}

void TestDocumenti::saveChecks() {
    WindowFixture<TfrmRicevute> f;
    openYear(*f, f.env, "2015", ".ric");
    QVERIFY(f.show());
    f->txtPrezzo[0]->setText("10");
    bool saved = false;
    // The fixes are applied in the same order as the rows: a customer padded with blanks, which is
    // accepted, a number, a date that does not exist (31/02/2015) and finally a real one
    // (28/02/2015).
    savechecks::run<TfrmRicevute>(
        f.window.get(),
        {[](TfrmRicevute *w) { w->txtCliente->setText(" Rossi "); },
         [](TfrmRicevute *w) { w->txtNumRic->setText("7"); },
         [](TfrmRicevute *w) { w->txtData->setText("31/02/2015"); },
         [](TfrmRicevute *w) { w->txtData->setText("28/02/2015"); }},
        [&] { f->cmdSalvaClick(); }, f.env, saved);
    // The totals come first, whatever check stops the save.
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("10,00"));
    // The year file exists only after a save that passed every check.
    QCOMPARE(QFile::exists(f.env.file("2015.ric")), saved);
    if (saved)
        QCOMPARE(f.env.messages().lastText(), utf8("La scheda corrente è stata inserita in archivio."));
}

void TestDocumenti::saveAppendsThenOverwrites() {
    WindowFixture<TfrmPreventivi> f;
    openYear(*f, f.env, "2015", ".pre");
    // Two documents are already stored, so the new one is appended as the third.
    writeDocuments("2015.pre", 2);
    QVERIFY(f.show());
    fillValid(f.window.get());
    f->txtPrezzo[29]->setText("1,5");
    f->txtDesc[29]->setText(utf8("Riga trenta è l'ultima"));
    f->txtTassa->setText("2");
    f->chkSaldata->setChecked(true);
    f->cmdSalvaClick();
    // The first save appends and sets position 3; the second overwrites that record in place.
    QCOMPARE(f->position(), std::optional<int>(3));
    f->txtNote->setText("seconda volta");
    f->cmdSalvaClick();
    QCOMPARE(f.env.messages().log(),
             QStringList({utf8("information: La scheda corrente è stata inserita in archivio."),
                          utf8("information: Le modifiche apportate alla scheda corrente sono state salvate in "
                               "archivio.")}));
    // Three records of 3077 bytes each: the second save added no record.
    QCOMPARE(f.env.readFile("2015.pre").size(), 3 * 3077);
    const rec::Record r = readBack(f.env, "2015.pre", 3);
    // Stored amounts are normalised: the price becomes 1,50, tassa 2,00, and Totale is 1,50 + 2,00
    // − 0,00 = 3,50.
    QCOMPARE(r.get("Prezzo30"), QStringLiteral("1,50"));
    QCOMPARE(r.get("Desc30"), utf8("Riga trenta è l'ultima"));
    QCOMPARE(r.get("TotCorrispettivi"), QStringLiteral("1,50"));
    QCOMPARE(r.get("Tassa"), QStringLiteral("2,00"));
    QCOMPARE(r.get("Totale"), QStringLiteral("3,50"));
    QCOMPARE(r.get("Acconti"), QStringLiteral("0,00"));
    QCOMPARE(r.get("Prezzo01"), QString());
    QCOMPARE(r.get("Note"), QStringLiteral("seconda volta"));
    QCOMPARE(r.flag("Saldata"), std::optional<bool>(true));

    // Browsing back shows what was stored; the flag "No" unticks the box.
    f->cmdPrimoClick();
    // Record 1 is the first one written by writeDocuments.
    QCOMPARE(f->txtNumRic->text(), QStringLiteral("1"));
    QVERIFY(!f->chkSaldata->isChecked());
}

void TestDocumenti::saveRefusesUnreadableAmount_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("what");
    QTest::newRow("line 17") << "txtPrezzo17" << 2 << "l'importo della riga 17";
    QTest::newRow("advances") << "txtAcconti" << 1 << "l'importo degli acconti";
    QTest::newRow("stamp duty") << "txtTassa" << 1 << "l'importo dell'imposta di bollo";
}

void TestDocumenti::saveRefusesUnreadableAmount() {
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(QString, what);
    WindowFixture<TfrmRicevute> f;
    openYear(*f, f.env, "2015", ".ric");
    QVERIFY(f.show());
    fillValid(f.window.get());
    f->txtPrezzo[0]->setText("10");
    // Such a text can come from a damaged file; typing cannot make it.
    auto *bad = f->findChild<QLineEdit *>(field);
    bad->setText("1,2,3");
    // The save stops at the unreadable amount with a single warning that names it.
    f->cmdSalvaClick();
    QCOMPARE(f.env.messages().log(),
             QStringList{utf8("warning: Attenzione: ") + what + utf8(" non è un numero valido.") + kLfCr2 +
                         utf8("Per poter salvare la scheda è necessario indicare gli importi in euro con la virgola "
                              "decimale.")});
    QCOMPARE(QApplication::focusWidget(), bad);
    QCOMPARE(f->currentPage(), page);
    QCOMPARE(bad->text(), QStringLiteral("1,2,3"));
    QCOMPARE(f->txtPrezzo[0]->text(), QStringLiteral("10"));
    // Nothing is stored: the file is missing or empty.
    QVERIFY(!QFile::exists(f.env.file("2015.ric")) || f.env.readFile("2015.ric").isEmpty());
}

void TestDocumenti::saveRefusesTotalTooLong() {
    WindowFixture<TfrmPreventivi> f;
    openYear(*f, f.env, "2015", ".pre");
    QVERIFY(f.show());
    fillValid(f.window.get());
    // 9999999,99 fits a line, but two of them sum to 19999999,98, eleven characters against the
    // ten the record holds.
    f->txtPrezzo[0]->setText("9999999,99");
    f->txtPrezzo[1]->setText("9999999,99");
    f->cmdSalvaClick();
    QCOMPARE(f.env.messages().log(),
             QStringList{utf8("warning: Attenzione: l'importo 19999999,98 (Tot. corrispettivi) supera i 10 caratteri "
                              "che l'archivio può contenere.") +
                         kLfCr2 + utf8("Per poter salvare la scheda è necessario ridurre gli importi.")});
    QVERIFY(!QFile::exists(f.env.file("2015.pre")) || f.env.readFile("2015.pre").isEmpty());

    // A line that would grow past the field once completed is refused too.
    f.env.messages().clear();
    f->txtPrezzo[1]->clear();
    f->txtPrezzo[0]->setText("12345678");
    f->cmdSalvaClick();
    QVERIFY(f.env.messages().lastText().startsWith(utf8("Attenzione: l'importo 12345678,00 (riga 1)")));
    // Focus goes to the line that is too long.
    QCOMPARE(QApplication::focusWidget(), f->txtPrezzo[0]);
}

// A text the archive cannot hold on a line of another page: the warning
// names the line, its page comes on show and the focus is in the box.
void TestDocumenti::saveRefusesUnstorableLine_data() {
    // caption is the label the warning uses; its number has no leading zero, unlike the object
    // name.
    QTest::addColumn<bool>("receipts");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::newRow("quote, line 13") << false << "txtDesc13" << 2 << "Descrizione 13";
    QTest::newRow("receipt, line 13") << true << "txtDesc13" << 2 << "Descrizione 13";
    QTest::newRow("receipt, line 30") << true << "txtDesc30" << 3 << "Descrizione 30";
    QTest::newRow("quote, line 4") << false << "txtDesc04" << 1 << "Descrizione 4";
}

void TestDocumenti::saveRefusesUnstorableLine() {
    QFETCH(bool, receipts);
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(QString, caption);
    // The same steps run on either window; file is the year file that must stay unwritten.
    const auto check = [&](DocumentWindow &w, TestEnv &env, const QString &file) {
        // cmdNuovo starts from an empty document, so only fillValid and the one line matter.
        w.cmdNuovoClick();
        fillValid(&w);
        // Shown on another page than the one where the line is.
        w.showPage(page == 1 ? 3 : 1);
        auto *line = w.findChild<QLineEdit *>(field);
        QVERIFY(line);
        // α is outside the single-byte set the archive stores, so the save must refuse it and
        // quote the character.
        line->setText(utf8("Quota α"));
        env.messages().clear();
        w.cmdSalvaClick();
        QCOMPARE(env.messages().log(),
                 QStringList{utf8("warning: Attenzione: il campo \"") + caption +
                             utf8("\" contiene il carattere \"α\", che l'archivio non può memorizzare. Sostituirlo e "
                                  "salvare di nuovo.")});
        // The window switched to the line's page, the line is visible, and it has focus with its
        // text unchanged.
        QCOMPARE(w.currentPage(), page);
        QVERIFY(line->isVisible());
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->text(), utf8("Quota α"));
        // Nothing is stored for the refused document.
        QVERIFY(!QFile::exists(env.file(file)) || env.readFile(file).isEmpty());
    };
    if (receipts) {
        WindowFixture<TfrmRicevute> f;
        openYear(*f, f.env, "2015", ".ric");
        QVERIFY(f.show());
        check(*f, f.env, "2015.ric");
    } else {
        WindowFixture<TfrmPreventivi> f;
        openYear(*f, f.env, "2015", ".pre");
        QVERIFY(f.show());
        check(*f, f.env, "2015.pre");
    }
}

using Act = std::function<void(TfrmPreventivi *)>;
// Declaring the metatype lets a std::function travel in a QTest data column; Press below uses the
// same approach.
Q_DECLARE_METATYPE(Act)

void TestDocumenti::fileFailures_data() {
    QTest::addColumn<Act>("act");
    QTest::addColumn<QString>("kind");
    // Each action reaches the unreachable year file in its own way: the save and cmdPrimo report a
    // warning, cmdUltimo and cmdNuovo an error, all with texts::accessError.
    QTest::newRow("save: warning") << Act([](TfrmPreventivi *w) {
        fillValid(w);
        w->cmdSalvaClick();
    }) << "warning";
    QTest::newRow("first: warning") << Act([](TfrmPreventivi *w) { w->cmdPrimoClick(); }) << "warning";
    QTest::newRow("last: error") << Act([](TfrmPreventivi *w) { w->cmdUltimoClick(); }) << "error";
    // cmdNuovo touches the file as well, since the numbering counts its records.
    QTest::newRow("new: error") << Act([](TfrmPreventivi *w) { w->cmdNuovoClick(); }) << "error";
}

void TestDocumenti::fileFailures() {
    QFETCH(Act, act);
    QFETCH(QString, kind);
    WindowFixture<TfrmPreventivi> f;
    // A year file in a folder that does not exist cannot be opened or made.
    f->openYear("2015", f.env.file("manca/2015.pre"));
    QVERIFY(f.show());
    act(f.window.get());
    // Exactly one message, of the kind the row gives.
    QCOMPARE(f.env.messages().log(), QStringList{kind + ": " + texts::accessError()});
    // No record becomes current after the failure.
    QCOMPARE(f->position(), std::nullopt);
}

// ---- issuer -------------------------------------------------------------------------

void TestDocumenti::issuerDefaultsReadAndWritten() {
    // A bare TestEnv, since both windows are built by hand.
    TestEnv env;
    // The settings give issuer defaults and a receipts start of 5; the stored receipt below holds
    // different issuer values.
    writeSettings(env, "[Ditta Emittente]\r\nNome=Palestra Sole\r\nProvincia=RM\r\nTassa=2,00\r\nBanca=Banca Uno\r\n"
                       "[Numerazione Ricevute]\r\nInizio=5\r\n");
    fixtures::append<R>("2015.ric", {{{"NumRic", "1"},
                                      {"Ditta", "Vecchia Ditta"},
                                      {"ProvDitta", "MI"},
                                      {"Tassa", "1,81"},
                                      {"Pagamento", "Contanti"},
                                      {"Banca", ""}}});
    auto w = std::make_unique<TfrmRicevute>();
    w->openYear("2015", env.file("2015.ric"));
    QVERIFY(activate(w.get()));
    // At opening the issuer fields come from the settings, and the number stays empty until
    // cmdNuovo.
    QCOMPARE(w->txtDitta->text(), QStringLiteral("Palestra Sole"));
    QCOMPARE(w->txtProvDitta->currentText(), QStringLiteral("RM"));
    QCOMPARE(w->txtTassa->text(), QStringLiteral("2,00"));
    QCOMPARE(w->txtBanca->text(), QStringLiteral("Banca Uno"));
    QCOMPARE(w->txtNumRic->text(), QString());

    // Browsing, then closing: the record's issuer data become the defaults.
    w->cmdPrimoClick();
    // Padded text shows that the value is trimmed when written.
    w->txtLibero01->setText("  riga libera  ");
    // Closing the window is what writes the current issuer fields to the settings.
    w->close();
    const QByteArray ini = env.readFile("Velmora.ini");
    // The numbering section survives the rewrite.
    QVERIFY(ini.contains("[Numerazione Ricevute]\r\nInizio=5\r\n"));
    QVERIFY(ini.contains("Nome=Vecchia Ditta\r\n"));
    // ProvDitta is written under the key Provincia.
    QVERIFY(ini.contains("Provincia=MI\r\n"));
    QVERIFY(ini.contains("Campo Libero 1=riga libera\r\n"));
    // An empty Banca is still written, as "Banca=", so it replaces the old default.
    for (const char *line : {"Tassa=1,81\r\n", "Pagamento=Contanti\r\n", "Banca=\r\n"})
        QVERIFY2(ini.contains(line), line);

    // The other window starts from them.
    auto q = std::make_unique<TfrmPreventivi>();
    // The quote window opens with the values the receipt window wrote on closing.
    QVERIFY(activate(q.get()));
    QCOMPARE(q->txtDitta->text(), QStringLiteral("Vecchia Ditta"));
    QCOMPARE(q->txtPagamento->text(), QStringLiteral("Contanti"));
}

void TestDocumenti::cancDittaEmptiesIssuer() {
    WindowFixture<TfrmPreventivi> f;
    QVERIFY(f.show());
    // Every issuer line edit gets text, so each one that is emptied can be seen.
    for (QLineEdit *e : {f->txtDitta, f->txtViaDitta, f->txtCapDitta, f->txtCittaDitta, f->txtIvaDitta,
                         f->txtCodFiscDitta, f->txtLibero01, f->txtLibero02})
        e->setText("x");
    f->txtProvDitta->setEditText("TO");
    // Banca lies outside what btnCancDitta clears and must keep its text.
    f->txtBanca->setText("resta");
    f->btnCancDitta->click();
    for (QLineEdit *e : {f->txtDitta, f->txtViaDitta, f->txtCapDitta, f->txtCittaDitta, f->txtIvaDitta,
                         f->txtCodFiscDitta, f->txtLibero01, f->txtLibero02})
        QCOMPARE(e->text(), QString());
    QCOMPARE(f->txtProvDitta->currentText(), QString());
    QCOMPARE(f->txtBanca->text(), QStringLiteral("resta"));
    // Focus returns to the first issuer box.
    QCOMPARE(QApplication::focusWidget(), f->txtDitta);
    // The settings file changes only when the window closes.
    QVERIFY(!QFile::exists(f.env.file("Velmora.ini")));
}

// ---- line picker and pages ---------------------------------------------------------

void TestDocumenti::priceLineTarget() {
    WindowFixture<TfrmRicevute> f;
    QVERIFY(f.show());
    QString tag;
    // Any modal dialog is answered with Rejected so that none blocks the test.
    f.env.onModal([&](QDialog *d) {
        auto *picker = qobject_cast<ResultListDialog *>(d);
        tag = picker ? picker->tag() : QString();
        return QDialog::Rejected;
    });
    // cmdCalcola with no lines sets the totals to 0,00, the baseline checked after the pick.
    f->cmdCalcolaClick();
    // A price-list card with blanks around both values.
    rec::Record card(rec::TSchedaServizio::layout());
    card.set("Descrizione", " Massaggio ");
    card.set("Prezzo", " 35,00 ");
    const auto target = pickers::priceLine().find(tags::ricevutaLine(7));
    QVERIFY(target);
    (*target)(4, card);
    QCOMPARE(f->txtDesc[6]->text(), QStringLiteral("Massaggio"));
    QCOMPARE(f->txtPrezzo[6]->text(), QStringLiteral("35,00"));
    QCOMPARE(f->txtDesc[5]->text(), QString());
    // The totals wait for "CALCOLA".
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("0,00"));

    WindowFixture<TfrmPreventivi> q;
    const auto quoteTarget = pickers::priceLine().find(tags::preventivoLine(30));
    QVERIFY(quoteTarget);
    (*quoteTarget)(1, card);
    QCOMPARE(q->txtPrezzo[29]->text(), QStringLiteral("35,00"));
    QCOMPARE(f->txtPrezzo[29]->text(), QString());
}

void TestDocumenti::memberTarget_data() {
    QTest::addColumn<bool>("receipts");
    QTest::newRow("quotes") << false;
    QTest::newRow("receipts") << true;
}

void TestDocumenti::memberTarget() {
    QFETCH(bool, receipts);
    TestEnv env;
    // The window is built without a fixture and must activate before its target is used.
    std::unique_ptr<DocumentWindow> w;
    if (receipts)
        w = std::make_unique<TfrmRicevute>();
    else
        w = std::make_unique<TfrmPreventivi>();
    QVERIFY(activate(w.get()));
    w->txtNote->setText("resta");
    // A member card with a padded name and every field the picker copies.
    rec::Record m(rec::TSchedaIscritto::layout());
    m.set("Tesserato", " Neri Carla ");
    m.set("IndirizzoRes", "Via Roma 1");
    m.set("CapRes", "00100");
    m.set("ComuneRes", "Roma");
    m.set("ProvRes", "RM");
    m.set("CodFisc", "NRECRL80A41H501X");
    m.set("PartitaIva", "01234567890");
    // The tag chooses whose member target is returned, the quote or the receipt window's.
    const auto target = pickers::member().find(receipts ? tags::ricevute : tags::preventivi);
    QVERIFY(target);
    (*target)(3, m);
    // The target maps Tesserato to txtCliente (trimmed), IndirizzoRes to txtViaCliente, and so on
    // down to PartitaIva, leaving txtNote as it was.
    QCOMPARE(w->txtCliente->text(), QStringLiteral("Neri Carla"));
    QCOMPARE(w->txtViaCliente->text(), QStringLiteral("Via Roma 1"));
    QCOMPARE(w->txtCapCliente->text(), QStringLiteral("00100"));
    QCOMPARE(w->txtCittaCliente->text(), QStringLiteral("Roma"));
    QCOMPARE(w->txtProvCliente->currentText(), QStringLiteral("RM"));
    QCOMPARE(w->txtCodFiscCliente->text(), QStringLiteral("NRECRL80A41H501X"));
    QCOMPARE(w->txtIvaCliente->text(), QStringLiteral("01234567890"));
    QCOMPARE(w->txtNote->text(), QStringLiteral("resta"));
}

using Press = std::function<void(TfrmRicevute *)>;
Q_DECLARE_METATYPE(Press)

void TestDocumenti::buttonsOpenDialogs_data() {
    // detail is what the dialog was opened with, as the column comment lists.
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("detail");  // the tag, the prefilled code or the help title
    // The member search, the numbering and the quote import all carry the receipts' tag.
    QTest::newRow("customer from the members")
        << Press([](TfrmRicevute *w) { w->impDatiCliente->click(); }) << "TfrmTrovaAnagrafica"
        << "ricevute";
    QTest::newRow("numbering") << Press([](TfrmRicevute *w) { w->cmdNumerazione->click(); }) << "TfrmNumerazione"
                               << "ricevute";
    QTest::newRow("quote import") << Press([](TfrmRicevute *w) { w->cmdImporta->click(); }) << "TfrmImportaPreventivi"
                                  << "ricevute";
    // The logo dialog matches no branch of the handler, so seen stays empty.
    QTest::newRow("logo") << Press([](TfrmRicevute *w) { w->btnLogo->click(); }) << "TfrmLogo"
                          << "";
    // A code of letters opens the codice fiscale check with the code prefilled.
    QTest::newRow("fiscal code of letters") << Press([](TfrmRicevute *w) {
        w->txtCodFiscCliente->setText("RSSMRA80A01H501U");
        w->btnCodFiscCliente->click();
    }) << "TfrmCodFisc"
                                            << "RSSMRA80A01H501U";
    // A code of digits only, even in txtCodFiscDitta, opens the VAT number check instead.
    QTest::newRow("fiscal code of digits checked as VAT number") << Press([](TfrmRicevute *w) {
        w->txtCodFiscDitta->setText("01234567890");
        w->btnCodFiscDitta->click();
    }) << "TfrmPartitaIva"
                                                                 << "01234567890";
    QTest::newRow("VAT number") << Press([](TfrmRicevute *w) {
        w->txtIvaDitta->setText("123");
        w->btnIvaDitta->click();
    }) << "TfrmPartitaIva"
                                << "123";
    QTest::newRow("help") << Press([](TfrmRicevute *w) { w->cmdGuida->click(); }) << "TfrmGuida"
                          << "Applicazioni Emissione Preventivi ed Emissione Ricevute.";
}

void TestDocumenti::buttonsOpenDialogs() {
    QFETCH(Press, press);
    QFETCH(QString, detail);
    WindowFixture<TfrmRicevute> f;
    QVERIFY(f.show());
    QString dialog, seen;
    // The handler records the dialog's class and one detail chosen by the dialog's type, then
    // rejects it so that press returns.
    f.env.onModal([&](QDialog *d) {
        dialog = QString::fromLatin1(d->metaObject()->className());
        // The first matching cast decides; for the two code checks the prefilled box is looked up
        // by name, txtCodFisc or txtPartitaIva.
        if (auto *list = qobject_cast<ResultListDialog *>(d))
            seen = list->tag();
        else if (auto *numbering = qobject_cast<TfrmNumerazione *>(d))
            seen = numbering->tag();
        else if (auto *g = qobject_cast<TfrmGuida *>(d))
            seen = g->lblTitolo->text();
        else if (auto *code = d->findChild<QLineEdit *>(dialog == "TfrmCodFisc" ? "txtCodFisc" : "txtPartitaIva"))
            seen = code->text();
        // Rejecting every dialog keeps each press from changing the window.
        return int(QDialog::Rejected);
    });
    press(f.window.get());
    QTEST(dialog, "dialog");
    QCOMPARE(seen, detail);
}

void TestDocumenti::pagesAndArrows() {
    WindowFixture<TfrmPreventivi> f;
    QVERIFY(f.show());
    struct Step {
        ClickableLabel *arrow;
        int page;
        QLineEdit *focus;
    };
    const Step steps[] = {{f->imgIndietro_A, 1, nullptr},        {f->imgAvanti_A, 2, f->txtDesc[10]},
                          {f->imgAvanti_B, 3, f->txtDesc[20]},   {f->imgAvanti_C, 3, nullptr},
                          {f->imgIndietro_C, 2, f->txtDesc[10]}, {f->imgIndietro_B, 1, f->txtDesc[0]}};
    for (const Step &s : steps) {
        s.arrow->click();
        QCOMPARE(f->currentPage(), s.page);
        if (s.focus)
            QCOMPARE(QApplication::focusWidget(), s.focus);
    }
    // Enter from the last amount of a page leads to the advances.
    f->showPage(2);
    f->txtPrezzo[19]->setFocus();
    QTest::keyClick(f->txtPrezzo[19], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f->txtAcconti);
}

// Enter walks the issuer, the customer, the document and the totals in the
// stated order and ends on "CALCOLA", which Enter then runs.
void TestDocumenti::enterOrder() {
    WindowFixture<TfrmPreventivi> f;
    QVERIFY(f.show());
    // The expected Enter order, with cmdCalcola last.
    const QList<QWidget *> chain = {
        f->txtDitta,          f->txtViaDitta,     f->txtCapDitta,     f->txtCittaDitta,  f->txtProvDitta,
        f->txtIvaDitta,       f->txtCodFiscDitta, f->txtLibero01,     f->txtLibero02,    f->txtCliente,
        f->txtViaCliente,     f->txtCapCliente,   f->txtCittaCliente, f->txtProvCliente, f->txtIvaCliente,
        f->txtCodFiscCliente, f->txtNote,         f->txtNumRic,       f->txtData,        f->txtRiferimenti,
        f->txtPagamento,      f->txtBanca,        f->txtAcconti,      f->txtTassa,       f->cmdCalcola};
    chain.first()->setFocus();
    // Enter is pressed on every widget but the last, with focus checked before each press.
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), chain[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), f->cmdCalcola);
    // A price is typed after the walk so that the final Enter on cmdCalcola has something to
    // total: 2,50.
    f->txtPrezzo[4]->setText("2,50");
    QTest::keyClick(f->cmdCalcola, Qt::Key_Return);
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("2,50"));
}

// Every sentence of the hint line, quotes and receipts side by side ("" where
// the control is the receipts' own), and the line's text at opening.
void TestDocumenti::hintSentences() {
    // Both windows exist at once; r is a plain object because only its hints are read.
    WindowFixture<TfrmPreventivi> q;
    TfrmRicevute r;
    // Checked before showing: offscreen, the pointer may rest on a panel,
    // which empties the line.
    QCOMPARE(q->panInfo->text(), QStringLiteral("Pronto per archiviare un nuovo preventivo..."));
    QCOMPARE(r.panInfo->text(), QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
    using Get = std::function<QWidget *(DocumentWindow *)>;
    // control picks the same widget from either window through the shared DocumentWindow members.
    struct Row {
        Get control;
        const char *quote;
        const char *receipt;
    };
    const Row rows[] = {
        {[](DocumentWindow *w) { return w->cmdNuovo; },
         "Predispone la schermata per l'emissione di un nuovo preventivo.",
         "Predispone la schermata per l'emissione di una nuova ricevuta."},
        {[](DocumentWindow *w) { return w->cmdSalva; }, "Salva o aggiorna il preventivo corrente.",
         "Salva o aggiorna la ricevuta corrente."},
        {[](DocumentWindow *w) { return w->cmdTrova; }, "Trova un preventivo in archivio.",
         "Trova una ricevuta in archivio."},
        {[](DocumentWindow *w) { return w->cmdSospese; }, "Visualizza il riepilogo dei preventivi in sospeso.",
         "Visualizza il riepilogo delle ricevute non saldate."},
        {[](DocumentWindow *w) { return w->cmdAnteprima; }, "Visualizza l'anteprima di stampa del preventivo corrente.",
         "Visualizza l'anteprima di stampa della ricevuta corrente."},
        {[](DocumentWindow *w) { return w->cmdStampa; }, "Stampa il preventivo corrente.",
         "Stampa la ricevuta corrente."},
        {[](DocumentWindow *w) { return w->cmdPDF; }, "Esporta il preventivo corrente in formato PDF.",
         "Esporta la ricevuta corrente in formato PDF."},
        {[](DocumentWindow *w) { return w->cmdPrimo; }, "Visualizza il primo preventivo in archivio.",
         "Visualizza la prima ricevuta in archivio."},
        {[](DocumentWindow *w) { return w->cmdIndietro; }, "Visualizza il preventivo precedente in archivio.",
         "Visualizza la ricevuta precedente in archivio."},
        {[](DocumentWindow *w) { return w->cmdAvanti; }, "Visualizza il preventivo successivo in archivio.",
         "Visualizza la ricevuta successiva in archivio."},
        {[](DocumentWindow *w) { return w->cmdUltimo; }, "Visualizza l'ultimo preventivo in archivio.",
         "Visualizza l'ultima ricevuta in archivio."},
        {[](DocumentWindow *w) { return w->cmdNumerazione; },
         "Imposta il numero iniziale per la numerazione dei preventivi.",
         "Imposta il numero iniziale per la numerazione delle ricevute."},
        {[](DocumentWindow *w) { return w->cmdEsporta; },
         "Esporta i preventivi in archivio in un file di Microsoft Excel.",
         "Esporta le ricevute in archivio in un file di Microsoft Excel."},
        {[](DocumentWindow *w) { return w->chkSaldata; },
         "Spunta questa casella per indicare che il preventivo è in sospeso.",
         "Spunta questa casella per indicare che la ricevuta è stata saldata."},
        {[](DocumentWindow *w) { return w->cmdGuida; }, "Visualizza la guida in linea.",
         "Visualizza la guida in linea."},
        {[](DocumentWindow *w) { return w->cmdEsci; }, "Esci da questa schermata di lavoro.",
         "Esci da questa schermata di lavoro."},
        {[](DocumentWindow *w) { return w->cmdCalcola; }, "Calcola gli importi totali.", "Calcola gli importi totali."},
        {[](DocumentWindow *w) { return w->btnCancDitta; }, "Cancella i dati della Ditta emittente.",
         "Cancella i dati della Ditta emittente."},
        {[](DocumentWindow *w) { return w->btnLogo; }, "Carica il logo della Ditta emittente.",
         "Carica il logo della Ditta emittente."},
        {[](DocumentWindow *w) { return w->btnCodFiscCliente; }, "Controlla il codice fiscale.",
         "Controlla il codice fiscale."},
        {[](DocumentWindow *w) { return w->btnIvaDitta; }, "Controlla il numero di partita IVA.",
         "Controlla il numero di partita IVA."},
        {[](DocumentWindow *w) { return w->impDatiCliente; }, "Importa i dati dall'archivio degli Iscritti.",
         "Importa i dati dall'archivio degli Iscritti."},
        {[](DocumentWindow *w) { return w->impMag[29]; }, "Importa i dati dal tariffario dei prodotti e servizi.",
         "Importa i dati dal tariffario dei prodotti e servizi."},
        {[](DocumentWindow *w) { return w->impOggi; }, "Inserisci la data corrente.", "Inserisci la data corrente."},
        {[](DocumentWindow *w) { return w->imgAvanti_B; }, "Visualizza i prodotti e servizi successivi.",
         "Visualizza i prodotti e servizi successivi."},
        {[](DocumentWindow *w) { return w->imgIndietro_C; }, "Visualizza i prodotti e servizi precedenti.",
         "Visualizza i prodotti e servizi precedenti."},
    };
    // hintOf gives the sentence the hint line shows for a control, which differs between the
    // windows wherever it names the document.
    for (const Row &row : rows) {
        QCOMPARE(q->hintOf(row.control(q.window.get())), utf8(row.quote));
        QCOMPARE(r.hintOf(row.control(&r)), utf8(row.receipt));
    }
    // These four buttons exist only on the receipt window.
    QCOMPARE(r.hintOf(r.cmdImporta), utf8("Compila la ricevuta importando i dati da un preventivo."));
    QCOMPARE(r.hintOf(r.cmdRiepMensile), utf8("Visualizza il riepilogo mensile delle ricevute emesse."));
    QCOMPARE(r.hintOf(r.cmdRiepTrimestrale), utf8("Visualizza il riepilogo trimestrale delle ricevute emesse."));
    QCOMPARE(r.hintOf(r.cmdRiepAnnuale), utf8("Visualizza il riepilogo annuale delle ricevute emesse."));
}

// Browsing keeps the page on screen, and a stored flag that is neither
// "Sì" nor "No" leaves the box as it was.
void TestDocumenti::browsingKeepsPageAndOddFlag() {
    WindowFixture<TfrmRicevute> f;
    // Three receipts with the flags Sì, an unexpected "?" and No.
    fixtures::append("2015.ric", {fixtures::record<R>({{"NumRic", "1"}, {"Cliente", "Primo"}, {"Saldata", utf8("Sì")}}),
                                  fixtures::record<R>({{"NumRic", "2"}, {"Cliente", "Secondo"}, {"Saldata", "?"}}),
                                  fixtures::record<R>({{"NumRic", "3"}, {"Cliente", "Terzo"}, {"Saldata", "No"}})});
    openYear(*f.window, f.env, "2015", ".ric");
    QVERIFY(f.show());
    // Page 2 is shown before browsing, and every later move must keep it.
    f->imgAvanti_A->click();
    f->cmdPrimoClick();
    QCOMPARE(f->currentPage(), 2);
    QVERIFY(f->chkSaldata->isChecked());
    f->cmdAvantiClick();
    QCOMPARE(f->txtCliente->text(), QStringLiteral("Secondo"));
    // "?" leaves the box ticked, as record 1 left it.
    QVERIFY(f->chkSaldata->isChecked());
    f->cmdAvantiClick();
    QVERIFY(!f->chkSaldata->isChecked());
    f->cmdIndietroClick();
    // Going back to record 2 after record 3's No keeps the box unticked, since "?" changes
    // nothing.
    QVERIFY(!f->chkSaldata->isChecked());
    QCOMPARE(f->currentPage(), 2);
    // Position is 1-based: the second record.
    QCOMPARE(f->position(), std::optional<int>(2));
}

// ---- quote import -------------------------------------------------------------------

void TestDocumenti::importCopiesQuote_data() {
    // flag is the quote's stored Saldata; before is the box state set beforehand and after the
    // state expected once the import is done.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("pending quote ticks Saldata") << utf8("Sì") << false << true;
    QTest::newRow("quote not pending unticks it") << "No" << true << false;
    // An empty flag is neither value and leaves the box as it was.
    QTest::newRow("other flag leaves it") << "" << true << true;
}

void TestDocumenti::importCopiesQuote() {
    QFETCH(QString, flag);
    QFETCH(bool, before);
    WindowFixture<TfrmRicevute> f;
    // The settings issuer differs from the quote's, to show that the quote's issuer wins.
    writeSettings(f.env, "[Ditta Emittente]\r\nNome=Ditta Attuale\r\n");
    // A quote of another year than the receipts archive.
    fixtures::append<R>("2013.pre", {{{"NumRic", "P-1"}, {"Cliente", "Altro"}},
                                     {{"NumRic", "P-2"},
                                      {"Data", "03/04/2013"},
                                      {"Ditta", "Ditta del Preventivo"},
                                      {"ProvDitta", "FI"},
                                      {"Libero02", "libero"},
                                      {"Cliente", " Bianchi Anna "},
                                      {"ProvCliente", "PO"},
                                      {"CodFiscCliente", "BNCNNA80A41D612X"},
                                      {"Riferimenti", "rif"},
                                      {"Pagamento", "Bonifico"},
                                      {"Banca", "Banca Due"},
                                      {"Note", "nota"},
                                      {"Desc01", "Corso"},
                                      {"Prezzo01", "100,00"},
                                      {"Desc30", "Ultima"},
                                      {"Prezzo30", "1,2,3"},
                                      {"TotCorrispettivi", "100,00"},
                                      {"Acconti", "10,00"},
                                      {"Tassa", "2,00"},
                                      {"Totale", "92,00"},
                                      {"Saldata", flag}}});
    // Two receipts, so cmdUltimo shows the second one at position 2.
    writeDocuments("2015.ric", 2);
    openYear(*f, f.env, "2015", ".ric");
    QVERIFY(f.show());
    f->cmdUltimoClick();
    f->txtData->setText("20/06/2015");
    f->txtDesc[4]->setText("sparisce");
    f->chkSaldata->setChecked(before);
    // Page 2 must still be on show after the import.
    f->showPage(2);

    QString caption, yearShown;
    // The handler drives the import dialog: it opens 2013, searches "p-2", which finds P-2 even
    // though typed in lower case, and double-clicks the single result; any other dialog or count
    // of results is rejected.
    f.env.onModal([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmImportaPreventivi *>(d);
        if (!dlg)
            return int(QDialog::Rejected);
        d->show();
        caption = d->windowTitle();
        // The year box opens filled with the receipt archive's year, 2015.
        yearShown = dlg->txtAnno->text();
        dlg->txtAnno->setText("2013");
        dlg->btnApriClick();
        dlg->txtNumRic->setText("p-2");
        dlg->btnCercaClick();
        if (dlg->lines().size() != 1)
            return int(QDialog::Rejected);
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        // The dialog's own result is returned as the exec value, so the outcome of the
        // double-click reaches cmdImporta.
        return dlg->result();
    });
    f->cmdImportaClick();
    QCOMPARE(caption, QStringLiteral(" Importa preventivo in ricevuta"));
    QCOMPARE(yearShown, QStringLiteral("2015"));
    // The import shows no message.
    QVERIFY(f.env.messages().entries.empty());

    // The receipt keeps its number, date, position and page.
    QCOMPARE(f->txtNumRic->text(), QStringLiteral("2"));
    QCOMPARE(f->txtData->text(), QStringLiteral("20/06/2015"));
    QCOMPARE(f->position(), std::optional<int>(2));
    QCOMPARE(f->currentPage(), 2);
    // Everything else is the quote's, its issuer included.
    QCOMPARE(f->txtDitta->text(), QStringLiteral("Ditta del Preventivo"));
    QCOMPARE(f->txtProvDitta->currentText(), QStringLiteral("FI"));
    QCOMPARE(f->txtLibero02->text(), QStringLiteral("libero"));
    QCOMPARE(f->txtCliente->text(), QStringLiteral("Bianchi Anna"));
    QCOMPARE(f->txtProvCliente->currentText(), QStringLiteral("PO"));
    QCOMPARE(f->txtCodFiscCliente->text(), QStringLiteral("BNCNNA80A41D612X"));
    QCOMPARE(f->txtRiferimenti->text(), QStringLiteral("rif"));
    QCOMPARE(f->txtPagamento->text(), QStringLiteral("Bonifico"));
    QCOMPARE(f->txtBanca->text(), QStringLiteral("Banca Due"));
    QCOMPARE(f->txtNote->text(), QStringLiteral("nota"));
    QCOMPARE(f->txtDesc[0]->text(), QStringLiteral("Corso"));
    QCOMPARE(f->txtDesc[4]->text(), QString());
    QCOMPARE(f->txtPrezzo[29]->text(), QStringLiteral("1,2,3"));
    // The totals are copied as stored, not recomputed.
    QCOMPARE(f->txtTotCorrispettivi->text(), QStringLiteral("100,00"));
    QCOMPARE(f->txtAcconti->text(), QStringLiteral("10,00"));
    QCOMPARE(f->txtTassa->text(), QStringLiteral("2,00"));
    QCOMPARE(f->txtTotale->text(), QStringLiteral("92,00"));
    QTEST(f->chkSaldata->isChecked(), "after");
    // The quotes file is only read.
    QCOMPARE(f.env.readFile("2013.pre").size(), 2 * 3077);
}

void TestDocumenti::importYearMustHaveFourDigits() {
    WindowFixture<TfrmRicevute> f;
    QVERIFY(f.show());
    bool onYearPanel = false;
    QString file;
    f.env.onModal([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmImportaPreventivi *>(d);
        d->show();
        // A three-digit year is refused with a warning, and the dialog stays on the year panel
        // with focus in txtAnno.
        dlg->txtAnno->setText("201");
        dlg->btnApriClick();
        onYearPanel = !dlg->panAnno->isHidden() && dlg->panAvvio->isHidden() && dlg->focusWidget() == dlg->txtAnno;
        dlg->txtAnno->setText("2014");
        // A four-digit year is then accepted, and file gives the quotes file path built from it,
        // 2014.pre.
        dlg->btnApriClick();
        file = dlg->file();
        return int(QDialog::Rejected);
    });
    f->cmdImportaClick();
    QCOMPARE(f.env.messages().log(),
             QStringList{utf8("warning: Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
    QVERIFY(onYearPanel);
    QCOMPARE(file, f.env.file("2014.pre"));
}

void TestDocumenti::importWithOtherTagCopiesNothing() {
    WindowFixture<TfrmRicevute> f;
    fixtures::append<R>("2015.pre", {{{"NumRic", "1"}, {"Cliente", "Verdi"}}});
    QVERIFY(f.show());
    f->txtCliente->setText("mio");
    f.env.onModal([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmImportaPreventivi *>(d);
        d->show();
        // With the tag set to "preventivi", the accepted pick leaves the receipt window untouched,
        // so txtCliente keeps "mio".
        dlg->setTag("preventivi");
        dlg->btnApriClick();
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return dlg->result();
    });
    f->cmdImportaClick();
    QCOMPARE(f->txtCliente->text(), QStringLiteral("mio"));
}

#ifdef TRIVANTA_SHOTS
void TestDocumenti::shots() {
    SHOTS_OR_SKIP(folder);
    WindowFixture<TfrmRicevute> f;
    QVERIFY(f.show());
    // A fixed size gives each saved image the same dimensions.
    f->resize(1280, 800);
    f->txtDitta->setText("Palestra Sole");
    f->txtCliente->setText("Rossi Mario");
    f->txtDesc[0]->setText("Abbonamento annuale");
    f->txtPrezzo[0]->setText("300,00");
    f->cmdCalcolaClick();
    // The window is saved after cmdCalcola, so the totals show.
    QVERIFY(shots::save(f.window.get(), "ricevute"));
    // Every dialog opened afterwards is saved under its class name and then rejected.
    f.env.onModal([&](QDialog *d) {
        shots::save(d, QString::fromLatin1(d->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    f->cmdImportaClick();
    // The logo dialog is saved by the same handler.
    f->btnLogoClick();
}
#endif

// The full application main is needed, because these tests build and show widgets.
QTEST_MAIN(TestDocumenti)
#include "tst_documenti.moc"
