/*
 * Exercises the five statistics chart windows through their shared ChartWindow base, driving them
 * as a user would and checking what they show. Each test writes year-archive records with the
 * fixtures helpers, shows a window through WindowFixture or TestEnv, presses btnApriClick and
 * reads the twelve monthly values back through points(), valuesOf and months. TestEnv collects
 * message boxes, modal answers and printer jobs, so checks read them after each action. Later
 * tests cover the value axis, year input, bar and pie switching, 3-D shading, printing copies,
 * hints and accessibility.
 */
#include "app/windowtable.h"
#include "archive/store/records.h"
#include "archive/years/yearmenu.h"
#include "billing/frmstatistiche.h"
#include "platform/windowregistry.h"
#include "platform/messages.h"
#include "recordfixtures.h"
#include "shots.h"
#include "subscriptions/frmstats.h"
#include "testenv.h"
#include "training/frmstats.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QClipboard>
#include <QInputDialog>
#include <QTest>

namespace {

using Values = QList<double>;

// Flattens the window's current points into their values in point order, so a whole chart compares
// against a months() list in one QCOMPARE.
QList<double> valuesOf(const ChartWindow &w) {
    QList<double> out;
    for (const ChartWindow::Point &p : w.points())
        out << p.value;
    return out;
}

// Builds the expected twelve values. Each pair is a 1-based month and its value, and every month
// not given stays 0. For example, {{2, 86}} gives index 1 = 86 and eleven zeros. Months must lie
// in 1–12.
QList<double> months(std::initializer_list<std::pair<int, double>> set) {
    QList<double> v(12, 0.0);
    for (const auto &[month, value] : set)
        v[month - 1] = value;
    return v;
}

// The answer typed into "Copie:", or a cancelled input box (null text).
modal::Handler copiesAnswer(const QString &answer, QString *caption = nullptr, QString *prompt = nullptr) {
    // Returns a modal handler that rejects any dialog that is not a QInputDialog. The caption and
    // prompt are recorded before the answer is checked, so a cancelled box still reports them. A
    // null QString cancels, but an empty "" is typed in and accepted.
    return [=](QDialog *d) {
        auto *ask = qobject_cast<QInputDialog *>(d);
        if (!ask)
            return int(QDialog::Rejected);
        if (caption)
            *caption = ask->windowTitle();
        if (prompt)
            *prompt = ask->labelText();
        if (answer.isNull())
            return int(QDialog::Rejected);
        ask->setTextValue(answer);
        return int(QDialog::Accepted);
    };
}

}  // namespace

// Each slot builds its own environment, so archives, messages and printer jobs do not carry from
// one test or data row to the next.
class TestChartWindows : public QObject {
    Q_OBJECT

private slots:
    // Whole, distinct labels from 0 past the tallest bar: an empty year or
    // a count of one or two never shows "1, 1, 1, 0, 0".
    void valueAxisSteps_data() {
        // The maximum monthly value, with the expected axis top and label step that scaleFor must
        // derive from it. For example, 1234 gives a top of 1500 in steps of 500.
        QTest::addColumn<double>("highest");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("step");
        QTest::newRow("empty year") << 0.0 << 1.0 << 1.0;
        QTest::newRow("one entry") << 1.0 << 2.0 << 1.0;
        QTest::newRow("two entries") << 2.0 << 3.0 << 1.0;
        QTest::newRow("twelve") << 12.0 << 15.0 << 5.0;
        QTest::newRow("euro") << 1234.0 << 1500.0 << 500.0;
        QTest::newRow("round") << 50000.0 << 60000.0 << 20000.0;
    }
    void valueAxisSteps() {
        QFETCH(double, highest);
        QFETCH(double, top);
        QFETCH(double, step);
        const ChartWindow::Scale s = ChartWindow::scaleFor(highest);
        QCOMPARE(s.top, top);
        QCOMPARE(s.step, step);
        // The top must lie strictly above the tallest bar, even at 0, and the axis may have at
        // most ten steps. In the "twelve" row, 15 / 5 = 3 steps.
        QVERIFY(s.top > highest);
        QVERIFY(s.top / s.step <= 10);
    }

