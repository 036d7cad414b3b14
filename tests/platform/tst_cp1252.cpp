/*
 * Checks the cp1252 helpers that convert between Qt strings and single-byte Windows-1252 text.
 * Data tables cover the round trip of all 256 bytes, known characters in both directions, and the
 * '?' that replaces what the code page cannot hold. firstUnstorable and representable must agree
 * on which texts fit. The oneLine tests cover both ways of turning control characters into blanks:
 * the default, where a line-break pair becomes one blank, and Pairs::EachCharacter, which keeps
 * the length.
 */
#include "platform/cp1252.h"

#include <QTest>

class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    // Every byte must decode to some character that encodes back to the same byte, including bytes
    // the code page leaves undefined; the undefined-bytes row shows five of them mapping to code
    // points of the same number.
    void everyByteRoundTrips() {
        for (int b = 0; b < 256; ++b) {
            const QChar c = cp1252::toUnicode(static_cast<unsigned char>(b));
            QCOMPARE(static_cast<unsigned char>(cp1252::fromUnicode(c)), static_cast<unsigned char>(b));
        }
    }
    void knownCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Sì") << QStringLiteral("Sì") << QByteArray("\x53\xEC");
        QTest::newRow("euro") << QStringLiteral("€") << QByteArray("\x80");
        QTest::newRow("quotes and dash") << QStringLiteral("“a”–")
                                         << QByteArray("\x93"
                                                       "a"
                                                       "\x94\x96");
        QTest::newRow("Œ Ÿ ž") << QStringLiteral("ŒŸž") << QByteArray("\x8C\x9F\x9E");
        QTest::newRow("undefined bytes") << QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")
                                         << QByteArray("\x81\x8D\x8F\x90\x9D");
        QTest::newRow("accents") << QStringLiteral("àèéìòù ÀÈ") << QByteArray("\xE0\xE8\xE9\xEC\xF2\xF9\x20\xC0\xC8");
    }
    void knownCharacters() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cp1252::encode(text), bytes);
        QCOMPARE(cp1252::decode(bytes), text);
        // Every row in this table is storable, so representable must agree with it.
        QVERIFY(cp1252::representable(text));
    }
    void outsideTheCodePageBecomesQuestionMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("greek") << QStringLiteral("αβ") << QByteArray("??");
        // U+0080 has the number of the byte the euro sign takes, but it is not itself in the code
        // page, so encoding it gives '?' rather than that byte.
        QTest::newRow("C1 control with a euro slot") << QString(QChar(0x80)) << QByteArray("?");
        // Each non-storable character becomes exactly one '?', and the Latin part passes through
        // unchanged.
        QTest::newRow("cyrillic in a name") << QStringLiteral("Ivan Пётр") << QByteArray("Ivan ????");
    }
    void outsideTheCodePageBecomesQuestionMark() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(cp1252::encode(text), bytes);
        QVERIFY(!cp1252::representable(text));
    }

    void firstUnstorableCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        // An empty result means every character fits; the second check in the test ties this to
        // representable.
        QTest::newRow("storable") << QStringLiteral("Perché € 5,00 “Œ”") << QString();
        QTest::newRow("c acute after Š") << QStringLiteral("Šćepanović") << QStringLiteral("ć");
        QTest::newRow("cyrillic") << QStringLiteral("Ivan Пётр") << QStringLiteral("П");
        QTest::newRow("chinese") << QStringLiteral("Li 李") << QStringLiteral("李");
        // A character outside the Basic Multilingual Plane is a surrogate pair of two QChars, and
        // it is returned whole as one string.
        QTest::newRow("emoji is one character") << QStringLiteral("Ciao 😀!") << QStringLiteral("😀");
        // An unpaired surrogate is returned on its own.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << QString(QChar(0xD83D));
    }
    void firstUnstorableCharacter() {
        QFETCH(QString, text);
        QFETCH(QString, character);
        QCOMPARE(cp1252::firstUnstorable(text), character);
        QCOMPARE(cp1252::representable(text), character.isEmpty());
    }

    void oneLineBlanksControlCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Rossi Mario") << QStringLiteral("Rossi Mario");
        QTest::newRow("CR LF is one blank") << QStringLiteral("V\r\n[Numerazione Ricevute]\r\nInizio=777")
                                            << QStringLiteral("V [Numerazione Ricevute] Inizio=777");
        // In the default mode CR LF and LF CR each collapse to one blank, while a lone LF or a
        // lone CR gives one blank each.
        QTest::newRow("LF CR, lone LF, lone CR") << QStringLiteral("a\n\rb\nc\rd") << QStringLiteral("a b c d");
        // Two CR LF pairs give two blanks: each pair is counted, and runs of pairs are not merged.
        QTest::newRow("two breaks stay two") << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a  b");
        // A NUL becomes a blank, and the text after it is kept.
        QTest::newRow("NUL does not cut")
            << (QStringLiteral("Forza") + QChar(0) + QStringLiteral("HIDDEN")) << QStringLiteral("Forza HIDDEN");
        QTest::newRow("tab, ESC, DEL, C1")
            << (QStringLiteral("a\tb") + QChar(0x1B) + u'c' + QChar(0x7F) + u'd' + QChar(0x85) + u'e')
            << QStringLiteral("a b c d e");
        // Printable symbols the code page holds are not control characters and are left alone,
        // unlike U+0085 in the row above.
        QTest::newRow("Windows-1252 symbols stay") << QStringLiteral("€‰—") << QStringLiteral("€‰—");
    }
    void oneLineBlanksControlCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(cp1252::oneLine(text), expected);
    }

    // The settings file's count: a pair of line-break characters is two
    // blanks, so every other character keeps its place.
    void oneLineEachCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Rossi Mario") << QStringLiteral("Rossi Mario");
        QTest::newRow("CR LF is two blanks") << QStringLiteral("V\r\n[Numerazione Ricevute]\r\nInizio=777")
                                             << QStringLiteral("V  [Numerazione Ricevute]  Inizio=777");
        QTest::newRow("LF CR, lone LF, lone CR") << QStringLiteral("a\n\rb\nc\rd") << QStringLiteral("a  b c d");
        QTest::newRow("NUL, tab, DEL, C1")
            << (QStringLiteral("a") + QChar(0) + u'b' + u'\t' + u'c' + QChar(0x7F) + u'd' + QChar(0x85))
            << QStringLiteral("a b c d ");
        QTest::newRow("Windows-1252 symbols stay") << QStringLiteral("€‰—") << QStringLiteral("€‰—");
    }
    void oneLineEachCharacter() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(cp1252::oneLine(text, cp1252::Pairs::EachCharacter), expected);
        // Checked on every row, so neither merging nor trimming in this mode can pass.
        QCOMPARE(cp1252::oneLine(text, cp1252::Pairs::EachCharacter).size(), text.size());
    }
};

// No widgets are used, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
