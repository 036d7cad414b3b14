/*
 * Tests TfrmNumerazione, the dialog that edits the start value and the year flag of one numbering
 * section in the settings file. setTag picks the section and FormShow reads it into txtInizio and
 * chkTipo. txtInizioEnter and txtInizioExit mark and normalise the start box, btnApplicaClick
 * writes back and accepts, and btnAnnullaClick rejects without writing. TestEnv gives each test a
 * scratch folder and captures messages, and several tests read the written file back through
 * IniFile or numbering::newNumber, so the dialog and the numbering must agree. The last test
 * starts two copies of this program, coordinated by together, to apply changes to one section
 * concurrently.
 */
#include "common/texts.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/numbering.h"
#include "platform/inifile.h"
#include "fulldisk.h"
#include "testenv.h"
#include "together.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using numbering::Document;
Q_DECLARE_METATYPE(numbering::Document)

namespace {
// "Sì" as the settings file stores it (Windows-1252).
const QByteArray kSi = "S\xEC";

// The exact error text expected when the settings file cannot be reached, line breaks included, as
// the dialog logs it on reading and on writing.
QString settingsError() {
    return QStringLiteral(
        "Attenzione: il sistema non permette di accedere al file delle impostazioni Velmora.ini.\n\r\n\r"
        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}
}  // namespace

class TestNumerazione : public QObject {
    Q_OBJECT

private slots:
    void formShow_data();
    void formShow();
    void inizioExit_data();
    void inizioExit();
    void inizioTyping();
    void applyWrites_data();
    void applyWrites();
    void applyByKeyboard();
    void longStartKeptWhole();
    void returnOnTheBoxPressesNoButton();
    void applyUnknownTagWritesNothing();
    void applyUnreadableSettingsStaysOpen();
    void applyOnAFullDiskKeepsTheFile_data();
    void applyOnAFullDiskKeepsTheFile();
    void annullaWritesNothing();
    void editCallingPattern_data();
    void editCallingPattern();
    void pastedStart_data();
    void pastedStart();
    void twoCopiesChangeDifferentKeys_data();
    void twoCopiesChangeDifferentKeys();
};

void TestNumerazione::formShow_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<bool>("ticked");
    // Three sections: a plain one, one whose values carry a leading blank, and one with an empty
    // start.
    const QByteArray file = "[Numerazione Abbonamenti]\r\nInizio=100\r\nIndicazione Anno Solare=" + kSi +
                            "\r\n[Numerazione Ricevute]\r\nInizio= 42\r\nIndicazione Anno Solare= " + kSi +
                            "\r\n[Numerazione Preventivi]\r\nInizio=\r\nIndicazione Anno Solare=No\r\n";
    QTest::newRow("no settings file") << QByteArray() << "abbonamenti"
                                      << "1" << false;
    QTest::newRow("section read") << file << "abbonamenti"
                                  << "100" << true;
    // Blanks around the tag are ignored, but its case matters: "Abbonamenti" further down is not
    // recognised.
    QTest::newRow("tag trimmed") << file << " abbonamenti "
                                 << "100" << true;
    // The start is shown as read, leading blank included, and " Sì" with its blank leaves the box
    // unticked, although newNumber honours it.
    QTest::newRow("value as read, flag untrimmed") << file << "ricevute"
                                                   << " 42" << false;
    QTest::newRow("empty start shows 1") << file << "preventivi"
                                         << "1" << false;
    // An unknown tag leaves the box at 1 and unticked, and raises no message.
    QTest::newRow("unknown tag keeps the design state") << file << "Abbonamenti"
                                                        << "1" << false;
}

void TestNumerazione::formShow() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, tag);
    QFETCH(QString, inizio);
    QFETCH(bool, ticked);
    TestEnv env;
    if (!ini.isEmpty())
        env.writeFile("Velmora.ini", ini);
    TfrmNumerazione dialog;
    // The tag must be set before FormShow, which reads the section it names.
    dialog.setTag(tag);
    dialog.FormShow();
    QCOMPARE(dialog.txtInizio->text(), inizio);
    QCOMPARE(dialog.chkTipo->isChecked(), ticked);
    // Reading a valid or a missing file raises no message.
    QVERIFY(env.messages().entries.empty());
}

