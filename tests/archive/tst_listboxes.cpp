// The list-only boxes of the real windows (days, months, hours, minutes of
// subscriptions, entries and deadlines) by keyboard: typing picks the entry
// it matches, a key that matches none changes nothing, and Up and Down step
// from the entry shown, one entry a press.
#include "deadlines/frmscadenzario.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <memory>

namespace {

// Marker in the "before" column: when a row carries it, the test does not call setEditText, so the
// box starts from whatever text the window itself put there when it opened.
const QString kAsShown = QStringLiteral("(as shown)");

// The window as the program opens it, on its record page of 2015.
std::unique_ptr<QWidget> openWindow(const QString &name, TestEnv &env) {
    // The window name picks the class. The subscription and entry windows open year "2015" on
    // their file inside the TestEnv folder.
    if (name == QLatin1String("TfrmAbbonamenti")) {
        auto w = std::make_unique<TfrmAbbonamenti>();
        w->openYear("2015", env.file("2015.abb"));
        return w;
    }
    if (name == QLatin1String("TfrmIngressi")) {
        auto w = std::make_unique<TfrmIngressi>();
        w->openYear("2015", env.file("2015.ing"));
        return w;
    }
    // Any name other than the two above gets the deadlines window, with no year opened, so a
    // misspelt name in a data row silently tests this window.
    auto w = std::make_unique<TfrmScadenzario>();
    return w;
}

}  // namespace

class TestListBoxes : public QObject {
    Q_OBJECT
private slots:
    void keysInListOnlyBoxes_data();
    void keysInListOnlyBoxes();
};

// Rows give the window, the box's object name, the text set first, the keys, and the text
// expected. An entry in angle brackets is a special key; any other entry is typed character by
// character.
void TestListBoxes::keysInListOnlyBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");

    // For example, "7" in a day box gives "07", and "1325" gives "25": the second day typed
    // replaces the first rather than extending it. "dx" gives "Dicembre", because the "x" matches
    // no month and leaves the box unchanged.
    const QString abb = "TfrmAbbonamenti", ing = "TfrmIngressi", sca = "TfrmScadenzario";
    QTest::newRow("day of two digits") << abb << "txtGiornoRit"
                                       << "" << QStringList{"13"} << "13";
    QTest::newRow("day of one digit") << abb << "txtGiornoRic"
                                      << "" << QStringList{"7"} << "07";
    QTest::newRow("month by its start") << abb << "txtMeseRic"
                                        << "" << QStringList{"dic"} << "Dicembre";
    QTest::newRow("month in capitals") << abb << "txtMeseRit"
                                       << "" << QStringList{"MAG"} << "Maggio";
    QTest::newRow("month by one letter") << abb << "txtMeseRit"
                                         << "" << QStringList{"m"} << "Marzo";
    QTest::newRow("a letter in a day box") << abb << "txtGiornoRit"
                                           << "12" << QStringList{"x"} << "12";
    QTest::newRow("a digit in a month box") << abb << "txtMeseRic"
                                            << "Marzo" << QStringList{"9"} << "Marzo";
    QTest::newRow("a key past any month") << abb << "txtMeseRic"
                                          << "" << QStringList{"dx"} << "Dicembre";
    QTest::newRow("a second day over the first") << abb << "txtGiornoRit"
                                                 << "" << QStringList{"1325"} << "25";
    // Typing "1", leaving the box and coming back, then typing "3" gives "03", not "13": coming
    // back starts a fresh match.
    QTest::newRow("anew in a box come back to") << abb << "txtGiornoRit"
                                                << "" << QStringList{"1", "<Refocus>", "3"} << "03";
    QTest::newRow("hour of one digit") << ing << "txtOreRit" << kAsShown << QStringList{"7"} << "07";
    QTest::newRow("minutes") << ing << "txtMinutiRit"
                             << "" << QStringList{"59"} << "59";
    QTest::newRow("a deadline's day") << sca << "txtGiorno"
                                      << "" << QStringList{"29"} << "29";
    QTest::newRow("a deadline's month") << sca << "txtMese"
                                        << "" << QStringList{"feb"} << "Febbraio";
    QTest::newRow("Down from the hour shown") << sca << "txtOreApp" << kAsShown << QStringList{"<Down>"} << "01";
    QTest::newRow("three Downs, three steps")
        << sca << "txtMinutiApp" << kAsShown << QStringList{"<Down>", "<Down>", "<Down>"} << "03";
    QTest::newRow("Up from a typed day") << abb << "txtGiornoRit"
                                         << "" << QStringList{"13", "<Up>"} << "12";
    // Starting from "07", two Downs give "09": stepping starts from the entry shown, not from the
    // first entry of the list.
    QTest::newRow("Down from a day put by the window") << abb << "txtGiornoRit"
                                                       << "07" << QStringList{"<Down>", "<Down>"} << "09";
    QTest::newRow("Down from the hour of the clock") << ing << "txtOreRit" << kAsShown << QStringList{"<Down>"} << "11";
}

void TestListBoxes::keysInListOnlyBoxes() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);

    TestEnv env;
    std::unique_ptr<QWidget> w = openWindow(window, env);
    QVERIFY(activate(w.get()));
    // Only the deadlines window has btnApriClick called before its box is looked up.
    if (auto *deadlines = qobject_cast<TfrmScadenzario *>(w.get()))
        deadlines->btnApriClick();
    auto *combo = w->findChild<QComboBox *>(box);
    QVERIFY(combo);
    // An empty "before" still goes through setEditText, so those rows start from an empty edit
    // text.
    if (before != kAsShown)
        combo->setEditText(before);
    combo->setFocus();
    // Keys are sent to the box while it has focus. This check makes sure a failure is reported as
    // a focus problem and not as a wrong answer.
    QCOMPARE(QApplication::focusWidget(), combo);
    for (const QString &k : keys) {
        if (k == QLatin1String("<Down>"))
            QTest::keyClick(combo, Qt::Key_Down);
        else if (k == QLatin1String("<Up>"))
            QTest::keyClick(combo, Qt::Key_Up);
        else if (k == QLatin1String("<Refocus>")) {
            QTest::keyClick(combo, Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), combo);
        } else
            QTest::keyClicks(combo, k);
    }
    // Comparing the text alone would accept edit text that is not in the list. The next two checks
    // also require the current index to be the exact, case-sensitive match, and that index to be
    // non-negative.
    QCOMPARE(combo->currentText(), after);
    // What the box shows is the list's current entry.
    QCOMPARE(combo->currentIndex(), combo->findText(after, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QVERIFY(combo->currentIndex() >= 0);
}

QTEST_MAIN(TestListBoxes)
#include "tst_listboxes.moc"
