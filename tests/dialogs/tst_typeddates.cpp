// Dates typed through the date picker from the real date fields: the key
// that opens the picker is the first of the date, Return imports the date
// the picker shows once the typed text is applied, a text that is no date
// is refused and keeps the picker open, Escape and "Annulla" change nothing.
#include "dialogs/frmcalendario.h"
#include "members/frmiscritti.h"
#include "subscriptions/frmabbonamenti.h"
#include "testenv.h"
#include "training/frmcorsi.h"
#include "widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QTest>
#include <memory>

namespace {

// Every key the helpers send goes to whichever widget holds the focus at that moment, so keys
// follow the focus into the picker and back to the field.
QWidget *focused() { return QApplication::focusWidget(); }

// The window that owns the field, as the program opens it.
std::unique_ptr<QWidget> openWindow(const QString &name, TestEnv &env) {
    if (name == QLatin1String("TfrmIscritti"))
        return std::make_unique<TfrmIscritti>();
    // The subscriptions and courses windows load the 2015 year file from the test environment
    // before use; the members window needs no year file.
    if (name == QLatin1String("TfrmAbbonamenti")) {
        auto w = std::make_unique<TfrmAbbonamenti>();
        w->openYear("2015", env.file("2015.abb"));
        return w;
    }
    // Any name other than the two above opens the courses window.
    auto w = std::make_unique<TfrmCorsi>();
    w->openYear("2015", env.file("2015.cor"));
    return w;
}

// Tabs to the picker's button and presses Space on it.
void pressButton(QDialog *picker, const char *name) {
    // At most ten Tab presses; Space then goes to whatever has the focus, whether or not the named
    // button was reached.
    for (int i = 0; i < 10 && focused()->objectName() != QLatin1String(name); ++i)
        QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClick(focused(), Qt::Key_Space);
    Q_UNUSED(picker);
}

// A key by its name in angle brackets, else text typed key by key.
void press(QDialog *picker, const QString &key) {
    // Names must match exactly. "<Importa>" and "<Annulla>" are not in this table and go to the
    // button helper below. Any other text, bracketed or not, is typed one character per key click;
    // "1122027", for example, is seven clicks.
    static const std::pair<const char *, Qt::Key> named[] = {
        {"<Return>", Qt::Key_Return}, {"<Escape>", Qt::Key_Escape},     {"<Right>", Qt::Key_Right},
        {"<Down>", Qt::Key_Down},     {"<PageDown>", Qt::Key_PageDown}, {"<Backspace>", Qt::Key_Backspace}};
    for (const auto &[name, k] : named)
        if (key == QLatin1String(name)) {
            QTest::keyClick(focused(), k);
            return;
        }
    if (key == QLatin1String("<Importa>"))
        pressButton(picker, "btnImportaData");
    else if (key == QLatin1String("<Annulla>"))
        pressButton(picker, "btnAnnulla");
    else
        QTest::keyClicks(focused(), key);
}

}  // namespace

// Each data row is one picker session, run by one call of the test function.
class TestTypedDates : public QObject {
    Q_OBJECT
private slots:
    void typedThroughThePicker_data();
    void typedThroughThePicker();
};

