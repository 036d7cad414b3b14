/*
 * Tests the login window, the menu it opens and the password-change window by calling their click
 * and key handlers directly, then checking the messages that TestEnv records and the exact bytes
 * of the password store "unins000.dll". Each test starts with a new environment, every window of
 * the window table created, a fresh store that accepts "lanternaquieta", and the login shown. The
 * store is an INI-style text with CRLF lines, whose [Accesso] section holds Valore, the
 * TCrypt::Encripta form of the normalised password. Typed passwords are trimmed, and only their
 * ASCII letters are upper-cased before comparison.
 */
#include "app/crypt.h"
#include "app/frmavvio.h"
#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "app/windowtable.h"
#include "platform/windowregistry.h"
#include "fulldisk.h"
#include "testenv.h"

#include <QDir>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTest>

namespace {
// The expected message texts are compared verbatim with the recorded entries, so any change in
// wording or accents fails the tests.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                          "password. Si consiglia di reinstallare il software.");
const QString kChangeError = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                            "della password. Si consiglia di reinstallare il software.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
}  // namespace

class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // These are re-fetched in each init after createAll and are only meaningful within one test.
    TfrmPassword *login = nullptr;
    TfrmAvvio *menu = nullptr;
    TfrmCambiaPassword *change = nullptr;

    // Writes a store holding only the [Accesso] section and encrypts plain as given, so callers
    // pass an already normalised value.
    void storePassword(const QString &plain) {
        env->writeFile("unins000.dll", "[Accesso]\r\nValore=" + TCrypt::Encripta(plain).toLatin1() + "\r\n");
    }