    // Every configured chart reads its own year file through its own date
    // and amount fields.
    void eachWindowChartsItsArchive() {
        // One row per chart window: a factory for it, a writer for its year archive, the file and
        // title it should report, and the monthly values expected after opening.
        struct Case {
            std::function<std::unique_ptr<ChartWindow>()> make;
            std::function<void()> write;
            QString file;
            QString title;
            QList<double> values;
        };
        TestEnv env;
        const Case cases[] = {
            {[] { return std::make_unique<TfrmStatAbbonamenti>(); },
             [] {
                 // Two February receipts of 40,00 and 45,50 sum to 85.50, which the chart shows as
                 // 86. DataRit does not move the amount out of February.
                 fixtures::append<rec::TSchedaAbbonamento>(
                     "2015.abb", {{{"Data", "10/02/2015"}, {"Importo", "40,00"}, {"DataRit", "01/09/2015"}},
                                  {{"Data", "11/02/2015"}, {"Importo", "45,50"}}});
             },
             "2015.abb", "Rappresentazione grafica degli incassi per gli abbonamenti dell'anno 2015.",
             months({{2, 86}})},
            {[] { return std::make_unique<TfrmStatIngressi>(); },
             [] {
                 // Entries are counted, not summed, by DataRit. The two April dates give 2, and
                 // the 31/12/2014 record falls outside 2015 and adds nothing.
                 fixtures::append<rec::TSchedaIngresso>(
                     "2015.ing",
                     {{{"DataRit", "03/04/2015"}}, {{"DataRit", "30/04/2015"}}, {{"DataRit", "31/12/2014"}}});
             },
             "2015.ing", "Rappresentazione grafica degli ingressi registrati nell'anno 2015.", months({{4, 2}})},
            {[] { return std::make_unique<TfrmStatCorsi>(); },
             [] {
                 // The course lands in October from Data with its TotIncassato of 300,40, shown as
                 // 300. DataFine and Quota do not move or change it.
                 fixtures::append<rec::TSchedaCorso>("2015.cor", {{{"Data", "01/10/2015"},
                                                                   {"DataFine", "01/06/2015"},
                                                                   {"TotIncassato", "300,40"},
                                                                   {"Quota", "9999"}}});
             },
             "2015.cor", "Rappresentazione grafica degli incassi per i corsi dell'anno 2015.", months({{10, 300}})},
            {[] { return std::make_unique<TfrmStatAllenamenti>(); },
             [] {
                 // Training sheets are counted by Data: both July records give 2, and the August
                 // DataFine is ignored.
                 fixtures::append<rec::TSchedaAllenamento>(
                     "2015.all", {{{"Data", "07/07/2015"}, {"DataFine", "07/08/2015"}}, {{"Data", "08/07/2015"}}});
             },
             "2015.all", "Rappresentazione grafica delle schede di allenamento dell'anno 2015.", months({{7, 2}})},
            // Receipts: the sum of the lines, not the amount due.
            {[] { return std::make_unique<TfrmStatistiche>(); },
             [] {
                 // March sums TotCorrispettivi: 70,00 + 10,60 = 80.60, shown as 81. The unpadded
                 // "5/3/2015" record and the 2014 one are left out, as the expected 81 shows.
                 fixtures::append<rec::TSchedaDocumento>(
                     "2015.ric", {{{"Data", "05/03/2015"}, {"TotCorrispettivi", "70,00"}, {"Totale", "62,00"}},
                                  {{"Data", "31/03/2015"}, {"TotCorrispettivi", "10,60"}, {"Totale", "1,00"}},
                                  {{"Data", "5/3/2015"}, {"TotCorrispettivi", "500,00"}},
                                  {{"Data", "01/11/2014"}, {"TotCorrispettivi", "900,00"}}});
             },
             "2015.ric", "Rappresentazione grafica delle ricevute emesse nell'anno 2015.", months({{3, 81}})},
        };
        // Records are written before the window is created, and the year box already reads 2015
        // without typing. Opening must swap the start panel for the chart panel.
        for (const Case &c : cases) {
            c.write();
            auto w = c.make();
            QVERIFY(activate(w.get()));
            QCOMPARE(w->txtAnno->text(), QStringLiteral("2015"));
            w->btnApriClick();
            QCOMPARE(w->lblFile->text(), env.file(c.file));
            QCOMPARE(w->lblTitolo->text(), c.title);
            QCOMPARE(valuesOf(*w), c.values);
            QVERIFY(w->panContainer->isVisible());
            QVERIFY(!w->panAvvio->isVisible());
        }
        // None of the five openings may have raised a message box.
        QVERIFY(env.messages().entries.empty());
    }

