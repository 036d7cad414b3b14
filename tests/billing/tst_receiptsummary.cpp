// The receipt summaries by month, quarter and year.
#include "archive/records.h"
#include "billing/frmricevute.h"
#include "billing/frmriepiloghi.h"
#include "billing/frmstatistiche.h"
#include "billing/receiptsummary.h"
#include "common/routines.h"
#include "recordfixtures.h"
#include "shots.h"
#include "windowfixture.h"

#include <QDir>
#include <QTest>

namespace {

using R = rec::TSchedaDocumento;
using receiptsummary::Period;

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

// March 2016 holds receipts 1 and 2 (and 9, whose stamp duty is empty);
// July holds 5; the others are undated, of another year or not in the
// two-digit form.
void writeYear(const QString &name) {
    fixtures::append<R>(name, {
        {{"NumRic", "1/2016"}, {"Data", "05/03/2016"}, {"Cliente", "Rossi Mario"}, {"TotCorrispettivi", "10,10"},
         {"Acconti", "1,00"}, {"Tassa", "2,00"}, {"Totale", "11,10"}, {"Saldata", "No"}},
        {{"NumRic", "2/2016"}, {"Data", "20/03/2016"}, {"TotCorrispettivi", "20,20"}, {"Acconti", "0,00"},
         {"Tassa", "0,00"}, {"Totale", "20,20"}, {"Saldata", S("Sì")}},
        {{"NumRic", "3/2016"}, {"Data", "5/3/2016"}, {"TotCorrispettivi", "100,00"}, {"Acconti", "0"},
         {"Tassa", "0"}, {"Totale", "100"}},
        {{"NumRic", "4/2016"}, {"Data", ""}, {"TotCorrispettivi", "999,00"}},
        {{"NumRic", "5/2016"}, {"Data", "15/07/2016"}, {"TotCorrispettivi", "7,00"}, {"Acconti", "0,00"},
         {"Tassa", "2,00"}, {"Totale", "9,00"}},
        {{"NumRic", "6/2015"}, {"Data", "01/03/2015"}, {"TotCorrispettivi", "50,00"}, {"Acconti", "0,00"},
         {"Tassa", "0,00"}, {"Totale", "50,00"}},
        {{"NumRic", "9/2016"}, {"Data", "10/03/2016"}, {"TotCorrispettivi", "40,00"}, {"Acconti", "0,00"},
         {"Tassa", ""}, {"Totale", "40,00"}},
    });
}

QStringList totals(const ReceiptSummaryDialog &d) {
    return {d.lblTotImponibile->text(), d.lblTotImposta->text(), d.lblTotEsente->text(), d.lblTotale->text()};
}

QStringList numbers(const ReceiptSummaryDialog &d) {
    QStringList out;
    for (const QString &line : d.lines())
        out << line.mid(8, 12).trimmed();
    return out;
}

}  // namespace