private slots:
    // The store is written after the windows are created and before the login is shown, so every
    // test begins from the fresh password.
    void init() {
        env = std::make_unique<TestEnv>();
        windows::createAll(app::windowTable());
        login = windows::get<TfrmPassword>();
        menu = windows::get<TfrmAvvio>();
        change = windows::get<TfrmCambiaPassword>();
        env->writeFile("unins000.dll", passwordstore::freshStore());
        login->show();
    }
    // Windows are torn down before the environment they were created under.
    void cleanup() {
        windows::destroyAll();
        env.reset();
    }

    // OK follows the trimmed text: "   " leaves it disabled, while " x " enables it.
    void okFollowsTheTrimmedText() {
        QVERIFY(!login->cmdOK->isEnabled());
        login->txtPassword->setText("   ");
        QVERIFY(!login->cmdOK->isEnabled());
        login->txtPassword->setText(" x ");
        QVERIFY(login->cmdOK->isEnabled());
    }

    // Every row must be accepted, so case and surrounding blanks, tab included, are ignored.
    void acceptedPasswords_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as installed") << "lanternaquieta";
        QTest::newRow("upper case") << "LANTERNAQUIETA";
        QTest::newRow("mixed case and blanks") << "  LanternaQuieta\t";
    }
    // A success shows no message at all, opens the menu and hides the login.
    void acceptedPasswords() {
        QFETCH(QString, typed);
        login->txtPassword->setText(typed);
        login->cmdOKClick();
        QVERIFY(env->messages().entries.empty());
        QVERIFY(menu->isVisible());
        QVERIFY(!login->isVisible());
    }

    // After a refusal the field is emptied, which disables OK again. The retry with the right
    // password proves the failure left no state behind.
    void wrongPasswordLeavesNoTrace() {
        login->txtPassword->setText("lanterna");
        login->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: " + kWrong});
        QCOMPARE(login->txtPassword->text(), QString());
        QVERIFY(!login->cmdOK->isEnabled());
        QVERIFY(login->isVisible());
        QVERIFY(!menu->isVisible());
        login->txtPassword->setText("lanternaquieta");
        login->cmdOKClick();
        QVERIFY(menu->isVisible());
    }

    // The store holds normalise("caffè"). "CAFFÈ" is refused but "CAFFè" opens the menu, so
    // normalising upper-cases ASCII letters and keeps è as typed.
    void accentedLettersKeepTheirCase() {
        storePassword(passwordstore::normalise(QStringLiteral("caffè")));
        login->txtPassword->setText(QStringLiteral("CAFFÈ"));
        login->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: " + kWrong});
        login->txtPassword->setText(QStringLiteral("CAFFè"));
        login->cmdOKClick();
        QVERIFY(menu->isVisible());
    }

    // The handler reports Return as handled even with empty text, where it shows nothing. It does
    // not claim other keys such as A.
    void returnKey() {
        QVERIFY(login->txtPasswordKeyDown(Qt::Key_Return));
        QVERIFY(env->messages().entries.empty());
        QVERIFY(!menu->isVisible());
        login->txtPassword->setText("nope");
        QVERIFY(login->txtPasswordKeyDown(Qt::Key_Return));
        QCOMPARE(env->messages().log(), QStringList{"warning: " + kWrong});
        QVERIFY(!login->txtPasswordKeyDown(Qt::Key_A));
    }

    // A missing store reads as a wrong password and is not recreated. A damaged value ("ZZ") gives
    // the read-error message instead, as a plain message rather than a warning, keeping the text
    // and the window.
    void missingOrDamagedStore() {
        QFile::remove(env->file("unins000.dll"));
        login->txtPassword->setText("lanternaquieta");
        login->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: " + kWrong});
        QVERIFY(!QFile::exists(env->file("unins000.dll")));

        env->messages().clear();
        env->writeFile("unins000.dll", "[Accesso]\r\nValore=ZZ\r\n");
        login->txtPassword->setText("lanternaquieta");
        login->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"message: " + kReadError});
        QCOMPARE(login->txtPassword->text(), QStringLiteral("lanternaquieta"));
        QVERIFY(login->isVisible());
    }

    // Another section precedes [Accesso] and must survive the rewrite byte for byte. The old
    // password is matched after trimming and case folding. The new one, " nuovaPass1 ", is stored
    // as "NUOVAPASS1", and its confirmation matches after trimming.
    void changeRoundTripAndStoreBytes() {
        env->writeFile("unins000.dll", "[Altro]\r\nk=v\r\n" + passwordstore::freshStore());
        login->btnCambiaPasswordClick();
        QVERIFY(change->isVisible());
        QVERIFY(!login->isVisible());
        change->txtPasswordOld->setText(" LanternaQuieta ");
        change->txtPasswordNew->setText(" nuovaPass1 ");
        change->txtConferma->setText("nuovaPass1");
        QVERIFY(change->cmdOK->isEnabled());
        change->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"message: " + kChanged});
        QCOMPARE(env->readFile("unins000.dll"),
                 "[Altro]\r\nk=v\r\n[Accesso]\r\nValore=" + TCrypt::Encripta("NUOVAPASS1").toLatin1() + "\r\n");
        QVERIFY(!change->isVisible());
        QVERIFY(login->isVisible());
        QCOMPARE(login->txtPassword->text(), QString());

        env->messages().clear();
        login->txtPassword->setText("lanternaquieta");
        login->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"warning: " + kWrong});
        login->txtPassword->setText("NuovaPASS1");
        login->cmdOKClick();
        QVERIFY(menu->isVisible());
    }

    // Columns: the typed values, the expected message (empty means its text is not checked), the
    // field that must get the focus, and the fields that must be emptied. A confirmation that
    // differs only in case counts as unconfirmed, although the login itself ignores case.
    void changeRefusals_data() {
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("emptied");
        QTest::newRow("old wrong") << "sbagliata"
                                   << "nuova123"
                                   << "nuova123" << kOldWrong << "txtPasswordOld" << QStringList{"txtPasswordOld"};
        QTest::newRow("not confirmed") << "lanternaquieta"
                                       << "nuova123"
                                       << "nuova124" << kNotConfirmed << "txtPasswordNew"
                                       << QStringList{"txtPasswordNew", "txtConferma"};
        QTest::newRow("differs only in case")
            << "lanternaquieta"
            << "nuova123"
            << "NUOVA123" << kNotConfirmed << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
        QTest::newRow("beyond the cipher")
            << "lanternaquieta" << QStringLiteral("prezzo€") << QStringLiteral("prezzo€") << QString()
            << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
        QTest::newRow("too long") << "lanternaquieta" << QString(256, 'a') << QString(256, 'a') << QString()
                                  << "txtPasswordNew" << QStringList{"txtPasswordNew", "txtConferma"};
    }
    // Every refusal shows exactly one plain message, leaves the store bytes untouched and keeps
    // the window open. Exactly the listed fields are emptied.
    void changeRefusals() {
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QStringList, emptied);
        const QByteArray before = env->readFile("unins000.dll");
        login->btnCambiaPasswordClick();
        change->activateWindow();
        change->txtPasswordOld->setText(oldPw);
        change->txtPasswordNew->setText(newPw);
        change->txtConferma->setText(confirm);
        change->cmdOKClick();
        QCOMPARE(env->messages().entries.size(), size_t(1));
        QCOMPARE(env->messages().entries[0].kind, msg::Kind::Plain);
        if (!message.isEmpty())
            QCOMPARE(env->messages().entries[0].text, message);
        QCOMPARE(env->readFile("unins000.dll"), before);
        QVERIFY(change->isVisible());
        for (QLineEdit *e : {change->txtPasswordOld, change->txtPasswordNew, change->txtConferma})
            QCOMPARE(e->text().isEmpty(), emptied.contains(e->objectName()));
        QCOMPARE(change->focusWidget()->objectName(), focus);
    }

    void changeFailsWhenTheStoreCannotBeWritten() {
        // A folder in place of the store: readable as "missing key", never writable.
        QFile::remove(env->file("unins000.dll"));
        // A store whose password is the empty one refuses the old password "x" before any write is
        // tried.
        storePassword("");
        login->btnCambiaPasswordClick();
        change->txtPasswordOld->setText("x");
        change->txtPasswordNew->setText("y");
        change->txtConferma->setText("y");
        change->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"message: " + kOldWrong});

        QFile::remove(env->file("unins000.dll"));
        // A directory under the store's name lets the write fail, giving the change-error message.
        QDir(env->folder()).mkdir("unins000.dll");
        env->messages().clear();
        change->txtPasswordOld->setText("x");
        change->cmdOKClick();
        QCOMPARE(env->messages().log(), QStringList{"message: " + kChangeError});
        QVERIFY(change->isVisible());
    }

    // A disk that fills up while the store is rewritten: the failure message,
    // never the success one; the store byte for byte as it was, so the old
    // password still opens the program.
    void changeOnAFullDiskKeepsTheOldStore_data() {
        // room sets the free space FullDisk allows. With 0 the first write fails, and with 20 it
        // fails part way.
        QTest::addColumn<int>("room");
        QTest::newRow("no room at all") << 0;
        QTest::newRow("room for a few bytes") << 20;
    }
    void changeOnAFullDiskKeepsTheOldStore() {
        QFETCH(int, room);
        const QByteArray before = "[Altro]\r\nk=v\r\n" + passwordstore::freshStore();
        env->writeFile("unins000.dll", before);
        login->btnCambiaPasswordClick();
        change->txtPasswordOld->setText("lanternaquieta");
        change->txtPasswordNew->setText("nuovaPass1");
        change->txtConferma->setText("nuovaPass1");
        {
            // The scope ends the full disk before the checks, so the reads and the later login run
            // normally.
            FullDisk disk(room);
            change->cmdOKClick();
        }
        QCOMPARE(env->messages().log(), QStringList{"message: " + kChangeError});
        QCOMPARE(env->readFile("unins000.dll"), before);
        // Only the store remains in the folder, so a failed rewrite leaves no partial or side
        // file.
        QCOMPARE(folderEntries(env->folder()), QStringList{"unins000.dll"});
        QVERIFY(change->isVisible());
        // The new password stays typed after the failure, so the change can be retried.
        QCOMPARE(change->txtPasswordNew->text(), QStringLiteral("nuovaPass1"));

        change->cmdEsciClick();
        login->txtPassword->setText("lanternaquieta");
        login->cmdOKClick();
        QVERIFY(menu->isVisible());
    }

    // Return cycles the focus old → new → confirm → old and never submits. No message appears,
    // even though "a" is a wrong old password.
    void returnOnlyMovesTheFocus() {
        login->btnCambiaPasswordClick();
        change->activateWindow();
        change->txtPasswordOld->setText("a");
        change->txtPasswordNew->setText("b");
        change->txtConferma->setText("b");
        QVERIFY(change->txtKeyDown(change->txtPasswordOld, Qt::Key_Return));
        QCOMPARE(change->focusWidget(), change->txtPasswordNew);
        QVERIFY(change->txtKeyDown(change->txtPasswordNew, Qt::Key_Return));
        QCOMPARE(change->focusWidget(), change->txtConferma);
        QVERIFY(change->txtKeyDown(change->txtConferma, Qt::Key_Return));
        QCOMPARE(change->focusWidget(), change->txtPasswordOld);
        QVERIFY(env->messages().entries.empty());
    }

    // Restoring a minimised window is a show the window system makes on its
    // own: what was typed stays. Each real showing starts empty.
    void restoringKeepsWhatIsTyped_data() {
        QTest::addColumn<bool>("spontaneous");
        QTest::addColumn<QString>("left");
        QTest::newRow("restored from the task bar") << true << "vecchia";
        QTest::newRow("shown by the program") << false << "";
    }
    // The same QShowEvent is delivered either marked spontaneous, as a restore from the task bar,
    // or not. Only the unmarked show empties the fields.
    void restoringKeepsWhatIsTyped() {
        QFETCH(bool, spontaneous);
        QFETCH(QString, left);
        login->btnCambiaPasswordClick();
        QVERIFY(change->isVisible());
        change->txtPasswordOld->setText("vecchia");
        change->txtConferma->setText("vecchia");
        QShowEvent show;
        if (spontaneous)
            QSpontaneKeyEvent::setSpontaneous(&show);
        // As QTest delivers its own spontaneous events: sendEvent() would
        // clear the mark.
        qApp->notify(change, &show);
        QCOMPARE(change->txtPasswordOld->text(), left);
        QCOMPARE(change->txtConferma->text(), left);
    }

    // Leaving the change window brings the login back, with its earlier text "abc" cleared.
    void closeBringsLoginBackEmpty() {
        login->txtPassword->setText("abc");
        login->btnCambiaPasswordClick();
        change->cmdEsciClick();
        QVERIFY(!change->isVisible());
        QVERIFY(login->isVisible());
        QCOMPARE(login->txtPassword->text(), QString());
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
