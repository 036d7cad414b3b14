/*
 * Checks the controltext helpers against real Qt widgets. breakOf picks the line break a text
 * uses. setMemoText and memoText round-trip a memo's stored text while the widget shows plain
 * newlines. textOf and setTextOf read and write line edits, labels and editable combos. limitMemo
 * caps what typing and pasting can add, counting each break as the memo's own break would be
 * stored. The limit tests send real key clicks, so they first make the window active and focus the
 * memo.
 */
#include "archive/window/controltext.h"
#include "archive/window/form.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// A control's text as a record stores it, and the memo's rules: its line
// breaks given back as they were set, and its limit counted as stored.
class TestControlText : public QObject {
    Q_OBJECT

private slots:
    void breakOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lineBreak");
        // A text with no break, like the empty text below it, gets LF CR, the break that later
        // rows call the program's own.
        QTest::newRow("none") << "una riga"
                              << "\n\r";
        QTest::newRow("empty") << ""
                               << "\n\r";
        // LF followed by CR is taken as one two-character break.
        QTest::newRow("lf cr") << "a\n\rb"
                               << "\n\r";
        QTest::newRow("cr lf") << "a\r\nb"
                               << "\r\n";
        // Only the first break counts: a lone LF comes before the CR LF, so the answer is LF.
        QTest::newRow("lf") << "a\nb\r\nc"
                            << "\n";
        QTest::newRow("cr") << "a\rb"
                            << "\r";
        // Two LFs in a row are two separate breaks, because the character after the first LF is
        // not CR.
        QTest::newRow("lf lf") << "a\n\nb"
                               << "\n";
        QTest::newRow("at the end") << "a\r\n"
                                    << "\r\n";
    }
    void breakOfText() {
        QFETCH(QString, text);
        QFETCH(QString, lineBreak);
        QCOMPARE(controltext::breakOf(text), lineBreak);
    }

    // Set, the text comes back byte for byte; edited, its lines are joined
    // with the break it had.
    void memoKeepsItsBreaks_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterEdit");
        QTest::newRow("lf cr") << "uno\n\rdue"
                               << "uno\ndue"
                               << "uno\n\rdue\n\rtre";
        QTest::newRow("cr lf") << "uno\r\ndue"
                               << "uno\ndue"
                               << "uno\r\ndue\r\ntre";
        QTest::newRow("lf") << "uno\ndue"
                            << "uno\ndue"
                            << "uno\ndue\ntre";
        QTest::newRow("cr") << "uno\rdue"
                            << "uno\ndue"
                            << "uno\rdue\rtre";
        // Untouched, mixed breaks come back exactly as stored. After an edit, every line is joined
        // with the first break, CR LF here, so the lone LF becomes CR LF.
        QTest::newRow("mixed") << "uno\r\ndue\nx"
                               << "uno\ndue\nx"
                               << "uno\r\ndue\r\nx\r\ntre";
        // With no break stored, an edit joins the lines with the default LF CR.
        QTest::newRow("one line") << "uno"
                                  << "uno"
                                  << "uno\n\rtre";
    }
    void memoKeepsItsBreaks() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, afterEdit);
        LimitedMemo memo;
        controltext::setMemoText(&memo, stored);
        // Whatever the stored break, the widget shows each break as a single LF.
        QCOMPARE(memo.toPlainText(), shown);
        QCOMPARE(controltext::memoText(&memo), stored);
        // textOf on a memo gives the same stored form as memoText.
        QCOMPARE(controltext::textOf(&memo), stored);
        // Setting the widget's text directly, not through setMemoText, acts as a user edit:
        // memoText then joins the lines with the break of the text set before.
        memo.setPlainText(shown + QStringLiteral("\ntre"));
        QCOMPARE(controltext::memoText(&memo), afterEdit);
    }

    void textOfEachControl() {
        // The controls are children of parent and are deleted with it at the end of the test.
        QWidget parent;
        auto *edit = new QLineEdit(&parent);
        auto *label = new QLabel(&parent);
        auto *combo = new QComboBox(&parent);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Sì"), QStringLiteral("No")});
        // Index 1 selects "No", which textOf reads back as the combo's text.
        combo->setCurrentIndex(1);
        controltext::setTextOf(edit, QStringLiteral("Rossi"));
        controltext::setTextOf(label, QStringLiteral("C:/Allegati/a.pdf"));
        QCOMPARE(controltext::textOf(edit), QStringLiteral("Rossi"));
        QCOMPARE(controltext::textOf(label), QStringLiteral("C:/Allegati/a.pdf"));
        QCOMPARE(controltext::textOf(combo), QStringLiteral("No"));
        // An emptied combo has no list item selected either.
        controltext::setTextOf(combo, QString());
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(controltext::textOf(combo), QString());
        // An editable combo takes a text that matches none of its items.
        controltext::setTextOf(combo, QStringLiteral("Forse"));
        QCOMPARE(controltext::textOf(combo), QStringLiteral("Forse"));
        // A plain QWidget has no text of its own, so textOf gives an empty string.
        QCOMPARE(controltext::textOf(&parent), QString());
    }

    // Typing and pasting stop at the limit counted as stored: each break
    // as the characters of the memo's own break. Text the program sets is
    // never cut.
    void memoLimit_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        // A limit of 10 stored characters throughout.
        QTest::newRow("fits") << ""
                              << "abcdefghij"
                              << "abcdefghij";
        QTest::newRow("cut at the end") << ""
                                        << "abcdefghijkl"
                                        << "abcdefghij";
        // The memo starts empty, so its break is LF CR and counts as two: 8 letters plus 2 reach
        // exactly 10, and "ij" is dropped.
        QTest::newRow("program's break takes two") << ""
                                                   << "abcdefgh\nij"
                                                   << "abcdefgh\n\r";
        // Nine letters plus a two-character break would make 11. The break is dropped whole, and
        // the paste stops there, so the "j" that alone would fit is lost too.
        QTest::newRow("break cut whole") << ""
                                         << "abcdefghi\nj"
                                         << "abcdefghi";
        // The stored "ab\ncd" counts 5 with its one-character LF. Adding "efg" makes 8, the LF 9
        // and "h" 10, so "i" is cut.
        QTest::newRow("single lf takes one") << "ab\ncd"
                                             << "efg\nhi"
                                             << "ab\ncdefg\nh";
        // The stored "ab\r\ncd" counts 6 and "efg" brings it to 9. The CR LF break needs 2 more,
        // so the paste ends before it.
        QTest::newRow("cr lf takes two") << "ab\r\ncd"
                                         << "efg\nhi"
                                         << "ab\r\ncdefg";
        QTest::newRow("full") << "0123456789"
                              << "x"
                              << "0123456789";
    }
    void memoLimit() {
        QFETCH(QString, stored);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QWidget parent;
        // limitMemo accepts only a memo that form::makeMemo created, so the test builds one that
        // way rather than a bare QPlainTextEdit.
        auto *memo = static_cast<QPlainTextEdit *>(form::makeMemo(&parent));
        QVERIFY(controltext::limitMemo(memo, 10));
        controltext::setMemoText(memo, stored);
        // The paste is a real Ctrl+V key click, so the window must be active and the memo focused.
        // Moving the cursor to the end makes the paste append.
        QVERIFY(activate(&parent));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(controltext::memoText(memo), result);
    }

    void memoLimitTyping() {
        QWidget parent;
        auto *memo = static_cast<QPlainTextEdit *>(form::makeMemo(&parent));
        QVERIFY(controltext::limitMemo(memo, 4));
        const QString set = QStringLiteral("abcdefgh");
        // Eight characters against a limit of 4 are kept whole, because text set by the program is
        // never cut.
        controltext::setMemoText(memo, set);
        QCOMPARE(controltext::memoText(memo), set);
        controltext::setMemoText(memo, QStringLiteral("ab"));
        QVERIFY(activate(&parent));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        // "ab" counts 2 and the Return adds the LF CR break, counting 2, which fills the limit of
        // 4, so the C is refused.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_C);
        QCOMPARE(controltext::memoText(memo), QStringLiteral("ab\n\r"));
        // Only a memo the form made takes a limit.
        QPlainTextEdit plain;
        // A memo built outside the form is refused, and limitMemo reports that with false.
        QVERIFY(!controltext::limitMemo(&plain, 4));
    }
};

QTEST_MAIN(TestControlText)
#include "tst_controltext.moc"
