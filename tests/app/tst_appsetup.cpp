/*
 * Checks the behaviour the application gets from prepareApplication, which initTestCase runs on
 * qApp before any test slot. Qt's own dialog texts must come out in Italian. Return or keypad
 * Enter on a focused push or tool button must click it exactly once, in a plain window and inside
 * a dialog, while Enter in a line edit, on a check box or with Alt clicks nothing. Enter chains in
 * the subscriptions windows must end on a button press. A focused button must look different from
 * an unfocused one. Panel supplies a bare window with one widget of each kind, and pressEnter
 * sends keys to whatever has focus, so each test sets focus before pressing.
 */
#include "app/velmora.h"
#include "dialogs/frmcodfisc.h"
#include "shots.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A plain window (not a dialog) with a field, a push button, a tool button
// and a check box, as the archive windows have.
struct Panel {
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    QPushButton *push = new QPushButton(QStringLiteral("Trova"), &window);
    QToolButton *tool = new QToolButton(&window);
    QCheckBox *check = new QCheckBox(QStringLiteral("Annullata"), &window);
    Panel() {
        auto *column = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{field, push, tool, check})
            column->addWidget(w);
        tool->setText(QStringLiteral("Salva"));
        // QPushButton already uses StrongFocus, so this gives the tool button the same focus
        // policy as the push button it is tested against.
        tool->setFocusPolicy(Qt::StrongFocus);
    }
};

// The key goes to the application's current focus widget, not to a chosen one, so callers must set
// focus first. Data rows store the key as an int, and it is cast back to Qt::Key here.
void pressEnter(int key = Qt::Key_Return, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
}

}  // namespace

