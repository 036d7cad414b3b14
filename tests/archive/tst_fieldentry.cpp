/*
 * Tests FieldEntry on a bare QWidget with a vertical layout. Each test adds named line edits,
 * combos, buttons or memos through add and hands them to FieldEntry::apply with a kind and a
 * width. It then drives keys either straight through filterKey or through QTest clicks on an
 * activated window. init builds a fresh TestEnv, owner, HintLine and FieldEntry for every test
 * function and data row, and cleanup destroys them, so no widget or chain carries over. FieldEntry
 * is built from owner and a reference to the HintLine, which is why those two are created first
 * and outlive it.
 */
#include "archive/window/fieldentry.h"
#include "archive/window/hintline.h"
#include "testenv.h"
#include "widgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QValidator>
#include <QVBoxLayout>

using Kind = form::Kind;

// Field entry on a bare window: the key filter, the shaping as typed, the
// Enter chain and the exit of a list-only combo, without an archive window.
class TestFieldEntry : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<HintLine> hints;
    // Built on owner and *hints, so cleanup resets it before either of them.
    std::unique_ptr<FieldEntry> entry;

    // Creates a W parented to owner, so owner's destruction deletes it, and appends it to owner's
    // layout; it needs init to have installed that layout. The object name matters: FieldEntry
    // derives names from it, as rulesShapeTheBox shows with "txtNumero" giving the frame
    // "effNumero".
    template <class W>
    W *add(const char *name) {
        auto *w = new W(owner.get());
        w->setObjectName(QString::fromLatin1(name));
        owner->layout()->addWidget(w);
        return w;
    }

