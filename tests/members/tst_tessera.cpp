/*
 * Exercises the membership-card window end to end inside a temporary test environment: moving
 * through the member archive, the header and logo kept in an ini file and a picture file, the
 * margins dialog, and the printed or previewed card report. Each slot gets a fresh WindowFixture
 * from init, and cleanup destroys it after clearing any injected file-write fault, so one test's
 * failure mode cannot leak into the next. Tests drive the windows through their click handlers and
 * modal-dialog hooks rather than real input. They then check labels, stored files, the message log
 * and the jobs recorded by the fake printer. Small helpers build pictures, read back the six
 * on-screen card values and find where ink first lands on a rendered page.
 */
#include "app/frmavvio.h"
#include "app/windowtable.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/texts.h"
#include "members/cardreport.h"
#include "members/cardsettings.h"
#include "members/frmanteprimatessera.h"
#include "members/frmdatiente.h"
#include "members/frmstampatessera.h"
#include "members/frmtessera.h"
#include "members/frmtrovaanagrafica.h"
#include "platform/inifile.h"
#include "platform/reportrender.h"
#include "platform/safefile.h"
#include "platform/windowregistry.h"
#include "printfit.h"
#include "recordfixtures.h"
#include "shots.h"
#include "windowfixture.h"

#include "pictures.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Encodes a solid-colour picture as JPEG bytes in memory, so tests can write logo and photo files
// whose only checked property is their pixel size.
QByteArray jpeg(QSize size, const QColor &colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

// Reads the five card text fields plus the record position; an absent position becomes an empty
// string, so a card with no member loaded compares equal to kPlaceholders.
QStringList labels(const TfrmTessera &w) {
    return {w.txtTesserato->text(), w.txtAttivita->text(),  w.txtNumTessera->text(),
            w.txtDataRil->text(),   w.txtDataScade->text(), w.position() ? QString::number(*w.position()) : QString()};
}

// The card's text when no member is loaded; both date fields share one placeholder, and the empty
// sixth entry stands for "no position".
const QStringList kPlaceholders = {
    utf8("Cognome e nome Iscritto"), utf8("Attività o disciplina"), "Tessera n.", "GG/MM/AAAA", "GG/MM/AAAA", ""};

// The four header lines, in the order they are stored in the settings file and printed on the
// card.
QStringList headerOf(const TfrmTessera &w) {
    return {w.titAssociazione->text(), w.titSottotitolo01->text(), w.titSottotitolo02->text(),
            w.titAnnotazioni->text()};
}

// The top-left corner of the first drawn pixel, in tenths of a millimetre.
QPoint firstInk(const report::Page &page) {
    // At 254 dpi one pixel is exactly a tenth of a millimetre (254 dots per 25.4 mm), so pixel
    // coordinates are already in the unit returned. Converting to RGB32 lets each pixel be
    // compared with pure white.
    const QImage img = report::renderImage(page, 0, 254).convertToFormat(QImage::Format_RGB32);
    // top starts at -1 to mean "no ink found yet", and left starts at the width so any inked
    // column is smaller; a blank page therefore returns (width, -1).
    int top = -1, left = img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                // Rows are scanned top-down, so only the first inked row is kept, while left keeps
                // shrinking across all rows because the leftmost ink may lie lower on the page.
                if (top < 0)
                    top = y;
                left = std::min(left, x);
            }
    return {left, top};
}

}  // namespace

// f holds the window under test for the current slot and is rebuilt by init, so each slot starts
// from an unshown window in a fresh environment.
class TestTessera : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture<TfrmTessera>> f;
    // Both accessors dereference f, so a slot must not use them after calling f.reset().
    TestEnv &env() { return f->env; }
    TfrmTessera *w() { return f->window.get(); }

    // Appends two member records to the archive, at positions 1 and 2, which is why photos named
    // 1.jpg and 2.jpg belong to them. The first has padded fields so tests can check trimming. The
    // second also sets fields the card never shows.
    void members() {
        fixtures::append<rec::TSchedaIscritto>("Iscritti.vlm", {{{"Tesserato", "  Rossi Mario "},
                                                                 {"Attivita", "Nuoto "},
                                                                 {"NumTessera", " 15"},
                                                                 {"DataRil", "01/09/2015"},
                                                                 {"DataScade", "31/08/2016"}},
                                                                {{"Tesserato", "Bianchi Anna"},
                                                                 {"Attivita", "Yoga"},
                                                                 {"NumTessera", "16"},
                                                                 {"DataRil", "02/09/2015"},
                                                                 {"DataScade", "01/09/2016"},
                                                                 {"Annullata", utf8("Sì")},
                                                                 {"CodFisc", "BNCNNA80A41H501X"}}});
    }