class TestAppSetup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepareApplication(*qApp); }

    // Each row pairs a Qt context and its English source text with the expected Italian. If no
    // Italian translator is installed, translate returns the English text unchanged and the
    // comparison fails.
    void qtDialogsSpeakItalian_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("italian");
        QTest::newRow("file chooser") << "QFileDialog"
                                      << "Look in:"
                                      << "Cerca in:";
        QTest::newRow("print dialog") << "QPrintDialog"
                                      << "Print"
                                      << "Stampa";
    }
    void qtDialogsSpeakItalian() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, italian);
        QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(english)), italian);
    }

    // Enter on a focused button presses it once, in a window as in a dialog.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<bool>("inDialog");
        QTest::addColumn<bool>("tool");
        QTest::addColumn<int>("key");
        QTest::newRow("push button, window") << false << false << int(Qt::Key_Return);
        QTest::newRow("push button, keypad Enter") << false << false << int(Qt::Key_Enter);
        QTest::newRow("tool button, window") << false << true << int(Qt::Key_Return);
        QTest::newRow("push button, dialog") << true << false << int(Qt::Key_Return);
        QTest::newRow("tool button, dialog") << true << true << int(Qt::Key_Return);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(bool, inDialog);
        QFETCH(bool, tool);
        QFETCH(int, key);
        // The dialog is declared before the panel, so the panel is destroyed first. When the
        // panel's window has been reparented into the dialog, its destructor then takes it out of
        // the dialog, and the dialog never deletes a widget that is a member of Panel.
        QDialog dialog;
        Panel panel;
        if (inDialog) {
            panel.window.setParent(&dialog);
            (new QVBoxLayout(&dialog))->addWidget(&panel.window);
        }
        // The top-level widget is the one activated: the dialog when the panel is embedded in it,
        // otherwise the panel's own window.
        QWidget *top = inDialog ? static_cast<QWidget *>(&dialog) : &panel.window;
        QVERIFY(activate(top));
        QAbstractButton *button = tool ? static_cast<QAbstractButton *>(panel.tool) : panel.push;
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        button->setFocus();
        // The keypad row adds KeypadModifier because a real keypad Enter arrives with it.
        pressEnter(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Exactly one click is required, so a press that is handled twice, for example by the
        // focused button and again by a default button, fails with a count of 2.
        QCOMPARE(clicked.size(), 1);
        panel.window.setParent(nullptr);
    }

    // Enter elsewhere keeps its own meaning.
    void enterElsewherePressesNothing() {
        Panel panel;
        QVERIFY(activate(&panel.window));
        QSignalSpy push(panel.push, &QAbstractButton::clicked);
        QSignalSpy tool(panel.tool, &QAbstractButton::clicked);
        QSignalSpy check(panel.check, &QAbstractButton::clicked);
        panel.field->setFocus();
        pressEnter();
        panel.check->setFocus();
        pressEnter();
        panel.push->setFocus();
        // Alt+Return on a focused push button is a modified key, not a plain Enter, so it must not
        // click the button.
        pressEnter(Qt::Key_Return, Qt::AltModifier);
        // The three spies are summed, so a click from any of the three Enter presses on any of the
        // three buttons fails the test.
        QCOMPARE(push.size() + tool.size() + check.size(), 0);
    }

    // The Enter chains that end on a button go on through it.
    void enterChainsEndOnAButtonPress() {
        TestEnv env;
        TfrmMenuAbbonamenti menu;
        QVERIFY(activate(&menu));
        // The two-digit year "15" makes pressing the button end in the warning asking for a
        // four-digit year, which proves the chain reached the button press.
        menu.txtAnnoFatture->setText("15");
        menu.txtAnnoFatture->setFocus();
        pressEnter();
        QCOMPARE(QApplication::focusWidget(), menu.btnApriFatture);
        pressEnter();
        QCOMPARE(env.messages().log(),
                 QStringList{"warning: Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        menu.hide();

        env.messages().clear();
        TfrmAbbonamenti window;
        QVERIFY(activate(&window));
        window.lblAnnoRic->setFocus();
        pressEnter();
        QCOMPARE(QApplication::focusWidget(), window.btnInserisciSca);
        pressEnter();
        // Exactly one message is allowed, so a press that ran twice, or an extra warning, would
        // fail.
        QCOMPARE(env.messages().entries.size(), size_t(1));
        QVERIFY(env.messages().lastText().startsWith("Attenzione: per inserire i dati nello Scadenzario"));
    }

    // A button that has the focus, however it got it, shows it.
    void focusIsVisibleOnButtons() {
        Panel panel;
        QVERIFY(activate(&panel.window));
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{panel.push, panel.tool}) {
            // Focus is moved back to the field on each pass so that the first grab always pictures
            // the button without focus.
            panel.field->setFocus();
            const QImage plain = button->grab().toImage();
            button->setFocus();  // as an Enter chain gives it, not by Tab
            QVERIFY(button->hasFocus());
            // Only a visual difference is required; the button's text labels the failure.
            QVERIFY2(button->grab().toImage() != plain, qPrintable(button->text()));
        }
    }

#ifdef TRIVANTA_SHOTS
    void shots();
#endif
};

#ifdef TRIVANTA_SHOTS
// Pictures of a focused button in a window and in a dialog, and of Qt's
// own dialogs.
void TestAppSetup::shots() {
    SHOTS_OR_SKIP(folder);
    TestEnv env;
    TfrmMenuAbbonamenti menu;
    QVERIFY(activate(&menu));
    menu.btnApriFatture->setFocus();
    QVERIFY(shots::save(&menu, "focus_menuabbonamenti"));
    menu.hide();
    TfrmCodFisc checker;
    checker.txtCodFisc->setText("RSSMRA85T10A562S");
    QVERIFY(activate(&checker));
    checker.btnControlla->setFocus();
    QVERIFY(shots::save(&checker, "focus_codfisc"));
    checker.hide();
    QFileDialog chooser(nullptr, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    // Without this option the platform's native chooser may be used, and it could not be grabbed
    // as a Qt widget.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    QVERIFY(shots::save(&chooser, "qt_filedialog"));
    chooser.hide();
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    QVERIFY(shots::save(&preview, "qt_printpreview"));
    preview.hide();
}
#endif

// QTEST_MAIN creates a full QApplication, which the widgets, focus handling and clipboard-free key
// events here require.
QTEST_MAIN(TestAppSetup)
#include "tst_appsetup.moc"