void TestNumerazione::inizioExit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("blanks") << "   "
                            << "1";
    // Leading zeros are dropped, but a lone 0 stays 0.
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("plain") << "12345"
                           << "12345";
    QTest::newRow("blank around") << " 42 "
                                  << "42";
    // A comma with nothing on one side is not a number and falls back to 1, while 1,5 is rounded
    // to 2.
    QTest::newRow("comma alone") << ","
                                 << "1";
    QTest::newRow("leading comma") << ",5"
                                   << "1";
    QTest::newRow("trailing comma") << "5,"
                                    << "1";
    QTest::newRow("decimal rounded") << "1,5"
                                     << "2";
    QTest::newRow("not a number") << "abc"
                                  << "1";
}

void TestNumerazione::inizioExit() {
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    TestEnv env;
    TfrmNumerazione dialog;
    // Enter runs first so that effInizio is shown; Exit must then hide it as well as normalise the
    // text.
    dialog.txtInizioEnter();
    QVERIFY(!dialog.effInizio->isHidden());
    dialog.txtInizio->setText(typed);
    dialog.txtInizioExit();
    QVERIFY(dialog.effInizio->isHidden());
    QCOMPARE(dialog.txtInizio->text(), normalised);
}

void TestNumerazione::inizioTyping() {
    TestEnv env;
    TfrmNumerazione dialog;
    // Cleared first so that the default start does not count against the 5-character limit.
    dialog.txtInizio->clear();
    // Only digits get through the keyboard; the letters, minus, blank and comma are dropped, which
    // gives 1234.
    QTest::keyClicks(dialog.txtInizio, "1a2-3 ,x4");
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("1234"));
    // The box holds 5 characters, so of 567 only the 5 fits.
    QTest::keyClicks(dialog.txtInizio, "567");
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("12345"));
    QTest::keyClick(dialog.txtInizio, Qt::Key_Backspace);
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("1234"));
}

void TestNumerazione::applyWrites_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("inizio");
    QTest::addColumn<QString>("flag");
    QTest::newRow("subscriptions, year") << "abbonamenti"
                                         << "100" << true << "Numerazione Abbonamenti"
                                         << "100" << QStringLiteral("S\u00EC");
    QTest::newRow("receipts, no year") << "ricevute"
                                       << "5" << false << "Numerazione Ricevute"
                                       << "5"
                                       << "No";
    // The tag's blank is trimmed and 007 is stored as 7 without txtInizioExit being called, so
    // applying normalises too.
    QTest::newRow("quotes, trimmed tag, normalised start") << " preventivi"
                                                           << "007" << true << "Numerazione Preventivi"
                                                           << "7" << QStringLiteral("S\u00EC");
    // An empty box is written as 1, the same fallback that txtInizioExit uses.
    QTest::newRow("cleared start stored as 1") << "ricevute"
                                               << "" << false << "Numerazione Ricevute"
                                               << "1"
                                               << "No";
}

void TestNumerazione::applyWrites() {
    QFETCH(QString, tag);
    QFETCH(QString, typed);
    QFETCH(bool, ticked);
    QFETCH(QString, section);
    QFETCH(QString, inizio);
    QFETCH(QString, flag);
    TestEnv env;
    // An unrelated section and a Ricevute section exist first, so the checks below show that only
    // the dialog's own section changes and the rest is kept.
    env.writeFile("Velmora.ini", "[Ditta Emittente]\r\nRagione Sociale=Palestra Blu\r\n"
                                 "[Numerazione Ricevute]\r\nInizio=9\r\nIndicazione Anno Solare= " +
                                     kSi + "\r\n");
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag(tag);
    dialog.FormShow();
    dialog.txtInizio->setText(typed);
    dialog.chkTipo->setChecked(ticked);
    dialog.btnApplicaClick();
    // Applying closes the dialog once, as Accepted.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    IniFile ini(env.file("Velmora.ini"));
    QVERIFY(ini.load());
    QCOMPARE(ini.readString(section, "Inizio"), inizio);
    QCOMPARE(ini.readString(section, "Indicazione Anno Solare"), flag);
    QCOMPARE(ini.readString("Ditta Emittente", "Ragione Sociale"), QStringLiteral("Palestra Blu"));
    // What the dialog wrote is what the numbering reads.
    const auto doc = numbering::fromTag(tag.trimmed());
    QVERIFY(doc);
    // With 0 records the number is the start itself, followed by "/2015" from the date below when
    // the flag was ticked.
    const QString expected = inizio + (ticked ? QStringLiteral("/2015") : QString());
    QCOMPARE(numbering::newNumber(*doc, 0, QDate(2015, 3, 1)), std::optional<QString>(expected));
}