// Each row opens a window, sets the field to "before", and presses "first" in the field, which
// must open the picker. It then sends "keys" in the picker. Afterwards it checks the typed text
// and the accessible description at opening, whether the picker stayed open, its selected day, the
// field's text and the logged messages.
void TestTypedDates::typedThroughThePicker_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("first");       // the key pressed in the field
    QTest::addColumn<QString>("shownFirst");  // the typed text the picker opens with
    QTest::addColumn<QStringList>("keys");    // then pressed in the picker
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("stillOpen");
    QTest::addColumn<QDate>("shown");  // the picker's day, while it stays open

    // "today" is the day the rows expect the picker to show when no accepted typed date replaced
    // it.
    const QString iscritti = "TfrmIscritti", abbonamenti = "TfrmAbbonamenti", corsi = "TfrmCorsi";
    const QStringList none;
    const QDate closed;
    const QDate today(2015, 6, 15);
    // The opening "3" is kept as typed text, so "1/12/2027" completes "31/12/2027".
    QTest::newRow("the key that opens it is the first")
        << iscritti << "txtDataScade"
        << ""
        << "3"
        << "3" << QStringList{"1/12/2027", "<Return>"} << "31/12/2027" << none << false << closed;
    QTest::newRow("typed after Return") << iscritti << "txtDataScade"
                                        << ""
                                        << "<Return>"
                                        << "" << QStringList{"31/12/2027", "<Return>"} << "31/12/2027" << none << false
                                        << closed;
    // "3" then "1122027" gives "31122027" with no slashes, and that still imports as 31/12/2027
    // over the old 10/06/2015.
    QTest::newRow("digits alone") << abbonamenti << "txtData"
                                  << "10/06/2015"
                                  << "3"
                                  << "3" << QStringList{"1122027", "<Return>"} << "31/12/2027" << none << false
                                  << closed;
    // "5" then "/3/2016" reads as 5/3/2016; the field receives it padded to 05/03/2016.
    QTest::newRow("day and month of one digit")
        << corsi << "txtDataFine"
        << ""
        << "5"
        << "5" << QStringList{"/3/2016", "<Return>"} << "05/03/2016" << none << false << closed;
    QTest::newRow("leap day") << iscritti << "txtDataInizioAbb"
                              << ""
                              << "2"
                              << "2" << QStringList{"9/02/2016", "<Return>"} << "29/02/2016" << none << false << closed;
    // 31/02/2027 is refused: the message is logged, the picker stays open on today, and the field
    // keeps 10/06/2015.
    QTest::newRow("a day the month lacks")
        << abbonamenti << "txtData"
        << "10/06/2015"
        << "3"
        << "3" << QStringList{"1/02/2027", "<Return>"} << "10/06/2015"
        << QStringList{"message: Attenzione: la data 31/02/2027 non esiste."} << true << today;
    // A two-digit year is refused, not widened.
    QTest::newRow("a year of two digits")
        << iscritti << "txtDataScade"
        << ""
        << "3"
        << "3" << QStringList{"1/12/27", "<Return>"} << ""
        << QStringList{"message: Attenzione: la data 31/12/27 non esiste."} << true << today;
    QTest::newRow("refused, then typed again")
        << iscritti << "txtDataRil"
        << ""
        << "3"
        << "3" << QStringList{"1/02/2027", "<Return>", "28/02/2027", "<Return>"} << "28/02/2027"
        << QStringList{"message: Attenzione: la data 31/02/2027 non esiste."} << false << closed;
    // Backspace leaves "31/12/202", which is refused, yet the picker shows 31/12/2027, the last
    // typed text that was a date.
    QTest::newRow("open on the last valid day")
        << corsi << "txtDataFine"
        << ""
        << "3"
        << "3" << QStringList{"1/12/2027", "<Backspace>", "<Return>"} << ""
        << QStringList{"message: Attenzione: la data 31/12/202 non esiste."} << true << QDate(2027, 12, 31);
    QTest::newRow("arrows then Return") << corsi << "txtDataFine"
                                        << "31/05/2015"
                                        << "<Return>"
                                        << "" << QStringList{"<Right>", "<Down>", "<PageDown>", "<Return>"}
                                        << "23/07/2015" << none << false << closed;
    // "1" then "5/08/2015" gives 15/08/2015; Right then moves the typed day to 16/08/2015.
    QTest::newRow("typed, then the arrows")
        << iscritti << "txtDataFineAbb"
        << ""
        << "1"
        << "1" << QStringList{"5/08/2015", "<Right>", "<Return>"} << "16/08/2015" << none << false << closed;
    QTest::newRow("typed, then Importa") << abbonamenti << "txtData"
                                         << ""
                                         << "3"
                                         << "3" << QStringList{"1/12/2027", "<Importa>"} << "31/12/2027" << none
                                         << false << closed;
    // Importa applies the typed text as Return does, so the unfinished "31/12/2" is refused.
    QTest::newRow("half typed, then Importa")
        << abbonamenti << "txtData"
        << ""
        << "3"
        << "3" << QStringList{"1/12/2", "<Importa>"} << ""
        << QStringList{"message: Attenzione: la data 31/12/2 non esiste."} << true << today;
    // Escape discards the typed date, so the field keeps its old text.
    QTest::newRow("typed, then Escape") << iscritti << "txtDataInizioAbb"
                                        << "01/01/2015"
                                        << "3"
                                        << "3" << QStringList{"1/12/2027", "<Escape>"} << "01/01/2015" << none << false
                                        << closed;
    QTest::newRow("typed, then Annulla") << corsi << "txtDataFine"
                                         << "31/05/2015"
                                         << "3"
                                         << "3" << QStringList{"1/12/2027", "<Annulla>"} << "31/05/2015" << none
                                         << false << closed;
    QTest::newRow("Escape at once") << corsi << "txtDataFine"
                                    << "31/05/2015"
                                    << "<Return>"
                                    << "" << QStringList{"<Escape>"} << "31/05/2015" << none << false << closed;
    // The letter still opens the picker but is not typed, so the typed text is empty and Return
    // imports the picker's own day.
    QTest::newRow("a letter types nothing") << iscritti << "txtDataScade"
                                            << ""
                                            << "a"
                                            << "" << QStringList{"<Return>"} << "15/06/2015" << none << false << closed;
}