    // Each year menu's statistics button shows its area's chart on the year
    // page; closing the chart brings the start menu back.
    void yearMenusOpenTheirCharts_data() {
        QTest::addColumn<QString>("menuClass");
        QTest::addColumn<QString>("chartClass");
        QTest::newRow("subscriptions") << "TfrmMenuAbbonamenti"
                                       << "TfrmStatAbbonamenti";
        QTest::newRow("entries") << "TfrmMenuIngressi"
                                 << "TfrmStatIngressi";
        QTest::newRow("courses") << "TfrmMenuCorsi"
                                 << "TfrmStatCorsi";
        QTest::newRow("training sheets") << "TfrmMenuAllenamenti"
                                         << "TfrmStatAllenamenti";
        QTest::newRow("receipts") << "TfrmMenuRicevute"
                                  << "TfrmStatistiche";
    }
    void yearMenusOpenTheirCharts() {
        QFETCH(QString, menuClass);
        QFETCH(QString, chartClass);
        TestEnv env;
        // The full window table is installed so the menu can find and show its chart by class
        // name, and the start window can come back on exit.
        windows::install(app::windowTable());
        auto *menu = qobject_cast<YearMenu *>(windows::find(menuClass));
        QVERIFY(menu);
        QVERIFY(activate(menu));
        // The stats button hides the menu and shows the chart on its year page, not yet opened.
        menu->btnApriRiepStats->click();
        auto *chart = qobject_cast<ChartWindow *>(windows::find(chartClass));
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        QVERIFY(!menu->isVisible());
        QVERIFY(chart->panAvvio->isVisible());
        QCOMPARE(chart->txtAnno->text(), QStringLiteral("2015"));
        chart->btnEsci->click();
        QVERIFY(!chart->isVisible());
        QVERIFY(windows::find("TfrmAvvio")->isVisible());
        // Windows installed from the table persist globally; destroying them keeps the next data
        // row from finding stale instances.
        windows::destroyAll();
    }

    void showingStartsOnTheYearPage() {
        // The fixture's fixed clock sets the default year, so the year box shows 2031 instead of
        // the real current year.
        WindowFixture<TfrmStatAbbonamenti> f(QDateTime(QDate(2031, 2, 3), QTime(9, 0)));
        QVERIFY(f.show());
        QCOMPARE(f->txtAnno->text(), QStringLiteral("2031"));
        QCOMPARE(QApplication::focusWidget(), f->txtAnno);
        QVERIFY(f->panAvvio->isVisible());
        QVERIFY(!f->panContainer->isVisible());
        QVERIFY(f->points().isEmpty());
        // Before any year is opened, the title names the solar year in general, not a specific
        // year.
        QCOMPARE(f->lblTitolo->text(),
                 QStringLiteral("Rappresentazione grafica degli incassi per gli abbonamenti dell'anno solare."));

        // Opened, closed and shown again: the values are gone until the
        // next opening.
        f->btnApriClick();
        // Opening always yields twelve points, even for a year without records.
        QCOMPARE(f->points().size(), 12);
        f->hide();
        QVERIFY(f.show());
        QVERIFY(f->points().isEmpty());
        QVERIFY(f->panAvvio->isVisible());
    }