// A start value longer than the typing limit (edited by hand) is shown and
// written back whole: applying only the year flag must not cut it.
void TestNumerazione::longStartKeptWhole() {
    TestEnv env;
    env.writeFile("Velmora.ini", "[Numerazione Preventivi]\r\nInizio=1234567\r\nIndicazione Anno Solare=No\r\n");
    TfrmNumerazione dialog;
    dialog.setTag("preventivi");
    dialog.FormShow();
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("1234567"));
    dialog.chkTipo->setChecked(true);
    dialog.btnApplicaClick();
    IniFile ini(env.file("Velmora.ini"));
    QVERIFY(ini.load());
    QCOMPARE(ini.readString("Numerazione Preventivi", "Inizio"), QStringLiteral("1234567"));
    // The flag is written as Sì, and reading it through IniFile gives it back as that QString.
    QCOMPARE(ini.readString("Numerazione Preventivi", "Indicazione Anno Solare"), QString::fromUtf8("S\u00EC"));

    // A fresh dialog still takes at most 5 typed characters.
    TfrmNumerazione fresh;
    QCOMPARE(fresh.txtInizio->maxLength(), 5);
}

void TestNumerazione::applyByKeyboard() {
    TestEnv env;
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("abbonamenti");
    // Showing the dialog puts focus on the start box, and with it effInizio becomes visible.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.txtInizio->hasFocus());
    QVERIFY(dialog.effInizio->isVisible());
    dialog.txtInizio->selectAll();
    QTest::keyClicks(dialog.txtInizio, "007");
    // Return in the start box only moves focus on to Applica: it normalises 007 to 7 and hides
    // effInizio, but does not close the dialog.
    QTest::keyClick(dialog.txtInizio, Qt::Key_Return);
    QVERIFY(dialog.btnApplica->hasFocus());
    QVERIFY(!dialog.effInizio->isVisible());
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("7"));
    QCOMPARE(finished.size(), 0);
    // Return on the focused Applica button applies, and the dialog closes.
    QTest::keyClick(dialog.btnApplica, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    // No file existed before, so the flag stays unticked and the first number is 7 with no year.
    QCOMPARE(numbering::newNumber(Document::Abbonamenti, 0, QDate(2015, 1, 1)), std::optional<QString>("7"));
}

void TestNumerazione::returnOnTheBoxPressesNoButton() {
    // Return on the check box neither applies nor discards the dialog.
    TestEnv env;
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("ricevute");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.chkTipo->setFocus();
    // Both the main Return key and the keypad Enter are sent, since Qt treats them as distinct
    // keys.
    QTest::keyClick(dialog.chkTipo, Qt::Key_Return);
    QTest::keyClick(dialog.chkTipo, Qt::Key_Enter);
    QCOMPARE(finished.size(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(!QFile::exists(env.file("Velmora.ini")));
}

void TestNumerazione::applyUnknownTagWritesNothing() {
    TestEnv env;
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The capitalised tag is unknown: applying still closes the dialog, but no settings file is
    // created.
    dialog.setTag("Ricevute");
    dialog.FormShow();
    dialog.txtInizio->setText("50");
    dialog.btnApplicaClick();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!QFile::exists(env.file("Velmora.ini")));
}

void TestNumerazione::applyUnreadableSettingsStaysOpen() {
    TestEnv env;
    // A folder with the settings file's name makes both reading and writing fail.
    QVERIFY(QDir(env.folder()).mkdir("Velmora.ini"));
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("ricevute");
    dialog.FormShow();
    // FormShow reports the failure once as an error and falls back to a start of 1.
    QCOMPARE(env.messages().log(), QStringList{"error: " + settingsError()});
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("1"));
    dialog.btnApplicaClick();
    // Applying reports the same error a second time and keeps the dialog open.
    QCOMPARE(env.messages().entries.size(), size_t(2));
    QCOMPARE(env.messages().lastText(), settingsError());
    QCOMPARE(finished.size(), 0);
}

