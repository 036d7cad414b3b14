// The receipt summaries' dialogs by month, quarter and year (their rules:
// tst_receiptrules).
#include "archive/store/records.h"
#include "billing/frmricevute.h"
#include "billing/frmriepiloghi.h"
#include "billing/frmstatistiche.h"
#include "billing/receiptsummary.h"
#include "common/texts.h"
#include "receiptyear.h"
#include "shots.h"
#include "widgets.h"
#include "windowfixture.h"

#include <QDir>
#include <QTest>

namespace {

// The four total texts in the order the dialog shows them.
QStringList totals(const ReceiptSummaryDialog &d) { return d.totals(); }

// Characters 8 to 19 of a line hold the receipt number: "Ric. n. " is eight characters, so
// "1/2016" starts at 8 in a 12-wide padded field.
QStringList numbers(const ReceiptSummaryDialog &d) {
    QStringList out;
    for (const QString &line : d.lines())
        out << line.mid(8, 12).trimmed();
    return out;
}

}  // namespace

// Each slot makes a WindowFixture with a receipts window and opens a year on it; the summary
// dialogs take their year and file from that window.
class TestReceiptSummary : public QObject {
    Q_OBJECT
private slots:
    // The monthly dialog: the period chosen, the lines in file order, the
    // totals, the count; the unreadable receipt is left out and named.
    void monthlyDialog() {
        WindowFixture<TfrmRicevute> f;
        receiptyear::write("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        // The dialog opens on its selection page; the list container is hidden until a build
        // succeeds.
        d.FormShow();
        // The year of the receipts window that made it.
        QCOMPARE(d.year(), QStringLiteral("2016"));
        QCOMPARE(d.lblAnno->text(), QStringLiteral("2016"));
        QCOMPARE(d.windowTitle(), QStringLiteral(" Trivanta 3.0 - Riepilogo mensile ricevute emesse"));
        QCOMPARE(d.cboSelezione->count(), 12);
        QCOMPARE(d.cboSelezione->currentText(), QStringLiteral("GENNAIO"));
        QVERIFY(!d.panContainer->isVisibleTo(&d));
        // Index 2 is the third month, since the box starts at "GENNAIO".
        d.cboSelezione->setCurrentIndex(2);
        d.btnVisualizzaClick();
        QCOMPARE(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese di marzo 2016"));
        QCOMPARE(numbers(d), (QStringList{"1/2016", "2/2016"}));
        QCOMPARE(d.lines().first(),
                 utf8("Ric. n. 1/2016        Data: 05/03/2016  Rossi Mario                     C.F.                 "
                      "  Acconti: € 1,00      Bollo: 2,00      Totale: € 10,10"));
        QCOMPARE(totals(d), (QStringList{utf8("€ 30,30"), utf8("€ 1,00"), utf8("€ 2,00"), utf8("€ 31,30")}));
        QCOMPARE(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
        QVERIFY(d.panContainer->isVisibleTo(&d));
        QVERIFY(!d.panSelezione->isVisibleTo(&d));
        // The one warning names receipt 9/2016, the unreadable one in the fixture year.
        QCOMPARE(f.env.messages().entries.size(), std::size_t(1));
        QCOMPARE(f.env.messages().entries[0].kind, msg::Kind::Warning);
        QVERIFY(f.env.messages().entries[0].text.endsWith("Ric. n. 9/2016"));

        // The print: title, lines, 26 dashes and the four totals lined up.
        QCOMPARE(d.printTitle(), QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2016"));
        const QStringList printed = d.printLines();
        // Two receipt lines, then the dashes and the four totals.
        QCOMPARE(printed.size(), 2 + 5);
        QCOMPARE(printed.mid(2),
                 (QStringList{QString(26, '-'), utf8("TOT. CORRISPETTIVI:     € 30,30"),
                              utf8("Tot. acconti:           € 1,00"), utf8("Tot. imposta di bollo:  € 2,00"),
                              utf8("Totale saldato:         € 31,30")}));
    }

    // A period without receipts still names itself; a year file without a
    // dated receipt keeps the design title.
    void emptyPeriodsAndFiles() {
        WindowFixture<TfrmRicevute> f;
        receiptyear::write("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        {
            TfrmRiepTrimestrale d(f.window.get());
            d.FormShow();
            // Each quarter entry lists its three months; index 3 is the last.
            QCOMPARE(d.cboSelezione->itemText(3), QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE"));
            d.cboSelezione->setCurrentIndex(3);
            d.btnVisualizzaClick();
            QCOMPARE(d.titTipologia->text(),
                     QStringLiteral("Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2016"));
            QVERIFY(d.lines().isEmpty());
            QCOMPARE(totals(d), QStringList(4, utf8("€ 0,00")));
            QCOMPARE(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
            QVERIFY(f.env.messages().entries.empty());
        }
        // "2017.ric" is never written here, yet the build reaches the list page with the title
        // lacking a period.
        f->openYear("2017", f.env.file("2017.ric"));
        TfrmRiepMensile d(f.window.get());
        d.FormShow();
        d.btnVisualizzaClick();
        QCOMPARE(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese."));
        QVERIFY(d.panContainer->isVisibleTo(&d));
    }

    // The period box shows the program's focus frame while it has the
    // focus, as the button beside it shows its own.
    void periodBoxShowsItsFocusFrame() {
        WindowFixture<TfrmRicevute> f;
        // Both dialog kinds go through the same checks via the common base type.
        for (const bool quarter : {false, true}) {
            std::unique_ptr<ReceiptSummaryDialog> d;
            if (quarter)
                d = std::make_unique<TfrmRiepTrimestrale>(f.window.get());
            else
                d = std::make_unique<TfrmRiepMensile>(f.window.get());
            // The focus checks below need the dialog shown and active.
            QVERIFY(activate(d.get()));
            auto *frame = d->findChild<QFrame *>(QStringLiteral("effSelezione"));
            QVERIFY(frame);
            d->cboSelezione->setFocus();
            QVERIFY(d->cboSelezione->hasFocus());
            QVERIFY(frame->isVisible());
            // The frame must surround the box it marks.
            QVERIFY(frame->geometry().contains(d->cboSelezione->geometry()));
            d->btnVisualizza->setFocus();
            QVERIFY(!frame->isVisible());
        }
    }

    // The annual dialog builds when made, from the receipts window's file
    // and year.
    void annualDialogBuildsWhenMade() {
        WindowFixture<TfrmRicevute> f;
        receiptyear::write("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        QString title;
        QStringList numbersShown;
        // The annual dialog is read inside the callback before any user action, so titles and
        // lines must already be there when it goes modal.
        f.env.onModal([&](QDialog *dialog) {
            if (auto *d = qobject_cast<TfrmRiepAnnuale *>(dialog)) {
                title = d->titTipologia->text();
                numbersShown = numbers(*d);
            }
            // Rejected ends the modal run for any dialog, so the click returns once the annual
            // dialog has been read.
            return int(QDialog::Rejected);
        });
        f->cmdRiepAnnualeClick();
        QCOMPARE(title, QStringLiteral("Ricevute emesse nell'anno 2016"));
        QCOMPARE(numbersShown, (QStringList{"1/2016", "2/2016", "5/2016", "8/2016"}));
    }

    // A file that cannot be opened ends the build without a word; the
    // selection page stays.
    void unreadableFileStaysOnTheSelectionPage() {
        WindowFixture<TfrmRicevute> f;
        // A directory at the file's path cannot be opened as a file, which makes the build fail
        // without a message.
        QVERIFY(QDir().mkpath(f.env.file("2016.ric")));
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        d.FormShow();
        d.btnVisualizzaClick();
        QVERIFY(!d.panContainer->isVisibleTo(&d));
        QVERIFY(d.panSelezione->isVisibleTo(&d));
        QVERIFY(f.env.messages().entries.empty());
    }

    void findOnAnEmptySummary() {
        WindowFixture<TfrmRicevute> f;
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepAnnuale d(f.window.get());
        // Find is pressed on a dialog never shown nor built, so the list it searches is empty.
        d.btnTrovaClick();
        QCOMPARE(f.env.messages().log(),
                 QStringList{"information: Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

#ifdef TRIVANTA_SHOTS
    void shots() {
        SHOTS_OR_SKIP(folder);
        WindowFixture<TfrmRicevute> f;
        receiptyear::write("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        QVERIFY(shots::save(&d, "riepmensile-scelta"));
        d.cboSelezione->setCurrentIndex(2);
        d.btnVisualizzaClick();
        QVERIFY(shots::save(&d, "riepmensile-lista"));

        WindowFixture<TfrmStatistiche> chart(QDateTime(QDate(2016, 5, 2), QTime(9, 0)));
        receiptyear::write("2016.ric");
        QVERIFY(chart.show());
        chart->btnApriClick();
        QVERIFY(shots::save(chart.window.get(), "statistiche"));
    }
#endif
};

QTEST_MAIN(TestReceiptSummary)
#include "tst_receiptsummary.moc"
