#include "platform/ui.h"

#include <QApplication>
#include <QTest>

// The size a text takes to show whole in its room: one line at its own
// size, else wrapped to as many lines as the height takes, else the next
// size down, to the smallest. The tests see DejaVu and Liberation only, so
// the rooms below are measured once for those faces; each row allows what
// a point of hinting may move and no more than tells a right fit from a
// wrong one.
class TestTextFit : public QObject {
    Q_OBJECT

private slots:
    void fitsTheRoom_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");  // points; below zero: pixels
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        QTest::addColumn<bool>("wraps");
        const QString button = QStringLiteral("Salva");
        const QString sentence = QStringLiteral("Verifica il codice fiscale dell'iscritto");
        const QString word = QStringLiteral("Precipitevolissimevolmente");
        QTest::newRow("one line at its own size")
            << button << "DejaVu Sans" << 12 << QRect(0, 0, 200, 30) << 12 << 12 << false;
        // Wide enough at 12 points, but a line of 12 points is 19 pixels high.
        QTest::newRow("too low for its own size")
            << button << "DejaVu Sans" << 12 << QRect(0, 0, 200, 12) << 6 << 7 << false;
        QTest::newRow("two lines at its own size")
            << sentence << "DejaVu Sans" << 12 << QRect(0, 0, 200, 50) << 12 << 12 << true;
        QTest::newRow("too low for two lines: one smaller")
            << sentence << "Liberation Sans" << 12 << QRect(0, 0, 220, 20) << 9 << 10 << false;
        // One word cannot wrap: it must fit the width on its own.
        QTest::newRow("a word wider than the room")
            << word << "DejaVu Sans" << 12 << QRect(0, 0, 160, 60) << 7 << 8 << false;
        QTest::newRow("only the smallest size")
            << word << "DejaVu Sans" << 12 << QRect(0, 0, 115, 30) << 6 << 6 << false;
        QTest::newRow("not even the smallest size")
            << word << "DejaVu Sans" << 12 << QRect(0, 0, 60, 30) << 6 << 6 << true;
        QTest::newRow("pixels: only the smallest, 8")
            << word << "DejaVu Sans Condensed" << -12 << QRect(0, 0, 104, 30) << -8 << -8 << false;
    }
    void fitsTheRoom() {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(QRect, area);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(bool, wraps);
        QFont own(family);
        if (size > 0)
            own.setPointSize(size);
        else
            own.setPixelSize(-size);
        const ui::TextFit fit = ui::fitTo(text, own, area);
        const int got = size > 0 ? fit.font.pointSize() : -fit.font.pixelSize();
        QVERIFY2(got >= std::min(smallest, largest) && got <= std::max(smallest, largest),
                 qPrintable(QString::number(got)));
        QCOMPARE(fit.wraps, wraps);
        QCOMPARE(fit.font.family(), family);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
