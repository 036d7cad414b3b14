/*
 * Checks the layout helpers in art. For each banner size and for the splash picture, every
 * computed text box must fit its text, lie inside the picture, stay off the emblem or rings
 * rectangle, and use a font of at least 12 pixels. It also checks that fittingFont keeps a size
 * that already fits and shrinks one that does not.
 */
#include "platform/art.h"

#include <QFontMetricsF>
#include <QTest>

using Texts = QList<art::PlacedText>;
// Registers the list type so QTest can hold it in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(Texts)

class TestArt : public QObject {
    Q_OBJECT
private slots:
    // Each text of the banners and of the splash picture shows whole, inside
    // the picture, off its artwork, and at a readable size.
    void textsShowWholeClearOfTheArtwork_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QRectF>("artwork");
        struct Banner {
            const char *row;
            QSize size;
            QString subtitle;
        };
        const Banner banners[] = {
            {"information window", {420, 100}, QStringLiteral("Gestione palestre e associazioni sportive")},
            {"login window", {520, 80}, QStringLiteral("Accesso al programma")},
            {"password change", {440, 80}, QStringLiteral("Modifica della password")},
            {"help window", {630, 80}, QStringLiteral("Guida all'utilizzo del software")},
            {"start menu", {420, 90}, {}},
            {"year menu", {400, 76}, {}},
        };
        // Each row carries the texts and the artwork rectangle computed for that size; the two
        // menus pass an empty subtitle.
        for (const Banner &b : banners)
            QTest::newRow(b.row) << b.size << art::logoBannerTexts(b.size, b.subtitle) << art::logoBannerEmblem(b.size);
        const QSize splash(625, 380);
        QTest::newRow("splash window") << splash << art::splashTexts(splash) << art::splashRings(splash);
    }
    void textsShowWholeClearOfTheArtwork() {
        QFETCH(QSize, size);
        QFETCH(Texts, texts);
        QFETCH(QRectF, artwork);
        const QRectF picture(0, 0, size.width(), size.height());
        QVERIFY(picture.contains(artwork));
        for (const art::PlacedText &t : texts) {
            // Measures the text in a rectangle of the box's size with the same flags it is drawn
            // with, so the result is the space the text really needs.
            const QRectF need = QFontMetricsF(t.font).boundingRect(QRectF(QPointF(), t.box.size()), t.flags, t.text);
            QVERIFY2(need.width() <= t.box.width() && need.height() <= t.box.height(), qPrintable(t.text));
            QVERIFY2(picture.contains(t.box), qPrintable(t.text));
            QVERIFY2(!t.box.intersects(artwork), qPrintable(t.text));
            // pixelSize() returns -1 for a font sized in points, so such a font fails here as
            // well.
            QVERIFY2(t.font.pixelSize() >= 12, qPrintable(t.text));
        }
    }

    void fittingFontKeepsWhatFitsAndShrinksTheRest() {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        // The short word at 20 pixels fits in 400x40, so the size must come back unchanged.
        QCOMPARE(art::fittingFont(f, QStringLiteral("Trivanta"), QSizeF(400, 40), flags).pixelSize(), 20);
        const QString longer = QStringLiteral("Gestione palestre e associazioni sportive");
        const QFont smaller = art::fittingFont(f, longer, QSizeF(200, 40), flags);
        QVERIFY(smaller.pixelSize() < 20);
        // Only the width is checked, since a 40-pixel height already holds the 20-pixel original.
        QVERIFY(QFontMetricsF(smaller).horizontalAdvance(longer) <= 200);
    }
};

QTEST_MAIN(TestArt)
#include "tst_art.moc"
