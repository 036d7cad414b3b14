#include "common/texts.h"
#include "platform/messages.h"

#include "widgets.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

namespace {
const QRect kScreen(0, 0, 1400, 1000);

qint64 hidden(const QRect &frame, const QList<QRect> &fields) {
    qint64 area = 0;
    for (const QRect &f : fields) {
        const QRect i = frame.intersected(f);
        if (!i.isEmpty())
            area += qint64(i.width()) * i.height();
    }
    return area;
}
}  // namespace

class TestMessages : public QObject {
    Q_OBJECT
private slots:
    // Every break of the program's texts is one line on screen: the pair
    // written LF CR (most messages), CR LF (questions, VAT results) or a
    // lone one alike.
    void lineBreaksShowOnce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LF CR") << "Uno.\n\rDue."
                               << "Uno.\nDue.";
        QTest::newRow("CR LF") << "Uno.\r\nDue."
                               << "Uno.\nDue.";
        QTest::newRow("lone LF") << "Uno.\nDue."
                                 << "Uno.\nDue.";
        QTest::newRow("lone CR") << "Uno.\rDue."
                                 << "Uno.\nDue.";
        QTest::newRow("empty line, LF CR twice") << "Uno.\n\r\n\rDue."
                                                 << "Uno.\n\nDue.";
        QTest::newRow("empty line, CR LF twice") << "Uno.\r\n\r\nDue."
                                                 << "Uno.\n\nDue.";
        QTest::newRow("CR LF then a lone CR") << "Uno.\r\n\rDue."
                                              << "Uno.\n\nDue.";
        QTest::newRow("LF LF") << "Uno.\n\nDue."
                               << "Uno.\n\nDue.";
        QTest::newRow("trailing pair") << "Uno.\n\r"
                                       << "Uno.\n";
        QTest::newRow("access error") << texts::accessError()
                                      << "Attenzione: il sistema non permette di accedere all'archivio.\n\n"
                                         "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                         "installazione del programma.";
    }
    void lineBreaksShowOnce() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The real dialog ...
        for (msg::Kind kind : {msg::Kind::Warning, msg::Kind::Plain, msg::Kind::Question})
            QCOMPARE(msg::DialogSink::build(kind, text, nullptr)->text(), shown);
        // ... and the recorder that stands in for it in tests.
        msg::Recorder recorder;
        recorder.show(msg::Kind::Information, text, nullptr);
        QCOMPARE(recorder.entries.back().text, text);
        QCOMPARE(recorder.entries.back().shown, shown);
    }

    // A message dialog keeps off the fields of the window it is about.
    void placeKeepsFieldsInSight_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("fields");
        // The subscriptions window: the usual centred place hides the
        // amount field.
        QTest::newRow("amount under the centre")
            << QSize(520, 130) << QRect(150, 175, 1000, 580)
            << QList<QRect>{{313, 280, 203, 20}, {313, 310, 110, 20}, {313, 420, 130, 20}, {313, 450, 300, 20},
                            {313, 480, 70, 20},  {313, 510, 300, 20}, {800, 280, 230, 20}, {800, 310, 170, 20},
                            {800, 340, 250, 20}, {800, 370, 170, 20}, {800, 400, 250, 20}};
        // A checker: the answer is as wide as the code box it would cover.
        QTest::newRow("code box of a small dialog")
            << QSize(300, 120) << QRect(461, 373, 478, 254) << QList<QRect>{{497, 455, 405, 40}};
        QTest::newRow("window at the bottom of the screen")
            << QSize(300, 120) << QRect(461, 740, 478, 254) << QList<QRect>{{497, 820, 405, 40}};
        QTest::newRow("fields leave one band free")
            << QSize(400, 100) << kScreen << QList<QRect>{{0, 0, 1400, 380}, {0, 500, 1400, 500}};
    }
    void placeKeepsFieldsInSight() {
        QFETCH(QSize, frame);
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, fields);
        const QRect placed(msg::clearPlace(frame, window, fields, kScreen), frame);
        QVERIFY2(kScreen.contains(placed), qPrintable(QStringLiteral("%1,%2").arg(placed.x()).arg(placed.y())));
        QCOMPARE(hidden(placed, fields), 0);
        // Still in the middle of the window across.
        QCOMPARE(placed.center().x(), window.center().x());
    }

    void placeIsTheUsualOneWhenNothingIsHidden() {
        const QRect window(100, 100, 1000, 700);
        const QSize frame(500, 120);
        const QPoint centred(350, 390);
        QCOMPARE(msg::clearPlace(frame, window, {}, kScreen), centred);
        QCOMPARE(msg::clearPlace(frame, window, {{110, 110, 100, 20}, {110, 700, 900, 20}}, kScreen), centred);
    }

    // Where no place over the window leaves every field in sight, the
    // message is centred on its window: never pushed against the screen's
    // edge, never up over the window's title and toolbar.
    void placeIsCentredWhenNoPlaceClearsTheFields_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QList<QRect>>("fields");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fields everywhere but a short strip")
            << kScreen << QSize(400, 100) << kScreen << QList<QRect>{{0, 0, 1400, 400}, {0, 460, 1400, 540}}
            << QPoint(500, 450);
        // A receipt at 1024 x 768: toolbar on top, fields from 150 down to the
        // hint line; the band over the toolbar is free but no place.
        QList<QRect> receipt;
        for (int y = 150; y < 700; y += 30)
            receipt << QRect(20, y, 480, 22) << QRect(520, y, 480, 22);
        QTest::newRow("window filling the screen")
            << QRect(0, 0, 1024, 768) << QSize(420, 150) << QRect(0, 0, 1024, 738) << receipt << QPoint(302, 294);
        // The same window lower down: the free band above the fields is
        // still the toolbar's.
        QList<QRect> lower;
        for (const QRect &f : receipt)
            lower << f.translated(0, 20);
        QTest::newRow("window a little lower")
            << QRect(0, 0, 1024, 768) << QSize(420, 150) << QRect(0, 20, 1024, 738) << lower << QPoint(302, 314);
    }
    void placeIsCentredWhenNoPlaceClearsTheFields() {
        QFETCH(QRect, screen);
        QFETCH(QSize, frame);
        QFETCH(QRect, window);
        QFETCH(QList<QRect>, fields);
        QFETCH(QPoint, expected);
        QCOMPARE(msg::clearPlace(frame, window, fields, screen), expected);
    }

    // The real dialog, over a window full of fields, opens centred on it.
    void messageOpensCentredOnItsWindow() {
        QWidget window;
        window.setGeometry(20, 20, 760, 560);
        auto *grid = new QGridLayout(&window);
        for (int row = 0; row < 18; ++row)
            for (int col = 0; col < 2; ++col)
                grid->addWidget(new QLineEdit(&window), row, col);
        QVERIFY(activate(&window));
        const std::unique_ptr<QMessageBox> box = msg::DialogSink::build(
            msg::Kind::Information, QStringLiteral("Scheda salvata."), window.findChild<QLineEdit *>());
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QPoint off = box->frameGeometry().center() - window.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("off by %1,%2").arg(off.x()).arg(off.y())));
        box->close();
    }
};

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"
