/*
 * Table-driven check of keyrules::digitKey, which decides for each key press in a numeric field
 * whether it passes, is dropped or acts as Enter. Each data row packs the key code, its text,
 * whether a decimal comma is allowed, the expected Digit and the modifiers into int columns.
 * digitKey() unpacks them and compares the returned Digit as an int.
 */
#include "platform/keyrules.h"

#include <QTest>

using keyrules::Digit;

class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    // The digit rule of every numeric field: what is typed, what moves on,
    // what is dropped.
    void digitKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("modifiers");
        // The lambda keeps each row to one call and stores Digit and the modifier flags as plain
        // ints, so every column holds a simple type and the final comparison is between ints.
        const auto row = [](const char *name, int key, const QString &text, bool comma, Digit d,
                            Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::newRow(name) << key << text << comma << int(d) << int(m);
        };
        row("digit", Qt::Key_5, "5", false, Digit::Pass);
        row("letter", Qt::Key_A, "a", false, Digit::Drop);
        row("blank", Qt::Key_Space, " ", false, Digit::Drop);
        row("comma in a count", Qt::Key_Comma, ",", false, Digit::Drop);
        row("comma in an amount", Qt::Key_Comma, ",", true, Digit::Pass);
        // Even where the comma is allowed, the point is dropped, so the comma is the only decimal
        // separator these rows accept.
        row("point in an amount", Qt::Key_Period, ".", true, Digit::Drop);
        row("return", Qt::Key_Return, "\r", false, Digit::Enter);
        // Return and keypad Enter carry the same text and both give Enter.
        row("keypad enter", Qt::Key_Enter, "\r", false, Digit::Enter);
        row("backspace", Qt::Key_Backspace, "\b", false, Digit::Pass);
        row("delete", Qt::Key_Delete, "\x7f", false, Digit::Pass);
        // Keys that move on or leave: never taken, though they carry text.
        row("tab", Qt::Key_Tab, "\t", false, Digit::Pass);
        row("shift tab", Qt::Key_Backtab, "\t", false, Digit::Pass);
        row("escape", Qt::Key_Escape, "\x1b", false, Digit::Pass);
        // Navigation keys with empty text pass, so empty text alone does not lead to Drop.
        row("home", Qt::Key_Home, "", false, Digit::Pass);
        row("end", Qt::Key_End, "", false, Digit::Pass);
        row("up", Qt::Key_Up, "", false, Digit::Pass);
        row("page down", Qt::Key_PageDown, "", false, Digit::Pass);
        // A character outside plain ASCII, under Key_unknown, is dropped even though the row names
        // it a digit.
        row("other digits", Qt::Key_unknown, QString(QChar(0x0663)), false, Digit::Drop);
        // Editing shortcuts insert nothing; paste could insert letters.
        row("select all", Qt::Key_A, "\x01", true, Digit::Pass, Qt::ControlModifier);
        row("copy", Qt::Key_C, "\x03", false, Digit::Pass, Qt::ControlModifier);
        row("cut", Qt::Key_X, "\x18", false, Digit::Pass, Qt::ControlModifier);
        row("undo", Qt::Key_Z, "\x1a", false, Digit::Pass, Qt::ControlModifier);
        // Control+V is the one Control chord in these rows that is dropped; the other editing
        // chords pass.
        row("paste", Qt::Key_V, "\x16", false, Digit::Drop, Qt::ControlModifier);
        row("shifted letter", Qt::Key_A, "A", false, Digit::Drop, Qt::ShiftModifier);
        // Shift or Control+Alt with a letter is still dropped, so a modifier on its own does not
        // make a key pass.
        row("control alt letter", Qt::Key_A, "a", false, Digit::Drop, Qt::ControlModifier | Qt::AltModifier);
    }
    void digitKey() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(int, expected);
        QFETCH(int, modifiers);
        // The int column is turned back into Qt::KeyboardModifiers, the flags type digitKey takes.
        QCOMPARE(int(keyrules::digitKey(key, text, comma, Qt::KeyboardModifiers(modifiers))), expected);
    }
};

// No widget is involved, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestKeyRules)
#include "tst_keyrules.moc"
