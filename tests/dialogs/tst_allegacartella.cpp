/*
 * Tests TfrmAllegaCartella, which shows and edits the three path/description pairs of the window
 * registered for its tag. FakeWindow registers read and write callbacks for a tag in
 * callertags::attachments(). Edit fills the dialog through read, and btnApplicaClick looks the tag
 * up at click time and writes through write. TestEnv supplies the file choice, the log of opened
 * files and the message log that the browse and open tests check. The tests cover trimming, tag
 * matching, late registration, clearing, cancelling, refusal of descriptions the archive cannot
 * store, which paths may be opened, and what Return does.
 */
#include "dialogs/callertags.h"
#include "dialogs/frmallegacartella.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Stand-in for an archive window with its six attachment values.
struct FakeWindow {
    // Owner passed to the registry and parent passed to Edit, as the window that asks for the
    // dialog.
    QWidget window;
    // Three slots, each with a path and a description. The dialog reads them through target.read
    // and replaces all of them at once through target.write.
    callertags::Attachments values;
    // An empty tag registers nothing. A refused registration aborts the run through qFatal, so no
    // test goes on against a window that was never registered. The lambdas capture this, so the
    // object must stay where it was built.
    explicit FakeWindow(const QString &tag) {
        callertags::AttachmentTarget target;
        target.read = [this] { return values; };
        target.write = [this](const callertags::Attachments &a) { values = a; };
        if (!tag.isEmpty() && !callertags::attachments().add(tag, &window, std::move(target)))
            qFatal("tag refused: %s", qPrintable(tag));
    }
    // Takes six strings in the order path, description for each slot: slot i gets six[2*i] and
    // six[2*i+1], so slot 3 (i = 2) gets entries 4 and 5. A shorter list fails in at().
    void set(const QStringList &six) {
        for (int i = 0; i < 3; ++i)
            values[std::size_t(i)] = {six.at(2 * i), six.at(2 * i + 1)};
    }
    // Flattens the slots back into the same six-string order that set takes, so results compare
    // directly with kStored.
    QStringList six() const {
        QStringList out;
        for (const callertags::Attachment &a : values)
            out << a.path << a.description;
        return out;
    }
};

// Slot 2 has a description but no path, and slot 3 has a blank inside its path, so the tests can
// see that both survive unchanged.
const QStringList kStored = {"/dati/referto.pdf", "Referto", "", "Vuoto", "/dati/foto 2.jpg", "Foto"};

}  // namespace

class TestAllegaCartella : public QObject {
    Q_OBJECT

private slots:
    void prefillAndApriButtons();
    void applyByTag_data();
    void applyByTag();
    void unknownTagStaysOpen_data();
    void unknownTagStaysOpen();
    void tagRegisteredLater();
    void clearKeepsDescription();
    void annullaKeepsLabels();
    void applyRefusesUnstorableDescription();
    void browse_data();
    void browse();
    void browseAsksForAnyFile();
    void apriOpensTrimmedPath();
    void apriOpensOnlyLocalFiles_data();
    void apriOpensOnlyLocalFiles();
    void returnPressesNoButton();
};

// The fields show the stored values trimmed at both ends. Each Apri button is enabled only where
// the path is non-empty, so slot 2 gives false. The handler rejects, so nothing is written back.
void TestAllegaCartella::prefillAndApriButtons() {
    TestEnv env;
    FakeWindow w("iscritti");
    w.set({"  /dati/referto.pdf ", " Referto  ", "", "Vuoto", "/dati/foto.jpg", ""});
    QStringList shown;
    QList<bool> apri;
    env.onModal([&](QDialog *d) {
        // The handler gets the dialog that Edit opens. -1 marks any other dialog, and the
        // handler's return value is what Edit returns.
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        if (!a)
            return -1;
        shown = {a->txtFile01->text(),
                 a->txtDesc01->text(),
                 a->txtFile02->text(),
                 a->txtDesc02->text(),
                 a->txtFile03->text(),
                 a->txtDesc03->text(),
                 a->tag()};
        apri = {a->btnApri01->isEnabled(), a->btnApri02->isEnabled(), a->btnApri03->isEnabled()};
        return int(QDialog::Rejected);
    });
    TfrmAllegaCartella::Edit(&w.window, "iscritti");
    QCOMPARE(shown, QStringList({"/dati/referto.pdf", "Referto", "", "Vuoto", "/dati/foto.jpg", "", "iscritti"}));
    QCOMPARE(apri, QList<bool>({true, false, true}));
}

