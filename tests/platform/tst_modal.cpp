/*
 * Drives the program's file chooser, opened through modal::openFileName, with simulated keys while
 * it runs modally. Each test first queues a zero-delay timer and then makes the blocking call. The
 * timer fires inside the dialog's event loop, finds the chooser as the active modal widget, acts
 * on its name box, and writes anything that went wrong into a local that the test checks once the
 * call returns. init() and cleanup() clear the chooser seam around every test and then put back
 * whatever was set before.
 */
#include "platform/modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The program's own file chooser, as a user meets it behind the seam.
class TestModal : public QObject {
    Q_OBJECT

    modal::FileChooser previous;

private slots:
    // setFileChooser returns the chooser it replaces; keeping it in previous lets cleanup restore
    // it even after a failed test.
    void init() { previous = modal::setFileChooser({}); }
    void cleanup() { modal::setFileChooser(previous); }

    // One Escape closes the chooser, also while the names that complete
    // the typed one are dropped down under the name box.
    void oneEscapeCloses_data() {
        QTest::addColumn<QString>("typed");
        // With nothing typed, Escape goes straight to the name box.
        QTest::newRow("nothing typed") << QString();
        // "fo" matches both files created below, so the completion popup has two names to show and
        // Escape lands on the popup rather than the box.
        QTest::newRow("completions shown") << QStringLiteral("fo");
    }
    void oneEscapeCloses() {
        QFETCH(QString, typed);
        QTemporaryDir dir;
        // Each QFile closes as it leaves scope at the end of its iteration, leaving an empty file
        // in the temporary folder.
        for (const char *name : {"foto.jpg", "fondo.jpg"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QWidget owner;
        // The text starts as the failure to report if the timer never finds a chooser; the timer
        // clears it as soon as the name box is found.
        QString problem = QStringLiteral("the chooser never opened");
        bool escaped = false;
        // A zero-delay timer only runs once openFileName has entered the dialog's event loop,
        // which is why every action on the chooser lives here and not after the call.
        QTimer::singleShot(0, this, [&] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = chooser ? chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            problem.clear();
            QWidget *target = name;
            if (!typed.isEmpty()) {
                chooser->activateWindow();
                // Typed keys only reach the completer when the chooser is the active window.
                if (!QTest::qWaitForWindowActive(chooser))
                    problem = QStringLiteral("the chooser is not the active window");
                // The names complete once the chooser has read the folder.
                auto *files = chooser->findChild<QFileSystemModel *>();
                // The completer has nothing to offer until the file system model has read the
                // folder; waiting, up to 5 s, for its two rows keeps the typing from coming too
                // early.
                if (!files || !QTest::qWaitFor([&] { return files->rowCount(files->index(dir.path())) == 2; }, 5000))
                    problem = QStringLiteral("the folder was never read");
                name->setFocus();
                QTest::keyClicks(name, typed);
                QAbstractItemView *names = name->completer() ? name->completer()->popup() : nullptr;
                if (!names || !QTest::qWaitFor([names] { return names->isVisible(); }, 5000))
                    problem = QStringLiteral("no completions dropped down");
                // Escape is sent to the popup, so the check is that one press closes the whole
                // chooser and not only the list.
                target = names;
            }
            QTest::keyClick(target, Qt::Key_Escape);
            escaped = true;
            // If the chooser is still open, it is rejected so that openFileName returns and the
            // test fails instead of hanging.
            if (chooser->isVisible()) {
                problem = QStringLiteral("still open after one Escape");
                chooser->reject();
            }
        });
        // Blocks until the chooser closes; a chooser closed with Escape gives an empty string.
        const QString chosen = modal::openFileName(&owner, QStringLiteral("Foto"), dir.path(),
                                                   QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(escaped);
        QCOMPARE(chosen, QString());
    }

    // A name typed and confirmed is the answer.
    void typedNameIsChosen() {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("foto.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QWidget owner;
        // Same timer pattern: the name is set and Return confirms it.
        QTimer::singleShot(0, this, [] {
            auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(QStringLiteral("foto.jpg"));
            QTest::keyClick(name, Qt::Key_Return);
            // Rejecting here only guards against a chooser that did not accept, so the call still
            // returns.
            if (chooser->isVisible())
                chooser->reject();
        });
        const QString chosen = modal::openFileName(&owner, QStringLiteral("Foto"), dir.path(),
                                                   QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"));
        // The answer is the full path in the folder, not the bare name typed.
        QCOMPARE(chosen, dir.filePath(QStringLiteral("foto.jpg")));
    }
};

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