private slots:
    void init() {
        env = std::make_unique<TestEnv>();
        owner = std::make_unique<QWidget>();
        owner->setObjectName(QStringLiteral("frmProva"));
        // Passing owner as parent installs the layout on it, so owner->layout() in add is never
        // null.
        new QVBoxLayout(owner.get());
        hints = std::make_unique<HintLine>();
        entry = std::make_unique<FieldEntry>(owner.get(), *hints);
    }
    // Reverse order of construction: entry refers to owner and hints, so it goes first, and the
    // test environment goes last.
    void cleanup() {
        entry.reset();
        owner.reset();
        hints.reset();
        env.reset();
    }

    void keyFilter_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("swallowed");
        QTest::addColumn<QString>("left");

        // left defaults to "12", the text every field starts with, so most rows assert the key
        // left the text untouched; modifiers default to none.
        const auto row = [](const char *name, Kind kind, int key, const char *text, bool swallowed,
                            const char *left = "12", int modifiers = Qt::NoModifier) {
            QTest::newRow(name) << int(kind) << key << QString::fromLatin1(text) << modifiers << swallowed
                                << QString::fromLatin1(left);
        };
        row("free letter", Kind::Free, Qt::Key_A, "a", false);
        // Enter is consumed even in a free field, since it drives the Enter chain rather than
        // reaching the edit.
        row("free enter", Kind::Free, Qt::Key_Return, "\r", true);
        row("free keypad enter", Kind::Free, Qt::Key_Enter, "\r", true);
        row("digits digit", Kind::Digits, Qt::Key_5, "5", false);
        // A digits field swallows anything but digits, yet lets editing and navigation keys
        // (backspace, tab) and Ctrl shortcuts pass.
        row("digits letter", Kind::Digits, Qt::Key_A, "a", true);
        row("digits comma", Kind::Digits, Qt::Key_Comma, ",", true);
        row("digits backspace", Kind::Digits, Qt::Key_Backspace, "", false);
        row("digits tab", Kind::Digits, Qt::Key_Tab, "\t", false);
        row("digits copy", Kind::Digits, Qt::Key_C, "c", false, "12", Qt::ControlModifier);
        row("amount comma", Kind::Amount, Qt::Key_Comma, ",", false);
        row("amount letter", Kind::Amount, Qt::Key_X, "x", true);
        row("upper letter", Kind::Upper, Qt::Key_A, "a", false);
        // On a date field backspace and delete are consumed but still empty the text, so left is
        // "".
        row("date backspace empties", Kind::DatePicker, Qt::Key_Backspace, "", true, "");
        row("date delete empties", Kind::DatePicker, Qt::Key_Delete, "", true, "");
        row("date tab moves on", Kind::DatePicker, Qt::Key_Tab, "\t", false);
        row("date arrow moves on", Kind::DatePicker, Qt::Key_Left, "", false);
        // A digit on a date field is swallowed and the text stays "12".
        row("date digit opens the picker", Kind::DatePicker, Qt::Key_1, "1", true);
        row("choice letter", Kind::Choice, Qt::Key_A, "a", true);
        // With items "12" and "34", pressing 3 leaves "34" shown, while Ctrl+3 is swallowed and
        // leaves "12".
        row("choice digit picks its entry", Kind::Choice, Qt::Key_3, "3", true, "34");
        row("choice ctrl+digit types nothing", Kind::Choice, Qt::Key_3, "3", true, "12", Qt::ControlModifier);
        row("choice down walks the list", Kind::Choice, Qt::Key_Down, "", false);
        row("choice backspace empties", Kind::Choice, Qt::Key_Backspace, "", true, "");
        row("choice enter", Kind::Choice, Qt::Key_Return, "\r", true);
    }
    void keyFilter() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(bool, swallowed);
        QFETCH(QString, left);
        QWidget *field;
        // The choice rows need an editable combo whose current text starts as "12", like the line
        // edit, so the same left column works for both.
        if (Kind(kind) == Kind::Choice) {
            auto *combo = add<QComboBox>("cboScelta");
            combo->setEditable(true);
            combo->addItems({QStringLiteral("12"), QStringLiteral("34")});
            combo->setCurrentIndex(0);
            field = combo;
        } else {
            auto *edit = add<QLineEdit>("txtCampo");
            edit->setText(QStringLiteral("12"));
            field = edit;
        }
        entry->apply(field, Kind(kind), 10, QStringLiteral("prova_data"));
        // The event is built by hand and given straight to filterKey, so no window, focus or event
        // loop is involved; the return value tells whether the key was consumed.
        const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(entry->filterKey(field, &e), swallowed);
        // Reads the text back through the type the branch above created for this kind.
        const QString shown = Kind(kind) == Kind::Choice ? static_cast<QComboBox *>(field)->currentText()
                                                         : static_cast<QLineEdit *>(field)->text();
        QCOMPARE(shown, left);
    }

    // What each rule sets on its box, pasted text included.
    void rulesShapeTheBox() {
        auto *digits = add<QLineEdit>("txtNumero");
        auto *amount = add<QLineEdit>("txtImporto");
        auto *date = add<QLineEdit>("txtData");
        entry->apply(digits, Kind::Digits, 5);
        entry->apply(amount, Kind::Amount, 9);
        entry->apply(date, Kind::DatePicker, 10, QStringLiteral("prova_data"));
        QCOMPARE(digits->maxLength(), 5);
        QCOMPARE(amount->maxLength(), 9);
        int at = 0;
        // Calling the validator directly stands for pasted text, which does not pass through the
        // key filter; at is the cursor position validate takes by reference.
        QString pasted = QStringLiteral("12a");
        QCOMPARE(digits->validator()->validate(pasted, at), QValidator::Invalid);
        // The same "12,5" is invalid for digits but acceptable for an amount, matching the comma
        // rows of keyFilter.
        pasted = QStringLiteral("12,5");
        QCOMPARE(digits->validator()->validate(pasted, at), QValidator::Invalid);
        QCOMPARE(amount->validator()->validate(pasted, at), QValidator::Acceptable);
        // The date box is read-only, so its value comes only through the picker that a key opens.
        QVERIFY(date->isReadOnly());
        QCOMPARE(hints->hintOf(date),
                 QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
        // The focus highlight is named after the box without its "txt".
        QVERIFY(owner->findChild<QFrame *>(QStringLiteral("effNumero")));
        QVERIFY(owner->findChild<QFrame *>(QStringLiteral("effData")));
    }

    void typedCodesAreShaped_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Upper drops every space and upper-cases, " rss mra 80 " giving "RSSMRA80"; email only
        // trims and keeps case; free keeps the text as typed.
        QTest::newRow("upper") << int(Kind::Upper) << " rss mra 80 "
                               << "RSSMRA80";
        QTest::newRow("email") << int(Kind::Email) << " Mario@Posta.it "
                               << "Mario@Posta.it";
        QTest::newRow("free") << int(Kind::Free) << " via roma "
                              << " via roma ";
    }
    void typedCodesAreShaped() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto *edit = add<QLineEdit>("txtCodice");
        entry->apply(edit, Kind(kind), 30);
        // The window must be shown and active for the edit to hold focus while keyClicks types
        // into it.
        QVERIFY(activate(owner.get()));
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    // Enter walks the chain in the order given and wraps; a control the
    // chain names without a rule of its own (a button) takes part too; in a
    // memo Enter starts a new line.
    void enterFollowsTheChain() {
        auto *a = add<QLineEdit>("txtA");
        auto *b = add<QLineEdit>("txtB");
        auto *ok = add<QPushButton>("cmdOk");
        auto *memo = add<QPlainTextEdit>("txtNote");
        entry->apply(a, Kind::Free, 10);
        entry->apply(b, Kind::Digits, 10);
        entry->apply(memo, Kind::Free, 0);
        // The three controls are chained in order with a as the start; link then sends the memo's
        // Enter to a.
        entry->chain({a, b, ok}, a);
        entry->link(memo, a);
        QCOMPARE(entry->next(a), b);
        QCOMPARE(entry->next(b), ok);
        // The chain wraps: the last member's successor is the first.
        QCOMPARE(entry->next(ok), a);
        QCOMPARE(entry->next(memo), a);
        QVERIFY(activate(owner.get()));
        a->setFocus();
        const QList<QWidget *> expected{b, ok, a};
        for (QWidget *w : expected) {
            // Each click goes to whatever holds focus now, so every step depends on the previous
            // move having worked.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), memo);
        // In the memo Enter inserts a newline and focus stays, even though the memo has a
        // successor.
        QCOMPARE(memo->toPlainText(), QStringLiteral("\n"));
    }

    // A list-only combo left with a value not on its list is emptied; the
    // window losing the focus leaves it alone.
    void choiceKeepsOnlyListValues() {
        auto *combo = add<QComboBox>("cboSesso");
        auto *next = add<QLineEdit>("txtNome");
        combo->setEditable(true);
        combo->addItems({QStringLiteral("M"), QStringLiteral("F")});
        entry->apply(combo, Kind::Choice, 1);
        QVERIFY(activate(owner.get()));
        combo->setFocus();
        // "X" is not on the list; the check runs only when focus moves away, here to next.
        combo->setEditText(QStringLiteral("X"));
        next->setFocus();
        QCOMPARE(combo->currentText(), QString());
        // Index -1 means no item is selected.
        QCOMPARE(combo->currentIndex(), -1);
        combo->setFocus();
        // "F" is a list value, so it survives leaving the combo.
        combo->setEditText(QStringLiteral("F"));
        next->setFocus();
        QCOMPARE(combo->currentText(), QStringLiteral("F"));
    }
};

// Creates the application and runs every private slot, with init and cleanup around each.
QTEST_MAIN(TestFieldEntry)
#include "tst_fieldentry.moc"