// One row for each attachment tag, plus a row where the dialog's tag has blanks around a
// registered tag and must still match.
void TestAllegaCartella::applyByTag_data() {
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("tag");
    for (const char *t : {"iscritti", "servizi", "istruttori", "corsi", "allenamenti"})
        QTest::newRow(t) << QString(t) << QString(t);
    QTest::newRow("tag trimmed") << "corsi"
                                 << "  corsi ";
}

void TestAllegaCartella::applyByTag() {
    QFETCH(QString, registered);
    QFETCH(QString, tag);
    TestEnv env;
    FakeWindow target(registered);
    // A second window under a different tag shows that only the window of the dialog's own tag is
    // written.
    FakeWindow other(registered == "iscritti" ? "servizi" : "iscritti");
    target.set(kStored);
    other.set(kStored);
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag(tag);
    dialog.txtFile01->setText(" /nuovo/contratto.pdf ");
    dialog.txtDesc01->setText("  Contratto firmato  ");
    dialog.txtFile02->setText("/nuovo/b.txt");
    dialog.txtDesc02->setText("B");
    dialog.txtFile03->setText("");
    // A description made only of blanks is written as an empty string, as the expected sixth entry
    // shows.
    dialog.txtDesc03->setText("  ");
    dialog.btnApplicaClick();
    // Exactly one finished signal: Applica closed the dialog once, with Accepted.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(target.six(), QStringList({"/nuovo/contratto.pdf", "Contratto firmato", "/nuovo/b.txt", "B", "", ""}));
    QCOMPARE(other.six(), kStored);
}

// None of these is a registered attachment tag. Case is not forgiven ("Iscritti"), although
// surrounding blanks are in applyByTag.
void TestAllegaCartella::unknownTagStaysOpen_data() {
    QTest::addColumn<QString>("tag");
    QTest::newRow("other case") << "Iscritti";
    QTest::newRow("date picker tag") << "iscritti_dataril";
    QTest::newRow("empty") << "";
    QTest::newRow("design text") << "lblMemory";
}

void TestAllegaCartella::unknownTagStaysOpen() {
    QFETCH(QString, tag);
    TestEnv env;
    FakeWindow w("iscritti");
    w.set(kStored);
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag(tag);
    dialog.txtFile01->setText("/altro.pdf");
    dialog.btnApplicaClick();
    // With an unknown tag, Applica neither closes the dialog nor touches any registered window.
    QCOMPARE(finished.size(), 0);
    QCOMPARE(w.six(), kStored);
}

// The tag is looked up at each click, not when it is set. The same dialog fails first and then
// succeeds once a window registers the tag.
void TestAllegaCartella::tagRegisteredLater() {
    TestEnv env;
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("istruttori");
    dialog.txtFile01->setText("/contratti/rossi.pdf");
    dialog.btnApplicaClick();
    QCOMPARE(finished.size(), 0);

    FakeWindow w("istruttori");
    dialog.btnApplicaClick();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(w.values[0].path, QStringLiteral("/contratti/rossi.pdf"));
}

void TestAllegaCartella::clearKeepsDescription() {
    TestEnv env;
    FakeWindow w("corsi");
    w.set(kStored);
    env.onModal([&](QDialog *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        if (!a)
            return -1;
        // Clearing slot 1 empties only its path and disables its Apri button. -2 flags a failed
        // check inside the handler, which makes the comparison with Edit's result fail.
        a->imgCancella01Click();
        if (a->btnApri01->isEnabled() || a->txtDesc01->text() != "Referto")
            return -2;
        a->btnApplicaClick();
        return a->result();
    });
    QCOMPARE(TfrmAllegaCartella::Edit(&w.window, "corsi"), int(QDialog::Accepted));
    QCOMPARE(w.six(), QStringList({"", "Referto", "", "Vuoto", "/dati/foto 2.jpg", "Foto"}));
}

void TestAllegaCartella::annullaKeepsLabels() {
    TestEnv env;
    FakeWindow w("allenamenti");
    w.set(kStored);
    env.nextFileChoice = "/nuovo/scheda.pdf";
    env.onModal([&](QDialog *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        if (!a)
            return -1;
        // Browsing, clearing and editing a description are all discarded by Annulla, so the window
        // keeps kStored and Edit returns Rejected.
        a->btnSfoglia02Click();
        a->imgCancella03Click();
        a->txtDesc01->setText("Cambiata");
        a->btnAnnullaClick();
        return a->result();
    });
    QCOMPARE(TfrmAllegaCartella::Edit(&w.window, "allenamenti"), int(QDialog::Rejected));
    QCOMPARE(w.six(), kStored);
}

