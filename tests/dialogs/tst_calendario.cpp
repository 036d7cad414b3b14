/*
 * Tests TfrmCalendario, which writes the selected date as dd/MM/yyyy into the edit box registered
 * for its tag. FakeTargets registers one QLineEdit for each of the seventeen date tags through
 * callertags::addDateField. The tag is looked up when Importa is clicked, and the registry refuses
 * tags outside kTags, tags without a window, and registrations whose field is gone. The tests also
 * cover Pick, the keyboard, names for screen readers, and the tab order that
 * dialogkit::setupCalendar gives the day grid. Where no clock is given to TestEnv, the picker
 * starts at 15 June 2015, as the expected texts show.
 */
#include "dialogs/callertags.h"
#include "dialogs/dialogkit.h"
#include "dialogs/frmcalendario.h"
#include "platform/wiring.h"
#include "testenv.h"
#include "widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QToolButton>
#include <QVBoxLayout>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>

namespace {

// Every tag the date registry accepts, in the order known() returns them, which
// registryRefusesForeignTags compares exactly.
const QStringList kTags = {"iscritti_dataril",
                           "iscritti_datascade",
                           "iscritti_abbonamenti_inizio",
                           "iscritti_abbonamenti_fine",
                           "iscritti_ingressi_inizio",
                           "iscritti_ingressi_fine",
                           "iscritti_scadenze_inizio",
                           "iscritti_scadenze_fine",
                           "iscritti_corsi_inizio",
                           "iscritti_corsi_fine",
                           "iscritti_allenamenti_inizio",
                           "iscritti_allenamenti_fine",
                           "abbonamenti_data",
                           "corsi_data",
                           "corsi_datafine",
                           "allenamenti_data",
                           "allenamenti_datafine"};

// Stand-in for the windows that own the date fields: one edit box per tag,
// each registered for its tag.
struct FakeTargets {
    QWidget window;
    std::map<QString, QLineEdit *> field;
    // Every field starts at "01/01/2000", so a write to the wrong field shows. A refused tag
    // aborts the run.
    FakeTargets() {
        for (const QString &tag : kTags) {
            auto *edit = new QLineEdit(&window);
            edit->setText("01/01/2000");
            field[tag] = edit;
            if (!callertags::addDateField(tag, edit))
                qFatal("tag refused: %s", qPrintable(tag));
        }
    }
};

}  // namespace

class TestCalendario : public QObject {
    Q_OBJECT

private slots:
    void startsAtToday();
    void importIntoEachField_data();
    void importIntoEachField();
    void unknownTagStaysOpen_data();
    void unknownTagStaysOpen();
    void tagRegisteredLater();
    void registrationEndsWithItsOwner();
    void registryRefusesForeignTags();
    void annullaKeepsField();
    void pickCallingPattern();
    void keysChooseAndImport_data();
    void keysChooseAndImport();
    void partsHaveNames();
    void daysAreOneStopInAnyOrder();
};

void TestCalendario::startsAtToday() {
    // The clock given to TestEnv sets the starting date. Here it is a leap day, imported
    // unchanged.
    TestEnv env(QDateTime(QDate(2016, 2, 29), QTime(9, 0)));
    FakeTargets targets;
    TfrmCalendario picker;
    QCOMPARE(picker.calAppuntamenti->selectedDate(), QDate(2016, 2, 29));
    picker.setTag("corsi_data");
    picker.btnImportaDataClick();
    QCOMPARE(targets.field["corsi_data"]->text(), QStringLiteral("29/02/2016"));
}

// Day and month are padded to two digits: 5 March 2015 gives "05/03/2015".
void TestCalendario::importIntoEachField_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    for (const QString &tag : kTags)
        QTest::newRow(qPrintable(tag)) << tag << QDate(2015, 3, 5) << "05/03/2015";
    QTest::newRow("leap day") << "abbonamenti_data" << QDate(2016, 2, 29) << "29/02/2016";
    QTest::newRow("end of year") << "iscritti_datascade" << QDate(2099, 12, 31) << "31/12/2099";
}

