#include "app/windowtable.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"
#include "programfixture.h"
#include "widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString nameOf(const QWidget *w) {
    if (!w)
        return QStringLiteral("nothing");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A window that opens dialogs: two fields, the second one with the focus.
struct Opener {
    QWidget window;
    QLineEdit *first, *second;
    Opener() {
        window.setObjectName(QStringLiteral("opener"));
        auto *layout = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        first->setObjectName(QStringLiteral("first"));
        second = new QLineEdit(&window);
        second->setObjectName(QStringLiteral("second"));
        layout->addWidget(first);
        layout->addWidget(second);
        window.resize(400, 300);
    }
    bool ready() {
        if (!activate(&window))
            return false;
        second->setFocus();
        return second->hasFocus();
    }
};

// What a window manager may do while a modal dialog closes: activate
// some other window of the program, or none at all.
bool wanderOff(QWidget *elsewhere) {
    elsewhere->activateWindow();
    return QTest::qWaitFor([elsewhere] { return QApplication::activeWindow() == elsewhere; }, 1000);
}

// The window and the control the keyboard is on once things settle, as
// "window/control".
QString keyboardAt() {
    static_cast<void>(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 1000));
    QTest::qWait(20);
    return nameOf(QApplication::activeWindow()) + QLatin1Char('/') + nameOf(QApplication::focusWidget());
}

// The real message dialogs for a while, in place of the recorder.
struct RealMessages {
    std::unique_ptr<msg::Sink> kept = msg::install(std::make_unique<msg::DialogSink>());
    ~RealMessages() { msg::install(std::move(kept)); }
};

}  // namespace

class TestFocusReturn : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;
    modal::Handler m_recordingHandler;

private slots:
    void init() {
        program = std::make_unique<ProgramFixture>();
        // The dialogs' own modal loops, as in the program.
        m_recordingHandler = modal::setHandler({});
    }
    void cleanup() {
        modal::setHandler(m_recordingHandler);
        program.reset();
    }

    // Every dialog of the program: while it is up, another window takes
    // the activation; once it closes, the window that opened it is active
    // again with the focus where it was.
    void everyDialogGivesTheKeyboardBack() {
        Opener opener;
        QWidget elsewhere;
        elsewhere.setObjectName(QStringLiteral("elsewhere"));
        elsewhere.resize(200, 100);
        elsewhere.show();
        QStringList problems;
        int dialogs = 0;
        for (const windows::Entry &e : app::windowTable()) {
            if (!e.create)
                continue;
            auto *dialog = qobject_cast<QDialog *>(windows::find(QString::fromLatin1(e.className)));
            if (!dialog)
                continue;
            ++dialogs;
            QVERIFY2(opener.ready(), e.className);
            bool wasUp = false, wandered = false;
            QTimer::singleShot(0, dialog, [&] {
                wasUp = QApplication::activeModalWidget() == dialog;
                wandered = wanderOff(&elsewhere);
                dialog->reject();
            });
            modal::exec(dialog);
            const QString at = keyboardAt();
            if (!wasUp || !wandered)
                problems
                    << QStringLiteral("%1 was never up, or kept the activation").arg(QString::fromLatin1(e.className));
            else if (at != QStringLiteral("opener/second"))
                problems << QStringLiteral("after %1 the keyboard is at %2").arg(QString::fromLatin1(e.className), at);
        }
        for (const QString &p : problems)
            qWarning("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), "the dialogs above do not give the keyboard back");
        QVERIFY(dialogs > 0);
    }

    // Messages and questions, alone or over a dialog that closes right
    // after them; a dialog that moved the opener's focus to another field
    // leaves it there.
    void messagesAndNestedDialogs_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("expected");
        QTest::newRow("message") << "message"
                                 << "opener/second";
        QTest::newRow("question answered No") << "question"
                                              << "opener/second";
        QTest::newRow("message over a dialog that then closes") << "nested"
                                                                << "opener/second";
        QTest::newRow("the dialog chose the first field") << "chosen"
                                                          << "opener/first";
    }
    void messagesAndNestedDialogs() {
        QFETCH(QString, road);
        QFETCH(QString, expected);
        const RealMessages real;
        Opener opener;
        QWidget elsewhere;
        elsewhere.setObjectName(QStringLiteral("elsewhere"));
        elsewhere.show();
        QVERIFY(opener.ready());
        // Answers the next message box: the window manager wanders off,
        // then the first button that is not "Sì" is pressed.
        const auto answerNextMessage = [&elsewhere](const QWidget *over) {
            QTimer::singleShot(0, [&elsewhere, over] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || box == over)
                    return;
                if (!wanderOff(&elsewhere))
                    return;
                QAbstractButton *button = box->button(QMessageBox::No);
                (button ? button : box->button(QMessageBox::Ok))->click();
            });
        };
        if (road == QLatin1String("message")) {
            answerNextMessage(nullptr);
            msg::message(QStringLiteral("Salvato."), opener.second);
        } else if (road == QLatin1String("question")) {
            answerNextMessage(nullptr);
            QVERIFY(!msg::question(QStringLiteral("Aprire?"), &opener.window));
        } else {
            QDialog dialog(&opener.window);
            dialog.setObjectName(QStringLiteral("dialog"));
            QTimer::singleShot(0, &dialog, [&] {
                if (road == QLatin1String("nested")) {
                    answerNextMessage(&dialog);
                    msg::information(QStringLiteral("Salvato."), &dialog);
                } else {
                    opener.first->setFocus();
                    QVERIFY(wanderOff(&elsewhere));
                }
                dialog.accept();
            });
            QCOMPARE(modal::exec(&dialog), int(QDialog::Accepted));
        }
        QCOMPARE(keyboardAt(), expected);
    }
};

QTEST_MAIN(TestFocusReturn)
#include "tst_focusreturn.moc"