private slots:
    void init() { f = std::make_unique<WindowFixture<TfrmTessera>>(); }
    // The fault is cleared before the window is destroyed, so any write made during teardown runs
    // without the injected failure.
    void cleanup() {
        safefile::setFault(std::nullopt);
        f.reset();
    }

    // The start menu opens the card window; closing it saves and goes back.
    void startMenuOpensTheCardWindow() {
        // This test needs the real window table and start window rather than the fixture, so the
        // fixture and its environment are dropped and a local TestEnv takes their place.
        f.reset();
        TestEnv env;
        windows::install(app::windowTable());
        auto *start = windows::get<TfrmAvvio>();
        QVERIFY(activate(start));
        start->imgTessereClick();
        auto *card = windows::get<TfrmTessera>();
        QVERIFY(card->isVisible());
        QVERIFY(!start->isVisible());
        // The card window opens with no member loaded.
        QCOMPARE(labels(*card), kPlaceholders);
        card->imgEsci->click();
        QVERIFY(!card->isVisible());
        QVERIFY(start->isVisible());
        // Nothing was changed: nothing is written.
        QVERIFY(!QFile::exists(env.file("Tesserini.ini")));
        // Windows created through the registry live outside any fixture, so they are torn down
        // explicitly while env is still alive.
        windows::destroyAll();
    }

    void showingStartsBlankWithStoredHeaderAndLogo() {
        // The settings file uses CRLF line endings and holds all four header keys under one
        // section.
        env().writeFile("Tesserini.ini",
                        "[Dati Ente]\r\nDenominazione=ASD Delfini\r\nSottotitolo 1=Via Po 1, Torino\r\n"
                        "Sottotitolo 2=Tel. 011 555\r\nAnnotazioni=Stagione 2015\r\n");
        env().writeFile("Logo.jpg", jpeg({50, 40}, Qt::red));
        QVERIFY(f->show());
        QCOMPARE(labels(*w()), kPlaceholders);
        QCOMPARE(headerOf(*w()), (QStringList{"ASD Delfini", "Via Po 1, Torino", "Tel. 011 555", "Stagione 2015"}));
        // The stored logo is shown as loaded, recognised by its 50×40 size.
        QCOMPARE(w()->logo().size(), QSize(50, 40));
        // No member is read on showing, so the placeholder photo is shown rather than a member's
        // picture.
        QCOMPARE(w()->foto(), TfrmTessera::placeholderPhoto());
        QCOMPARE(w()->windowTitle(), utf8(" Trivanta 3.0 - Stampa Tessera"));
    }

    // With neither a settings file nor a logo file, the header is four empty strings and the
    // built-in logo is shown.
    void firstShowingHasEmptyHeaderAndTheDefaultLogo() {
        QVERIFY(f->show());
        QCOMPARE(headerOf(*w()), QStringList(4, QString()));
        QCOMPARE(w()->logo(), TfrmTessera::defaultLogo());
        QStringList seen;
        // The hook stands in for the modal run of the header dialog. It records the dialog's tag,
        // its four prefilled fields and whether the card window is its parent, then rejects the
        // dialog so nothing changes.
        env().onModal([&](QDialog *d) {
            auto *dialog = qobject_cast<TfrmDatiEnte *>(d);
            seen << dialog->tag() << dialog->txtAssociazione->text() << dialog->txtSottotitolo01->text()
                 << dialog->txtSottotitolo02->text() << dialog->txtAnnotazioni->text()
                 << (d->parentWidget() == w() ? "owned" : "not owned");
            return int(QDialog::Rejected);
        });
        w()->titAnnotazioni->click();
        QCOMPARE(seen, (QStringList{"tessera", "", "", "", "", "owned"}));
    }

    // Reading fills only the five card labels, trimmed, and the position;
    // the photo is the one named after the position, or the placeholder.
    void navigationShowsMembersAndTheirPhotos() {
        members();
        env().writeFile("2.jpg", jpeg({30, 40}, Qt::blue));
        QVERIFY(f->show());
        w()->cmdPrimoClick();
        // The first record's padded fields come back trimmed. No 1.jpg exists, so position 1 shows
        // the placeholder.
        QCOMPARE(labels(*w()), (QStringList{"Rossi Mario", "Nuoto", "15", "01/09/2015", "31/08/2016", "1"}));
        QCOMPARE(w()->foto(), TfrmTessera::placeholderPhoto());
        w()->cmdAvantiClick();
        QCOMPARE(labels(*w()), (QStringList{"Bianchi Anna", "Yoga", "16", "02/09/2015", "01/09/2016", "2"}));
        // 2.jpg is picked up because the second record sits at position 2.
        QCOMPARE(w()->foto().size(), QSize(30, 40));

        // A cleared photo lives only on screen: reading the member again
        // shows it.
        w()->btnCancFotoClick();
        // A cleared photo shows blankPicture, which differs from the placeholder used when no
        // photo file exists.
        QCOMPARE(w()->foto(), TfrmTessera::blankPicture());
        // Moving away and back rereads record 2 and reloads its photo; the file was never deleted
        // by clearing.
        w()->cmdIndietroClick();
        w()->cmdUltimoClick();
        QCOMPARE(w()->foto().size(), QSize(30, 40));
        QVERIFY(QFile::exists(env().file("2.jpg")));

        // New blanks the card without writing anything: no message is logged and the archive still
        // holds exactly two records.
        w()->cmdNuovoClick();
        QCOMPARE(labels(*w()), kPlaceholders);
        QVERIFY(env().messages().entries.empty());
        QCOMPARE(QFileInfo(env().file("Iscritti.vlm")).size(), 2 * rec::TSchedaIscritto::size());
    }

    // An empty archive gives an information message.
    void emptyOrUnreadableArchive() {
        QVERIFY(f->show());
        w()->cmdPrimoClick();
        QCOMPARE(env().messages().log(), QStringList{utf8("information: L'archivio non contiene nessuna scheda.")});
        // Replacing the archive file with a directory of the same name makes it unreadable, which
        // must give the access error and leave the card blank.
        QVERIFY(QFile::remove(env().file("Iscritti.vlm")));
        QVERIFY(QDir(env().folder()).mkdir("Iscritti.vlm"));
        env().messages().clear();
        w()->cmdUltimoClick();
        QCOMPARE(
            env().messages().log(),
            QStringList{utf8(
                "error: Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.")});
        QCOMPARE(labels(*w()), kPlaceholders);
    }

    // The search button must open the member picker tagged "tessera"; the hook captures the tag
    // and rejects the picker.
    void memberPickerFillsTheCard() {
        env().writeFile("7.jpg", jpeg({20, 30}, Qt::green));
        QVERIFY(f->show());
        QString tag;
        env().onModal([&](QDialog *d) {
            if (auto *picker = qobject_cast<TfrmTrovaAnagrafica *>(d))
                tag = picker->tag();
            return int(QDialog::Rejected);
        });
        w()->cmdTrovaClick();
        QCOMPARE(tag, QStringLiteral("tessera"));

        // Rather than driving the picker, the test looks up the callback registered under the
        // card's tag. QVERIFY guards the dereference below.
        const auto target = pickers::member().find(QStringLiteral("tessera"));
        QVERIFY(target);
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", " Neri Carla ");
        m.set("Attivita", "Pilates");
        m.set("NumTessera", "T-99");
        m.set("DataRil", "10/10/2015");
        m.set("DataScade", "09/10/2016");
        (*target)(7, m);
        QCOMPARE(labels(*w()), (QStringList{"Neri Carla", "Pilates", "T-99", "10/10/2015", "09/10/2016", "7"}));
        QCOMPARE(w()->foto().size(), QSize(20, 30));
    }

    // The third row applies with a tag that differs only in letter case and expects no change, so
    // the dialog finds its target window by exact, case-sensitive tag.
    void headerDialog_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("changes");
        QTest::newRow("applied") << "tessera" << true << true;
        QTest::newRow("cancelled") << "tessera" << false << false;
        QTest::newRow("tag of no window") << "Tessera" << true << false;
    }
    void headerDialog() {
        QFETCH(QString, tag);
        QFETCH(bool, apply);
        QFETCH(bool, changes);
        QVERIFY(f->show());
        const cardsettings::Header before{"Vecchio nome", "Via A", "Tel 1", "Nota"};
        w()->setHeader(before);
        // The dialog is built directly rather than through a click on the card, so each row can
        // set its own tag before applying.
        TfrmDatiEnte dialog(w());
        dialog.setTag(tag);
        dialog.txtAssociazione->setText("  Nuovo nome ");
        dialog.txtSottotitolo01->setText("Via B ");
        dialog.txtSottotitolo02->setText("");
        dialog.txtAnnotazioni->setText(" Nota 2");
        apply ? dialog.btnApplicaClick() : dialog.btnAnnullaClick();
        QCOMPARE(dialog.result(), int(apply ? QDialog::Accepted : QDialog::Rejected));
        // When applied, each field is trimmed, and an emptied field replaces the old line with an
        // empty one rather than keeping it.
        const cardsettings::Header after = changes ? cardsettings::Header{"Nuovo nome", "Via B", "", "Nota 2"} : before;
        QCOMPARE(w()->header(), after);
    }

    // Return moves focus from each field to the next and wraps from the notes back to the name.
    // The dialog stays open, so Return does not trigger a default button.
    void headerDialogReturnKeyCyclesTheFields() {
        TfrmDatiEnte dialog;
        QVERIFY(activate(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.txtAssociazione);
        QVERIFY(dialog.effAssociazione->isVisible());
        for (QWidget *next :
             {static_cast<QWidget *>(dialog.txtSottotitolo01), static_cast<QWidget *>(dialog.txtSottotitolo02),
              static_cast<QWidget *>(dialog.txtAnnotazioni), static_cast<QWidget *>(dialog.txtAssociazione)}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QVERIFY(dialog.isVisible());
    }

    // Closing stores the header trimmed and keeps every other line of the file.
    void closingStoresTheHeaderAndKeepsTheRest() {
        // The file mixes a margins section, the header section with a hand-written comment line,
        // and an unrelated section, all of which must survive the save.
        env().writeFile("Tesserini.ini", "[Margini Stampa]\r\nSuperiore=3\r\nSinistro=-2\r\n"
                                         "[Dati Ente]\r\nDenominazione=Vecchio\r\n; nota a mano\r\n[Altro]\r\nx=1\r\n");
        QVERIFY(f->show());
        QCOMPARE(w()->titAssociazione->text(), QStringLiteral("Vecchio"));
        // A key missing from the section reads as an empty line.
        QCOMPARE(w()->titSottotitolo01->text(), QString());
        // Padded values are set directly; closing must store them trimmed.
        w()->setHeader({"  ASD Delfini  ", " Via Po 1", utf8("Tel. 011 555 "), utf8("Città ")});
        w()->close();
        QVERIFY(!w()->isVisible());
        IniFile ini(env().file("Tesserini.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Dati Ente", "Denominazione"), QStringLiteral("ASD Delfini"));
        QCOMPARE(ini.readString("Dati Ente", "Sottotitolo 1"), QStringLiteral("Via Po 1"));
        QCOMPARE(ini.readString("Dati Ente", "Sottotitolo 2"), QStringLiteral("Tel. 011 555"));
        QCOMPARE(ini.readString("Dati Ente", "Annotazioni"), utf8("Città"));
        QCOMPARE(ini.readString("Margini Stampa", "Superiore"), QStringLiteral("3"));
        QCOMPARE(ini.readString("Margini Stampa", "Sinistro"), QStringLiteral("-2"));
        QCOMPARE(ini.readString("Altro", "x"), QStringLiteral("1"));
        // The comment line must survive the rewrite byte for byte, not only as parsed content.
        QVERIFY(env().readFile("Tesserini.ini").contains("; nota a mano\r\n"));

        // What was stored is what the next showing reads.
        QVERIFY(f->show());
        QCOMPARE(headerOf(*w()), (QStringList{"ASD Delfini", "Via Po 1", "Tel. 011 555", utf8("Città")}));
        QVERIFY(env().messages().entries.empty());
    }

    // Without settings an untouched window writes none; a header typed
    // creates the file with what was typed.
    void closingWithoutSettingsCreatesThemOnlyWhenChanged() {
        // Closing an untouched window with no settings file must not create one.
        QVERIFY(f->show());
        w()->close();
        QVERIFY(!QFile::exists(env().file("Tesserini.ini")));
        QVERIFY(f->show());
        // Setting the label's text directly counts as a change to the header.
        w()->titSottotitolo01->setText("Via Po 1");
        w()->close();
        IniFile ini(env().file("Tesserini.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.sections(), QStringList{"Dati Ente"});
        QCOMPARE(ini.readString("Dati Ente", "Sottotitolo 1"), QStringLiteral("Via Po 1"));
        // Only the non-empty line is written: empty header lines produce no keys, and the section
        // is written with CRLF endings.
        QCOMPARE(env().readFile("Tesserini.ini"), QByteArray("[Dati Ente]\r\nSottotitolo 1=Via Po 1\r\n"));
    }

    // The logo file is written only when the user changed the logo; one
    // that does not load (damaged, or over the reader's size limit) is
    // reported at each showing and kept.
    void logoIsWrittenOnlyWhenChanged_data() {
        // Three stored contents: one that decodes and two that do not, one being unparseable bytes
        // and the other an oversized picture.
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("a good logo, unchanged") << jpeg({50, 40}, Qt::red);
        QTest::newRow("a logo that does not load") << QByteArray("not a picture at all");
        QTest::newRow("a logo over the size limit") << pictures::oversizedJpeg();
    }
    void logoIsWrittenOnlyWhenChanged() {
        QFETCH(QByteArray, stored);
        env().writeFile("Logo.jpg", stored);
        QVERIFY(f->show());
        // Decides the expected outcome by whether Qt itself can decode the bytes; for undecodable
        // data the window falls back to the built-in logo.
        const bool loads = !QImage::fromData(stored).isNull();
        if (!loads)
            QCOMPARE(w()->logo(), TfrmTessera::defaultLogo());
        w()->close();
        QCOMPARE(env().readFile("Logo.jpg"), stored);
        QVERIFY(f->show());
        w()->close();
        // Two show-and-close cycles leave the file's bytes untouched in every row.
        QCOMPARE(env().readFile("Logo.jpg"), stored);
        const QString warning =
            utf8("warning: Attenzione: il logo memorizzato non può essere caricato e viene mostrato "
                 "il logo predefinito.\n\r\n\rIl file del logo resta invariato finché non si "
                 "sceglie un'altra immagine.");
        // The warning is logged once per showing, so two showings give it twice.
        const QStringList expected = loads ? QStringList() : QStringList{warning, warning};
        QCOMPARE(env().messages().log(), expected);
    }

    // Each row names an action and the logo size expected both on screen and in the stored file.
    // Failed choices and a cancelled chooser keep the 50×40 original, and clearing stores 2×2.
    void chosenOrClearedLogoIsSavedOnClose_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QSize>("saved");
        QTest::newRow("chosen picture") << "choose" << QSize(64, 32);
        QTest::newRow("chosen file that does not load: reported, logo kept") << "broken" << QSize(50, 40);
        QTest::newRow("chosen picture over the size limit: reported, logo kept") << "huge" << QSize(50, 40);
        QTest::newRow("cleared") << "clear" << QSize(2, 2);
        QTest::newRow("chooser cancelled") << "cancel" << QSize(50, 40);
    }
    void chosenOrClearedLogoIsSavedOnClose() {
        QFETCH(QString, action);
        QFETCH(QSize, saved);
        const QByteArray old = jpeg({50, 40}, Qt::red);
        env().writeFile("Logo.jpg", old);
        QImage chosen(64, 32, QImage::Format_RGB32);
        chosen.fill(Qt::darkGreen);
        QVERIFY(chosen.save(env().file("scelto.bmp")));
        env().writeFile("rotto.jpg", "xx");
        env().writeFile("grande.jpg", pictures::oversizedJpeg());
        QVERIFY(f->show());
        if (action == "clear") {
            w()->btnCancLogoClick();
        } else {
            // An empty string stands for a cancelled file chooser.
            env().nextFileChoice = action == "choose"   ? env().file("scelto.bmp")
                                   : action == "broken" ? env().file("rotto.jpg")
                                   : action == "huge"   ? env().file("grande.jpg")
                                                        : QString();
            w()->imgLogoClick();
        }
        QCOMPARE(w()->logo().size(), saved);
        w()->close();
        // The stored file is decoded and checked by size, so a chosen bitmap only has to come back
        // with the same dimensions.
        const QImage stored = QImage::fromData(env().readFile("Logo.jpg"));
        QCOMPARE(stored.size(), saved);
        const bool unloadable = action == "broken" || action == "huge";
        // When the logo was not changed, the file must keep its exact original bytes rather than
        // being re-encoded.
        if (action == "cancel" || unloadable)
            QCOMPARE(env().readFile("Logo.jpg"), old);
        const QStringList expected =
            unloadable ? QStringList{utf8("warning: Attenzione: l'immagine selezionata non può essere caricata: il "
                                          "file è danneggiato, non è un'immagine Jpeg o Bitmap oppure le sue "
                                          "dimensioni sono eccessive.\n\r\n\rIl logo attuale non è stato "
                                          "modificato.")}
                       : QStringList();
        QCOMPARE(env().messages().log(), expected);
        // The next showing has what was stored: a cleared logo stays cleared.
        QVERIFY(f->show());
        QCOMPARE(w()->logo().size(), saved);
    }

    // Clearing the logo and editing a header line make both files need saving. Failing the rename
    // step then makes both saves fail, and they are reported in order: settings first, then logo.
    void failedLogoSaveIsReported() {
        const QByteArray old = jpeg({50, 40}, Qt::red);
        env().writeFile("Logo.jpg", old);
        QVERIFY(f->show());
        w()->btnCancLogoClick();
        w()->titAssociazione->setText("ASD Delfini");
        safefile::setFault(safefile::Step::Rename);
        w()->close();
        safefile::setFault(std::nullopt);
        // The disk refuses both files: each failure is reported.
        const QString hint =
            "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
        QCOMPARE(
            env().messages().log(),
            (QStringList{"error: Attenzione: il sistema non permette di salvare le impostazioni della tessera." + hint,
                         "error: Attenzione: il sistema non permette di salvare il logo." + hint}));
        // No settings file appears, and the old logo file keeps its bytes.
        QVERIFY(!QFile::exists(env().file("Tesserini.ini")));
        QCOMPARE(env().readFile("Logo.jpg"), old);
        // The window keeps the cleared logo even though it could not be stored.
        QCOMPARE(w()->logo(), TfrmTessera::defaultLogo());
    }

    // Margins are read as whole numbers. A missing file or key, an empty value, letters or a
    // decimal comma all show 0, while surrounding spaces are trimmed (" 7 " shows 7).
    void marginsAsShown_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::newRow("no file") << QByteArray() << "0"
                                 << "0";
        QTest::newRow("stored") << QByteArray("[Margini Stampa]\r\nSuperiore=5\r\nSinistro=-3\r\n") << "5"
                                << "-3";
        QTest::newRow("empty and blank") << QByteArray("[Margini Stampa]\r\nSuperiore=\r\nSinistro= 7 \r\n") << "0"
                                         << "7";
        QTest::newRow("not whole numbers") << QByteArray("[Margini Stampa]\r\nSuperiore=abc\r\nSinistro=2,5\r\n") << "0"
                                           << "0";
    }
    void marginsAsShown() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, top);
        QFETCH(QString, left);
        if (!ini.isEmpty())
            env().writeFile("Tesserini.ini", ini);
        TfrmStampaTessera dialog(w());
        dialog.FormShow();
        QCOMPARE(dialog.txtTop->text(), top);
        QCOMPARE(dialog.txtLeft->text(), left);
        // The margin fields are read-only, so the step buttons are the only way to change them.
        QVERIFY(dialog.txtTop->isReadOnly());
        QVERIFY(dialog.txtLeft->isReadOnly());
    }

    // "-" and "+" change the screen only; each "Applica" stores its own margin.
    void stepAndApplyMargins() {
        // Sinistro holds letters, so the left margin starts at 0 on screen.
        env().writeFile("Tesserini.ini",
                        "[Dati Ente]\r\nDenominazione=ASD\r\n[Margini Stampa]\r\nSuperiore=1\r\nSinistro=abc\r\n");
        TfrmStampaTessera dialog(w());
        dialog.FormShow();
        // Three steps down from the stored 1 give -2.
        for (int i = 0; i < 3; ++i)
            dialog.btnTopMinusClick();
        QCOMPARE(dialog.txtTop->text(), QStringLiteral("-2"));
        // Left goes from 0 to 1, then two steps down give -1.
        dialog.btnLeftPlusClick();
        QCOMPARE(dialog.txtLeft->text(), QStringLiteral("1"));
        dialog.btnLeftMinusClick();
        dialog.btnLeftMinusClick();
        QCOMPARE(dialog.txtLeft->text(), QStringLiteral("-1"));
        // Only the top margin is applied. The file's left value stays "abc", and the header
        // section is kept.
        dialog.btnApplicaTopClick();
        IniFile ini(env().file("Tesserini.ini"));
        QVERIFY(ini.load());
        QCOMPARE(ini.readString("Margini Stampa", "Superiore"), QStringLiteral("-2"));
        QCOMPARE(ini.readString("Margini Stampa", "Sinistro"), QStringLiteral("abc"));
        QCOMPARE(ini.readString("Dati Ente", "Denominazione"), QStringLiteral("ASD"));
        // Cancelling discards the unapplied left value of -1.
        dialog.btnAnnullaClick();

        TfrmStampaTessera again(w());
        again.FormShow();
        QCOMPARE(again.txtTop->text(), QStringLiteral("-2"));
        // The left margin reads 0 again because the stored "abc" was never overwritten.
        QCOMPARE(again.txtLeft->text(), QStringLiteral("0"));
        QVERIFY(env().printer.jobs.empty());
        QVERIFY(env().messages().entries.empty());
    }

    void printFillsTheCardFromTheWindow() {
        members();
        env().writeFile("Tesserini.ini", "[Dati Ente]\r\nDenominazione=ASD Delfini\r\nSottotitolo 1=Via Po 1\r\n"
                                         "Sottotitolo 2=Tel 011\r\nAnnotazioni=Stagione 2015\r\n");
        env().writeFile("Logo.jpg", jpeg({50, 40}, Qt::red));
        env().writeFile("1.jpg", jpeg({30, 40}, Qt::blue));
        QVERIFY(f->show());
        w()->cmdPrimoClick();
        // The fake printer refuses its print dialog, yet the card dialog must still close as
        // accepted.
        env().printer.acceptPrint = false;  // even a cancelled print dialog closes the dialog
        TfrmStampaTessera dialog(w());
        dialog.FormShow();
        // Raises the top margin from 0 to 1 without applying it.
        dialog.btnTopPlusClick();
        dialog.btnStampaClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.lblAttendere->isVisible());
        QCOMPARE(env().printer.jobs.size(), std::size_t(1));
        const auto &job = env().printer.last();
        QCOMPARE(job.kind, printing::Recorder::Kind::Print);
        QVERIFY(job.showDialog);
        QCOMPARE(job.name, QStringLiteral("repTesserino"));
        QCOMPARE(job.page.orientation, QPageLayout::Portrait);
        // QMarginsF takes left, top, right, bottom, so this is the unapplied top margin of 1 with
        // no left margin.
        QCOMPARE(job.page.margins, QMarginsF(0, 1, 0, 0));
        // Field names in the card report; the member's activity is printed in the field named
        // txtCarica.
        const QStringList names = {"txtAssociazione", "txtSottotitolo01", "txtSottotitolo02", "txtAnnotazioni",
                                   "txtTesserato",    "txtCarica",        "txtNumTessera",    "titDataRil",
                                   "txtDataRil",      "titDataScade",     "txtDataScade"};
        QStringList texts;
        for (const QString &n : names)
            texts << job.text(n);
        QCOMPARE(texts, (QStringList{"ASD Delfini", "Via Po 1", "Tel 011", "Stagione 2015", "Rossi Mario", "Nuoto",
                                     "15", "Data rilascio:", "01/09/2015", "Data scadenza:", "31/08/2016"}));
        QCOMPARE(job.page.picture("imgFoto")->image.size(), QSize(30, 40));
        QCOMPARE(job.page.picture("imgLogo")->image.size(), QSize(50, 40));
        // Every field the card sets must exist in the report layout.
        QVERIFY(job.page.unknownNames().isEmpty());
        // The margin changed without "Applica" served this print only.
        QVERIFY(!env().readFile("Tesserini.ini").contains("Superiore"));
        TfrmStampaTessera again(w());
        again.FormShow();
        QCOMPARE(again.txtTop->text(), QStringLiteral("0"));
    }

    // A name and an activity at their record width (50) and header lines
    // of 60 characters are drawn smaller on the card instead of being cut.
    void longestValuesAreNotCut() {
        using printfit::longest;
        // Each text field gets the test string from printfit::longest at the stated length; the
        // number and dates are fixed values.
        cardreport::Values v;
        v.associazione = longest(60);
        v.sottotitolo01 = longest(60);
        v.sottotitolo02 = longest(60);
        v.annotazioni = longest(60);
        v.tesserato = longest(50);
        v.attivita = longest(50);
        v.numTessera = QStringLiteral("2015/00123");
        v.dataRil = QStringLiteral("01/09/2015");
        v.dataScade = QStringLiteral("31/08/2016");
        report::Page p = cardreport::page();
        cardreport::fill(p, v);
        // The name is stored in full, and an empty cutTexts result means no text was clipped when
        // the page was laid out.
        QCOMPARE(p.textOf("txtTesserato"), longest(50));
        QCOMPARE(printfit::cutTexts(p), QStringList());
    }

    // Printing from the preview and printing from the print dialog both record a job. With no
    // member loaded, each job carries the placeholders and the placeholder photo.
    void withoutAMemberThePlaceholdersArePrinted() {
        QVERIFY(f->show());
        TfrmAnteprimaTessera preview(w());
        preview.btnStampaClick();
        TfrmStampaTessera print(w());
        print.FormShow();
        print.btnStampaClick();
        QCOMPARE(env().printer.jobs.size(), std::size_t(2));
        for (const auto &job : env().printer.jobs) {
            QCOMPARE(job.text("txtTesserato"), utf8("Cognome e nome Iscritto"));
            QCOMPARE(job.text("txtCarica"), utf8("Attività o disciplina"));
            QCOMPARE(job.text("txtNumTessera"), utf8("Tessera n."));
            QCOMPARE(job.text("txtDataRil"), utf8("GG/MM/AAAA"));
            QCOMPARE(job.text("txtDataScade"), utf8("GG/MM/AAAA"));
            QCOMPARE(job.page.picture("imgFoto")->image, TfrmTessera::placeholderPhoto());
        }
        // The first job, from the preview, is recorded as a preview rather than a print.
        QCOMPARE(env().printer.jobs[0].kind, printing::Recorder::Kind::Preview);
        QCOMPARE(preview.windowTitle(), utf8(" Anteprima di stampa"));
        QCOMPARE(print.windowTitle(), utf8(" Stampa tessera"));
    }

    // The card's corner lands at margin + 10 mm from the page's corner; the
    // preview keeps it at 10 mm whatever the margins.
    void cardPosition_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("no margins") << 0 << 0;
        QTest::newRow("positive") << 8 << 3;
        QTest::newRow("negative") << -2 << -7;
        QTest::newRow("mixed") << 5 << -4;
    }
    // Example: with top 8 and left 3, ink must start at x = (3 + 10) × 10 = 130 and y = (8 + 10) ×
    // 10 = 180 tenths of a millimetre. With -2 and -7 it starts at 30, 80. One tenth of tolerance
    // is allowed either way.
    void cardPosition() {
        QFETCH(int, top);
        QFETCH(int, left);
        env().writeFile(
            "Tesserini.ini",
            QStringLiteral("[Margini Stampa]\r\nSuperiore=%1\r\nSinistro=%2\r\n").arg(top).arg(left).toLatin1());
        // The fake printer's render resolution is set before any job is recorded.
        env().printer.renderDpi = 0;
        QVERIFY(f->show());
        TfrmStampaTessera print(w());
        print.FormShow();
        print.btnStampaClick();
        TfrmAnteprimaTessera preview(w());
        preview.btnStampaClick();
        // Job 0 is the print from the dialog and job 1 the preview's, matching the order of the
        // two clicks above.
        const QPoint printed = firstInk(env().printer.jobs.at(0).page);
        QVERIFY2(qAbs(printed.x() - (left + 10) * 10) <= 1, qPrintable(QString::number(printed.x())));
        QVERIFY2(qAbs(printed.y() - (top + 10) * 10) <= 1, qPrintable(QString::number(printed.y())));
        const QPoint previewed = firstInk(env().printer.jobs.at(1).page);
        // The preview's card stays at 10 mm from both edges whatever margins are stored.
        QVERIFY2(qAbs(previewed.x() - 100) <= 1 && qAbs(previewed.y() - 100) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(previewed.x()).arg(previewed.y())));
    }