class TestReceiptSummary : public QObject {
    Q_OBJECT
private slots:
    // Month and year read by position: only "dd/mm/yyyy" of the year counts.
    void periodRule_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("in");
        QTest::newRow("march in march") << "05/03/2016" << int(Period::Month) << 3 << true;
        QTest::newRow("march not in april") << "05/03/2016" << int(Period::Month) << 4 << false;
        QTest::newRow("march in first quarter") << "05/03/2016" << int(Period::Quarter) << 1 << true;
        QTest::newRow("april in second quarter") << "01/04/2016" << int(Period::Quarter) << 2 << true;
        QTest::newRow("december in fourth quarter") << "31/12/2016" << int(Period::Quarter) << 4 << true;
        QTest::newRow("march in the year") << " 05/03/2016 " << int(Period::Year) << 0 << true;
        QTest::newRow("short form in no month") << "5/3/2016" << int(Period::Month) << 3 << false;
        QTest::newRow("short form in no year") << "5/3/2016" << int(Period::Year) << 0 << false;
        QTest::newRow("another year") << "05/03/2015" << int(Period::Year) << 0 << false;
        QTest::newRow("month 13") << "05/13/2016" << int(Period::Year) << 0 << false;
        QTest::newRow("empty") << "" << int(Period::Year) << 0 << false;
    }
    void periodRule() {
        QFETCH(QString, date);
        QFETCH(int, period);
        QFETCH(int, index);
        QFETCH(bool, in);
        QCOMPARE(receiptsummary::inPeriod(date, {Period(period), index, QStringLiteral("2016")}), in);
    }

    // The sums and counts of a year with records in and out of the period,
    // an undated one and one whose stamp duty cannot be read.
    void sumsOfAFixtureYear_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("unreadable");
        QTest::newRow("march") << int(Period::Month) << 3 << 2
                               << QStringList{S("€ 30,30"), S("€ 1,00"), S("€ 2,00"), S("€ 31,30")}
                               << QStringList{"9/2016"};
        QTest::newRow("first quarter") << int(Period::Quarter) << 1 << 2
                                       << QStringList{S("€ 30,30"), S("€ 1,00"), S("€ 2,00"), S("€ 31,30")}
                                       << QStringList{"9/2016"};
        QTest::newRow("third quarter") << int(Period::Quarter) << 3 << 1
                                       << QStringList{S("€ 7,00"), S("€ 0,00"), S("€ 2,00"), S("€ 9,00")}
                                       << QStringList{};
        QTest::newRow("year") << int(Period::Year) << 0 << 3
                              << QStringList{S("€ 37,30"), S("€ 1,00"), S("€ 4,00"), S("€ 40,30")}
                              << QStringList{"9/2016"};
        QTest::newRow("october: nothing") << int(Period::Month) << 10 << 0
                                          << QStringList{S("€ 0,00"), S("€ 0,00"), S("€ 0,00"), S("€ 0,00")}
                                          << QStringList{};
    }
    void sumsOfAFixtureYear() {
        QFETCH(int, period);
        QFETCH(int, index);
        QFETCH(int, listed);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, unreadable);
        TestEnv env;
        writeYear("2016.ric");
        const auto s = receiptsummary::summarise(env.file("2016.ric"), {Period(period), index, QStringLiteral("2016")});
        QVERIFY(s);
        QCOMPARE(s->listed(), listed);
        QVERIFY(s->anyDated());
        const receiptsummary::Sums &sum = s->sums();
        QStringList got;
        for (double v : {sum.totCorrispettivi, sum.acconti, sum.tassa, sum.totale})
            got << receiptsummary::totalText(v);
        QCOMPARE(got, texts);
        QCOMPARE(s->unreadable(), unreadable);
    }

    // The amounts read from the stored bytes (ten characters) give exactly
    // the value of the text's conversion, or the same refusal.
    void amountsAsTheTextReadsThem_data() {
        QTest::addColumn<QString>("amount");
        for (const char *a : {"12", "-0", "0", "1,5", "12,", ",75", "+3", "-1234,5678", "0,1", "0,3", "9999999,99",
                              "9999999999", "0,00000001", "-0,0000003", "1e3", "1,5e-2", "1.5",
                              "", ",", "-", "12a", "1,2,3", "- 1"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void amountsAsTheTextReadsThem() {
        QFETCH(QString, amount);
        TestEnv env;
        fixtures::append<R>("2016.ric", {{{"NumRic", "1/2016"}, {"Data", "05/03/2016"}, {"TotCorrispettivi", amount},
                                          {"Acconti", "0"}, {"Tassa", "0"}, {"Totale", "0"}}});
        const auto s = receiptsummary::summarise(env.file("2016.ric"), {Period::Year, 0, QStringLiteral("2016")});
        QVERIFY(s);
        const std::optional<double> expected = rtl::StrToFloat(amount);
        QCOMPARE(s->listed(), expected ? 1 : 0);
        // Exactly equal (the sums start from 0, which takes the sign of zero).
        if (expected)
            QVERIFY2(s->sums().totCorrispettivi == 0.0 + *expected,
                     qPrintable(QString::number(s->sums().totCorrispettivi, 'g', 17)));
    }

    // The monthly dialog: the period chosen, the lines in file order, the
    // totals, the count; the unreadable receipt is left out and named.
    void monthlyDialog() {
        WindowFixture<TfrmRicevute> f;
        writeYear("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        d.lblAnno->setText("2016");
        d.FormShow();
        QCOMPARE(d.windowTitle(), QStringLiteral(" Trivanta 3.0 - Riepilogo mensile ricevute emesse"));
        QCOMPARE(d.cboSelezione->count(), 12);
        QCOMPARE(d.cboSelezione->currentText(), QStringLiteral("GENNAIO"));
        QVERIFY(!d.panContainer->isVisibleTo(&d));
        d.cboSelezione->setCurrentIndex(2);
        d.btnVisualizzaClick();
        QCOMPARE(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese di marzo 2016"));
        QCOMPARE(numbers(d), (QStringList{"1/2016", "2/2016"}));
        QCOMPARE(d.lines().first(),
                 S("Ric. n. 1/2016        Data: 05/03/2016  Rossi Mario                     C.F.                 "
                   "  Acconti: € 1,00      Bollo: 2,00      Totale: € 10,10"));
        QCOMPARE(totals(d), (QStringList{S("€ 30,30"), S("€ 1,00"), S("€ 2,00"), S("€ 31,30")}));
        QCOMPARE(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
        QVERIFY(d.panContainer->isVisibleTo(&d));
        QVERIFY(!d.panSelezione->isVisibleTo(&d));
        QCOMPARE(f.env.messages().entries.size(), std::size_t(1));
        QCOMPARE(f.env.messages().entries[0].kind, msg::Kind::Warning);
        QVERIFY(f.env.messages().entries[0].text.endsWith("Ric. n. 9/2016"));

        // The print: title, lines, 26 dashes and the four totals lined up.
        QCOMPARE(d.printTitle(), QStringLiteral("Tipologia riepilogo: Ricevute emesse nel mese di marzo 2016"));
        const QStringList printed = d.printLines();
        QCOMPARE(printed.size(), 2 + 5);
        QCOMPARE(printed.mid(2), (QStringList{QString(26, '-'), S("TOT. CORRISPETTIVI:     € 30,30"),
                                              S("Tot. acconti:           € 1,00"),
                                              S("Tot. imposta di bollo:  € 2,00"),
                                              S("Totale saldato:         € 31,30")}));
    }

    // A period without receipts still names itself; a year file without a
    // dated receipt keeps the design title.
    void emptyPeriodsAndFiles() {
        WindowFixture<TfrmRicevute> f;
        writeYear("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        {
            TfrmRiepTrimestrale d(f.window.get());
            d.lblAnno->setText("2016");
            d.FormShow();
            QCOMPARE(d.cboSelezione->itemText(3), QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE"));
            d.cboSelezione->setCurrentIndex(3);
            d.btnVisualizzaClick();
            QCOMPARE(d.titTipologia->text(),
                     QStringLiteral("Ricevute emesse nel trimestre di ottobre, novembre, dicembre 2016"));
            QVERIFY(d.lines().isEmpty());
            QCOMPARE(totals(d), QStringList(4, S("€ 0,00")));
            QCOMPARE(d.panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
            QVERIFY(f.env.messages().entries.empty());
        }
        f->openYear("2017", f.env.file("2017.ric"));
        TfrmRiepMensile d(f.window.get());
        d.lblAnno->setText("2017");
        d.FormShow();
        d.btnVisualizzaClick();
        QCOMPARE(d.titTipologia->text(), QStringLiteral("Ricevute emesse nel mese."));
        QVERIFY(d.panContainer->isVisibleTo(&d));
    }

    // The annual dialog builds when made, from the receipts window's file
    // and year.
    void annualDialogBuildsWhenMade() {
        WindowFixture<TfrmRicevute> f;
        writeYear("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        QString title;
        QStringList numbersShown;
        f.env.onModal([&](QDialog *dialog) {
            if (auto *d = qobject_cast<TfrmRiepAnnuale *>(dialog)) {
                title = d->titTipologia->text();
                numbersShown = numbers(*d);
            }
            return int(QDialog::Rejected);
        });
        f->cmdRiepAnnualeClick();
        QCOMPARE(title, QStringLiteral("Ricevute emesse nell'anno 2016"));
        QCOMPARE(numbersShown, (QStringList{"1/2016", "2/2016", "5/2016"}));
    }

    // A file that cannot be opened ends the build without a word; the
    // selection page stays.
    void unreadableFileStaysOnTheSelectionPage() {
        WindowFixture<TfrmRicevute> f;
        QVERIFY(QDir().mkpath(f.env.file("2016.ric")));
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        d.lblAnno->setText("2016");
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
        d.btnTrovaClick();
        QCOMPARE(f.env.messages().log(),
                 QStringList{"information: Ricerca non applicabile: la lista non contiene nessuna voce."});
    }

    void shots() {
        SHOTS_OR_SKIP(folder);
        WindowFixture<TfrmRicevute> f;
        writeYear("2016.ric");
        f->openYear("2016", f.env.file("2016.ric"));
        TfrmRiepMensile d(f.window.get());
        d.lblAnno->setText("2016");
        QVERIFY(shots::save(&d, "riepmensile-scelta"));
        d.cboSelezione->setCurrentIndex(2);
        d.btnVisualizzaClick();
        QVERIFY(shots::save(&d, "riepmensile-lista"));

        WindowFixture<TfrmStatistiche> chart(QDateTime(QDate(2016, 5, 2), QTime(9, 0)));
        writeYear("2016.ric");
        QVERIFY(chart.show());
        chart->btnApriClick();
        QVERIFY(shots::save(chart.window.get(), "statistiche"));
    }
};

QTEST_MAIN(TestReceiptSummary)
#include "tst_receiptsummary.moc"