void TestCalendario::importIntoEachField() {
    QFETCH(QString, tag);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    TestEnv env;
    FakeTargets targets;
    TfrmCalendario picker;
    QSignalSpy finished(&picker, &QDialog::finished);
    picker.setTag(tag);
    picker.calAppuntamenti->setSelectedDate(date);
    picker.btnImportaDataClick();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    // Only the field of the chosen tag changes. Every other field keeps the starting text.
    for (const auto &[t, edit] : targets.field)
        QCOMPARE(edit->text(), t == tag ? text : QStringLiteral("01/01/2000"));
}

// Matching is exact: blanks and case are not forgiven. "corsi" is an attachment tag, not a date
// tag.
void TestCalendario::unknownTagStaysOpen_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("trailing blank") << "iscritti_dataril ";
    QTest::newRow("leading blank") << " corsi_data";
    QTest::newRow("other case") << "Corsi_Data";
    QTest::newRow("design text") << "lblMemory";
    QTest::newRow("empty") << "";
    QTest::newRow("attachments tag") << "corsi";
}

void TestCalendario::unknownTagStaysOpen() {
    QFETCH(QString, tag);
    TestEnv env;
    FakeTargets targets;
    TfrmCalendario picker;
    QSignalSpy finished(&picker, &QDialog::finished);
    picker.setTag(tag);
    picker.btnImportaDataClick();
    QCOMPARE(finished.size(), 0);
    for (const auto &[t, edit] : targets.field)
        QCOMPARE(edit->text(), QStringLiteral("01/01/2000"));
    // Annulla still closes a picker whose tag is unknown.
    picker.btnAnnullaClick();
    QCOMPARE(finished.size(), 1);
}

void TestCalendario::tagRegisteredLater() {
    TestEnv env;
    TfrmCalendario picker;
    QSignalSpy finished(&picker, &QDialog::finished);
    picker.setTag("allenamenti_datafine");
    picker.btnImportaDataClick();
    QCOMPARE(finished.size(), 0);

    // The window of the tag is built: from now on the tag is known.
    QLineEdit field;
    QVERIFY(callertags::addDateField("allenamenti_datafine", &field));
    picker.btnImportaDataClick();
    QCOMPARE(finished.size(), 1);
    // The date is the picker's starting date from TestEnv's default clock.
    QCOMPARE(field.text(), QStringLiteral("15/06/2015"));
}

// A registration ends when its edit box is destroyed, so find fails once field is reset.
void TestCalendario::registrationEndsWithItsOwner() {
    TestEnv env;
    auto field = std::make_unique<QLineEdit>();
    QVERIFY(callertags::addDateField("corsi_datafine", field.get()));
    QVERIFY(callertags::dates().find("corsi_datafine"));
    field.reset();
    QVERIFY(!callertags::dates().find("corsi_datafine"));

    // A later registration of the same tag replaces the earlier one.
    QLineEdit first, second;
    QVERIFY(callertags::addDateField("corsi_datafine", &first));
    QVERIFY(callertags::addDateField("corsi_datafine", &second));
    TfrmCalendario picker;
    picker.setTag("corsi_datafine");
    picker.btnImportaDataClick();
    QCOMPARE(first.text(), QString());
    QCOMPARE(second.text(), QStringLiteral("15/06/2015"));
}

void TestCalendario::registryRefusesForeignTags() {
    // Cleared before and after, so problems() holds only the three refusals below. No TestEnv is
    // used here.
    wiring::clear();
    QLineEdit field;
    QVERIFY(!callertags::addDateField("corsi", &field));
    QVERIFY(!callertags::addDateField("corsi_data ", &field));
    QVERIFY(!callertags::dates().add("corsi_data", nullptr, [](const QString &) {}));
    // Refused registrations add nothing: the known tags are still exactly kTags.
    QCOMPARE(callertags::dates().known(), kTags);
    // Each refusal is reported, not silently dropped.
    QCOMPARE(wiring::problems(),
             QStringList({"TfrmCalendario: unknown caller tag \"corsi\"",
                          "TfrmCalendario: unknown caller tag \"corsi_data \"",
                          "TfrmCalendario: caller tag \"corsi_data\" registered without a window"}));
    wiring::clear();
}