    // Each row is a year-box text and whether opening should succeed.
    void yearMustHaveFourCharacters_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("opens");
        QTest::newRow("four digits") << "2015" << true;
        QTest::newRow("two digits") << "15" << false;
        QTest::newRow("empty") << "" << false;
        // The year check of every year box: four digits once trimmed.
        QTest::newRow("three digits and a blank") << "201 " << false;
        QTest::newRow("a letter") << "20a5" << false;
    }
    void yearMustHaveFourCharacters() {
        QFETCH(QString, year);
        QFETCH(bool, opens);
        WindowFixture<TfrmStatIngressi> f;
        QVERIFY(f.show());
        f->txtAnno->setText(year);
        f->btnApriClick();
        // Only a valid year shows the chart panel. A failed one leaves the start page in place.
        QCOMPARE(f->panContainer->isVisible(), opens);
        if (opens) {
            QVERIFY(f.env.messages().entries.empty());
            // The opened file is the trimmed year plus the window's extension, for example
            // 2015.ing.
            QCOMPARE(f->lblFile->text(), f.env.file(year.trimmed() + ".ing"));
        } else {
            // Any rejected year gives exactly this one warning, then returns focus to the year box
            // and leaves lblFile blank.
            QCOMPARE(f.env.messages().log(),
                     QStringList{"warning: Attenzione: indicare l'anno solare utilizzando quattro cifre."});
            QCOMPARE(QApplication::focusWidget(), f->txtAnno);
            QVERIFY(f->lblFile->text().isEmpty());
        }
    }

    void yearBoxTakesDigitsOnly() {
        WindowFixture<TfrmStatAbbonamenti> f;
        QVERIFY(f.show());
        f->txtAnno->clear();
        // Typed non-digits are dropped and the box holds four digits at most, so the final 9 is
        // refused and 2015 remains.
        QTest::keyClicks(f->txtAnno, "2a0-1 5x9");
        QCOMPARE(f->txtAnno->text(), QStringLiteral("2015"));
        // Return in the year box moves focus to the open button.
        QTest::keyClick(f->txtAnno, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->btnApri);
        f->txtAnno->clear();
        QApplication::clipboard()->setText("20a5");
        // A pasted text holding a letter is refused whole rather than filtered, so the box stays
        // empty.
        f->txtAnno->paste();
        QCOMPARE(f->txtAnno->text(), QString());
    }

    void unreadableFileKeepsTheStartPage() {
        WindowFixture<TfrmStatAbbonamenti> f;
        // A folder with the archive's name cannot be read as a file, yet opening neither shows the
        // chart nor logs any message.
        QVERIFY(QDir(f.env.folder()).mkdir("2015.abb"));
        QVERIFY(f.show());
        f->btnApriClick();
        QVERIFY(f->panAvvio->isVisible());
        QVERIFY(!f->panContainer->isVisible());
        QVERIFY(f.env.messages().entries.empty());
    }

    void emptyYearDrawsTwelveZeros() {
        WindowFixture<TfrmStatAllenamenti> f;
        QVERIFY(f.show());
        f->btnApriClick();
        // A missing archive charts as twelve zeros, and opening creates the file.
        QCOMPARE(valuesOf(*f), months({}));
        QVERIFY(QFile::exists(f.env.file("2015.all")));
    }

    // Bars and pie carry the same twelve values, labels and colours; the
    // kind chosen last stays with the window.
    void barsAndPieKeepValuesAndColours() {
        WindowFixture<TfrmStatAbbonamenti> f;
        fixtures::append<rec::TSchedaAbbonamento>(
            "2015.abb", {{{"Data", "01/01/2015"}, {"Importo", "12"}}, {{"Data", "05/11/2015"}, {"Importo", "7,60"}}});
        QVERIFY(f.show());
        f->btnApriClick();
        QCOMPARE(f->kind(), ChartWindow::Kind::Bars);
        const QList<ChartWindow::Point> bars = f->points();
        QCOMPARE(bars.size(), 12);
        const QStringList labels = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                    "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
        // Expected colours per month, compared as full ARGB values from QColor::rgba().
        const QList<QRgb> colours = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                     0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
        for (int m = 0; m < 12; ++m) {
            QCOMPARE(bars[m].label, labels[m]);
            QCOMPARE(bars[m].colour.rgba(), colours[m]);
        }
        QCOMPARE(valuesOf(*f), months({{1, 12}, {11, 8}}));

        // Switching to the pie rebuilds Series1 as a pie series but keeps each month's label,
        // value and colour.
        f->btnTortaClick();
        QCOMPARE(f->kind(), ChartWindow::Kind::Pie);
        QVERIFY(f->Series1->inherits("QPieSeries"));
        const QList<ChartWindow::Point> pie = f->points();
        QCOMPARE(pie.size(), 12);
        for (int m = 0; m < 12; ++m) {
            QCOMPARE(pie[m].label, bars[m].label);
            QCOMPARE(pie[m].value, bars[m].value);
            QCOMPARE(pie[m].colour, bars[m].colour);
        }

        f->hide();
        QVERIFY(f.show());
        f->btnApriClick();
        // After a hide, show and reopen, the pie chosen last is still the kind, and Barre turns
        // Series1 into a stacked bar series again.
        QCOMPARE(f->kind(), ChartWindow::Kind::Pie);
        QVERIFY(f->Series1->inherits("QPieSeries"));
        f->btnBarreClick();
        QVERIFY(f->Series1->inherits("QStackedBarSeries"));
        QCOMPARE(f->points().size(), 12);
        QCOMPARE(f->points()[10].value, 8.0);
    }

    // Bars show a side face and the pie a rim, both in the darker shade of
    // the month's colour; without data neither is drawn.
    void chartIsDrawnIn3D_data() {
        QTest::addColumn<bool>("pie");
        QTest::addColumn<bool>("withData");
        QTest::newRow("bars") << false << true;
        QTest::newRow("pie") << true << true;
        QTest::newRow("empty pie") << true << false;
    }
    void chartIsDrawnIn3D() {
        QFETCH(bool, pie);
        QFETCH(bool, withData);
        WindowFixture<TfrmStatAbbonamenti> f;
        if (withData)
            fixtures::append<rec::TSchedaAbbonamento>("2015.abb", {{{"Data", "01/01/2015"}, {"Importo", "300"}},
                                                                   {{"Data", "01/08/2015"}, {"Importo", "200"}}});
        QVERIFY(f.show());
        f->btnApriClick();
        // processEvents lets the chart lay out and paint before chartImage is taken.
        pie ? f->btnTortaClick() : f->btnBarreClick();
        QApplication::processEvents();
        const QImage image = f->chartImage().convertToFormat(QImage::Format_RGB32);
        // Counts pixels that exactly match red darkened by 135. With data, over 200 such pixels
        // mean a shaded side or rim was drawn; an empty pie must have none.
        const QRgb shade = QColor(Qt::red).darker(135).rgb();
        int shaded = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shaded += image.pixel(x, y) == shade;
        QVERIFY2(withData ? shaded > 200 : shaded == 0, qPrintable(QString::number(shaded)));
    }

    void copiesFromTheAnswer_data() {
        // Each row is the text typed into the copies box and the copies the print job should
        // carry.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("copies");
        QTest::newRow("default") << "1" << 1;
        QTest::newRow("three") << "3" << 3;
        QTest::newRow("letters") << "abc" << 1;
        // No trimming happens: "2 " is not a number and falls back to 1, as do letters, blanks and
        // zero.
        QTest::newRow("trailing blank") << "2 " << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("blanks only") << "   " << 1;
        QTest::newRow("zero is still one copy") << "0" << 1;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("the largest job") << "99" << 99;
        // Numbers above 99 are capped at 99, including ones too large for an int.
        QTest::newRow("beyond it") << "100" << 99;
        QTest::newRow("beyond a whole number") << "99999999999999999999" << 99;
    }
    void copiesFromTheAnswer() {
        QFETCH(QString, answer);
        QFETCH(int, copies);
        WindowFixture<TfrmStatIngressi> f;
        QVERIFY(f.show());
        f->btnApriClick();
        QString caption, prompt;
        f.env.onModal(copiesAnswer(answer, &caption, &prompt));
        // The print question is answered yes before printing, so the copies box is reached.
        f.env.answer({true});
        f->btnStampaClick();
        QCOMPARE(caption, QStringLiteral("Numero copie da stampare"));
        QCOMPARE(prompt, QStringLiteral("Copie:"));
        QCOMPARE(f.env.printer.jobs.size(), std::size_t(1));
        const auto &job = f.env.printer.last();
        QCOMPARE(job.copies, copies);
        QVERIFY(job.showDialog);
        QVERIFY(job.jobPerCopy);  // the copies the dialog holds go out one job each
        QCOMPARE(job.page.orientation, QPageLayout::Landscape);
        // The printed page must carry a non-empty chart picture under the name imgGrafico.
        const report::Picture *chart = job.page.picture("imgGrafico");
        QVERIFY(chart);
        QVERIFY(!chart->image.isNull());
        // Exactly one question is logged; the copies box goes through the modal handler, not the
        // message log.
        QCOMPARE(f.env.messages().log(), QStringList{"question: Si vuole stampare il presente grafico statistico?"});
    }

    void printStopsWhenDeclined() {
        WindowFixture<TfrmStatCorsi> f;
        QVERIFY(f.show());
        f->btnApriClick();
        int asked = 0;
        f.env.onModal([&](QDialog *d) {
            ++asked;
            return copiesAnswer(QString())(d);
        });
        // Declining the print question stops before the copies box ever appears.
        f.env.answer({false});
        f->btnStampaClick();
        QCOMPARE(asked, 0);
        // Accepting reaches the copies box once, and cancelling it (null answer) still sends no
        // job.
        f.env.answer({true});
        f->btnStampaClick();
        QCOMPARE(asked, 1);
        QVERIFY(f.env.printer.jobs.empty());
    }

    void hintsNameWhatIsCharted() {
        WindowFixture<TfrmStatAllenamenti> allenamenti;
        // Hints are read from the window without showing it; each one names its own area and chart
        // kind.
        QCOMPARE(allenamenti->hintOf(allenamenti->btnBarre),
                 QStringLiteral("Visualizza le statistiche delle schede di allenamento sotto forma di grafico a barre "
                                "tridimensionali."));
        WindowFixture<TfrmStatIngressi> ingressi;
        QCOMPARE(
            ingressi->hintOf(ingressi->btnTorta),
            QStringLiteral("Visualizza le statistiche degli ingressi sotto forma di grafico a torta tridimensionale."));
        QCOMPARE(ingressi->windowTitle(), QStringLiteral(" Trivanta 3.0 - Statistiche ingressi mensili"));
    }

    // Every month with a value: each bar's front and 3-D side stand clear
    // of the next bar's front, and each front is as wide as the others.
    void barsStandApart() {
        WindowFixture<TfrmStatAbbonamenti> f;
        std::vector<rec::Record> receipts;
        // One receipt of 100 on the 5th of every month, so all twelve bars have height.
        for (int m = 1; m <= 12; ++m)
            receipts.push_back(fixtures::record<rec::TSchedaAbbonamento>(
                {{"Data", QStringLiteral("05/%1/2015").arg(m, 2, 10, QLatin1Char('0'))}, {"Importo", "100"}}));
        fixtures::append("2015.abb", receipts);
        QVERIFY(f.show());
        f->btnApriClick();
        QApplication::processEvents();
        QList<QRectF> fronts;
        // For each month colour, the front face is the last visible rectangle of that colour
        // taller than half a unit. Flatter items of the same colour do not count.
        for (const QColor &colour : ChartWindow::monthColours()) {
            QRectF front;
            for (QGraphicsItem *item : f->ChartStats->scene()->items()) {
                auto *r = qgraphicsitem_cast<QGraphicsRectItem *>(item);
                if (r && r->isVisible() && r->brush().color() == colour && r->rect().height() > 0.5)
                    front = r->sceneBoundingRect();
            }
            QVERIFY2(!front.isEmpty(), qPrintable(colour.name()));
            fronts << front;
        }
        for (int m = 0; m + 1 < 12; ++m) {
            // The side reaches a third of the bar's width past its right edge.
            const qreal sideEnd = fronts[m].right() + fronts[m].width() * 0.35;
            QVERIFY2(sideEnd < fronts[m + 1].left(), qPrintable(ChartWindow::monthLabels()[m]));
            // All fronts must be within one unit of January's width.
            QVERIFY(qAbs(fronts[m + 1].width() - fronts[0].width()) < 1);
        }
    }

    // A screen reader hears the chart's title and its twelve values, and
    // the legend's chips by month and colour.
    void chartReadsItsValues() {
        WindowFixture<TfrmStatAbbonamenti> f;
        fixtures::append<rec::TSchedaAbbonamento>(
            "2015.abb", {{{"Data", "01/01/2015"}, {"Importo", "150"}}, {{"Data", "01/03/2015"}, {"Importo", "20,50"}}});
        QVERIFY(f.show());
        // Before opening, the chart has no description.
        QVERIFY(f->ChartStats->accessibleDescription().isEmpty());
        f->btnApriClick();
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(f->ChartStats);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), f->config().chartTitle);
        const QString described = chart->text(QAccessible::Description);
        // The description lists each month and its rounded value, separated by commas: 20,50 reads
        // as 21.
        QVERIFY2(described.startsWith(QStringLiteral("Gennaio 150, Febbraio 0, Marzo 21, Aprile 0,")),
                 qPrintable(described));
        QVERIFY(described.endsWith(QStringLiteral("Dicembre 0")));
        f->btnTortaClick();
        // Switching to the pie leaves the spoken description unchanged.
        QCOMPARE(QAccessible::queryAccessibleInterface(f->ChartStats)->text(QAccessible::Description), described);
        // The legend chip for month 02 is named for February and described by its colour.
        auto *chip = f->findChild<QLabel *>(QStringLiteral("shpColore02"));
        QVERIFY(chip);
        QCOMPARE(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), QStringLiteral("Febbraio"));
        QCOMPARE(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Description), QStringLiteral("blu"));
    }