// The descriptions reach the record at the window's next save: one the
// archive cannot hold is named here, where it can be replaced, and nothing
// reaches the window.
void TestAllegaCartella::applyRefusesUnstorableDescription() {
    TestEnv env;
    FakeWindow w("servizi");
    w.set(kStored);
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.setTag("servizi");
    // Activating the dialog lets the focus check below see where the warning sends the cursor.
    QVERIFY(activate(&dialog));
    dialog.txtDesc01->setText("Nuovo referto");
    dialog.txtDesc02->setText(QStringLiteral("Скан"));
    dialog.btnApplicaClick();
    // A single warning names the field and the first character it cannot store.
    QCOMPARE(env.messages().log(),
             QStringList{QStringLiteral("warning: Attenzione: il campo \"Descrizione 2\u00B0 file allegato\" contiene "
                                        "il carattere \"\u0421\", che l'archivio non pu\u00F2 memorizzare. "
                                        "Sostituirlo e salvare di nuovo.")});
    QCOMPARE(finished.size(), 0);
    QCOMPARE(QApplication::focusWidget(), dialog.txtDesc02);
    QCOMPARE(dialog.txtDesc02->text(), QStringLiteral("Скан"));
    // The valid change to description 1 is not written either: a refusal stops the whole write.
    QCOMPARE(w.six(), kStored);
}

// Paths up to 250 characters are taken. dir has 13 characters, so 237 'x' give 250 and 238 give
// 251, which is refused with a warning. A cancelled choice (empty) keeps the old path without a
// warning. Characters outside the code page and a trailing blank are also refused with a warning.
void TestAllegaCartella::browse_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("warned");
    const QString dir = "/home/utente/";
    QTest::newRow("plain") << dir + "referto.pdf" << true << false;
    QTest::newRow("blanks, quotes and dollar") << dir + "a b/\"c\" $d.pdf" << true << false;
    QTest::newRow("accented, in the code page") << dir + QStringLiteral("perch\u00E9 \u20AC.pdf") << true << false;
    QTest::newRow("250 characters") << dir + QString(250 - dir.size(), 'x') << true << false;
    QTest::newRow("cancelled or failed") << "" << false << false;
    QTest::newRow("251 characters") << dir + QString(251 - dir.size(), 'x') << false << true;
    QTest::newRow("outside the code page") << dir + QStringLiteral("\u0141\u00F3d\u017A.pdf") << false << true;
    QTest::newRow("trailing blank") << dir + "nota.txt " << false << true;
}

void TestAllegaCartella::browse() {
    QFETCH(QString, chosen);
    QFETCH(bool, taken);
    QFETCH(bool, warned);
    TestEnv env;
    TfrmAllegaCartella dialog;
    dialog.txtFile02->setText("/dati/vecchio.pdf");
    env.nextFileChoice = chosen;
    dialog.btnSfoglia02Click();
    // A refused choice leaves the old path in slot 2, and slot 1 is never touched.
    QCOMPARE(dialog.txtFile02->text(), taken ? chosen : QStringLiteral("/dati/vecchio.pdf"));
    QCOMPARE(dialog.txtFile01->text(), QString());
    // Apri 02 stays enabled because slot 2 holds a path either way.
    QVERIFY(dialog.btnApri02->isEnabled());
    QCOMPARE(env.messages().entries.size(), size_t(warned ? 1 : 0));
    if (warned) {
        QCOMPARE(env.messages().lastKind(), msg::Kind::Warning);
        QVERIFY(env.messages().lastText().startsWith("Attenzione: "));
    }
}

void TestAllegaCartella::browseAsksForAnyFile() {
    TestEnv env;
    QString caption, filter;
    QWidget *parent = nullptr;
    // Records what the dialog passes to the file chooser. previous keeps the chooser in place
    // before, to put it back.
    auto previous = modal::setFileChooser([&](QWidget *p, const QString &c, const QString &, const QString &f) {
        parent = p;
        caption = c;
        filter = f;
        return QStringLiteral("/dati/LEGGIMI");
    });
    TfrmAllegaCartella dialog;
    QVERIFY(!dialog.btnApri03->isEnabled());
    dialog.btnSfoglia03Click();
    // Restored before the checks, because a failing QCOMPARE returns at once and would leave this
    // chooser in place for later tests.
    modal::setFileChooser(std::move(previous));
    QCOMPARE(caption, QStringLiteral("Selezionare il file da allegare:"));
    QVERIFY(filter.startsWith("Tutti i file ("));
    QVERIFY(!filter.contains("*.*"));  // would hide files without an extension
    QCOMPARE(parent, &dialog);
    QCOMPARE(dialog.txtFile03->text(), QStringLiteral("/dati/LEGGIMI"));
    QVERIFY(dialog.btnApri03->isEnabled());
}

