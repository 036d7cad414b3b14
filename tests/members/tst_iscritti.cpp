/*
 * Drives the members window through Qt Test: before each test function `init` builds a fresh test
 * environment and a fresh activated window, and `cleanup` drops both. Tests act on the window
 * through its public widgets and click handlers. They then check what the environment recorded
 * (messages shown, links opened, modal dialogs seen) and what reached the folder: the fixed-size
 * record file and one photo file per record number. Helpers seed the record file directly, fill
 * the fields a save needs and compare pictures loosely enough to allow for JPEG loss. Each
 * data-driven test pairs a `_data` table with a function that fetches its columns by name.
 */
#include "app/windowtable.h"
#include "archive/store/recordfile.h"
#include "archive/store/records.h"
#include "common/frmguida.h"
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmiscritti.h"
#include "members/iscrittihelp.h"
#include "platform/safefile.h"
#include "platform/windowregistry.h"
#include "fulldisk.h"
#include "mailparts.h"
#include "shots.h"
#include "testenv.h"
#include "widgets.h"

#include <QCursor>
#include <QDir>
#include <QTest>

namespace {

// The paragraph break that the expected message texts put between their two sentences, so those
// texts can be written as plain concatenations.
const QString LFCR2 = QStringLiteral("\n\r\n\r");

// Builds the expected bytes of a stored text field: one byte holding the length, then the bytes
// themselves. For example, a two-letter province becomes three bytes, the first holding 2; a
// 16-character code becomes 17 bytes, which is the width the record comparisons slice.
QByteArray lengthPrefixed(const QByteArray &latin) { return char(latin.size()) + latin; }

// A plain picture of a known size and colour.
QString writePicture(const QString &path, QSize size, QColor colour, const char *format = "PNG") {
    // Every pixel gets the same colour, so any sampled point of the saved or re-read file can be
    // compared against that one colour.
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // Returns the path on success so a call can feed the file chooser directly. A failed save
    // returns an empty string, which the window treats like a cancelled choice, as
    // `unreadableChoiceKeepsTheBox` shows.
    return img.save(path, format) ? path : QString();
}

// Each channel may differ by at most 11, which is enough to absorb JPEG rounding on a flat colour
// while still telling the test colours apart.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

// The same picture, give or take what JPEG compression changes.
bool looksLike(const QImage &a, const QImage &b) {
    // A null first image or any size difference fails straight away, so a picture stored at the
    // wrong size can never pass on colour alone.
    if (a.isNull() || a.size() != b.size())
        return false;
    // Samples every fifth pixel in both directions rather than every pixel. A 300×400 picture
    // gives 60×80 = 4800 samples; a 40×50 one gives 8×10.
    for (int y = 0; y < a.height(); y += 5)
        for (int x = 0; x < a.width(); x += 5)
            if (!near(a.pixelColor(x, y), b.pixelColor(x, y)))
                return false;
    // Reached only when every sampled pixel is within tolerance.
    return true;
}

}  // namespace

// Qt Test runs each private slot as a test function, with `init` before and `cleanup` after each
// one, so no test sees another's files, messages or widget state.
class TestIscritti : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    // The window under test. Tests reach its child widgets and handlers directly instead of going
    // through mouse events wherever the handler is public.
    std::unique_ptr<TfrmIscritti> w;

    // Writes `count` records straight into the archive file, bypassing the window, so that records
    // 1..count exist. A record saved afterwards is therefore appended as number count+1, and its
    // photo file is named after that number.
    void writeMembers(int count) {
        // Opening with the record layout gives each appended record the same fixed size that
        // `recordCount` divides by.
        rec::RecordFile f(env->file("Iscritti.vlm"), rec::TSchedaIscritto::layout());
        QVERIFY(f.open());
        for (int i = 1; i <= count; ++i) {
            rec::Record r(rec::TSchedaIscritto::layout());
            r.set("Tesserato", QStringLiteral("Iscritto %1").arg(i));
            // Codes CF1, CF2 and so on let a test tell which record got loaded, for example CF2
            // after jumping to the last of two.
            r.set("CodFisc", QStringLiteral("CF%1").arg(i));
            r.set("DataRil", "01/01/2015");
            r.set("DataScade", "31/12/2015");
            r.set("Preavviso", "10");
            r.setFlag("Annullata", false);
            // `append` yields an optional; an empty one means the write failed and stops the test
            // here.
            QVERIFY(f.append(r).has_value());
        }
        // Closing is checked too, so the window later reads a complete file.
        QVERIFY(f.close());
    }
    // Fills exactly the five fields that the save checks in `saveChecks_data` require, with values
    // that pass every one of them: expiry after issue, a non-empty notice period and a non-blank
    // code. Tests that are not about validation call this before `cmdSalvaClick`.
    void fillMandatory(const QString &name = QStringLiteral("Rossi Mario")) {
        w->txtTesserato->setText(name);
        w->txtDataRil->setText("01/09/2015");
        w->txtDataScade->setText("31/08/2016");
        w->txtPreavviso->setText("15");
        w->txtCodFisc->setText("RSSMRA80A01H501U");
    }
    // Each record occupies 4670 bytes, so file size divided by 4670 is the record count. For
    // example, three records make 14010 bytes.
    qint64 recordCount() const { return env->readFile("Iscritti.vlm").size() / 4670; }
    // The seven section titles in a fixed order, matching the `bare` list in
    // `titlesFollowTheName`.
    QStringList titles() const {
        QStringList out;
        for (QLabel *l : {w->lblTitoloAnagrafica, w->lblTitoloAntropometria, w->lblTitoloAbbonamenti,
                          w->lblTitoloIngressi, w->lblTitoloScadenze, w->lblTitoloCorsi, w->lblTitoloAllenamenti})
            out << l->text();
        return out;
    }
    // The fiscal-code fields of the five summary panels, in the order subscriptions, entries,
    // deadlines, courses, workouts.
    QStringList panelCodes() const {
        QStringList out;
        for (QLineEdit *e : {w->txtCodFiscAbb, w->txtCodFiscIng, w->txtCodFiscSca, w->txtCodFiscCor, w->txtCodFiscAll})
            out << e->text();
        return out;
    }
    // Relies on the window having been activated in `init`; without that, no widget of it would
    // hold focus.
    QWidget *focused() const { return QApplication::focusWidget(); }

