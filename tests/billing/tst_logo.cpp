// The logo dialog: what is shown, what "Logo.bmp" becomes, and a save that
// fails.
#include "billing/frmlogo.h"
#include "common/texts.h"
#include "pictures.h"
#include "platform/safefile.h"
#include "testenv.h"
#include "widgets.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

namespace {

// Detects the format from the file's content, not its name, so JPEG bytes saved as "Logo.bmp" give
// a null image and fail the caller's isNull check; format() is read before read() so both come
// from the same reader over the same bytes.
QImage stored(const TestEnv &env) {
    QByteArray bytes = env.readFile("Logo.bmp");
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    QImageReader reader(&b);
    const QByteArray format = reader.format();
    QImage img = reader.read();
    if (format != "bmp")
        return {};
    return img;
}

// Encodes into memory with Qt's writer for the given format; the bytes serve both as a prepared
// "Logo.bmp" and as a file for the chooser to pick, and stay empty if the save fails.
QByteArray encoded(const QImage &img, const char *format) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

// A single-colour picture, so checking its size and its centre pixel is enough to tell one picture
// from another.
QImage picture(QSize size, QColor colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

}  // namespace

// Each slot makes its own TestEnv; TfrmLogo::Open runs the dialog modally, and the callback given
// to env.onModal drives it and returns the code that ends the modal run.
class TestLogo : public QObject {
    Q_OBJECT
private slots:
    void apply_data();
    void apply();
    void unloadablePictureNeverReplacesTheLogo_data();
    void unloadablePictureNeverReplacesTheLogo();
    void cancelKeepsFile();
    void failedSaveIsReportedAndStaysOpen();
};

using Action = std::function<void(TfrmLogo &, TestEnv &)>;
// Registering the type lets a std::function be a QTest data column, so each apply row carries its
// own user actions.
Q_DECLARE_METATYPE(Action)

void TestLogo::apply_data() {
    QTest::addColumn<QByteArray>("before");  // "Logo.bmp" at opening; empty: none
    QTest::addColumn<Action>("action");
    QTest::addColumn<QImage>("expected");
    // Expected whenever no usable logo exists or the euro sign is picked; only its size and centre
    // colour are compared.
    const QImage euro = TfrmLogo::defaultPicture();
    const QImage jpeg = picture(QSize(400, 100), Qt::red);
    // The blank picture the delete button should store: a white 2 x 2, whose centre pixel for the
    // check in apply is (1, 1).
    QImage white(2, 2, QImage::Format_RGB32);
    white.fill(Qt::white);
    // Applies with no change, so the row checks what the dialog loads on opening and what apply
    // then writes back.
    const Action none = [](TfrmLogo &, TestEnv &) {};
    QTest::newRow("no file: the euro sign") << QByteArray() << none << euro;
    QTest::newRow("existing logo kept") << encoded(picture(QSize(10, 20), Qt::green), "BMP") << none
                                        << picture(QSize(10, 20), Qt::green);
    // The expected value is the red picture before JPEG encoding; the colour tolerance in apply
    // absorbs the loss, while the size 400 x 100 must come through exactly.
    QTest::newRow("jpeg chosen, stored as bitmap at its own size")
        << QByteArray() << Action([](TfrmLogo &d, TestEnv &env) {
               env.writeFile("scelto.jpg", encoded(picture(QSize(400, 100), Qt::red), "JPG"));
               env.nextFileChoice = env.file("scelto.jpg");
               d.btnSfogliaClick();
           })
        << jpeg;
    // The damaged file raises a warning when the dialog opens; clearing the log after the click
    // keeps apply's final check on messages about what happens from there on.
    QTest::newRow("damaged file: the euro sign chosen replaces it")
        << QByteArray("BM not a picture") << Action([](TfrmLogo &d, TestEnv &env) {
               d.imgEuroClick();
               env.messages().entries.clear();
           })
        << euro;
    QTest::newRow("cancelled chooser changes nothing")
        << encoded(picture(QSize(10, 20), Qt::green), "BMP") << Action([](TfrmLogo &d, TestEnv &env) {
               // An empty next choice acts as a cancelled file chooser: the green logo must come
               // through unchanged.
               env.nextFileChoice.clear();
               d.btnSfogliaClick();
           })
        << picture(QSize(10, 20), Qt::green);
    QTest::newRow("delete button: blank 2 x 2")
        << QByteArray() << Action([](TfrmLogo &d, TestEnv &) { d.btnCancLogoClick(); }) << white;
    QTest::newRow("euro button") << encoded(picture(QSize(10, 20), Qt::green), "BMP")
                                 << Action([](TfrmLogo &d, TestEnv &) { d.imgEuroClick(); }) << euro;
}

// Every row must end accepted, with "Logo.bmp" holding a bitmap of the expected size and centre
// colour, no "Logo.jpg" beside it and no message left.
void TestLogo::apply() {
    QFETCH(QByteArray, before);
    QFETCH(Action, action);
    QFETCH(QImage, expected);
    TestEnv env;
    // An empty column means no file at all, not an empty file.
    if (!before.isEmpty())
        env.writeFile("Logo.bmp", before);
    // Stays -1 if the callback never runs, so the comparison below also catches a dialog that was
    // never shown.
    int result = -1;
    env.onModal([&](QDialog *dlg) {
        auto *d = qobject_cast<TfrmLogo *>(dlg);
        d->show();
        action(*d, env);
        // Apply is pressed after every action, including the rows that change nothing.
        d->btnApplicaClick();
        result = d->result();
        return result;
    });
    TfrmLogo::Open(nullptr);
    QCOMPARE(result, int(QDialog::Accepted));
    const QImage img = stored(env);
    QVERIFY2(!img.isNull(), "Logo.bmp is not a bitmap");
    QCOMPARE(img.size(), expected.size());
    // JPEG loses a little colour; the bitmap keeps what was shown.
    const QColor got = img.pixelColor(img.width() / 2, img.height() / 2);
    const QColor want = expected.pixelColor(expected.width() / 2, expected.height() / 2);
    // A distance below 8 on each channel counts as the same colour.
    QVERIFY(qAbs(got.red() - want.red()) < 8 && qAbs(got.green() - want.green()) < 8 &&
            qAbs(got.blue() - want.blue()) < 8);
    // The chosen JPEG must be turned into a bitmap, not copied beside it under its own extension.
    QVERIFY(!QFile::exists(env.file("Logo.jpg")));
    QVERIFY(env.messages().entries.empty());
}

// A picture that cannot be loaded (damaged, or over the reader's size limit)
// is reported; the logo file stays as it was, whatever is chosen or applied.
void TestLogo::unloadablePictureNeverReplacesTheLogo_data() {
    QTest::addColumn<QByteArray>("before");
    // The chosen file is written as "grande.jpg" whatever its content.
    QTest::addColumn<QByteArray>("chosen");  // empty: nothing chosen
    QTest::addColumn<QString>("message");
    QTest::addColumn<QSize>("shown");
    // A valid stored logo for the rows where the chosen picture is the unloadable one, so its 10 x
    // 20 size shows it was kept.
    const QByteArray green = encoded(picture(QSize(10, 20), Qt::green), "BMP");
    const QString stored = utf8("warning: Attenzione: il logo memorizzato non può essere caricato e viene mostrato il "
                                "logo predefinito.\n\r\n\rIl file del logo resta invariato finché non si sceglie "
                                "un'altra immagine.");
    const QString chosen = utf8("warning: Attenzione: l'immagine selezionata non può essere caricata: il file è "
                                "danneggiato, non è un'immagine Jpeg o Bitmap oppure le sue dimensioni sono "
                                "eccessive.\n\r\n\rIl logo attuale non è stato modificato.");
    // An unloadable stored logo shows the default picture; an unloadable chosen one leaves the
    // current logo on show.
    const QSize euro = TfrmLogo::defaultPicture().size();
    QTest::newRow("stored logo over the size limit") << pictures::oversizedJpeg() << QByteArray() << stored << euro;
    QTest::newRow("damaged stored logo") << QByteArray("BM not a picture") << QByteArray() << stored << euro;
    QTest::newRow("chosen picture over the size limit")
        << green << pictures::oversizedJpeg() << chosen << QSize(10, 20);
    QTest::newRow("chosen file that is no picture") << green << QByteArray("not a picture") << chosen << QSize(10, 20);
}

// Apply is pressed even over a default picture on show, and "Logo.bmp" must still equal its prior
// bytes exactly.
void TestLogo::unloadablePictureNeverReplacesTheLogo() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, message);
    QFETCH(QSize, shown);
    TestEnv env;
    // Written even when damaged, since the stored-logo rows start from exactly that file.
    env.writeFile("Logo.bmp", before);
    if (!chosen.isEmpty()) {
        env.writeFile("grande.jpg", chosen);
        env.nextFileChoice = env.file("grande.jpg");
    }
    QSize onShow;
    env.onModal([&](QDialog *dlg) {
        auto *d = qobject_cast<TfrmLogo *>(dlg);
        d->show();
        if (!chosen.isEmpty())
            d->btnSfogliaClick();
        // Measured before apply, so it records what the user saw, not what was saved.
        onShow = d->picture().size();
        d->btnApplicaClick();
        return d->result();
    });
    QCOMPARE(TfrmLogo::Open(nullptr), int(QDialog::Accepted));
    // Exactly one message per row: the stored-logo warning or the chosen-picture warning, never
    // both.
    QCOMPARE(env.messages().log(), QStringList{message});
    QCOMPARE(onShow, shown);
    QCOMPARE(env.readFile("Logo.bmp"), before);
}