void TestNumerazione::applyOnAFullDiskKeepsTheFile_data() {
    QTest::addColumn<QByteArray>("before");
    // Three sections, so a failed write that dropped or cut any of them would show in the byte
    // comparison.
    QTest::newRow("every section kept") << QByteArray("[Ditta Emittente]\r\nRagione Sociale=Palestra Blu\r\n"
                                                      "[Numerazione Ricevute]\r\nInizio=9\r\n"
                                                      "[Numerazione Preventivi]\r\nInizio=3\r\n");
    // An empty array means there is no settings file before the apply.
    QTest::newRow("no file made") << QByteArray();
}

void TestNumerazione::applyOnAFullDiskKeepsTheFile() {
    QFETCH(QByteArray, before);
    TestEnv env;
    if (!before.isEmpty())
        env.writeFile("Velmora.ini", before);
    // The folder listing before the attempt, used to check that no file, temporary or final, is
    // left behind.
    const QStringList entries = folderEntries(env.folder());
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("ricevute");
    dialog.FormShow();
    dialog.txtInizio->setText("250");
    {
        // FullDisk is active only inside this block, so writes fail only during the apply.
        FullDisk disk;
        dialog.btnApplicaClick();
    }
    QCOMPARE(env.messages().log(), QStringList{"error: " + settingsError()});
    QCOMPARE(finished.size(), 0);
    // Same entries and same bytes: the failed write neither alters the old file nor creates one
    // where none existed.
    QCOMPARE(folderEntries(env.folder()), entries);
    QCOMPARE(env.readFile("Velmora.ini"), before);
}

void TestNumerazione::annullaWritesNothing() {
    TestEnv env;
    const QByteArray before = "[Numerazione Abbonamenti]\r\nInizio=3\r\n";
    env.writeFile("Velmora.ini", before);
    TfrmNumerazione dialog;
    dialog.setTag("abbonamenti");
    dialog.FormShow();
    dialog.txtInizio->setText("77");
    dialog.chkTipo->setChecked(true);
    dialog.btnAnnullaClick();
    // Cancelling rejects the dialog and leaves the file byte for byte as it was, even though the
    // start and the flag were changed in the dialog.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(env.readFile("Velmora.ini"), before);
}

void TestNumerazione::editCallingPattern_data() {
    QTest::addColumn<Document>("doc");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("caption");
    QTest::newRow("receipts") << Document::Ricevute << "ricevute"
                              << "Impostazione inizio numerazione ricevute";
    QTest::newRow("quotes") << Document::Preventivi << "preventivi"
                            << "Impostazione inizio numerazione preventivi";
    QTest::newRow("subscriptions") << Document::Abbonamenti << "abbonamenti"
                                   << "Impostazione inizio numerazione abbonamenti";
}

void TestNumerazione::editCallingPattern() {
    QFETCH(Document, doc);
    QFETCH(QString, tag);
    QFETCH(QString, caption);
    TestEnv env;
    QWidget owner;
    QString seenTag, seenCaption;
    // Takes the place of the modal run that Edit starts: it records the tag and title Edit set,
    // then loads the section, types 20 and applies.
    env.onModal([&](QDialog *d) {
        auto *n = qobject_cast<TfrmNumerazione *>(d);
        if (!n)
            return -1;
        seenTag = n->tag();
        seenCaption = n->windowTitle();
        n->FormShow();
        n->txtInizio->setText("20");
        n->btnApplicaClick();
        return n->result();
    });
    // Edit returns the modal result, so an applied dialog gives Accepted.
    QCOMPARE(TfrmNumerazione::Edit(&owner, doc), int(QDialog::Accepted));
    QCOMPARE(seenTag, tag);
    QCOMPARE(seenCaption, caption);
    // One record on a start of 20 gives 21, with no year because the flag was never ticked and no
    // file existed before.
    QCOMPARE(numbering::newNumber(doc, 1, QDate(2015, 1, 1)), std::optional<QString>("21"));
}