#ifdef TRIVANTA_SHOTS
    void shots() {
        // Runs only where screenshots are enabled, with SHOTS_OR_SKIP supplying the target folder.
        SHOTS_OR_SKIP(folder);
        WindowFixture<TfrmStatAbbonamenti> f;
        // Every month, so that neighbouring bars show how they stand.
        std::vector<rec::Record> receipts;
        // Amounts vary as 90 + (m * 37) % 320. For example, m = 1 gives 127 and m = 9 gives 90 +
        // 13 = 103, so the bars differ in height.
        for (int m = 1; m <= 12; ++m)
            receipts.push_back(fixtures::record<rec::TSchedaAbbonamento>(
                {{"Data", QStringLiteral("05/%1/2015").arg(m, 2, 10, QLatin1Char('0'))},
                 {"Importo", QString::number(90 + (m * 37) % 320)}}));
        fixtures::append("2015.abb", receipts);
        QVERIFY(f.show());
        QVERIFY(shots::save(f.window.get(), "chart_start"));
        f->btnApriClick();
        QVERIFY(shots::save(f.window.get(), "chart_bars"));
        // The print image is saved separately from the window shots.
        QVERIFY(f->chartImage().save(folder + "/chart_print.png"));
        f->btnTortaClick();
        QVERIFY(shots::save(f.window.get(), "chart_pie"));
    }
#endif
};

// QTEST_MAIN supplies the main function that runs every private slot above.
QTEST_MAIN(TestChartWindows)
#include "tst_chartwindows.moc"
