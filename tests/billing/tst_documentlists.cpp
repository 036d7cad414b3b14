// The quote and receipt searches, the pending lists and the exports.
#include "archive/store/records.h"
#include "billing/documentlists.h"
#include "billing/frmpreventivi.h"
#include "billing/frmricevute.h"
#include "common/texts.h"
#include "recordfixtures.h"
#include "sheetrows.h"
#include "shots.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using R = rec::TSchedaDocumento;

// Four quotes of 2016: two lines of 50 and 20 with 10 of advances and 2 of
// stamp duty; an unflagged one; one with an empty flag; one of a customer
// with a long name.
void writeQuotes(const QString &name) {
    // The four records are appended in this order: 7/2016, 2/2016, 3/2016, 4/2016. The tests read
    // positions against it, so 7/2016 is position 1 and 3/2016 is position 3. The same records
    // feed both the .pre and the .ric file. In the first record, Totale 62,00 is the 70,00 of
    // lines less 10,00 of advances plus 2,00 of stamp duty. 3/2016 carries a 2015 date, which the
    // date search relies on.
    fixtures::append<R>(name,
                        {
                            {{"NumRic", "7/2016"},
                             {"Data", "05/03/2016"},
                             {"Cliente", "Rossi Mario"},
                             {"CodFiscCliente", "RSSMRA80A01H501U"},
                             {"CittaCliente", "Forlì"},
                             {"Desc01", "Corso"},
                             {"Prezzo01", "50,00"},
                             {"Desc02", "Tessera"},
                             {"Prezzo02", "20,00"},
                             {"TotCorrispettivi", "70,00"},
                             {"Acconti", "10,00"},
                             {"Tassa", "2,00"},
                             {"Totale", "62,00"},
                             {"Saldata", utf8("Sì")},
                             {"Ditta", "Palestra Vecchia"},
                             {"Note", "urgente"}},
                            {{"NumRic", "2/2016"},
                             {"Data", "10/01/2016"},
                             {"Cliente", "bianchi anna"},
                             {"TotCorrispettivi", "5,00"},
                             {"Acconti", "0,00"},
                             {"Tassa", "0,00"},
                             {"Totale", "5,00"},
                             {"Saldata", "No"}},
                            {{"NumRic", "3/2016"}, {"Data", "11/02/2015"}, {"Cliente", "Verdi Carla"}, {"Saldata", ""}},
                            {{"NumRic", "4/2016"},
                             {"Data", "12/04/2016"},
                             {"Cliente", "Abbondanzieri Massimiliano Giovanni"},
                             {"Saldata", utf8("Sì")}},
                        });
}

// The path is the year plus the extension inside the fixture's folder. Opening a year whose file
// was never written, as exportOfAnEmptyYear does, gives a year with no documents.
template <class W>
void openYear(WindowFixture<W> &f, const QString &year, const QString &ext) {
    f->openYear(year, f.env.file(year + ext));
}

}  // namespace