void TestCalendario::annullaKeepsField() {
    TestEnv env;
    FakeTargets targets;
    TfrmCalendario picker;
    picker.setTag("iscritti_dataril");
    picker.calAppuntamenti->setSelectedDate(QDate(2015, 12, 1));
    picker.btnAnnullaClick();
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QCOMPARE(targets.field["iscritti_dataril"]->text(), QStringLiteral("01/01/2000"));
}

void TestCalendario::pickCallingPattern() {
    // Pick makes the picker a child of the given window, passes the tag, and starts at today even
    // when the field already holds a date. No QDialog child is left after Pick returns.
    TestEnv env;
    FakeTargets targets;
    targets.field["abbonamenti_data"]->setText("24/12/2014");
    QString seenTag;
    QWidget *parent = nullptr;
    env.onModal([&](QDialog *d) {
        auto *picker = qobject_cast<TfrmCalendario *>(d);
        if (!picker)
            return -1;
        seenTag = picker->tag();
        parent = picker->parentWidget();
        // A field that already holds a date still starts at today.
        if (picker->calAppuntamenti->selectedDate() != QDate(2015, 6, 15))
            return -2;
        picker->calAppuntamenti->setSelectedDate(QDate(2015, 7, 1));
        picker->btnImportaDataClick();
        return picker->result();
    });
    QCOMPARE(TfrmCalendario::Pick(&targets.window, "abbonamenti_data"), int(QDialog::Accepted));
    QCOMPARE(seenTag, QStringLiteral("abbonamenti_data"));
    QCOMPARE(parent, &targets.window);
    QCOMPARE(targets.field["abbonamenti_data"]->text(), QStringLiteral("01/07/2015"));
    QVERIFY(targets.window.findChildren<QDialog *>().isEmpty());
}

// From the keyboard: the arrows walk the days, Return or Enter on a day
// imports it as "Importa" does, Escape closes without a word, and Tab
// leaves the days for the buttons.
void TestCalendario::keysChooseAndImport_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Return") << int(Qt::Key_Return) << "16/06/2015";
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "16/06/2015";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "01/01/2000";
}