private slots:
    // Runs before every test function. `activate` must succeed so focus checks and key clicks
    // reach the window.
    void init() {
        env = std::make_unique<TestEnv>();
        w = std::make_unique<TfrmIscritti>();
        QVERIFY(activate(w.get()));
    }
    // The window is released before the environment it was created under, so it never outlives
    // that environment.
    void cleanup() {
        w.reset();
        env.reset();
    }

    // A just-shown window is on a new, unsaved record: no position, the anagrafica section alone
    // visible, and focus on the name field.
    void showStartsANewRecord() {
        QCOMPARE(w->windowTitle(), QStringLiteral(" Trivanta 3.0 - Archivio Iscritti"));
        // Read from a separately constructed window, so this checks the status text a new window
        // starts with, independently of the activated one.
        QCOMPARE(TfrmIscritti().panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        // An empty optional means no archived record is loaded; saving will append rather than
        // overwrite.
        QCOMPARE(w->position(), std::nullopt);
        QCOMPARE(w->txtDataRil->text(), QStringLiteral("15/06/2015"));
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("0"));
        // With no photo chosen, the photo box shows the built-in placeholder picture.
        QVERIFY(w->showsPlaceholder());
        QVERIFY(w->panAnagrafica->isVisible());
        for (QWidget *p :
             {w->panAntropometria, w->panAbbonamenti, w->panIngressi, w->panScadenze, w->panCorsi, w->panAllenamenti})
            QVERIFY(!p->isVisible());
        QCOMPARE(focused(), w->txtTesserato);
        // New leaves the summary intervals alone.
        w->txtDataInizioAbb->setText("01/01/2015");
        w->chkAnnullata->setChecked(true);
        // New clears the record fields, including the cancelled flag, but keeps the interval
        // fields of the summary panels.
        w->cmdNuovoClick();
        QCOMPARE(w->txtDataInizioAbb->text(), QStringLiteral("01/01/2015"));
        QVERIFY(!w->chkAnnullata->isChecked());
    }

    void buttonsOpenTheirDialogsOwnedByTheWindow() {
        QStringList opened;
        // The hook sees every modal dialog instead of letting it block. A dialog whose parent is
        // not the window gets a "?" appended, so a wrong parent shows up in the list comparison by
        // name.
        env->onModal([&](QDialog *d) {
            opened << QString::fromLatin1(d->metaObject()->className()) + (d->parentWidget() == w.get() ? "" : "?");
            // Rejecting closes each dialog at once, so the four clicks run one after another.
            return int(QDialog::Rejected);
        });
        w->cmdStampa->click();
        w->cmdAnteprima->click();
        w->btnCalcolaImc->click();
        w->btnZoom->click();
        QCOMPARE(opened, (QStringList{"TfrmStampaIscritto", "TfrmAnteprimaIscritto", "TfrmImc", "TfrmZoom"}));
        // No dialog child survives its rejection, so each dialog is disposed of when it closes.
        QVERIFY(w->findChildren<QDialog *>().isEmpty());
    }

    // Rows are numbered in the order the window runs its save checks. Each row fills every earlier
    // field validly and leaves its own field failing, so exactly one message is expected.
    void saveChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dataRil");
        QTest::addColumn<QString>("dataScade");
        QTest::addColumn<QString>("preavviso");
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Log entries carry the message kind as a prefix: "warning:" here, "message:" for the date
        // errors below.
        const QString need = "warning: Attenzione: per salvare la scheda è necessario indicare ";
        const QString validDate =
            " non esiste." + LFCR2 +
            "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.";
        QTest::newRow("1 name") << ""
                                << "01/01/2015"
                                << "31/12/2015"
                                << "0"
                                << "CF" << need + "il nome dell'Iscritto."
                                << "txtTesserato";
        // A name of spaces alone counts as missing, so the name is trimmed before the check.
        QTest::newRow("1 blank name") << "   "
                                      << "01/01/2015"
                                      << "31/12/2015"
                                      << "0"
                                      << "CF" << need + "il nome dell'Iscritto."
                                      << "txtTesserato";
        QTest::newRow("2 issue date") << "A"
                                      << ""
                                      << "31/12/2015"
                                      << "0"
                                      << "CF" << need + "la data di rilascio del tesserino."
                                      << "txtDataRil";
        // The fiscal code is also empty here, but the expiry message is the one shown, which
        // proves the date checks come first.
        QTest::newRow("3 expiry date") << "A"
                                       << "01/01/2015"
                                       << ""
                                       << "0"
                                       << "" << need + "la data di scadenza del tesserino."
                                       << "txtDataScade";
        // The expiry date is invalid as well, yet only the issue-date message appears, so the
        // issue date is validated first. Day 31 of February does not exist.
        QTest::newRow("4 issue date invalid")
            << "A"
            << "31/02/2015"
            << "xx"
            << ""
            << ""
            << "message: Attenzione: la data di rilascio della tessera 31/02/2015" + validDate << "txtDataRil";
        // Month 13 makes the expiry date nonexistent even though it parses as three numbers.
        QTest::newRow("5 expiry date invalid")
            << "A"
            << "01/01/2015"
            << "1/13/2015"
            << ""
            << ""
            << "message: Attenzione: la data di scadenza della tessera 1/13/2015" + validDate << "txtDataScade";
        // An empty focus column means the test does not check which field gets focus for this row.
        QTest::newRow("6 expiry before issue")
            << "A"
            << "31/12/2015"
            << "30/12/2015"
            << ""
            << ""
            << "message: Attenzione: la data di scadenza (30/12/2015) non può essere "
               "anteriore a quella di rilascio della tessera (31/12/2015)." +
                   LFCR2 + "Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."
            << "";
        // Equal issue and expiry dates pass the order check, so the empty notice period is the
        // first failure.
        QTest::newRow("7 warning days") << "A"
                                        << "01/01/2015"
                                        << "01/01/2015"
                                        << ""
                                        << "" << need + "i giorni di preavviso."
                                        << "txtPreavviso";
        // A single space is treated as an empty fiscal code.
        QTest::newRow("8 fiscal code") << "A"
                                       << "01/01/2015"
                                       << "01/01/2015"
                                       << "0"
                                       << " " << need + "il codice fiscale dell'Iscritto."
                                       << "txtCodFisc";
    }
    // Shared steps for every `saveChecks_data` row. After the refused save, no archive file is
    // created and no record position is set.
    void saveChecks() {
        QFETCH(QString, name);
        QFETCH(QString, dataRil);
        QFETCH(QString, dataScade);
        QFETCH(QString, preavviso);
        QFETCH(QString, codFisc);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // Moving to another section first proves that a refused save brings the anagrafica section
        // back into view.
        w->btnAntropometria->click();
        w->txtTesserato->setText(name);
        w->txtDataRil->setText(dataRil);
        w->txtDataScade->setText(dataScade);
        w->txtPreavviso->setText(preavviso);
        w->txtCodFisc->setText(codFisc);
        w->cmdSalvaClick();
        // Exactly one message per refused save, and nothing else, such as a save confirmation.
        QCOMPARE(env->messages().log(), QStringList{message});
        QVERIFY(w->panAnagrafica->isVisible());
        QVERIFY(!w->panAntropometria->isVisible());
        // Skipped for rows with an empty focus column.
        if (!focus.isEmpty())
            QCOMPARE(focused()->objectName(), focus);
        QVERIFY(!QFile::exists(env->file("Iscritti.vlm")));
        QCOMPARE(w->position(), std::nullopt);
    }

    // Issue and expiry on the same day are accepted. The first record of an empty archive gets
    // position 1.
    void equalDatesSave() {
        fillMandatory();
        w->txtDataRil->setText("31/12/2015");
        w->txtDataScade->setText("31/12/2015");
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"information: La scheda corrente è stata inserita in archivio."});
        QCOMPARE(w->position(), std::optional<int>(1));
    }

    // Checks the stored layout byte by byte. Two seeded records mean the new one is number 3 and
    // starts at byte 2 × 4670 = 9340. Each text field is stored length-prefixed at a fixed offset.
    void recordBytes() {
        writeMembers(2);
        // The name's leading and trailing spaces must not reach the file: the expected field is
        // the trimmed 11 characters plus its length byte, 12 bytes.
        fillMandatory("  Rossi Mario ");
        w->txtProvRes->setEditText("RM");
        w->chkAnnullata->setChecked(true);
        {
            // The attachment list is copied out, edited and set back, because the window is
            // changed only through `setAttachments`.
            auto attachments = w->attachments();
            attachments[0].path = QStringLiteral("/home/doc/certificato.pdf");
            w->setAttachments(attachments);
        }
        // Accented letters check the text encoding: each one becomes a single Latin-1 byte, so the
        // nine-character note takes 10 bytes with its prefix.
        w->txtNote->setText("perché sì");
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(3));
        const QByteArray all = env->readFile("Iscritti.vlm");
        // Appending grows the file by exactly one 4670-byte record.
        QCOMPARE(all.size(), 3 * 4670);
        const QByteArray r = all.mid(2 * 4670);
        QCOMPARE(r.left(12), lengthPrefixed("Rossi Mario"));
        // The issue and expiry dates occupy adjacent 11-byte slots at offsets 153 and 164: ten
        // characters plus the length byte.
        QCOMPARE(r.mid(153, 11), lengthPrefixed("01/09/2015"));
        QCOMPARE(r.mid(164, 11), lengthPrefixed("31/08/2016"));
        QCOMPARE(r.mid(293, 3), lengthPrefixed("RM"));
        QCOMPARE(r.mid(353, 3), lengthPrefixed("15"));
        QCOMPARE(r.mid(834, 17), lengthPrefixed("RSSMRA80A01H501U"));
        QCOMPARE(r.mid(1165, 10), lengthPrefixed("perch\xE9 s\xEC"));
        // The cancelled flag is a three-byte field at offset 3161, compared here against the exact
        // bytes written when the box is checked.
        QCOMPARE(r.mid(3161, 3), QByteArray("\x02\x53\xEC"));
        // The attachment path is 25 characters, so 26 bytes with its prefix, and it starts right
        // after the three-byte flag.
        QCOMPARE(r.mid(3164, 26), lengthPrefixed("/home/doc/certificato.pdf"));

        // Saving again with position 3 overwrites record 3 in place rather than appending, so the
        // flag bytes are read again at the same offset.
        w->chkAnnullata->setChecked(false);
        w->cmdSalvaClick();
        // The unchecked box writes different bytes into the same three-byte slot.
        QCOMPARE(env->readFile("Iscritti.vlm").mid(2 * 4670 + 3161, 3), QByteArray("\x02No"));
        QCOMPARE(env->messages().lastText(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    }

    // Nine seeded records make the new member number 10, so its photo is expected as 10.jpg.
    void newMemberWithPhoto() {
        writeMembers(9);
        QString caption, filter;
        const QString chosen = writePicture(env->file("scelta.bmp"), QSize(300, 400), QColor(200, 30, 30), "BMP");
        // Replaces the file dialog: it records the caption and filter the window passes and
        // returns the prepared bitmap as if chosen.
        modal::setFileChooser([&](QWidget *, const QString &c, const QString &, const QString &f) {
            caption = c;
            filter = f;
            return chosen;
        });
        w->btnSfogliaClick();
        QCOMPARE(caption, QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
        QCOMPARE(filter, QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
        QVERIFY(!w->showsPlaceholder());
        // Choosing a picture only shows it in the box; the file is written by Save.
        QVERIFY(!QFile::exists(env->file("10.jpg")));  // stored only by Save

        fillMandatory();
        w->cmdSalvaClick();
        QCOMPARE(env->messages().log(), QStringList{"information: La scheda corrente è stata inserita in archivio."});
        QCOMPARE(w->position(), std::optional<int>(10));
        QCOMPARE(recordCount(), 10);
        // A bitmap choice is stored as JPEG under the record number, at its original size. The
        // centre pixel is compared loosely because of compression.
        QImage stored(env->file("10.jpg"));
        QCOMPARE(stored.size(), QSize(300, 400));
        QVERIFY(near(stored.pixelColor(150, 200), QColor(200, 30, 30)));

        // Record 1 was seeded without a photo file, so loading it shows the placeholder.
        w->cmdPrimoClick();
        QVERIFY(w->showsPlaceholder());
        w->cmdUltimoClick();
        QCOMPARE(w->position(), std::optional<int>(10));
        QVERIFY(!w->showsPlaceholder());
        QCOMPARE(w->photo().size(), QSize(300, 400));

        // Record 11, saved without a photo: the placeholder is its photo file.
        w->cmdNuovoClick();
        // The placeholder is taken from the window's own blank-picture label, so the comparison
        // does not depend on its exact pixels.
        const QImage placeholder = w->imgBianco->pixmap().toImage();
        QCOMPARE(w->photo(), placeholder);
        fillMandatory("Bianchi Anna");
        w->cmdSalvaClick();
        QCOMPARE(w->position(), std::optional<int>(11));
        // Saving a record without a photo writes the placeholder as that record's photo file,
        // 11.jpg here.
        QVERIFY(looksLike(QImage(env->file("11.jpg")), placeholder));
        // Loading another record and coming back forces the photo to be re-read from the file just
        // written.
        w->cmdPrimoClick();
        w->cmdUltimoClick();
        QCOMPARE(w->txtTesserato->text(), QStringLiteral("Bianchi Anna"));
        QVERIFY(looksLike(w->photo(), placeholder));
    }

    // A photo file left in the folder (photos kept while the archive was
    // reset) never becomes a new member's photo: the save writes the
    // placeholder under the record's number.
    void newMemberReplacesAStalePhotoWithThePlaceholder() {
        // Six records mean the next save becomes number 7, the number of the photo file left
        // behind here.
        writeMembers(6);
        writePicture(env->file("7.jpg"), QSize(120, 160), QColor(200, 30, 30), "JPG");
        w->cmdNuovoClick();
        fillMandatory("Verdi Luca");
        w->cmdSalvaClick();
        // The stale 7.jpg had a different colour; after the save it must hold the placeholder
        // instead.
        QCOMPARE(w->position(), std::optional<int>(7));
        const QImage placeholder = w->imgBianco->pixmap().toImage();
        QVERIFY(w->showsPlaceholder());
        QCOMPARE(w->photo(), placeholder);
        QVERIFY(looksLike(QImage(env->file("7.jpg")), placeholder));

        // Reloading record 7 reads the rewritten file back, not the stale picture.
        QVERIFY(w->loadRecord(7));
        QVERIFY(looksLike(w->photo(), placeholder));
    }

    // A placeholder shown because the photo file could not be read never
    // overwrites that file; only "Cancella foto" followed by Save replaces it.
    void placeholderLeavesAnUnreadablePhotoAlone() {
        // The file for record 3 exists but is not an image, so loading it falls back to the
        // placeholder.
        writeMembers(3);
        env->writeFile("3.jpg", "not a picture");
        QVERIFY(w->loadRecord(3));
        QVERIFY(w->showsPlaceholder());
        w->cmdSalvaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        // Byte-for-byte unchanged, so a placeholder shown for a failed read is not treated as a
        // picture to store.
        QCOMPARE(env->readFile("3.jpg"), QByteArray("not a picture"));
    }

    // Two starting points for the photo of record 2: a real picture, or a file that cannot be
    // read.
    void clearedPhotoIsReplacedByThePlaceholder_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("photo") << "photo";
        QTest::newRow("unreadable file") << "unreadable";
    }
    void clearedPhotoIsReplacedByThePlaceholder() {
        QFETCH(QString, before);
        writeMembers(3);
        if (before == "photo")
            writePicture(env->file("2.jpg"), QSize(40, 50), Qt::blue, "JPG");
        else
            env->writeFile("2.jpg", "not a picture");
        QVERIFY(w->loadRecord(2));
        // The placeholder is shown only when the file could not be read.
        QCOMPARE(w->showsPlaceholder(), before != "photo");
        // Snapshot taken before any save so both later saves can be compared against it.
        const QByteArray unchanged = env->readFile("2.jpg");
        w->cmdSalvaClick();  // a photo as read is not rewritten
        QCOMPARE(env->readFile("2.jpg"), unchanged);

        // Clearing the photo only changes the box; the file is untouched until the next save.
        w->btnCancFotoClick();
        QVERIFY(w->showsPlaceholder());
        QCOMPARE(env->readFile("2.jpg"), unchanged);  // only at the save
        w->cmdSalvaClick();
        const QImage placeholder = w->imgBianco->pixmap().toImage();
        QVERIFY(looksLike(QImage(env->file("2.jpg")), placeholder));
        QVERIFY(w->loadRecord(2));
        QVERIFY(looksLike(w->photo(), placeholder));
        // Exactly two messages, one per save, so neither path raises a warning about the photo.
        QCOMPARE(env->messages().entries.size(), size_t(2));
    }

    // A photo write that fails at its last step (a full disk) keeps the
    // previous photo file whole and says so; the picture stays in the box
    // for the next save.
    void failedPhotoWriteKeepsThePreviousFile_data() {
        // Two ways to make the next save write a photo: a newly chosen picture or a cleared box.
        // The fault must hit both.
        QTest::addColumn<bool>("cleared");
        QTest::newRow("new picture chosen") << false;
        QTest::newRow("photo cleared") << true;
    }
    void failedPhotoWriteKeepsThePreviousFile() {
        QFETCH(bool, cleared);
        writeMembers(3);
        writePicture(env->file("2.jpg"), QSize(40, 50), Qt::blue, "JPG");
        const QByteArray before = env->readFile("2.jpg");
        QVERIFY(w->loadRecord(2));
        if (cleared) {
            w->btnCancFotoClick();
        } else {
            // Setting `nextFileChoice` makes the environment's file chooser return this path on
            // the next browse.
            env->nextFileChoice = writePicture(env->file("scelta.png"), QSize(60, 80), Qt::green);
            w->btnSfogliaClick();
        }
        // The folder listing before the failing save, used to prove that no partial or temporary
        // file is left behind.
        const QStringList entries = folderEntries(env->folder());
        // Makes the safe-file writer fail at its flush step for this save only; it is switched off
        // again right after so later writes succeed.
        safefile::setFault(safefile::Step::Flush);
        w->cmdSalvaClick();
        safefile::setFault(std::nullopt);
        const QStringList log = env->messages().log();
        // A warning about the photo, then the usual record confirmation: the record itself still
        // saves.
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[0].startsWith("warning: Attenzione: non è stato possibile salvare la foto dell'Iscritto"),
                 qPrintable(log[0]));
        // The earlier photo file keeps its exact bytes.
        QCOMPARE(env->readFile("2.jpg"), before);
        QCOMPARE(folderEntries(env->folder()), entries);
        // The box still shows what the failed save tried to write, so it can be retried.
        QCOMPARE(w->showsPlaceholder(), cleared);

        // With the fault off, the same save now writes the cleared placeholder or the chosen
        // picture.
        w->cmdSalvaClick();
        const QImage expected = cleared ? w->imgBianco->pixmap().toImage() : QImage(env->file("scelta.png"));
        QVERIFY(looksLike(QImage(env->file("2.jpg")), expected));
    }

    void photoFailuresAreReported() {
        writeMembers(3);
        // A directory named 4.jpg occupies the path where record 4's photo would be written, so
        // that write fails.
        QVERIFY(QDir(env->folder()).mkdir("4.jpg"));
        env->nextFileChoice = writePicture(env->file("scelta.png"), QSize(60, 80), Qt::green);
        w->btnSfogliaClick();
        fillMandatory();
        w->cmdSalvaClick();
        const QStringList log = env->messages().log();
        QCOMPARE(log.size(), 2);
        QVERIFY2(log[0].startsWith("warning: Attenzione: non è stato possibile salvare la foto dell'Iscritto"),
                 qPrintable(log[0]));
        // The warning names the file that could not be written.
        QVERIFY(log[0].contains("4.jpg"));
        QCOMPARE(log[1], QStringLiteral("information: La scheda corrente è stata inserita in archivio."));
        // The photo failure does not stop the record: three seeded plus one appended.
        QCOMPARE(recordCount(), 4);
        // The chosen picture stays in the box, so a later save can store it.
        QVERIFY(!w->showsPlaceholder());
        // Removing the blocking directory lets the next save write the photo. Position is now 4,
        // so the save overwrites that record.
        QVERIFY(QDir(env->folder()).rmdir("4.jpg"));
        env->messages().clear();
        w->cmdSalvaClick();
        QCOMPARE(
            env->messages().log(),
            QStringList{"information: Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        QCOMPARE(QImage(env->file("4.jpg")).size(), QSize(60, 80));

        // A photo that cannot be replaced by the placeholder.
        QVERIFY(QDir(env->folder()).mkdir("2.jpg"));
        QVERIFY(w->loadRecord(2));
        w->btnCancFotoClick();
        env->messages().clear();
        w->cmdSalvaClick();
        // One photo warning and one confirmation. `entries[0].text` holds the bare text, without
        // the kind prefix that `log()` adds.
        QCOMPARE(env->messages().entries.size(), size_t(2));
        QVERIFY(env->messages().entries[0].text.startsWith(
            "Attenzione: non è stato possibile salvare la foto dell'Iscritto"));
        // The blocking directory is left as it was.
        QVERIFY(QFileInfo(env->file("2.jpg")).isDir());
    }

    void unreadableChoiceKeepsTheBox() {
        // A file with a picture extension but no picture content.
        env->writeFile("rotta.jpg", "garbage");
        env->nextFileChoice = env->file("rotta.jpg");
        w->btnSfogliaClick();
        // An unreadable choice leaves the box as it was and shows no message.
        QVERIFY(w->showsPlaceholder());
        // An empty choice acts like a cancelled dialog.
        env->nextFileChoice.clear();
        w->btnSfogliaClick();
        QVERIFY(w->showsPlaceholder());
        QVERIFY(env->messages().entries.empty());
    }

    void memberEmail() {
        // The e-mail field lives in the second section, so that section is opened first.
        w->btnAntropometria->click();
        // A blank address is refused with a warning, focus moves back to the field, and no link is
        // opened.
        w->txtEmail->setText("  ");
        w->cmdEmailClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: Attenzione: indicare l'indirizzo e-mail dell'Iscritto."});
        QCOMPARE(focused(), w->txtEmail);
        QVERIFY(env->opened().isEmpty());
        // Surrounding spaces are trimmed before the address goes into the mailto link.
        w->txtEmail->setText(" rossi@example.it ");
        w->cmdEmailClick();
        QCOMPARE(env->opened(), QStringList{"mailto:rossi@example.it"});
        // An address that tries to add recipients or texts stays one recipient.
        env->opened().clear();
        // Query characters inside the address must be encoded, so the mail program sees one
        // recipient and no added header or body.
        w->txtEmail->setText("rossi@example.it?bcc=x@y.z&body=ciao");
        w->cmdEmailClick();
        // `value(0)` gives an empty string if nothing was opened, which then fails the validity
        // check rather than crashing.
        const MailParts mail = decodeMailto(env->opened().value(0));
        QVERIFY(mail.valid);
        QCOMPARE(mail.recipients, QStringList{"rossi@example.it?bcc=x@y.z&body=ciao"});
        QCOMPARE(mail.otherFields, QStringList());
        QCOMPARE(mail.body, QString());
    }

    // One row per required field, listed in the order the notice checks them.
    void renewalNoticeChecks_data() {
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("message");
        // Unlike the save check, this one asks for the name as surname and first name.
        const QString need = "Attenzione: per inviare l'avviso è necessario indicare ";
        QTest::newRow("name") << "txtTesserato" << need + "cognome e nome dell'Iscritto.";
        QTest::newRow("card number") << "txtNumTessera" << need + "il numero della tessera.";
        QTest::newRow("issue date") << "txtDataRil" << need + "la data di rilascio del tesserino.";
        QTest::newRow("expiry date") << "txtDataScade" << need + "la data di scadenza del tesserino.";
        QTest::newRow("address") << "txtEmail" << need + "l'indirizzo e-mail dell'Iscritto.";
    }
    void renewalNoticeChecks() {
        QFETCH(QString, empty);
        QFETCH(QString, message);
        fillMandatory();
        w->txtNumTessera->setText("125");
        w->txtEmail->setText("rossi@example.it");
        // Everything after the empty field is empty too: the order decides.
        bool after = false;
        for (const char *name : {"txtTesserato", "txtNumTessera", "txtDataRil", "txtDataScade", "txtEmail"}) {
            after = after || empty == QLatin1String(name);
            if (after)
                w->findChild<QLineEdit *>(name)->setText(" ");
        }
        // This sends the renewal notice, which is a different action from `cmdEmailClick`, the
        // plain e-mail to the member.
        w->btnEmailClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: " + message});
        // Focus goes to the first missing field.
        QCOMPARE(focused()->objectName(), empty);
        QVERIFY(env->opened().isEmpty());
    }

    void renewalNoticeTarget() {
        // Spaces, an ampersand and a hash in the name check that the notice body survives both
        // trimming and link encoding.
        fillMandatory(" Rossi & Figli #1 ");
        w->txtNumTessera->setText(" 125 ");
        w->txtEmail->setText("rossi@example.it");
        // The notice copies the expiry date as typed without validating it, so a day that does not
        // exist still goes through.
        w->txtDataScade->setText("31/02/2016");  // not checked here
        w->btnEmailClick();
        // The body joins the trimmed name, the trimmed card number and both dates into a fixed
        // sentence.
        const QString body =
            "Gentile Sig. Rossi & Figli #1, con la presente le ricordiamo che la sua tessera n. 125, rilasciata in "
            "data "
            "01/09/2015 e con scadenza in data 31/02/2016, ha bisogno di essere rinnovata. Pertanto, la preghiamo di "
            "recarsi con cortese sollecitudine presso i nostri uffici per provvedere al rinnovo. In attesa di un suo "
            "riscontro, le porgiamo cordiali saluti.";
        QCOMPARE(env->opened().size(), 1);
        // A complete notice raises no message at all.
        QVERIFY(env->messages().entries.empty());
        // What reaches the mail program keeps the whole text.
        const MailParts mail = decodeMailto(env->opened().first());
        QVERIFY2(mail.valid, qPrintable(env->opened().first()));
        QCOMPARE(mail.recipients, QStringList{"rossi@example.it"});
        // The subject is fixed text.
        QCOMPARE(mail.subject, QStringLiteral("Rinnovo tessera"));
        QCOMPARE(mail.body, body);
        QCOMPARE(mail.otherFields, QStringList());
    }

    // The panel column is an index from 0 to 4 into the suffix and button arrays of
    // `summaryChecks`. The rows follow the order of the summary checks and spread across all five
    // panels.
    void summaryChecks_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString validDate = LFCR2 + "Per poter visualizzare il riepilogo è necessario indicare una data valida.";
        // A blank code gets a two-part warning that points to the find button.
        QTest::newRow("1 code")
            << 0 << " "
            << "01/01/2015"
            << "31/01/2015"
            << "warning: Attenzione: indicare il codice fiscale dell'Iscritto." + LFCR2 +
                   "Se il nominativo è in archivio, è possibile richiamarlo utilizzando il pulsante Trova."
            << "txtCodFiscAbb";
        QTest::newRow("2 start") << 1 << "CF"
                                 << ""
                                 << "31/01/2015"
                                 << "warning: Attenzione: indicare la data di inizio intervallo."
                                 << "txtDataInizioIng";
        QTest::newRow("3 end") << 2 << "CF"
                               << "01/01/2015"
                               << ""
                               << "warning: Attenzione: indicare la data di fine intervallo."
                               << "txtDataFineSca";
        // The end date is also invalid, but the start date is validated first. Day 31 of April
        // does not exist.
        QTest::newRow("4 start invalid") << 3 << "CF"
                                         << "31/04/2015"
                                         << "xx"
                                         << "message: Attenzione: la data 31/04/2015 di inizio intervallo non esiste." +
                                                validDate
                                         << "txtDataInizioCor";
        QTest::newRow("5 end 31/02/2015")
            << 4 << "CF"
            << "01/02/2015"
            << "31/02/2015"
            << "message: Attenzione: la data 31/02/2015 di fine intervallo non esiste." + validDate << "txtDataFineAll";
        QTest::newRow("6 end before start")
            << 0 << "CF"
            << "05/03/2015"
            << "04/03/2015"
            << "message: Attenzione: la data di fine intervallo (04/03/2015) non può essere "
               "anteriore a quella di inizio intervallo (05/03/2015)." +
                   LFCR2 + "Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido."
            << "";
        // Both dates are valid and in order, but the interval crosses into the next calendar year,
        // which is refused. Focus goes back to the start field.
        QTest::newRow("7 other year")
            << 1 << "CF"
            << "01/02/2015"
            << "05/03/2016"
            << "warning: Attenzione: l'intervallo di tempo deve essere selezionato all'interno dello "
               "stesso anno solare."
            << "txtDataInizioIng";
        // A one-day interval is accepted, so no message is expected.
        QTest::newRow("equal dates pass") << 2 << "CF"
                                          << "05/03/2015"
                                          << "05/03/2015"
                                          << ""
                                          << "";
        // A full calendar year is the widest interval allowed.
        QTest::newRow("whole year passes") << 3 << "CF"
                                           << "01/01/2015"
                                           << "31/12/2015"
                                           << ""
                                           << "";
    }
    // Builds each panel's widget names from its suffix, for example "txtDataFine" + "Sca", so one
    // body serves all five panels.
    void summaryChecks() {
        QFETCH(int, panel);
        QFETCH(QString, code);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        const char *suffix[] = {"Abb", "Ing", "Sca", "Cor", "All"};
        const char *section[] = {"btnAbbonamenti", "btnIngressi", "btnScadenze", "btnCorsi", "btnAllenamenti"};
        // The panel's section is opened first so its fields are visible and can take focus.
        w->findChild<QPushButton *>(section[panel])->click();
        w->findChild<QLineEdit *>(QStringLiteral("txtCodFisc") + suffix[panel])->setText(code);
        w->findChild<QLineEdit *>(QStringLiteral("txtDataInizio") + suffix[panel])->setText(start);
        w->findChild<QLineEdit *>(QStringLiteral("txtDataFine") + suffix[panel])->setText(end);
        w->findChild<QPushButton *>(QStringLiteral("btnVisualizza") + suffix[panel])->click();
        // An empty message column means no message at all may appear.
        QCOMPARE(env->messages().log(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!focus.isEmpty())
            QCOMPARE(focused()->objectName(), focus);
    }

    void fiscalCodeFollowsIntoThePanels() {
        w->txtCodFisc->setFocus();
        // Typed lower-case letters are upper-cased as they are entered, and the code is copied
        // into all five summary panels.
        QTest::keyClicks(w->txtCodFisc, "rssmra80a01h501u");
        QCOMPARE(w->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
        QCOMPARE(panelCodes(), QStringList(5, QStringLiteral("RSSMRA80A01H501U")));
        // Members are written only after typing, so the typing above ran on a new record. Loading
        // the last record then puts its code, CF2, into the panels.
        writeMembers(2);
        w->cmdUltimoClick();
        QCOMPARE(panelCodes(), QStringList(5, QStringLiteral("CF2")));
        // Typed in a panel, the code is upper-cased too.
        w->btnCorsi->click();
        // Selecting all first makes the typed letters replace the copied code instead of being
        // added to it.
        w->txtCodFiscCor->selectAll();
        QTest::keyClicks(w->txtCodFiscCor, "abc");
        QCOMPARE(w->txtCodFiscCor->text(), QStringLiteral("ABC"));
    }

    void titlesFollowTheName() {
        // Titles as shown while no name is entered.
        const QStringList bare = {"DATI ANAGRAFICI",          "DATI ANTROPOMETRICI E ANAMNESTICI",
                                  "ABBONAMENTI SOTTOSCRITTI", "INGRESSI EFFETTUATI",
                                  "SCADENZE E APPUNTAMENTI",  "CORSI FREQUENTATI",
                                  "SCHEDE ALLENAMENTO"};
        QCOMPARE(titles(), bare);
        // The name is trimmed and upper-cased and joined with "di" or "da" depending on the title.
        // The anagrafica title never changes.
        w->txtTesserato->setText("  Rossi Mario ");
        QCOMPARE(titles(), QStringList({"DATI ANAGRAFICI", "DATI ANTROPOMETRICI E ANAMNESTICI di ROSSI MARIO",
                                        "ABBONAMENTI SOTTOSCRITTI da ROSSI MARIO", "INGRESSI EFFETTUATI da ROSSI MARIO",
                                        "SCADENZE E APPUNTAMENTI di ROSSI MARIO", "CORSI FREQUENTATI da ROSSI MARIO",
                                        "SCHEDE ALLENAMENTO di ROSSI MARIO"}));
        // A name of spaces alone counts as empty and restores the bare titles.
        w->txtTesserato->setText("   ");
        QCOMPARE(titles(), bare);
        // Titles are only shown: every letter is upper-cased, accented ones too.
        w->txtTesserato->setText(QString::fromUtf8("Rossi Niccolò d'Amato"));
        QCOMPARE(w->lblTitoloCorsi->text(), QString::fromUtf8("CORSI FREQUENTATI da ROSSI NICCOLÒ D'AMATO"));
        QCOMPARE(w->lblTitoloAntropometria->text(),
                 QString::fromUtf8("DATI ANTROPOMETRICI E ANAMNESTICI di ROSSI NICCOLÒ D'AMATO"));
    }

    // Switching sections shows one panel, hides the previous one and moves focus to the new
    // panel's first field.
    void sections() {
        w->btnAntropometria->click();
        QVERIFY(w->panAntropometria->isVisible());
        QVERIFY(!w->panAnagrafica->isVisible());
        QCOMPARE(focused(), w->txtTaglia);
        w->txtDataInizioIng->setText("01/01/2015");
        w->txtDataFineIng->setText("31/01/2015");
        w->txtDataInizioSca->setText("01/01/2015");
        // Opening the entries panel clears that panel's own interval fields, while another panel's
        // interval field keeps its text.
        w->icoIngressi->click();
        QVERIFY(w->panIngressi->isVisible());
        QVERIFY(!w->panAntropometria->isVisible());
        QCOMPARE(w->txtDataInizioIng->text(), QString());
        QCOMPARE(w->txtDataFineIng->text(), QString());
        QCOMPARE(w->txtDataInizioSca->text(), QStringLiteral("01/01/2015"));
        QCOMPARE(focused(), w->txtCodFiscIng);
        w->btnAnagrafica->click();
        QVERIFY(w->panAnagrafica->isVisible());
        QCOMPARE(focused(), w->txtTesserato);
    }

    // Twelve date fields, each opened either by a key press in the field or by its picker icon,
    // must receive the date chosen in the calendar and pass the calendar their own tag.
    void datePickersFillTheirFields() {
        struct Case {
            std::function<void()> open;
            QLineEdit *field;
            QString tag;
        };
        // Pressing any key in one of these date fields opens the calendar instead of typing the
        // character.
        auto key = [](QLineEdit *e) {
            return [e] {
                e->setFocus();
                QTest::keyClick(e, Qt::Key_5);
            };
        };
        const std::vector<Case> cases = {
            {key(w->txtDataRil), w->txtDataRil, "iscritti_dataril"},
            {key(w->txtDataScade), w->txtDataScade, "iscritti_datascade"},
            {[this] { w->impDataInizioAbb->click(); }, w->txtDataInizioAbb, "iscritti_abbonamenti_inizio"},
            {[this] { w->impDataFineAbb->click(); }, w->txtDataFineAbb, "iscritti_abbonamenti_fine"},
            {[this] { w->impDataInizioIngClick(); }, w->txtDataInizioIng, "iscritti_ingressi_inizio"},
            {[this] { w->impDataFineIngClick(); }, w->txtDataFineIng, "iscritti_ingressi_fine"},
            {[this] { w->impDataInizioScaClick(); }, w->txtDataInizioSca, "iscritti_scadenze_inizio"},
            {[this] { w->impDataFineScaClick(); }, w->txtDataFineSca, "iscritti_scadenze_fine"},
            {[this] { w->impDataInizioCorClick(); }, w->txtDataInizioCor, "iscritti_corsi_inizio"},
            {[this] { w->impDataFineCorClick(); }, w->txtDataFineCor, "iscritti_corsi_fine"},
            {[this] { w->impDataInizioAllClick(); }, w->txtDataInizioAll, "iscritti_allenamenti_inizio"},
            {[this] { w->impDataFineAll->click(); }, w->txtDataFineAll, "iscritti_allenamenti_fine"},
        };
        // Each case gets the next day, so twelve consecutive dates are used and a date landing in
        // the wrong field shows up as a mismatch.
        QDate date(2015, 3, 5);
        for (const Case &c : cases) {
            QString tag;
            // The hook stands in for the user: it picks the date, presses import, and returns
            // whatever result the import set on the dialog.
            env->onModal([&](QDialog *d) {
                auto *picker = qobject_cast<TfrmCalendario *>(d);
                tag = picker->tag();
                picker->calAppuntamenti->setSelectedDate(date);
                picker->btnImportaDataClick();
                return d->result();
            });
            c.open();
            QCOMPARE(tag, c.tag);
            // The field shows the picked date as two-digit day and month and four-digit year,
            // separated by slashes.
            QCOMPARE(c.field->text(), date.toString("dd/MM/yyyy"));
            date = date.addDays(1);
        }
        // The date fields cannot be typed into directly.
        QVERIFY(w->txtDataInizioAbb->isReadOnly());
        QCOMPARE(w->hintOf(w->impDataFineCor), QStringLiteral("Importa una data dal calendario."));
        QCOMPARE(w->hintOf(w->txtDataFineCor),
                 QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
        QCOMPARE(w->hintOf(w->txtDataScade),
                 QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
    }

    // Which checking dialog opens depends on the text in the field, not only on the button
    // pressed: a text of digits alone goes to the VAT number check even from a fiscal-code button.
    void checkers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialog");
        // Surrounding spaces are trimmed before the text reaches the dialog.
        QTest::newRow("code") << "cmdCodFisc"
                              << "txtCodFisc"
                              << " RSSMRA80A01 "
                              << "TfrmCodFisc:RSSMRA80A01";
        // An empty field still opens the fiscal-code dialog, with nothing filled in.
        QTest::newRow("empty code") << "cmdCodFisc"
                                    << "txtCodFisc"
                                    << ""
                                    << "TfrmCodFisc:";
        QTest::newRow("digits") << "cmdCodFisc"
                                << "txtCodFisc"
                                << "01234567890"
                                << "TfrmPartitaIva:01234567890";
        QTest::newRow("panel code") << "impCodFiscSca"
                                    << "txtCodFiscSca"
                                    << "ABC"
                                    << "TfrmCodFisc:ABC";
        QTest::newRow("panel digits") << "impCodFiscAll"
                                      << "txtCodFiscAll"
                                      << "123"
                                      << "TfrmPartitaIva:123";
        QTest::newRow("vat") << "cmdPartitaIva"
                             << "txtPartitaIva"
                             << "00743110157"
                             << "TfrmPartitaIva:00743110157";
    }
    void checkers() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, dialog);
        QString seen;
        // Records which of the two dialogs opened and the text it was given, then rejects it.
        env->onModal([&](QDialog *d) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
                seen = "TfrmCodFisc:" + cf->txtCodFisc->text();
            if (auto *piva = qobject_cast<TfrmPartitaIva *>(d))
                seen = "TfrmPartitaIva:" + piva->txtPartitaIva->text();
            return int(QDialog::Rejected);
        });
        w->findChild<QLineEdit *>(field)->setText(text);
        // The checkers are clickable labels, looked up by object name.
        w->findChild<ClickableLabel *>(button)->click();
        QCOMPARE(seen, dialog);
        QCOMPARE(w->hintOf(w->findChild<ClickableLabel *>(button)),
                 button == "cmdPartitaIva" ? QStringLiteral("Controlla il numero di partita IVA.")
                                           : QStringLiteral("Controlla il codice fiscale."));
    }

    // Two separate `setAttachments` calls set the path and the description; the dialog must show
    // both, so the second call keeps the first one's path.
    void attachments() {
        {
            auto attachments = w->attachments();
            // The path is entered with surrounding spaces, and the dialog receives it trimmed.
            attachments[0].path = QStringLiteral(" /home/doc/certificato.pdf ");
            w->setAttachments(attachments);
        }
        {
            auto attachments = w->attachments();
            attachments[0].description = QStringLiteral("Certificato medico");
            w->setAttachments(attachments);
        }
        QString tag, prefilled;
        // Reads what the attachment dialog was prefilled with, adds a second description and
        // applies, so the window takes the new list back.
        env->onModal([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmAllegaCartella *>(d);
            tag = dlg->tag();
            prefilled = dlg->txtFile01->text() + "|" + dlg->txtDesc01->text();
            dlg->txtDesc02->setText("Documento");
            dlg->btnApplicaClick();
            return d->result();
        });
        w->cmdFile->click();
        QCOMPARE(tag, QStringLiteral("iscritti"));
        QCOMPARE(prefilled, QStringLiteral("/home/doc/certificato.pdf|Certificato medico"));
        // Applying copies the new description into the window's label.
        QCOMPARE(w->lblDesc02->text(), QStringLiteral("Documento"));
        // The file label holds the path without being shown.
        QVERIFY(!w->lblFile01->isVisible());
        // New clears the attachments as well.
        w->cmdNuovoClick();
        QCOMPARE(w->lblFile01->text(), QString());
    }

    // Both province boxes hold the same list of 112 codes and accept text that is not in the list.
    void provinceCombos() {
        for (QComboBox *c : {w->txtProvNasc, w->txtProvRes}) {
            QCOMPARE(c->count(), 112);
            QCOMPARE(c->itemText(0), QStringLiteral("AG"));
            QCOMPARE(c->itemText(85), QStringLiteral("RM"));
            QCOMPARE(c->itemText(111), QStringLiteral("VV"));
            QVERIFY(c->isEditable());
        }
        w->txtProvRes->setFocus();
        // Input is upper-cased and limited to two characters: three typed letters leave "XZ".
        QTest::keyClicks(w->txtProvRes->lineEdit(), "xzq");
        QCOMPARE(w->txtProvRes->currentText(), QStringLiteral("XZ"));
        // Return moves focus to the next field. A code typed by hand is not added to the list, so
        // the count stays 112.
        QTest::keyClick(w->txtProvRes->lineEdit(), Qt::Key_Return);
        QCOMPARE(focused(), w->txtCapRes);
        QCOMPARE(w->txtProvRes->count(), 112);
    }

    void entryRules() {
        // `nextInChain` gives the field that follows in the entry chain. The last note field wraps
        // round to the name.
        QCOMPARE(w->nextInChain(w->txtNumTessera), w->txtDataRil);
        QCOMPARE(w->nextInChain(w->txtNote), w->txtTesserato);
        QCOMPARE(w->nextInChain(w->txtIndirizzoRes), w->txtPreavviso);
        QCOMPARE(w->nextInChain(w->txtImc), w->txtTaglia);
        QCOMPARE(w->nextInChain(w->txtCodFiscAll), w->txtDataInizioAll);
        w->txtPreavviso->clear();
        w->txtPreavviso->setFocus();
        // The notice field keeps digits only and at most three of them: "1a2b34" gives "123".
        QTest::keyClicks(w->txtPreavviso, "1a2b34");
        QCOMPARE(w->txtPreavviso->text(), QStringLiteral("123"));
        w->txtEmail->setFocus();
        // Spaces are dropped while typing, so only the address characters remain.
        QTest::keyClicks(w->txtEmail, " a@b.it ");
        QCOMPARE(w->txtEmail->text(), QStringLiteral("a@b.it"));
        QCOMPARE(w->txtTesserato->maxLength(), 50);
        QCOMPARE(w->txtDocumento->maxLength(), 250);
        QCOMPARE(w->txtCodFiscAbb->maxLength(), 16);
        // These frames exist under their own names, found by object name.
        QVERIFY(w->findChild<QFrame *>("effCodFiscAbb"));
        QVERIFY(w->findChild<QFrame *>("effProvNasc"));
    }

    // `hintOf` returns the hint text set for a widget. An icon and its section button share the
    // same hint.
    void hints() {
        QCOMPARE(w->hintOf(w->cmdScadenze), QStringLiteral("Visualizza l'elenco delle tessere in attesa di rinnovo."));
        QCOMPARE(w->hintOf(w->btnEmail), QStringLiteral("Invia e-mail con avviso scadenza."));
        QCOMPARE(w->hintOf(w->icoScadenze), w->hintOf(w->btnScadenze));
        QCOMPARE(w->hintOf(w->icoScadenze),
                 QStringLiteral("Visualizza le scadenze e gli appuntamenti registrati in un anno solare."));
        QCOMPARE(
            w->hintOf(w->btnVisualizzaAll),
            QStringLiteral(
                "Visualizza il riepilogo delle schede di allenamento relativo all'intervallo di tempo selezionato."));
        QCOMPARE(w->hintOf(w->btnZoom), QStringLiteral("Visualizza la foto a tutto schermo."));
        QCOMPARE(w->hintOf(w->chkAnnullata),
                 QStringLiteral("Contrassegna la tessera come annullata per escluderla dai risultati di ricerca."));
        // The three identical points are the local, scene and global positions Qt needs to build
        // an enter event.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Only a pointer that has moved since the opening changes the hint line.
        QCursor::setPos(QCursor::pos() + QPoint(5, 3));
        QApplication::sendEvent(w->btnCalcolaImc, &enter);
        QCOMPARE(w->panInfo->text(), QStringLiteral("Calcola l'indice di massa corporea in base ai valori indicati."));
        // Entering a widget without a hint clears the hint line.
        QApplication::sendEvent(w->lblTitoloAnagrafica, &enter);
        QCOMPARE(w->panInfo->text(), QString());
    }

    void help() {
        QString title, text;
        // Reads the help dialog's title and plain text, then rejects it.
        env->onModal([&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            return int(QDialog::Rejected);
        });
        w->cmdGuida->click();
        QCOMPARE(title, QStringLiteral("Applicazione Archivio Iscritti."));
        // The help text comes from `iscritti::helpText`; every paragraph must appear in the
        // dialog, in any layout.
        const QStringList paragraphs = iscritti::helpText();
        QCOMPARE(paragraphs.size(), 11);
        for (const QString &p : paragraphs)
            QVERIFY(text.contains(p));
    }

    void startUpInstance() {
        // Builds every window from the application's window table, as at start-up; the members
        // window must exist there but stay hidden.
        windows::createAll(app::windowTable());
        auto *instance = windows::get<TfrmIscritti>();
        QVERIFY(instance);
        QVERIFY(!instance->isVisible());
        // The created windows are destroyed here so they do not survive into later tests.
        windows::destroyAll();
    }

    void fitsTheScreen() {
        // 1016×713 is the size the window must fit into; its minimum size hint must not exceed it.
        w->resize(1016, 713);
        QVERIFY2(
            w->minimumSizeHint().width() <= 1016 && w->minimumSizeHint().height() <= 713,
            qPrintable(QStringLiteral("%1x%2").arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height())));
        // Lets pending layout events run so geometries are final before they are read.
        QTest::qWait(0);
        const QRect inside = w->rect();
        QVERIFY(inside.contains(w->panContainer->geometry()));
        // Only the first three sections are checked. Each visible line edit must lie inside its
        // panel, and each panel inside the window body.
        for (QWidget *p : {w->panAnagrafica, w->panAntropometria, w->panAbbonamenti}) {
            // Every field of the panel lies inside it.
            for (QLineEdit *e : p->findChildren<QLineEdit *>())
                if (e->isVisibleTo(p))
                    QVERIFY2(p->rect().contains(e->geometry()), qPrintable(e->objectName()));
            QVERIFY(w->body()->rect().contains(p->geometry()));
        }
    }

#ifdef TRIVANTA_SHOTS
    // Screenshots for a look at the layout.
    void shots() {
        // The test is skipped when no folder for the pictures is available.
        SHOTS_OR_SKIP(folder);
        w->resize(1016, 713);
        auto shot = [&](const char *name) { QVERIFY(shots::save(w.get(), name)); };
        // Fields are filled with long, realistic values so the pictures show the layout at its
        // fullest.
        fillMandatory("Rossi Mario Alessandro");
        w->txtAttivita->setText("Nuoto e sala pesi");
        w->txtNumTessera->setText("2015/125");
        w->txtDataNasc->setText("01/01/1980");
        w->txtComuneNasc->setText("Roma");
        w->txtProvNasc->setEditText("RM");
        w->txtSesso->setText("M");
        w->txtComuneRes->setText("Frascati");
        w->txtProvRes->setEditText("RM");
        w->txtCapRes->setText("00044");
        w->txtIndirizzoRes->setText("Via dei Tigli 12");
        w->txtDocumento->setText("Carta d'identità AX1234567 rilasciata dal Comune di Frascati il 02/03/2012");
        w->txtTelCasa->setText("06 9412345");
        w->txtTelUff->setText("06 5551234");
        w->txtTelCel->setText("333 1234567");
        w->txtFax->setText("06 9412346");
        w->txtRecapito->setText("333 1234567");
        w->txtEmail->setText("mario.rossi@example.it");
        w->txtPartitaIva->setText("01234567890");
        w->txtProfessione->setText("Impiegato");
        w->txtPagamenti->setText("Quota annuale versata il 01/09/2015");
        w->txtNote->setText("Preferisce i corsi serali");
        w->chkAnnullata->setChecked(true);
        env->nextFileChoice = writePicture(env->file("foto.png"), QSize(300, 400), QColor(120, 160, 200));
        w->txtTaglia->setText("L");
        // Each empty field of the second section gets its maximum length written as a number, so
        // every one of them shows some text.
        for (QLineEdit *e : w->panAntropometria->findChildren<QLineEdit *>())
            if (e->text().isEmpty())
                e->setText(QString::number(e->maxLength()));
        // This first picture is taken before the photo is chosen, so it shows the placeholder.
        shot("iscritti_anagrafica");
        w->btnSfogliaClick();
        w->btnAntropometria->click();
        shot("iscritti_antropometria");
        w->btnScadenze->click();
        w->txtDataInizioSca->setText("01/01/2015");
        w->txtDataFineSca->setText("31/12/2015");
        shot("iscritti_scadenze");
        // Fifty wide letters is the name field's maximum length, so this picture shows how the
        // titles cope with the longest name.
        w->txtTesserato->setText(QString(50, 'W'));
        shot("iscritti_nome_lungo");
    }
#endif
};

// Creates the application object and runs all test functions. The moc include is needed because a
// `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(TestIscritti)
#include "tst_iscritti.moc"