// Text pasted into the start box, over the whole text or at the cursor:
// digits are taken, anything else is refused with a warning naming the box,
// the box keeps its text and applying writes nothing.
void TestNumerazione::pastedStart_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("overAll");  // the whole text selected, else at the end
    QTest::addColumn<QString>("how");   // the edit menu's paste, or the keys named
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits over the start") << "1234" << true << "menu"
                                           << "1234";
    QTest::newRow("digits after it, Shift+Insert") << "05" << false << "Shift+Insert"
                                                   << "905";
    QTest::newRow("digits after it, Ctrl+V") << "05" << false << "Ctrl+V"
                                             << "905";
    QTest::newRow("digits over the start, Ctrl+V") << "77" << true << "Ctrl+V"
                                                   << "77";
    QTest::newRow("a letter among digits") << "12a4" << true << "menu"
                                           << "9";
    QTest::newRow("a letter among digits, Ctrl+V") << "12a4" << true << "Ctrl+V"
                                                   << "9";
    // A thousands point or a decimal comma makes the whole paste refused; it is not filtered down
    // to its digits.
    QTest::newRow("a thousands point") << "1.200" << true << "Shift+Insert"
                                       << "9";
    QTest::newRow("letters after it") << "abc" << false << "menu"
                                      << "9";
    QTest::newRow("a decimal comma") << "1,5" << true << "menu"
                                     << "9";
    // Even blanks around digits refuse the paste, although txtInizioExit trims them.
    QTest::newRow("blanks around digits") << " 42 " << true << "menu"
                                          << "9";
    QTest::newRow("a minus sign") << "-3" << true << "menu"
                                  << "9";
    // Digits of another script are refused like letters; only 0 to 9 are taken.
    QTest::newRow("digits of another script") << QStringLiteral("\u0661\u0662") << true << "menu"
                                              << "9";
}

void TestNumerazione::pastedStart() {
    QFETCH(QString, pasted);
    QFETCH(bool, overAll);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    TestEnv env;
    const QByteArray before = "[Numerazione Ricevute]\r\nInizio=9\r\nIndicazione Anno Solare=No\r\n";
    env.writeFile("Velmora.ini", before);
    TfrmNumerazione dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("ricevute");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Showing the dialog loads Inizio=9 from the file into the box.
    QCOMPARE(dialog.txtInizio->text(), QStringLiteral("9"));
    if (overAll)
        dialog.txtInizio->selectAll();
    else
        dialog.txtInizio->end(false);
    QGuiApplication::clipboard()->setText(pasted);
    if (how == "menu")
        dialog.txtInizio->paste();
    else
        QTest::keySequence(dialog.txtInizio, QKeySequence(how));
    QCOMPARE(dialog.txtInizio->text(), shown);
    // A refused paste leaves the box at 9, so a shown value of 9 marks refusal, and no accepted
    // row may produce 9.
    const bool refused = shown == "9";
    // Exactly one warning on refusal, and none on acceptance.
    QCOMPARE(env.messages().log(),
             refused ? QStringList{utf8("warning: Attenzione: il campo \"Inizia numerazione da\" accetta soltanto "
                                        "cifre: il testo incollato non è stato inserito.")}
                     : QStringList());
    // The box keeps focus and the dialog stays open after the paste, whether it was taken or
    // refused.
    QVERIFY(dialog.txtInizio->hasFocus());
    QVERIFY(dialog.isVisible());

    dialog.btnApplicaClick();
    QCOMPARE(finished.size(), 1);
    // Refused, the file is unchanged byte for byte; accepted, only Inizio changes, and the keys
    // keep their order and CR LF line ends.
    QCOMPARE(env.readFile("Velmora.ini"),
             refused ? before
                     : "[Numerazione Ricevute]\r\nInizio=" + shown.toLatin1() + "\r\nIndicazione Anno Solare=No\r\n");
}