// Deleting the logo and then cancelling must leave the dialog rejected and the file byte for byte
// as before.
void TestLogo::cancelKeepsFile() {
    TestEnv env;
    const QByteArray before = encoded(picture(QSize(10, 20), Qt::green), "BMP");
    env.writeFile("Logo.bmp", before);
    env.onModal([&](QDialog *dlg) {
        auto *d = qobject_cast<TfrmLogo *>(dlg);
        d->show();
        d->btnCancLogoClick();
        d->btnAnnullaClick();
        return d->result();
    });
    QCOMPARE(TfrmLogo::Open(nullptr), int(QDialog::Rejected));
    QCOMPARE(env.readFile("Logo.bmp"), before);
}

void TestLogo::failedSaveIsReportedAndStaysOpen() {
    TestEnv env;
    const QByteArray before = encoded(picture(QSize(10, 20), Qt::green), "BMP");
    env.writeFile("Logo.bmp", before);
    bool stillOpen = false;
    QSize shown;
    env.onModal([&](QDialog *dlg) {
        auto *d = qobject_cast<TfrmLogo *>(dlg);
        d->show();
        d->btnCancLogoClick();
        // The fault is set only around this apply and cleared right after, so the test's later
        // file reads run without it.
        safefile::setFault(safefile::Step::Write);
        d->btnApplicaClick();
        safefile::setFault(std::nullopt);
        // Result 0 means neither accept nor reject was done, so the dialog stayed up after the
        // failed write.
        stillOpen = d->isVisible() && d->result() == 0;
        shown = d->picture().size();
        // The dialog does not close itself after the failure, so the callback ends the modal run
        // with Rejected.
        return int(QDialog::Rejected);
    });
    TfrmLogo::Open(nullptr);
    QVERIFY(stillOpen);
    // The picture chosen is still on show, so the user can try again.
    QCOMPARE(shown, QSize(2, 2));
    QCOMPARE(env.messages().log(),
             QStringList{utf8("warning: Attenzione: il sistema non permette di salvare il logo.") + "\n\r\n\r" +
                         utf8("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                              "programma.")});
    QCOMPARE(env.readFile("Logo.bmp"), before);
}

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