// Drives the search, pending-list and export dialogs of the quote and receipt windows against the
// fixture records. Each slot builds its own WindowFixture and file, so nothing carries over
// between slots. The dialogs take their window as parent and read the year the window has open.
class TestDocumentLists : public QObject {
    Q_OBJECT
private slots:
    // The line of a document: padded fields, and the sum of the lines
    // under "Totale", not the amount due; the search keeps its lines
    // sorted by their text.
    void searchLinesAndCriteria_data() {
        // The criterion is the object name of the dialog's QLineEdit to fill; an empty criterion
        // fills none. The numbers are expected in the order the dialog lists its lines.
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("numbers");
        // File order is 7, 2, 3, 4, but the lines come back as 2, 3, 4, 7 because the search sorts
        // them by their text.
        QTest::newRow("all empty: the whole year") << ""
                                                   << "" << QStringList{"2/2016", "3/2016", "4/2016", "7/2016"};
        // 3/2016 drops out although its number ends in 2016: this criterion matches the Data field
        // only, and that record is dated 2015.
        QTest::newRow("year in the date") << "txtData"
                                          << "2016" << QStringList{"2/2016", "4/2016", "7/2016"};
        QTest::newRow("case does not matter") << "txtCliente"
                                              << "BIANCHI" << QStringList{"2/2016"};
        // The lower-case, accented text still finds "Forlì", so the case-insensitive match also
        // covers accented letters.
        QTest::newRow("accented city") << "txtCittaCliente" << utf8("forlì") << QStringList{"7/2016"};
        QTest::newRow("note") << "txtNote"
                              << "URG" << QStringList{"7/2016"};
        // A number that is in no record gives an empty list, and the label then reports 0
        // documents.
        QTest::newRow("nothing") << "txtNumRic"
                                 << "99" << QStringList{};
    }
    void searchLinesAndCriteria() {
        QFETCH(QString, criterion);
        QFETCH(QString, text);
        QFETCH(QStringList, numbers);
        WindowFixture<TfrmPreventivi> f;
        writeQuotes("2016.pre");
        openYear(f, "2016", ".pre");
        TfrmTrovaPreventivi d(f.window.get());
        // The title starts with a blank, and the comparison is exact.
        QCOMPARE(d.windowTitle(), QStringLiteral(" Trova preventivi in archivio"));
        if (!criterion.isEmpty())
            d.findChild<QLineEdit *>(criterion)->setText(text);
        d.btnCercaClick();
        // isVisibleTo checks the result panel against the dialog itself, so the dialog never needs
        // to be shown.
        QVERIFY(d.panContainer->isVisibleTo(&d));
        QStringList got;
        // "Prev. n. " is nine characters, so characters 9 to 20 hold the number padded to twelve:
        // "7/2016" followed by six blanks, trimmed to "7/2016".
        for (const QString &line : d.lines())
            got << line.mid(9, 12).trimmed();
        QCOMPARE(got, numbers);
        QCOMPARE(d.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(numbers.size()));
        if (criterion == "txtNote") {
            // Each field has a fixed width. Totale shows the 70,00 of lines, not the 62,00 due,
            // and Bollo has no euro sign, unlike Acconti and Totale.
            QCOMPARE(
                d.lines().first(),
                utf8("Prev. n. 7/2016        Data: 05/03/2016  Rossi Mario                     C.F. RSSMRA80A01H501U"
                     "  Acconti: € 10,00     Bollo: 2,00      Totale: € 70,00"));
        }
    }

    void receiptLineAndLongNames() {
        WindowFixture<TfrmRicevute> f;
        writeQuotes("2016.ric");
        openYear(f, "2016", ".ric");
        TfrmTrovaRicevute d(f.window.get());
        // A partial number is enough: "4/" matches 4/2016 alone among the four records.
        d.txtNumRic->setText("4/");
        d.btnCercaClick();
        // The 35-character customer is cut to 30 characters, "Abbondanzieri Massimiliano Gio".
        // Empty fields still print their labels with blank padding, and the receipt line starts
        // with "Ric. n. ".
        QCOMPARE(d.lines(),
                 QStringList{utf8("Ric. n. 4/2016        Data: 12/04/2016  Abbondanzieri Massimiliano Gio"
                                  "  C.F.                   Acconti: €           Bollo:           Totale: € ")});
    }

    // Pending quotes have "Sì", unpaid receipts "No"; an empty flag is in
    // neither list. Lines stay in file order.
    void pendingRules() {
        {
            WindowFixture<TfrmPreventivi> f;
            writeQuotes("2016.pre");
            openYear(f, "2016", ".pre");
            TfrmSospesePrev d(f.window.get());
            QCOMPARE(d.windowTitle(), QStringLiteral(" Riepilogo preventivi in sospeso"));
            // Until FormShow runs, the list has no lines.
            QVERIFY(d.lines().isEmpty());  // built only when shown
            d.FormShow();
            // 7/2016 and 4/2016 carry "Sì"; 3/2016 has an empty flag and 2/2016 has "No", so two
            // lines remain, in file order.
            QCOMPARE(d.lines().size(), 2);
            QVERIFY(d.lines()[0].startsWith("Prev. n. 7/2016"));
            QVERIFY(d.lines()[1].startsWith("Prev. n. 4/2016"));
            // The pending dialog has no count label, so lblTrovate is a null pointer here.
            QVERIFY(!d.lblTrovate);
        }
        {
            WindowFixture<TfrmRicevute> f;
            writeQuotes("2016.ric");
            openYear(f, "2016", ".ric");
            TfrmSospese d(f.window.get());
            QCOMPARE(d.windowTitle(), QStringLiteral(" Riepilogo ricevute non saldate"));
            d.FormShow();
            // Only 2/2016 carries "No", so it is the one unpaid receipt.
            QCOMPARE(d.lines().size(), 1);
            QVERIFY(d.lines()[0].startsWith("Ric. n. 2/2016"));
        }
    }

