#include "archive/store/records.h"
#include "deadlines/alertsound.h"
#include "platform/modules.h"
#include "platform/printer.h"
#include "recordfixtures.h"
#include "subscriptions/frmstats.h"
#include "windowfixture.h"

#include <QFile>
#include <QGraphicsView>
#include <QProcess>
#include <QTest>

namespace {

// The libraries mapped into this process, by file name.
QString mapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(maps.readAll());
}

const QString kCharts = QStringLiteral("libQt6Charts.so");
const QString kMultimedia = QStringLiteral("libQt6Multimedia.so");
const QString kPrintSupport = QStringLiteral("libQt6PrintSupport.so");

// A one-page report to print and preview.
report::Page onePage() {
    report::Page page(QStringLiteral("repProva"));
    page.title = QStringLiteral("Prova di stampa");
    page.add(report::Text(QStringLiteral("txtProva"), {10, 10, 80, 10}, QStringLiteral("Prova")));
    return page;
}

}  // namespace

// Qt Charts, Qt Multimedia and Qt PrintSupport are loaded only with the
// first chart, the first sound and the first print or preview: the program
// does not need them to start, and the modules built beside it bring them
// in when they are wanted. This test links the program's code as the
// executable does, so it starts without them too.
class TestLazyModules : public QObject {
    Q_OBJECT

private slots:
    // The executable, with every library it needs to start, and the tests
    // that link its code, leave them all out.
    void startNeedsNoneOfTheModulesLibraries() {
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {QStringLiteral(TRIVANTA_MODULE_DIR "/Velmora")});
        QVERIFY(ldd.waitForFinished());
        QCOMPARE(ldd.exitCode(), 0);
        const QString needed = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(needed.contains(QStringLiteral("libQt6Widgets.so")), qPrintable(needed));
        QVERIFY2(!needed.contains(kCharts), qPrintable(needed));
        QVERIFY2(!needed.contains(kMultimedia), qPrintable(needed));
        QVERIFY2(!needed.contains(kPrintSupport), qPrintable(needed));
        QVERIFY(!mapped().contains(kCharts));
        QVERIFY(!mapped().contains(kMultimedia));
        QVERIFY(!mapped().contains(kPrintSupport));
    }

    // The first chart window loads the charts module, and with it Qt
    // Charts, and draws its values with it; the alarm's library stays out.
    void firstChartLoadsTheChartsModule() {
        QVERIFY(!mapped().contains(kCharts));
        WindowFixture<TfrmStatAbbonamenti> f;
        fixtures::append<rec::TSchedaAbbonamento>(
            "2015.abb", {{{"Data", "01/01/2015"}, {"Importo", "12"}}, {{"Data", "05/11/2015"}, {"Importo", "30"}}});
        QVERIFY(f.show());
        QVERIFY(f->ChartStats->inherits("QChartView"));
        const QString libraries = mapped();
        QVERIFY(libraries.contains(QStringLiteral("/libtrivanta_charts.so")));
        QVERIFY(libraries.contains(kCharts));
        QVERIFY(!libraries.contains(kMultimedia));
        f->txtAnno->setText(QStringLiteral("2015"));
        f->btnApriClick();
        QCOMPARE(f->points().size(), 12);
        QCOMPARE(f->points()[10].value, 30.0);
        QVERIFY(f->Series1->inherits("QStackedBarSeries"));
    }

    // The alarm loads its module with the first sound that can be played;
    // a missing sound file loads nothing.
    void firstSoundLoadsTheAlarmModule() {
        TestEnv env;
        const std::unique_ptr<AlertSound> sound = AlertSound::make();
        sound->stop();
        sound->play(env.file(QStringLiteral("Avviso.mp3")));
        QVERIFY(!mapped().contains(kMultimedia));
        sound->play(QStringLiteral(TRIVANTA_MODULE_DIR "/Avviso.mp3"));
        QVERIFY(mapped().contains(QStringLiteral("/libtrivanta_alarm.so")));
        QVERIFY(mapped().contains(kMultimedia));
        sound->stop();
    }

    // A PDF export needs no printer and loads nothing; the first preview
    // loads the print module, and with it Qt PrintSupport, and runs the
    // preview window through the modal seam.
    void firstPreviewLoadsThePrintModule() {
        TestEnv env;
        QStringList dialogs;
        env.onModal([&](QDialog *d) {
            dialogs << QString::fromLatin1(d->metaObject()->className()) + QLatin1Char(' ') + d->windowTitle();
            return int(QDialog::Rejected);
        });
        // The real printer, not the test environment's recorder.
        printing::DeviceSink device;
        const report::Page page = onePage();
        QVERIFY(device.pdf(page, env.file(QStringLiteral("Prova.pdf")), {}));
        QVERIFY(env.readFile(QStringLiteral("Prova.pdf")).startsWith("%PDF"));
        QVERIFY(!mapped().contains(QStringLiteral("/libtrivanta_print.so")));
        QVERIFY(!mapped().contains(kPrintSupport));
        device.preview(page, nullptr);
        QCOMPARE(dialogs, QStringList{QStringLiteral("QPrintPreviewDialog Prova di stampa")});
        QVERIFY(mapped().contains(QStringLiteral("/libtrivanta_print.so")));
        QVERIFY(mapped().contains(kPrintSupport));
        // The print dialog comes from the same module; cancelled, nothing goes.
        QVERIFY(!device.print(page, {}, nullptr));
        QCOMPARE(dialogs.size(), 2);
        QVERIFY(dialogs.last().startsWith(QStringLiteral("QPrintDialog ")));
    }

    // A module or an entry that is not there answers nothing, with a
    // warning; a chart window without its module still opens, its chart
    // empty.
    void missingModule() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Module trivanta_none not loaded")));
        QVERIFY(!modules::resolve("trivanta_none", "entry"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Module trivanta_charts has no none")));
        QVERIFY(!modules::resolve("trivanta_charts", "none"));

        TestEnv env;
        modules::setFolder(env.file(QStringLiteral("nowhere")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Module trivanta_charts not loaded")));
        TfrmStatAbbonamenti w;
        QVERIFY(activate(&w));
        QVERIFY(w.ChartStats);
        fixtures::append<rec::TSchedaAbbonamento>("2015.abb", {{{"Data", "01/01/2015"}, {"Importo", "12"}}});
        w.txtAnno->setText(QStringLiteral("2015"));
        w.btnApriClick();
        QVERIFY(!w.Series1);
        QVERIFY(w.points().isEmpty());
        w.close();

        // Without the print module a print or a preview shows nothing and
        // says so; the print answers that nothing went out.
        int dialogs = 0;
        env.onModal([&](QDialog *) { return ++dialogs, int(QDialog::Accepted); });
        const QRegularExpression notLoaded(QStringLiteral("^Module trivanta_print not loaded"));
        const QRegularExpression unavailable(
            QStringLiteral("^Printing unavailable: \"Prova di stampa\" was neither printed nor shown$"));
        QTest::ignoreMessage(QtWarningMsg, notLoaded);
        QTest::ignoreMessage(QtWarningMsg, unavailable);
        QVERIFY(!printing::DeviceSink().print(onePage(), {}, nullptr));
        QTest::ignoreMessage(QtWarningMsg, notLoaded);
        QTest::ignoreMessage(QtWarningMsg, unavailable);
        printing::DeviceSink().preview(onePage(), nullptr);
        QCOMPARE(dialogs, 0);
    }
};

QTEST_MAIN(TestLazyModules)
#include "tst_lazymodules.moc"
