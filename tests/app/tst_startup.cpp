/*
 * Exercises the program's start-up through the window registry and the program's window table.
 * Each test gets a fresh TestEnv and a terminate handler that only counts calls. It also gets a
 * modal hook that records each dialog's class name and accepts it without showing it. Cleanup
 * destroys every window and puts the earlier terminate handler back. The tests cover creation
 * order, making windows on first use, wiring and caller-tag lookups, start-menu clicks, ending the
 * program, the overview help text and the targets of the links.
 */
#include "app/frmavvio.h"
#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/helptexts.h"
#include "app/windowtable.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "dialogs/callertags.h"
#include "members/frmiscritti.h"
#include "subscriptions/frmabbonamenti.h"
#include "common/frmguida.h"
#include "installsettings.h"
#include "platform/windowregistry.h"
#include "platform/wiring.h"
#include "mailparts.h"
#include "shots.h"
#include "testenv.h"

#include <QSet>
#include <QTest>

namespace {
// The program's table with one area taken out, as in a build that lacks it.
std::vector<windows::Entry> withoutInstructors() {
    // A copy is changed, so the table itself is left as it is; the entry stays listed but has
    // nothing to make its window, so looking it up by name gives none.
    std::vector<windows::Entry> table = app::windowTable();
    for (windows::Entry &e : table)
        if (qstrcmp(e.className, "TfrmIstruttori") == 0)
            e.create = {};
    return table;
}
}  // namespace

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    // Counts calls to the terminate handler set in init, so a test can tell whether a click would
    // end the program while the process keeps running.
    int terminated = 0;
    // The handler that was in place before init, returned by setTerminateHandler and put back in
    // cleanup.
    windows::TerminateHandler previousTerminate;
    // Class names of the modal dialogs run, with their help titles.
    QStringList dialogs;

    // Looked up on each call and not stored, because cleanup destroys every window between tests.
    TfrmAvvio *menu() { return windows::get<TfrmAvvio>(); }