#ifdef TRIVANTA_SHOTS
    // Built only when screenshots are enabled; SHOTS_OR_SKIP provides the output folder or skips
    // the slot.
    void shots() {
        SHOTS_OR_SKIP(folder);
        members();
        env().writeFile(
            "Tesserini.ini",
            utf8("[Dati Ente]\r\nDenominazione=ASD Delfini Blu\r\nSottotitolo 1=Via Po 1, 10100 Torino\r\n"
                 "Sottotitolo 2=Tel. 011 5551234 - info@delfini.it\r\nAnnotazioni=Stagione sportiva 2015/2016\r\n")
                .toLatin1());
        env().writeFile("1.jpg", jpeg({300, 400}, QColor(0x88, 0x99, 0xAA)));
        QVERIFY(f->show());
        QVERIFY(shots::save(w(), "card_blank"));
        w()->cmdPrimoClick();
        QVERIFY(shots::save(w(), "card_member"));
        TfrmStampaTessera print(w());
        print.FormShow();
        print.btnStampaClick();
        // Writes the recorded print page as a PDF next to the screenshots.
        QVERIFY(report::writePdf(env().printer.last().page, folder + "/card.pdf"));
        TfrmDatiEnte header(w());
        QVERIFY(shots::save(&header, "card_header"));
        TfrmStampaTessera dialog(w());
        QVERIFY(shots::save(&dialog, "card_print_dialog"));
    }
#endif
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTessera)
#include "tst_tessera.moc"