void TestAllegaCartella::apriOpensTrimmedPath() {
    TestEnv env;
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Surrounding blanks are trimmed, while the inner blanks, quotes and dollar sign reach the
    // opener unchanged. Opening leaves the dialog open and shows no message.
    dialog.txtFile01->setText("  /home/utente/a b/\"c\" $d.pdf ");
    dialog.txtFile03->setText("/x.txt");
    dialog.btnApri01Click();
    dialog.btnApri03Click();
    QCOMPARE(env.opened(), QStringList({"/home/utente/a b/\"c\" $d.pdf", "/x.txt"}));
    QCOMPARE(finished.size(), 0);
    QVERIFY(env.messages().entries.empty());
}

// A stored path from a shared or damaged archive file reaches the system's
// "open" only as a local file; anything else opens nothing, silently.
void TestAllegaCartella::apriOpensOnlyLocalFiles_data() {
    // Options, addresses, file URLs and relative names open nothing. An absolute path is made
    // plain first, so "/dati/./vecchi/../referto.pdf" opens as "/dati/referto.pdf". A dash inside
    // an absolute path is kept.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("option") << "--help" << QStringList();
    QTest::newRow("option with a path") << "-a /etc/passwd" << QStringList();
    QTest::newRow("web address") << "http://example.org/x.exe" << QStringList();
    QTest::newRow("mail with attachment") << "mailto:x@y.it?attach=/etc/passwd" << QStringList();
    QTest::newRow("file URL") << "file:///etc/passwd" << QStringList();
    QTest::newRow("relative name") << "referto.pdf" << QStringList();
    QTest::newRow("absolute, made plain") << "/dati/./vecchi/../referto.pdf" << QStringList{"/dati/referto.pdf"};
    QTest::newRow("absolute, name with a dash") << "/dati/-rf" << QStringList{"/dati/-rf"};
}
void TestAllegaCartella::apriOpensOnlyLocalFiles() {
    QFETCH(QString, stored);
    QFETCH(QStringList, opened);
    TestEnv env;
    TfrmAllegaCartella dialog;
    dialog.txtFile02->setText(stored);
    // The button is enabled for any non-empty text, so the refusal happens only when the click is
    // handled.
    QVERIFY(dialog.btnApri02->isEnabled());
    dialog.btnApri02Click();
    QCOMPARE(env.opened(), opened);
    for (const QString &target : env.opened())
        QVERIFY(opener::argumentFor(target).startsWith("file:///"));
    QVERIFY(env.messages().entries.empty());
}

void TestAllegaCartella::returnPressesNoButton() {
    // Return in a field is not a click on the first "Sfoglia...": it would
    // put a new file into slot 1 while the user types another description.
    TestEnv env;
    // Counts calls to the file chooser. Any call caused by Return in a field would show up here.
    int asked = 0;
    auto previous = modal::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return QStringLiteral("/dati/altro.pdf");
    });
    TfrmAllegaCartella dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.txtFile01->setText("/dati/referto.pdf");
    dialog.show();
    // The window must be active for the key presses to reach the focused field.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Return and Enter (the keypad key) are both tried in each description field and in the second
    // path field.
    for (QLineEdit *field : {dialog.txtDesc01, dialog.txtDesc02, dialog.txtDesc03, dialog.txtFile02}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    QCOMPARE(asked, 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(dialog.txtFile01->text(), QStringLiteral("/dati/referto.pdf"));
    // A button with the focus still takes Return.
    dialog.btnSfoglia03->setFocus();
    QTest::keyClick(dialog.btnSfoglia03, Qt::Key_Return);
    // Restored before the checks, so a failure cannot leave this chooser in place.
    modal::setFileChooser(std::move(previous));
    QCOMPARE(asked, 1);
    QCOMPARE(dialog.txtFile03->text(), QStringLiteral("/dati/altro.pdf"));
    QCOMPARE(finished.size(), 0);
}

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
