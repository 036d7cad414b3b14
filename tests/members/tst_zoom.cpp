/*
 * Checks the photo viewer TfrmZoom. TfrmZoom::Show opens it as a modal dialog, and the test
 * environment's onModal hook catches it. The hook is registered before Show is called, so it runs
 * while Show is still inside. It records what the viewer displays into captured locals, answers
 * Rejected, and the locals are checked once Show returns. A directly built viewer tests that any
 * click closes it, and a member form with no photo supplies the placeholder image.
 */
#include "members/frmiscritti.h"
#include "members/frmzoom.h"
#include "testenv.h"

#include <QPainter>
#include <optional>
#include <QTest>

// The photo viewer shows the picture it is given, as large as its window
// allows with the proportions kept, and any click closes it.
class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void showsTheGivenPicture();
    void clickCloses_data();
    void clickCloses();
    void placeholderWhenNoPhoto();
};

namespace {
// A 300x400 (3:4) picture whose upper half, rows 0 to 199, is red and whose lower half is white,
// so sampled pixels reveal a flip or a crop.
QImage portrait() {
    QImage img(300, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, 300, 200, Qt::red);
    return img;
}
}  // namespace

void TestZoom::showsTheGivenPicture() {
    TestEnv env;
    QWidget owner;
    const QImage photo = portrait();
    struct Seen {
        QString caption;
        bool maximized = false;
        QObject *parent = nullptr;
        QImage picture;
        QSize shown, panel, window;
        QPoint centre, panelCentre;
        QColor top, bottom;
    };
    // Stays empty if the hook never sees a TfrmZoom or the window is never exposed, which makes
    // the check right after Show fail.
    std::optional<Seen> seen;
    env.onModal([&](QDialog *d) {
        auto *z = qobject_cast<TfrmZoom *>(d);
        if (!z)
            return int(QDialog::Rejected);
        Seen s;
        s.caption = z->windowTitle();
        s.maximized = z->windowState() & Qt::WindowMaximized;
        s.parent = z->parent();
        s.picture = z->picture();
        // Sizes and the scaled pixmap are read only after the window is exposed, when the layout
        // has given the widgets their final geometry.
        z->show();
        if (!QTest::qWaitForWindowExposed(z))
            return int(QDialog::Rejected);
        s.panel = z->panFoto->size();
        s.window = z->size();
        const QImage img = z->imgFoto->pixmap().toImage();
        s.shown = img.size();
        s.centre = z->imgFoto->geometry().center();
        s.panelCentre = z->panFoto->rect().center();
        // Sampled 10 pixels in from the top and bottom edges, which land in the red and white
        // halves at any enlargement.
        s.top = img.pixel(10, 10);
        s.bottom = img.pixel(10, img.height() - 10);
        seen = s;
        return int(QDialog::Rejected);
    });
    TfrmZoom::Show(&owner, photo);
    QVERIFY(seen);
    QCOMPARE(seen->caption, QStringLiteral(" Fare clic sulla foto per chiudere questa finestra"));
    QVERIFY(seen->maximized);
    QCOMPARE(seen->parent, &owner);
    QCOMPARE(seen->picture, photo);
    // As large as the window allows, 3:4 kept, centred.
    QCOMPARE(seen->panel, seen->window);
    // For an 800x600 panel the width ratio is 800/300 = 2.67 and the height ratio is 600/400 =
    // 1.5; the smaller ratio wins, giving 450x600.
    QCOMPARE(seen->shown, QSize(300, 400).scaled(seen->panel, Qt::KeepAspectRatio));
    QVERIFY(seen->shown.height() > 400 || seen->shown.width() > 300);
    QCOMPARE(seen->centre, seen->panelCentre);
    QCOMPARE(seen->top, QColor(Qt::red));
    QCOMPARE(seen->bottom, QColor(Qt::white));
    // Once Show returns, no viewer is left behind as a child of the owner.
    QVERIFY(owner.findChildren<TfrmZoom *>().isEmpty());
}

void TestZoom::clickCloses_data() {
    QTest::addColumn<bool>("onPicture");
    QTest::newRow("picture") << true;
    QTest::newRow("panel") << false;
}

void TestZoom::clickCloses() {
    QFETCH(bool, onPicture);
    TestEnv env;
    TfrmZoom z;
    z.setPicture(portrait());
    z.resize(800, 600);
    z.show();
    QVERIFY(QTest::qWaitForWindowExposed(&z));
    if (onPicture)
        QTest::mouseClick(z.imgFoto, Qt::LeftButton);
    else
        QTest::mouseClick(z.panFoto, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!z.isVisible());
    QCOMPARE(z.result(), int(QDialog::Accepted));
}

void TestZoom::placeholderWhenNoPhoto() {
    TestEnv env;
    TfrmIscritti w;
    // A member form with no photo shows a placeholder; photo() is what Show receives, and the
    // viewer must display that image, not an empty one.
    QVERIFY(w.showsPlaceholder());
    QImage shown;
    env.onModal([&](QDialog *d) {
        if (auto *z = qobject_cast<TfrmZoom *>(d))
            shown = z->picture();
        return int(QDialog::Rejected);
    });
    TfrmZoom::Show(&w, w.photo());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, w.photo());
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