void TestCalendario::keysChooseAndImport() {
    QFETCH(int, key);
    QFETCH(QString, text);
    TestEnv env;
    FakeTargets targets;
    // Starts non-empty, so the test fails if the handler never runs. expect keeps only the first
    // failed step, so the message names the earliest fault.
    QString problem = QStringLiteral("the picker never opened");
    env.onModal([&](QDialog *d) {
        auto *picker = qobject_cast<TfrmCalendario *>(d);
        auto *days = picker ? picker->calAppuntamenti->findChild<QAbstractItemView *>() : nullptr;
        if (!days || !activate(d))
            return int(QDialog::Rejected);
        problem.clear();
        const auto expect = [&problem](bool ok, const char *what) {
            if (!ok && problem.isEmpty())
                problem = QString::fromLatin1(what);
        };
        expect(QApplication::focusWidget() == days, "the picker opens on the days");
        QTest::keyClick(days, Qt::Key_Tab);
        expect(!days->hasFocus(), "Tab leaves the days");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        expect(days->hasFocus(), "Shift+Tab comes back to the days");
        // From the starting date of 15 June, Right selects 16 June, the date Return and Enter then
        // import.
        QTest::keyClick(days, Qt::Key_Right);
        expect(picker->calAppuntamenti->selectedDate() == QDate(2015, 6, 16), "Right moves to the next day");
        // Enter is the keypad key, so it is sent with KeypadModifier. Escape rejects and leaves
        // "01/01/2000" in the field.
        QTest::keyClick(days, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        expect(!d->isVisible(), "the key closes the picker");
        return d->result();
    });
    const int result = TfrmCalendario::Pick(&targets.window, QStringLiteral("corsi_data"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(result, int(key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted));
    QCOMPARE(targets.field["corsi_data"]->text(), text);
}

// A screen reader names the days, the month and the year by what they
// are, and hears the shown month and year beside.
void TestCalendario::partsHaveNames() {
    TestEnv env;
    TfrmCalendario picker;
    picker.show();
    const auto named = [&picker](const char *part) {
        // The qt_calendar_ names are the object names QCalendarWidget gives its inner parts. A
        // missing part yields "(missing)", so the comparison fails with a readable value.
        QWidget *w = picker.calAppuntamenti->findChild<QWidget *>(QString::fromLatin1(part));
        return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QStringLiteral("(missing)");
    };
    QCOMPARE(named("qt_calendar_calendarview"), QStringLiteral("Importare una data"));
    QCOMPARE(named("qt_calendar_monthbutton"), QStringLiteral("Mese"));
    QCOMPARE(named("qt_calendar_yearbutton"), QStringLiteral("Anno"));
    QCOMPARE(named("qt_calendar_yearedit"), QStringLiteral("Anno"));
    QCOMPARE(named("qt_calendar_prevmonth"), QStringLiteral("Mese precedente"));
    QCOMPARE(named("qt_calendar_nextmonth"), QStringLiteral("Mese successivo"));
    const auto said = [&picker](const char *part) {
        QWidget *w = picker.calAppuntamenti->findChild<QWidget *>(QString::fromLatin1(part));
        // Unlike named, this assumes the part exists.
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    QCOMPARE(said("qt_calendar_monthbutton"), QStringLiteral("giugno"));
    QCOMPARE(said("qt_calendar_yearbutton"), QStringLiteral("2015"));
    // The descriptions follow the selected date: January 2016 gives "gennaio" and "2016".
    picker.calAppuntamenti->setSelectedDate(QDate(2016, 1, 10));
    QCOMPARE(said("qt_calendar_monthbutton"), QStringLiteral("gennaio"));
    QCOMPARE(said("qt_calendar_yearbutton"), QStringLiteral("2016"));
}

// A window's tab order may move the day grid (as its reading order does):
// Tab still goes round every stop, the days once, and the focus given to
// the calendar goes on to the days.
void TestCalendario::daysAreOneStopInAnyOrder() {
    TestEnv env;
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *calendar = new QCalendarWidget(&window);
    auto *before = new QPushButton(QStringLiteral("Giorno"), &window);
    auto *after = new QPushButton(QStringLiteral("Mese"), &window);
    auto *column = new QVBoxLayout(&window);
    for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(calendar), static_cast<QWidget *>(before),
                       static_cast<QWidget *>(after)})
        column->addWidget(w);
    // setupCalendar returns the widget that holds the day grid. That widget, not the calendar, is
    // the stop placed in the tab order.
    QWidget *days = dialogkit::setupCalendar(calendar, QStringLiteral("Giorni"));
    QWidget::setTabOrder(first, before);
    QWidget::setTabOrder(before, days);
    // Puts the days between the two buttons, after the button that comes later in the layout.
    QWidget::setTabOrder(days, after);
    QVERIFY(activate(&window));
    first->setFocus();
    QList<QWidget *> met;
    // At most 10 presses. The loop stops when Tab brings back a widget already met, so met lists
    // each stop once in the order visited.
    for (int i = 0; i < 10 && !met.contains(QApplication::focusWidget()); ++i) {
        met << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(first));
    QCOMPARE(met, (QList<QWidget *>{first, before, days, after}));
    // Focus given to the calendar itself goes on to the day grid.
    calendar->setFocus();
    QCOMPARE(QApplication::focusWidget(), days);
}

QTEST_MAIN(TestCalendario)
#include "tst_calendario.moc"
