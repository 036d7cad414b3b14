#include "archive/years/yearentry.h"
#include "archive/years/yearmenu.h"
#include "archive/years/yeartarget.h"
#include "billing/frmmenupreventivi.h"
#include "billing/frmmenuricevute.h"
#include "common/frmguida.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmmenuingressi.h"
#include "testenv.h"
#include "training/frmmenuallenamenti.h"
#include "training/frmmenucorsi.h"
#include "widgets.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// Stands in for a yearly archive window.
class FakeTarget : public QWidget, public YearTarget {
public:
    // These hold the most recent openYear arguments; calls stays 0 while the menu has never
    // reached openYear.
    QString year, file;
    int calls = 0;
    void openYear(const QString &y, const QString &f) override {
        year = y;
        file = f;
        ++calls;
    }
};

// A class name not listed here gives nullptr, and openMenu's QVERIFY then fails the test.
std::unique_ptr<YearMenu> makeMenu(const QString &className) {
    if (className == "TfrmMenuAbbonamenti")
        return std::make_unique<TfrmMenuAbbonamenti>();
    if (className == "TfrmMenuIngressi")
        return std::make_unique<TfrmMenuIngressi>();
    if (className == "TfrmMenuCorsi")
        return std::make_unique<TfrmMenuCorsi>();
    if (className == "TfrmMenuAllenamenti")
        return std::make_unique<TfrmMenuAllenamenti>();
    if (className == "TfrmMenuPreventivi")
        return std::make_unique<TfrmMenuPreventivi>();
    if (className == "TfrmMenuRicevute")
        return std::make_unique<TfrmMenuRicevute>();
    return nullptr;
}

// This is the exact log entry for a refused year, prefixed by its level.
const QString kWarning = QStringLiteral("warning: Attenzione: indicare l'anno solare utilizzando quattro cifre.");

}  // namespace

class TestYearMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // The test owns the menu, and cleanup destroys it before the registry windows.
    std::unique_ptr<YearMenu> menu;

    QWidget *startMenu() { return windows::find("TfrmAvvio"); }
    // dynamic_cast yields null when the window registered under that name is not a FakeTarget.
    FakeTarget *archive() { return dynamic_cast<FakeTarget *>(windows::find(menu->config().archiveWindow)); }
    QWidget *second() { return windows::find(menu->config().secondWindow); }

    // The menu with stand-ins for the start menu and, unless told otherwise,
    // for the two windows it opens; shown and active.
    void openMenu(const QString &className = "TfrmMenuAbbonamenti", bool withTargets = true) {
        menu = makeMenu(className);
        QVERIFY(menu);
        // The byte arrays are kept in named variables so that the constData pointers given to
        // createAll stay valid during that call.
        const auto archiveName = menu->config().archiveWindow.toLatin1();
        const auto secondName = menu->config().secondWindow.toLatin1();
        // The start menu is always registered, so exiting has somewhere to return even without
        // targets.
        windows::createAll({{"TfrmAvvio", [] { return new QWidget; }}});
        if (withTargets)
            windows::createAll({{archiveName.constData(), [] { return new FakeTarget; }},
                                {secondName.constData(), [] { return new QWidget; }}});
        // A failing QVERIFY here returns only from openMenu, but Qt Test still marks the calling
        // test as failed.
        QVERIFY(activate(menu.get()));
    }