void TestTypedDates::typedThroughThePicker() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, first);
    QFETCH(QString, shownFirst);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    QFETCH(bool, stillOpen);
    QFETCH(QDate, shown);

    TestEnv env;
    std::unique_ptr<QWidget> w = openWindow(window, env);
    QVERIFY(activate(w.get()));
    auto *edit = w->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setText(before);
    edit->setFocus();

    bool opened = false, open = false;
    QString typedAtOpen = QStringLiteral("(none)"), readAtOpen = typedAtOpen;
    QDate day;
    // The handler runs when a modal dialog opens. It shows and activates the dialog, records its
    // state, sends the keys, and returns the value taken as the dialog's result.
    env.onModal([&](QDialog *d) {
        auto *picker = qobject_cast<TfrmCalendario *>(d);
        // Shown and active, as the modal loop makes it.
        d->show();
        QApplication::setActiveWindow(d);
        // A dialog that is not the picker, does not become active, or holds no focus is rejected
        // with "opened" left false, so the QVERIFY below fails.
        if (!picker || !QTest::qWaitForWindowActive(d) || !d->isAncestorOf(focused()))
            return int(QDialog::Rejected);
        opened = true;
        const auto *typed = picker->findChild<QLabel *>(QStringLiteral("typedDate"));
        // A hidden or missing label gives an empty string, which differs from the initial
        // "(none)", so a picker that never reached this line can be told apart.
        typedAtOpen = typed && typed->isVisibleTo(picker) ? typed->text() : QString();
        // What a screen reader reads with the days, which hold the focus.
        const auto *days = picker->calAppuntamenti->findChild<QAbstractItemView *>();
        readAtOpen = days ? days->accessibleDescription() : QStringLiteral("(no days)");
        // Keys after the picker has closed are dropped. In "refused, then typed again" the picker
        // stays open after the first Return, so the second text is still typed.
        for (const QString &k : keys)
            if (d->isVisible())
                press(d, k);
        // The open state and the day are read before the cleanup below, because Annulla closes the
        // picker.
        open = d->isVisible();
        day = picker->calAppuntamenti->selectedDate();
        // A picker still open is closed through Annulla, so the field keeps its text; the rows
        // with stillOpen expect that.
        if (open)
            picker->btnAnnullaClick();
        d->hide();
        // The window is activated again so the focus returns to it before the checks.
        activate(w.get());
        return d->result();
    });
    // The key goes to the focused field. The picker opens inside this call, so the handler has
    // finished by the time it returns.
    press(nullptr, first);
    QVERIFY(opened);
    QCOMPARE(typedAtOpen, shownFirst);
    QCOMPARE(readAtOpen, shownFirst);
    QCOMPARE(open, stillOpen);
    // Rows where the picker closes carry an invalid QDate, so the day is only compared while the
    // picker is open.
    if (stillOpen)
        QCOMPARE(day, shown);
    QCOMPARE(edit->text(), after);
    // The logged messages must match in content and in order.
    QCOMPARE(env.messages().log(), messages);
}

QTEST_MAIN(TestTypedDates)
#include "tst_typeddates.moc"