    // A save between two openings shows up in the second.
    void pendingListFollowsSaves() {
        WindowFixture<TfrmRicevute> f;
        writeQuotes("2016.ric");
        openYear(f, "2016", ".ric");
        QVERIFY(f.show());
        {
            // This dialog is scoped so that it is gone before the record is edited and saved.
            TfrmSospese d(f.window.get());
            d.FormShow();
            QCOMPARE(d.lines().size(), 1);
        }
        // Position 1 is 7/2016. Unchecking the box and saving stores it as unpaid, and the queued
        // yes answers the question the save asks.
        f->loadRecord(1);
        f->chkSaldata->setChecked(false);
        f.env.answer({true});
        f->cmdSalvaClick();
        TfrmSospese d(f.window.get());
        d.FormShow();
        // 2/2016 and the newly saved 7/2016 are now both unpaid.
        QCOMPARE(d.lines().size(), 2);
    }

    // A double-click loads the stored document, its own issuer included;
    // the box keeps its state for a flag that is neither "Sì" nor "No"; a
    // search with another caller tag loads nothing.
    void recall() {
        WindowFixture<TfrmPreventivi> f;
        writeQuotes("2016.pre");
        openYear(f, "2016", ".pre");
        QVERIFY(f.show());
        // This issuer is typed into the window only to show that the load replaces it with the
        // stored "Palestra Vecchia".
        f->txtDitta->setText("Ditta corrente");
        {
            TfrmSospesePrev d(f.window.get());
            d.FormShow();
            // Row 0 of the pending quotes is 7/2016, the first match in file order.
            d.selectRow(0);
            d.lstRecordsDblClick();
        }
        QCOMPARE(f->txtNumRic->text(), QStringLiteral("7/2016"));
        QCOMPARE(f->txtDitta->text(), QStringLiteral("Palestra Vecchia"));
        QCOMPARE(f->txtPrezzo[1]->text(), QStringLiteral("20,00"));
        QCOMPARE(f->txtTotale->text(), QStringLiteral("62,00"));
        QVERIFY(f->chkSaldata->isChecked());
        // 7/2016 is the first record in file order, hence position 1.
        QCOMPARE(f->position(), std::optional<int>(1));

        {
            TfrmTrovaPreventivi d(f.window.get());
            // The blanks around the tag do not stop the load: 3/2016 is loaded below.
            d.setTag(" preventivi ");
            d.txtNumRic->setText("3/2016");
            d.btnCercaClick();
            d.selectRow(0);
            d.lstRecordsDblClick();
        }
        QCOMPARE(f->txtCliente->text(), QStringLiteral("Verdi Carla"));
        // The box is still checked from the load of 7/2016, because an empty flag leaves it
        // untouched.
        QVERIFY(f->chkSaldata->isChecked());  // empty flag: unchanged
        QCOMPARE(f->position(), std::optional<int>(3));

        {
            TfrmTrovaPreventivi d(f.window.get());
            // With a tag that does not belong to quotes and no criterion, the whole year is
            // listed, yet the double-click loads nothing.
            d.setTag("ricevute");
            d.btnCercaClick();
            d.selectRow(0);
            d.lstRecordsDblClick();
            // The double-click still accepts the dialog even though nothing is loaded.
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // The window still holds 3/2016 from the previous recall.
        QCOMPARE(f->txtCliente->text(), QStringLiteral("Verdi Carla"));
    }

    // The archive window's buttons open the dialogs with their tags.
    void windowButtonsOpenTheDialogs() {
        WindowFixture<TfrmRicevute> f;
        writeQuotes("2016.ric");
        openYear(f, "2016", ".ric");
        QStringList seen;
        // Every modal dialog is caught here. The handler notes its class and, for a
        // ResultListDialog, its tag, then rejects it so no dialog goes further.
        f.env.onModal([&](QDialog *d) {
            QString tag;
            if (auto *l = qobject_cast<ResultListDialog *>(d))
                tag = l->tag();
            seen << QString::fromLatin1(d->metaObject()->className()) + "/" + tag;
            return int(QDialog::Rejected);
        });
        f->cmdTrovaClick();
        f->cmdSospeseClick();
        f->cmdEsportaClick();
        // Only the search carries a tag. The pending list and the export give empty text after the
        // slash.
        QCOMPARE(seen, (QStringList{"TfrmTrovaRicevute/ricevute", "TfrmSospese/", "TfrmExpRicevute/"}));
    }

    // The export: every document in file order, 17 columns, the flag as
    // stored; an empty year gives ten empty rows.
    void exportIsByteExact() {
        WindowFixture<TfrmRicevute> f;
        writeQuotes("2016.ric");
        openYear(f, "2016", ".ric");
        TfrmExpRicevute d(f.window.get());
        QCOMPARE(d.windowTitle(), QStringLiteral(" Esporta archivio ricevute in Microsoft Excel"));
        d.FormShow();
        // The grid has one row per document and 18 columns, while the sheet has 17. The extra
        // first column counts rows from 1, so row 3 reads "4" rather than "4/2016".
        QCOMPARE(d.grid()->rowCount(), 4);
        QCOMPARE(d.grid()->columnCount(), 18);
        QCOMPARE(d.grid()->cell(3, 0), QStringLiteral("4"));
        // Two answers are queued for the two questions the export asks: yes, then no.
        f.env.answer({true, false});
        d.cmdEsportaClick();
        // When this variable names a folder, the written sheet is copied there so it can be
        // inspected; the test passes the same way without it.
        const QString keep = qEnvironmentVariable("TRIVANTA_XLS_KEEP");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            QFile::remove(keep + "/Archivio_Ricevute.xls");
            QVERIFY(QFile::copy(f.env.file("Archivio_Ricevute.xls"), keep + "/Archivio_Ricevute.xls"));
        }
        const auto rows = sheetRows(f.env.readFile("Archivio_Ricevute.xls"));
        // One heading row plus the four documents.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].first(), QStringLiteral("Ricevuta n."));
        QCOMPARE(rows[0].last(), QStringLiteral("Saldata"));
        QCOMPARE(rows[0][15], QStringLiteral("Totale saldato"));
        // Street, postcode, province and similar columns are empty because this record has none of
        // them. The flag is exported as it is stored.
        QCOMPARE(rows[1], (QStringList{"7/2016", "05/03/2016", "", "", "", "Rossi Mario", "",
                                       QString::fromLatin1("Forl\xEC"), "", "", "RSSMRA80A01H501U", "urgente", "70,00",
                                       "10,00", "2,00", "62,00", QString::fromLatin1("S\xEC")}));
        // The empty flag of 3/2016 stays empty in the sheet.
        QCOMPARE(rows[3].last(), QString());
        QFile expected(QStringLiteral(TRIVANTA_TEST_DATA "/Archivio_Ricevute.xls"));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // This is a byte-for-byte comparison with the stored reference sheet, so any change in
        // layout, order or encoding fails here.
        QCOMPARE(f.env.readFile("Archivio_Ricevute.xls"), expected.readAll());
    }