private slots:
    void init() {
        env = std::make_unique<TestEnv>();
        terminated = 0;
        dialogs.clear();
        previousTerminate = windows::setTerminateHandler([this] { ++terminated; });
        // Every modal dialog is accepted at once and logged; help windows also log their title, so
        // the log can tell which help page opened.
        env->onModal([this](QDialog *d) {
            QString entry = QString::fromLatin1(d->metaObject()->className());
            if (auto *g = qobject_cast<TfrmGuida *>(d))
                entry += ": " + g->lblTitolo->text();
            dialogs << entry;
            return int(QDialog::Accepted);
        });
    }
    void cleanup() {
        // Windows go first, while this test's terminate handler and environment are still in
        // place.
        windows::destroyAll();
        windows::setTerminateHandler(previousTerminate);
        env.reset();
    }

    void createsEachWindowOnceInOrder() {
        const QStringList order = app::creationOrder();
        // A set drops repeats, so equal sizes mean no name appears twice.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), order.size());
        QCOMPARE(order.size(), 107);
        windows::createAll(app::windowTable());
        const QStringList created = windows::created();
        QCOMPARE(QSet<QString>(created.begin(), created.end()).size(), created.size());
        QCOMPARE(created.first(), QStringLiteral("TfrmPassword"));
        // Created windows follow the table's order.
        qsizetype last = -1;
        for (const QString &name : created) {
            // A name missing from the order gives -1, which can never exceed last (at least -1),
            // so it fails too.
            const qsizetype at = order.indexOf(name);
            QVERIFY2(at > last, qPrintable(name));
            last = at;
        }
        // Creating again adds nothing.
        windows::createAll(app::windowTable());
        QCOMPARE(windows::created(), created);
        for (const QString &name : created) {
            QWidget *w = windows::find(name);
            QVERIFY(w);
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), name);
            // Making a window never shows it.
            QVERIFY(!w->isVisible());
        }
    }

    // Start-up makes only what it shows: each window is made on first use,
    // once, and keeps its state between openings.
    void windowsAreMadeOnFirstUseAndKept() {
        // Installing only registers how to make each window, so nothing exists yet.
        windows::install(withoutInstructors());
        QCOMPARE(windows::created(), QStringList());
        // The first lookup makes the window and records it as created.
        QWidget *login = windows::find("TfrmPassword");
        QVERIFY(login);
        QCOMPARE(windows::created(), QStringList{"TfrmPassword"});
        auto *members = windows::get<TfrmIscritti>();
        QVERIFY(members);
        members->txtNote->setText("resta");
        // Same pointer and same text: the second request returns the kept window instead of making
        // a new one.
        QCOMPARE(windows::get<TfrmIscritti>(), members);
        QCOMPARE(members->txtNote->text(), QStringLiteral("resta"));
        QCOMPARE(windows::created(), (QStringList{"TfrmPassword", "TfrmIscritti"}));
        // A window the program does not have yet is none, and stays so.
        QVERIFY(!windows::find("TfrmIstruttori"));
        // Neither an entry without a maker nor a name missing from the table gives a window.
        QVERIFY(!windows::find("TfrmNessuna"));
    }

    // Every window of the table wires itself without a mistake, and every
    // window a caller tag names is a window of the table.
    void everyWindowWiresCleanly() {
        // Clears earlier problems, so only those raised while making this table's windows are
        // compared.
        wiring::clear();
        windows::createAll(app::windowTable());
        QCOMPARE(wiring::problems(), QStringList());
        const QStringList order = app::creationOrder();
        // Each caller-tag registry paired with the dialog it serves and the windows its tags name.
        std::vector<std::pair<QString, std::vector<callertags::Known>>> registries = {
            {callertags::dates().dialog(), callertags::dates().knownWindows()},
            {callertags::attachments().dialog(), callertags::attachments().knownWindows()},
            {pickers::member().dialog(), pickers::member().knownWindows()},
            {pickers::instructor().dialog(), pickers::instructor().knownWindows()},
            {pickers::priceLine().dialog(), pickers::priceLine().knownWindows()},
        };
        for (const auto &[dialog, known] : registries) {
            QVERIFY2(order.contains(dialog), qPrintable(dialog));
            for (const callertags::Known &k : known)
                QVERIFY2(order.contains(QLatin1String(k.window)), qPrintable(dialog + ": " + k.tag));
        }
    }

    // A dialog's caller tag finds its window through the table, making it
    // if nothing has asked for it yet.
    void callerTagsResolveThroughTheTable() {
        // Only registers; the caller-tag lookup below is what makes the subscriptions window.
        windows::install(app::windowTable());
        const auto date = callertags::dates().find(tags::abbonamenti_data);
        QVERIFY(date);
        QCOMPARE(windows::created(), QStringList{"TfrmAbbonamenti"});
        (*date)(QStringLiteral("05/03/2015"));
        QCOMPARE(windows::get<TfrmAbbonamenti>()->txtData->text(), QStringLiteral("05/03/2015"));

        const auto member = pickers::member().find(tags::iscritti);
        QVERIFY(member);
        rec::Record m(rec::TSchedaIscritto::layout());
        m.set("Tesserato", "Neri Carla");
        (*member)(7, m);
        auto *members = windows::get<TfrmIscritti>();
        QCOMPARE(members->txtTesserato->text(), QStringLiteral("Neri Carla"));
        QCOMPARE(members->position(), std::optional<int>(7));
        // A tag whose window the program does not have yet finds nothing.
        for (const callertags::Known &k : pickers::member().knownWindows()) {
            const auto &table = app::windowTable();
            const auto entry = std::find_if(table.begin(), table.end(), [&](const windows::Entry &e) {
                return QLatin1String(e.className) == QLatin1String(k.window);
            });
            // Checked only for windows the table lists without a maker; with the full table there
            // may be none.
            if (entry != table.end() && !entry->create)
                QVERIFY2(!pickers::member().find(k.tag), qPrintable(k.tag));
        }
    }

    void areaPictureAndButtonDoTheSame() {
        windows::createAll({{"TfrmIscritti", [] { return new QWidget; }}});
        windows::createAll(app::windowTable());
        QWidget *area = windows::find("TfrmIscritti");
        // Before each click the area is hidden and the menu shown, so picture and button start
        // from the same state.
        for (ClickableLabel *c : {menu()->imgIscritti, menu()->btnIscritti}) {
            area->hide();
            menu()->show();
            c->click();
            QVERIFY(area->isVisible());
            QVERIFY(!menu()->isVisible());
        }
    }

    void areaNotInThisBuildKeepsTheMenu() {
        windows::createAll(withoutInstructors());
        menu()->show();
        // With no maker for the instructors window the click finds no window, and the menu stays.
        menu()->btnIstruttori->click();
        QVERIFY(menu()->isVisible());
    }

    void smallIconsKeepTheMenuVisible() {
        windows::createAll(app::windowTable());
        menu()->show();
        menu()->imgInfo->click();
        menu()->imgCopyright->click();
        menu()->imgGuida->click();
        menu()->imgSito->click();
        QVERIFY(menu()->isVisible());
        QCOMPARE(dialogs, QStringList({"TfrmInfo", "TfrmSplash", "TfrmGuida: Uno sguardo a Trivanta 3.0."}));
        QCOMPARE(env->opened(), QStringList{QString::fromUtf8(install::webAddress)});
        QCOMPARE(terminated, 0);
    }

    void exitAndCloseEndTheProgram() {
        windows::createAll(app::windowTable());
        menu()->show();
        // Exit calls the terminate handler once; closing the menu calls it again, so the count is
        // 2. Neither ends the test, because the handler only counts.
        menu()->imgEsci->click();
        QCOMPARE(terminated, 1);
        menu()->close();
        QCOMPARE(terminated, 2);
    }

    void overviewHelpText() {
        const QStringList paragraphs = helptexts::overview();
        QCOMPARE(paragraphs.size(), 92);
        for (const QString &p : paragraphs) {
            // Each paragraph must have text and no line break, so the joining alone decides where
            // lines break.
            QVERIFY(!p.trimmed().isEmpty());
            QVERIFY(!p.contains('\n') && !p.contains('\r'));
        }
        QVERIFY(paragraphs.join(' ').contains(QString::fromUtf8(install::firstPassword)));
        const QString text = TfrmGuida::joinParagraphs(paragraphs);
        QVERIFY(text.startsWith(paragraphs.first()));
        QVERIFY(text.endsWith(paragraphs.last()));
        // joinParagraphs puts a blank line (two CR LF pairs) between paragraphs and nothing before
        // the first or after the last.
        QVERIFY(text.contains(paragraphs[0] + "\r\n\r\n" + paragraphs[1]));
    }

    void links() {
        TfrmGuida guida;
        // The link takes one colour while the mouse is held and another after release.
        guida.lnkWebMouseDown();
        QCOMPARE(guida.lnkWeb->palette().color(QPalette::WindowText), QColor(0xFF, 0xA5, 0x00));
        guida.lnkWebMouseUp();
        QCOMPARE(guida.lnkWeb->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x8B));
        guida.imgPDF->click();
        TfrmInfo info;
        info.imgEmail->click();
        TfrmSplash splash;
        splash.lnkWeb->click();
        // The three clicks open, in order, the PDF in the program folder, a mailto address and the
        // web address.
        QCOMPARE(env->opened().size(), 3);
        QCOMPARE(env->opened()[0], env->folder() + "Guida.pdf");
        // Checked for validity before its fields are compared, so a bad address fails with its
        // text shown.
        const MailParts mail = decodeMailto(env->opened()[1]);
        QVERIFY2(mail.valid, qPrintable(env->opened()[1]));
        QCOMPARE(mail.recipients, QStringList{QString::fromUtf8(install::supportEmail)});
        QCOMPARE(mail.subject, QStringLiteral("Software Trivanta 3.0"));
        QCOMPARE(mail.body,
                 QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
        QCOMPARE(env->opened()[2], QString::fromUtf8(install::webAddress));
        // The folder ends in a slash, so appending a file name gives a path inside it.
        QVERIFY(env->folder().endsWith('/'));
    }

#ifdef TRIVANTA_SHOTS
    void shots() {
        // Only built with TRIVANTA_SHOTS; saves pictures of the info and splash windows through
        // shots::save.
        SHOTS_OR_SKIP(folder);
        TfrmInfo info;
        QVERIFY(shots::save(&info, "info"));
        TfrmSplash splash;
        QVERIFY(shots::save(&splash, "splash"));
    }
#endif
};

// Q_OBJECT in a .cpp file needs the moc output included at the end.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