private slots:
    // Each test function gets a fresh environment, with a new folder, message log and clock.
    void init() { env = std::make_unique<TestEnv>(); }
    // Teardown runs in reverse order of setup: menu, then registered windows, then environment.
    void cleanup() {
        menu.reset();
        windows::destroyAll();
        env.reset();
    }

    // Only four plain digits make a year: the year ends up in a file name.
    void yearCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("year");  // empty: refused
        QTest::newRow("four digits") << "2015"
                                     << "2015";
        QTest::newRow("blanks around") << " 2015 "
                                       << "2015";
        // There is no range check: 0000 counts as a year.
        QTest::newRow("0000") << "0000"
                              << "0000";
        QTest::newRow("1999") << "1999"
                              << "1999";
        QTest::newRow("two digits") << "15"
                                    << "";
        QTest::newRow("three digits and a blank") << "201 "
                                                  << "";
        QTest::newRow("five digits") << "20155"
                                     << "";
        QTest::newRow("slash") << "20/5"
                               << "";
        QTest::newRow("parent folders") << "../.."
                                        << "";
        QTest::newRow("four dots") << "...."
                                   << "";
        QTest::newRow("letter o") << "2o15"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "    "
                                     << "";
        // Digits outside ASCII are refused even though Unicode classes them as digits.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0662\u0660\u0661\u0665") << "";
        QTest::newRow("fullwidth digits") << QString::fromUtf8("\uFF12\uFF10\uFF11\uFF15") << "";
    }
    void yearCheck() {
        QFETCH(QString, typed);
        QFETCH(QString, year);
        // value_or maps a refusal to an empty string, so one column covers both outcomes.
        QCOMPARE(yearentry::check(typed).value_or(QString()), year);
    }

    // "Apri" on the year box as the user left it (at most four characters).
    void openArchive_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("2015") << "2015" << true;
        QTest::newRow("0000") << "0000" << true;
        QTest::newRow("1999") << "1999" << true;
        QTest::newRow("three digits") << "201" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing blank") << "201 " << false;
        QTest::newRow("leading blank") << " 201" << false;
        QTest::newRow("path") << "../." << false;
        QTest::newRow("letter") << "2o15" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0662\u0660\u0661\u0665") << false;
    }
    void openArchive() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        openMenu();
        FakeTarget *target = archive();
        target->setWindowTitle("before");
        menu->txtAnnoFatture->setText(typed);
        menu->btnApriFatture->setFocus();
        menu->btnApriFatture->click();
        // The start menu stays hidden whether or not the year is accepted.
        QVERIFY(!startMenu()->isVisible());
        if (accepted) {
            // On acceptance, openYear is called exactly once with folder+year+".abb", and the
            // archive gets its caption with the year appended.
            QVERIFY(env->messages().log().isEmpty());
            QCOMPARE(target->calls, 1);
            QCOMPARE(target->year, typed);
            QCOMPARE(target->file, env->folder() + typed + ".abb");
            QCOMPARE(target->windowTitle(), "  Trivanta 3.0 - Archivio abbonamenti anno " + typed);
            QVERIFY(target->isVisible());
            QVERIFY(!menu->isVisible());
        } else {
            // On refusal, one warning is logged, nothing reaches the archive, and the focus goes
            // back to the year box.
            QCOMPARE(env->messages().log(), QStringList{kWarning});
            QCOMPARE(target->calls, 0);
            QCOMPARE(target->windowTitle(), QStringLiteral("before"));
            QVERIFY(!target->isVisible());
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->focusWidget(), menu->txtAnnoFatture);
            QCOMPARE(menu->tag(), QStringLiteral("avvio"));
        }
        // The menu never creates a file.
        QVERIFY(QDir(env->folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    // Each row gives a menu's caption, its archive extension, its archive and second window
    // classes, the archive caption prefix, and the help title with its paragraph count.
    void eachMenu_data() {
        QTest::addColumn<QString>("menuClass");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("archiveClass");
        QTest::addColumn<QString>("archiveCaption");
        QTest::addColumn<QString>("secondClass");
        QTest::addColumn<QString>("helpTitle");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("abbonamenti") << "TfrmMenuAbbonamenti"
                                     << " Trivanta 3.0 - Sottoscrizione Abbonamenti"
                                     << ".abb"
                                     << "TfrmAbbonamenti"
                                     << "  Trivanta 3.0 - Archivio abbonamenti anno "
                                     << "TfrmStatAbbonamenti"
                                     << "Applicazione Sottoscrizione Abbonamenti." << 14;
        QTest::newRow("ingressi") << "TfrmMenuIngressi"
                                  << " Trivanta 3.0 - Registrazione Ingressi"
                                  << ".ing"
                                  << "TfrmIngressi"
                                  << "  Trivanta 3.0 - Archivio ingressi anno "
                                  << "TfrmStatIngressi"
                                  << "Applicazione Registrazione Ingressi." << 9;
        QTest::newRow("corsi") << "TfrmMenuCorsi"
                               << " Trivanta 3.0 - Corsi Organizzati"
                               << ".cor"
                               << "TfrmCorsi"
                               << "  Trivanta 3.0 - Archivio corsi anno "
                               << "TfrmStatCorsi"
                               << "Applicazione Corsi Organizzati." << 6;
        QTest::newRow("allenamenti") << "TfrmMenuAllenamenti"
                                     << " Trivanta 3.0 - Schede Allenamento"
                                     << ".all"
                                     << "TfrmAllenamenti"
                                     << "  Trivanta 3.0 - Archivio schede allenamento anno "
                                     << "TfrmStatAllenamenti"
                                     << "Applicazione Schede Allenamento." << 9;
        QTest::newRow("preventivi") << "TfrmMenuPreventivi"
                                    << " Trivanta 3.0 - Preventivi e Tariffario"
                                    << ".pre"
                                    << "TfrmPreventivi"
                                    << "  Trivanta 3.0 - Archivio preventivi anno "
                                    << "TfrmServizi"
                                    << "Emissione Preventivi e Tariffario." << 3;
        QTest::newRow("ricevute") << "TfrmMenuRicevute"
                                  << " Trivanta 3.0 - Emissione ricevute"
                                  << ".ric"
                                  << "TfrmRicevute"
                                  << " Trivanta 3.0 - Archivio ricevute anno "
                                  << "TfrmStatistiche"
                                  << "Applicazioni Emissione Preventivi ed Emissione Ricevute." << 13;
    }
    void eachMenu() {
        QFETCH(QString, menuClass);
        QFETCH(QString, caption);
        QFETCH(QString, extension);
        QFETCH(QString, archiveClass);
        QFETCH(QString, archiveCaption);
        QFETCH(QString, secondClass);
        QFETCH(QString, helpTitle);
        QFETCH(int, paragraphs);
        openMenu(menuClass);
        // Its own class, so the registry can hand it out by type.
        QCOMPARE(QString::fromLatin1(menu->metaObject()->className()), menuClass);
        QCOMPARE(menu->windowTitle(), caption);
        QCOMPARE(menu->config().archiveWindow, archiveClass);
        QCOMPARE(menu->config().secondWindow, secondClass);
        // The year box holds at most four characters, which is why openArchive's data never
        // exceeds four.
        QCOMPARE(menu->txtAnnoFatture->maxLength(), 4);

        // The archive of a typed year.
        menu->txtAnnoFatture->setText("2016");
        menu->btnApriFatture->click();
        QCOMPARE(archive()->year, QStringLiteral("2016"));
        // The file name is the environment folder plus the year plus the menu's extension, for
        // example folder + "2016" + ".ric" for receipts.
        QCOMPARE(archive()->file, env->folder() + "2016" + extension);
        QCOMPARE(archive()->windowTitle(), archiveCaption + "2016");
        // Opening the archive hides the menu and leaves the second window hidden.
        QVERIFY(archive()->isVisible() && !menu->isVisible() && !second()->isVisible());

        // Shown again it forgets 2016; the second "Apri" neither reads nor
        // checks the year box, and writes nothing into the archive window.
        archive()->hide();
        menu->show();
        // Showing the menu again resets the box to the clock's year and drops the typed 2016.
        QCOMPARE(menu->txtAnnoFatture->text(), QStringLiteral("2015"));
        menu->txtAnnoFatture->clear();
        // The box is cleared first, so a warning here would mean the second "Apri" was reading the
        // year.
        menu->btnApriRiepStats->click();
        QVERIFY(second()->isVisible() && !menu->isVisible() && !archive()->isVisible());
        // calls is still 1 from the first "Apri", so the second window's "Apri" never reaches
        // openYear.
        QCOMPARE(archive()->calls, 1);
        QVERIFY(env->messages().log().isEmpty());

        QString shownTitle, shownText;
        // The hook answers the help dialog at once with Accepted, recording its title and text
        // without any user input.
        env->onModal([&](QDialog *d) {
            if (auto *g = qobject_cast<TfrmGuida *>(d)) {
                shownTitle = g->lblTitolo->text();
                shownText = g->txtGuida->toPlainText();
            }
            return int(QDialog::Accepted);
        });
        menu->imgGuida->click();
        QCOMPARE(shownTitle, helpTitle);
        // One line per paragraph, empty lines between them.
        const QStringList lines = shownText.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), paragraphs);
    }

    void presetYearFollowsTheClock() {
        openMenu();
        QCOMPARE(menu->txtAnnoFatture->text(), QStringLiteral("2015"));
        QCOMPARE(menu->tag(), QStringLiteral("avvio"));
        // Activating the menu puts the focus in the year box.
        QCOMPARE(QApplication::focusWidget(), menu->txtAnnoFatture);
        menu->txtAnnoFatture->setText("2014");
        menu->hide();
        // Moving the clock to 2031 while the menu is hidden shows that the preset is read on every
        // show, discarding the typed 2014.
        sysclock::setNow(QDateTime(QDate(2031, 2, 1), QTime(9, 0)));
        menu->show();
        QCOMPARE(menu->txtAnnoFatture->text(), QStringLiteral("2031"));
    }

    void closingWithoutChoiceShowsTheStartMenu() {
        openMenu();
        // Exiting opens neither target and shows the start menu.
        menu->imgEsci->click();
        QVERIFY(startMenu()->isVisible());
        QVERIFY(!menu->isVisible() && !archive()->isVisible() && !second()->isVisible());

        // The window's own close control does the same, even after a year
        // was typed.
        startMenu()->hide();
        menu->show();
        menu->txtAnnoFatture->setText("2013");
        // Closing through the window's own close path returns to the start menu just as imgEsci
        // does, and ignores the typed 2013.
        menu->close();
        QVERIFY(startMenu()->isVisible());
        QVERIFY(!menu->isVisible() && !archive()->isVisible());
        QCOMPARE(archive()->calls, 0);
    }

    // Windows that are not built yet: the year is still checked, then the
    // menu stays where it is.
    void missingWindowsLeaveTheMenuOpen() {
        // Without target windows, a bad year still logs the warning before the menu looks for its
        // targets.
        openMenu("TfrmMenuAbbonamenti", false);
        menu->txtAnnoFatture->setText("201");
        menu->btnApriFatture->click();
        QCOMPARE(env->messages().log(), QStringList{kWarning});
        menu->txtAnnoFatture->setText("2015");
        menu->btnApriFatture->click();
        menu->btnApriRiepStats->click();
        // The valid year and the second "Apri" add no further message.
        QCOMPARE(env->messages().log(), QStringList{kWarning});
        QVERIFY(menu->isVisible());
        QVERIFY(!startMenu()->isVisible());
        QCOMPARE(menu->tag(), QStringLiteral("avvio"));
        // Exiting still works, because openMenu always registers the start menu.
        menu->imgEsci->click();
        QVERIFY(startMenu()->isVisible() && !menu->isVisible());
    }

    void keyFilter() {
        openMenu();
        QLineEdit *box = menu->txtAnnoFatture;
        box->clear();
        // Letters, '-' and the blank are dropped, so "2a0-1 5" leaves "2015".
        QTest::keyClicks(box, "2a0-1 5");
        QCOMPARE(box->text(), QStringLiteral("2015"));
        // A fifth digit is dropped because of the four-character limit.
        QTest::keyClick(box, Qt::Key_9);  // a fifth character
        QCOMPARE(box->text(), QStringLiteral("2015"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("201"));
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(box->cursorPosition(), 2);
        // The navigation keys move the cursor as in any box.
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(box->cursorPosition(), 0);
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->cursorPosition(), 3);
        // Pasted or inserted text is held to digits too.
        box->insert("ab");
        QCOMPARE(box->text(), QStringLiteral("201"));
        // Return moves to "Apri" without opening anything.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), menu->btnApriFatture);
        QVERIFY(menu->isVisible());
        QCOMPARE(archive()->calls, 0);
        QVERIFY(env->messages().log().isEmpty());
        // Tab and Shift+Tab leave the box.
        box->setFocus();
        // Tab and Shift+Tab are not swallowed by the key filter.
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != box);
    }

#ifdef TRIVANTA_SHOTS
    // Two menus are captured at a fixed 1016x713 in the normal window state. The registry is
    // emptied between them because each openMenu call registers its windows again.
    void shots() {
        SHOTS_OR_SKIP(folder);
        for (const char *name : {"TfrmMenuAbbonamenti", "TfrmMenuRicevute"}) {
            openMenu(name);
            menu->setWindowState(Qt::WindowNoState);
            menu->resize(1016, 713);
            QVERIFY(shots::save(menu.get(), name));
            menu.reset();
            windows::destroyAll();
        }
    }
#endif
};

QTEST_MAIN(TestYearMenu)
#include "tst_yearmenu.moc"