    void exportOfAnEmptyYear() {
        WindowFixture<TfrmPreventivi> f;
        openYear(f, "2016", ".pre");
        TfrmExpPreventivi d(f.window.get());
        d.FormShow();
        // With no documents, the grid still shows ten rows.
        QCOMPARE(d.grid()->rowCount(), 10);
        f.env.answer({true, false});
        d.cmdEsportaClick();
        const auto rows = sheetRows(f.env.readFile("Archivio_Preventivi.xls"));
        // One heading row plus ten empty rows of 17 empty cells each.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows[0].first(), QStringLiteral("Preventivo n."));
        QCOMPARE(rows[0][15], QStringLiteral("Totale preventivo"));
        QCOMPARE(rows[0].last(), QStringLiteral("In sospeso"));
        QCOMPARE(rows[10], QStringList(17, QString()));
        // The worksheet name is part of the written file.
        QVERIFY(f.env.readFile("Archivio_Preventivi.xls").contains("<x:Name>Archivio Preventivi</x:Name>"));
    }

#ifdef TRIVANTA_SHOTS
    void shots() {
        SHOTS_OR_SKIP(folder);
        WindowFixture<TfrmRicevute> f;
        writeQuotes("2016.ric");
        openYear(f, "2016", ".ric");
        {
            TfrmTrovaRicevute d(f.window.get());
            QVERIFY(shots::save(&d, "trovaricevute-criteri"));
            d.btnCercaClick();
            QVERIFY(shots::save(&d, "trovaricevute-lista"));
        }
        {
            TfrmSospese d(f.window.get());
            QVERIFY(shots::save(&d, "sospese"));
        }
        {
            TfrmExpRicevute d(f.window.get());
            QVERIFY(shots::save(&d, "expricevute"));
        }
    }
#endif
};

QTEST_MAIN(TestDocumentLists)
#include "tst_documentlists.moc"