namespace {

// <number> <folder> <change>: copy 0 shows the dialog, waits until copy 1
// (shown after it) has applied its change, then makes its own and applies.
// A change is "start=<digits>" or "year".
int numberingCopy(const QString &number, const QString &change) {
    TfrmNumerazione dialog;
    dialog.setTag("ricevute");
    // Copy 1 waits until copy 0 has read the section, so both dialogs start from the same file
    // contents.
    if (number == "1")
        together::waitFor("shown0");
    dialog.FormShow();
    // Copy 0 then keeps its dialog open until copy 1 has applied, so copy 0 applies last, on top
    // of a file it read before that change.
    if (number == "0") {
        together::leave("shown0");
        together::waitFor("applied1");
    }
    // "year" flips the box; any other change is "start=" followed by digits, and mid(6) drops
    // those six characters.
    if (change == "year")
        dialog.chkTipo->setChecked(!dialog.chkTipo->isChecked());
    else
        dialog.txtInizio->setText(change.mid(6));
    dialog.btnApplicaClick();
    // A dialog that did not accept means the write failed, and 3 reports that as the copy's exit
    // code.
    if (dialog.result() != QDialog::Accepted)
        return 3;
    // Releases copy 0, which is waiting on "applied1".
    together::leave("applied" + number);
    return 0;
}

}  // namespace

// Two copies of the program with the dialog open on one section, each
// changing a key of its own: both changes stay, whichever applies last.
void TestNumerazione::twoCopiesChangeDifferentKeys_data() {
    QTest::addColumn<QString>("last");   // the change of the copy that shows the dialog first and applies last
    QTest::addColumn<QString>("first");  // the change of the copy that applies meanwhile
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // Copy 1 ticks the flag and applies; copy 0, which had read Inizio=5 and No, then applies
    // start=10, and the expected file holds both Inizio=10 and Sì.
    QTest::newRow("start applied after the year")
        << "start=10"
        << "year" << QByteArray("[Numerazione Ricevute]\r\nInizio=5\r\nIndicazione Anno Solare=No\r\n")
        << "[Numerazione Ricevute]\r\nInizio=10\r\nIndicazione Anno Solare=" + kSi + "\r\n";
    QTest::newRow("year applied after the start")
        << "year"
        << "start=10" << QByteArray("[Numerazione Ricevute]\r\nInizio=5\r\nIndicazione Anno Solare=No\r\n")
        << "[Numerazione Ricevute]\r\nInizio=10\r\nIndicazione Anno Solare=" + kSi + "\r\n";
    // With no section yet, copy 1 writes the flag first and copy 0 adds Inizio after it, so the
    // new section lists the keys in that order.
    QTest::newRow("keys not written yet")
        << "start=10"
        << "year" << QByteArray("[Ditta Emittente]\r\nNome=Palestra Blu\r\n")
        << "[Ditta Emittente]\r\nNome=Palestra Blu\r\n[Numerazione Ricevute]\r\nIndicazione Anno Solare=" + kSi +
               "\r\nInizio=10\r\n";
}

void TestNumerazione::twoCopiesChangeDifferentKeys() {
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TestEnv env;
    env.writeFile("Velmora.ini", before);
    // Following the column comments, the first pair carries the change of copy 0, which applies
    // last, and the second pair carries the change of copy 1.
    QVERIFY(together::run("--copy", env.folder(), {{env.folder(), last}, {env.folder(), first}}));
    QCOMPARE(env.readFile("Velmora.ini"), after);
}

int main(int argc, char **argv) {
    // A --copy argument makes this process one of the copies, run through windowCopy with
    // numberingCopy; without it the tests run as usual.
    if (argc > 1 && qstrcmp(argv[1], "--copy") == 0)
        return windowCopy(
            argc, argv, [](const QStringList &args, TestEnv &) { return numberingCopy(args.value(0), args.value(1)); });
    // A full QApplication is needed, since the dialog and the clipboard are GUI objects.
    QApplication app(argc, argv);
    TestNumerazione test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_numerazione.moc"
