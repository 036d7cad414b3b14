/*
 * Pins down TCrypt's mapping from text to hex digits. Encripta yields two digits per character,
 * and Desencripta returns an optional that is empty on non-hex input and accepts lower-case
 * digits. The tests cover known pairs, round trips at every length from 1 to 255, odd digit
 * counts, a counter that wraps at 256 characters, and which strings canCarry accepts.
 */
#include "app/crypt.h"

#include <QTest>

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    void knownForms_data() {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one letter") << "A"
                                    << "3D";
        QTest::newRow("first access") << "LANTERNAQUIETA"
                                      << "30C004FFDE0C1166C4FEEEAA9B18";
        QTest::newRow("latin-1 letter") << QStringLiteral("ÀBC") << "BC1429";
    }
    void knownForms() {
        QFETCH(QString, plain);
        QFETCH(QString, hex);
        QCOMPARE(TCrypt::Encripta(plain), hex);
        QCOMPARE(TCrypt::Desencripta(hex).value(), plain);
        QCOMPARE(TCrypt::Desencripta(hex.toLower()).value(), plain);
    }

    void roundTripsEveryLengthAndCode() {
        QString s;
        for (int n = 1; n <= 255; ++n) {
            // Because 37 is odd, (n * 37) % 256 takes 255 distinct codes for n = 1..255, every
            // code except 0; for example, n = 7 gives 259 % 256 = 3.
            s += QChar(char16_t((n * 37) % 256));
            QCOMPARE(TCrypt::Encripta(s).size(), 2 * n);
            QCOMPARE(TCrypt::Desencripta(TCrypt::Encripta(s)).value(), s);
        }
    }

    void oddDigitCountIgnoresTheLastDigit() {
        const QString hex = TCrypt::Encripta("ABCD");
        QCOMPARE(TCrypt::Desencripta(hex + "7").value(), QStringLiteral("ABCD"));
        // Seven of the eight digits decode as three characters, with the unpaired last digit
        // dropped.
        QCOMPARE(TCrypt::Desencripta(hex.left(7)).value(), QStringLiteral("ABC"));
    }

    void counterWrapsAt256() {
        const QString s(256, QLatin1Char('x'));
        QCOMPARE(TCrypt::Encripta(s), QString());
        // A 257-character string encodes like the single "x", which shows the counter restarting
        // after 256.
        QCOMPARE(TCrypt::Encripta(QString(257, QLatin1Char('x'))), TCrypt::Encripta("x"));
        QVERIFY(!TCrypt::canCarry(s));
        // The euro sign is outside Latin-1, while à is inside it, so only the second string can be
        // carried.
        QVERIFY(!TCrypt::canCarry(QStringLiteral("pass€")));
        QVERIFY(TCrypt::canCarry(QStringLiteral("pàssword")));
    }

    void nonHexDigitsFail() {
        QVERIFY(!TCrypt::Desencripta("3G").has_value());
        QVERIFY(!TCrypt::Desencripta("3D 0").has_value());
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
