#include "app/velmora.h"
#include "app/windowtable.h"
#include "archive/lists/resultlistdialog.h"
#include "archive/years/yeartarget.h"
#include "platform/windowregistry.h"
#include "programfixture.h"
#include "widgets.h"
#include "windowpages.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

// The whole program from the keyboard: every window of the window table,
// on every page it can switch to (area windows at the minimum window size),
// walked with Tab from its first control until the focus comes back, then
// with Shift+Tab, then with Tab again. The focus moves at each press and
// stays in the window, every enabled control on screen that takes the focus
// is reached, Shift+Tab goes the same way back, no message or dialog shows,
// and no text changes (but for an empty field that its exit rule fills on
// the first round, "0,00").
namespace {

bool tabFocusable(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

QString describe(const QWidget *w) {
    if (!w)
        return QStringLiteral("(nothing)");
    const QString name =
        w->objectName().isEmpty() ? QStringLiteral("@") + w->parentWidget()->objectName() : w->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(w->metaObject()->className()));
}

// What Tab should reach on the page shown: the enabled controls on screen
// that take the focus from the keyboard, in the focus chain's order.
QList<QWidget *> reachable(QWidget *window) {
    QList<QWidget *> out;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->window() == window && w->isVisible() && w->isEnabled() && tabFocusable(w))
            out << w;
    return out;
}

// The text each control shows, to see that walking past it changes none.
QHash<QWidget *, QString> texts(QWidget *window) {
    QHash<QWidget *, QString> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out.insert(w, e->text());
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
            out.insert(w, m->toPlainText());
        else if (auto *t = qobject_cast<QTextEdit *>(w))
            out.insert(w, t->toPlainText());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            out.insert(w, c->currentText());
        else if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
            out.insert(w, s->text());
    }
    return out;
}

QWidget *focused() { return QApplication::focusWidget(); }

// The yearly archives on an empty year, as their year menus open them, so
// that every search can list its results.
bool openYears(const TestEnv &env) {
    const struct {
        const char *window, *extension;
    } yearly[] = {{"TfrmAbbonamenti", ".abb"}, {"TfrmIngressi", ".ing"},   {"TfrmCorsi", ".cor"},
                  {"TfrmAllenamenti", ".all"}, {"TfrmPreventivi", ".pre"}, {"TfrmRicevute", ".ric"}};
    for (const auto &y : yearly) {
        auto *target = dynamic_cast<YearTarget *>(windows::find(QString::fromLatin1(y.window)));
        if (!target)
            return false;
        const QString file = QStringLiteral("2015") + QLatin1String(y.extension);
        env.writeFile(file, {});
        target->openYear(QStringLiteral("2015"), env.file(file));
    }
    QWidget *deadlines = windows::find(QStringLiteral("TfrmScadenzario"));
    env.writeFile(QStringLiteral("2015.sca"), {});
    return deadlines && windowpages::runStep(deadlines, QStringLiteral("txtAnno=2015")) &&
           windowpages::runStep(deadlines, QStringLiteral("btnApri"));
}

}  // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;

    // One walk with `key` from `start`: the controls in the order met,
    // each problem added to `problems`.
    QList<QWidget *> walk(QWidget *window, QWidget *start, Qt::Key key, bool alone, int limit, QStringList &problems) {
        const Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        const QString keyName = key == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
        QList<QWidget *> met{start};
        for (int i = 0; i < limit; ++i) {
            QWidget *before = focused();
            QTest::keyClick(before, key, mods);
            QWidget *after = focused();
            // A window with one control comes back to it at once.
            if (after == before && !(after == start && alone)) {
                problems << keyName + QStringLiteral(" stays on ") + describe(before);
                return met;
            }
            if (!after || after->window() != window) {
                problems << keyName + QStringLiteral(" from ") + describe(before) +
                                QStringLiteral(" leaves the window for ") + describe(after);
                return met;
            }
            if (after == start)
                return met;
            met << after;
        }
        QStringList round;
        for (QWidget *c : met.mid(met.size() - 12))
            round << describe(c);
        problems << keyName + QStringLiteral(" never comes back to ") + describe(start) +
                        QStringLiteral(", it goes on: ") + round.join(QStringLiteral(", "));
        return met;
    }

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void everyWindowByTab_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("steps");
        const ProgramFixture probe;
        for (const QString &name : app::creationOrder()) {
            QWidget *w = windows::find(name);
            if (!w)
                continue;
            std::vector<windowpages::Page> pages = windowpages::of(name);
            // A search shows its results on a page of their own; the quote
            // import asks for the year first.
            const QStringList year{QStringLiteral("txtAnno=2015"), QStringLiteral("btnApri")};
            if (name == QLatin1String("TfrmImportaPreventivi"))
                pages = {{QStringLiteral("anno"), {}},
                         {QStringLiteral("criteri"), year},
                         {QStringLiteral("risultati"), year + QStringList{QStringLiteral("btnCerca")}}};
            else if (auto *search = qobject_cast<ResultListDialog *>(w); search && search->btnCerca)
                pages.push_back({QStringLiteral("risultati"), {QStringLiteral("btnCerca")}});
            for (const windowpages::Page &page : pages)
                QTest::newRow(qPrintable(name + QLatin1Char('/') + page.name)) << name << page.name << page.steps;
        }
    }

    void everyWindowByTab() {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QStringList, steps);
        if (page == QLatin1String("risultati"))
            QVERIFY(openYears(program->env));
        QWidget *w = windows::find(window);
        QVERIFY(w);
        if (w->minimumSize() == windowpages::kMinimum) {
            w->setWindowState(Qt::WindowNoState);
            w->resize(windowpages::kMinimum);
        }
        QVERIFY(activate(w));
        for (const QString &step : steps)
            QVERIFY2(windowpages::runStep(w, step), qPrintable(step));
        QApplication::processEvents();
        const QStringList shown = program->env.messages().log();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        QVERIFY2(w->isVisible() && QApplication::activeWindow() == w, "the page's steps keep the window open");

        const QList<QWidget *> expected = reachable(w);
        QVERIFY2(!expected.isEmpty(), "the window has a control to start from");
        QWidget *start = expected.first();
        start->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), start);
        const QHash<QWidget *, QString> before = texts(w);
        const std::size_t messagesBefore = program->env.messages().entries.size();

        QStringList problems;
        const int limit = int(expected.size()) * 2 + 10;
        const QList<QWidget *> forward = walk(w, start, Qt::Key_Tab, expected.size() == 1, limit, problems);
        // Leaving an empty field may give it the value its exit rule sets
        // ("0,00"); nothing else changes, and nothing at all on the next
        // rounds.
        const QHash<QWidget *, QString> settled = texts(w);
        for (auto it = before.begin(); it != before.end(); ++it)
            if (settled.value(it.key()) != it.value() &&
                (!it.value().isEmpty() || settled.value(it.key()).contains(QLatin1Char('\t'))))
                problems << describe(it.key()) + QStringLiteral(" changed from \"") + it.value() +
                                QStringLiteral("\" to \"") + settled.value(it.key()) + QLatin1Char('"');
        start->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> backward = walk(w, start, Qt::Key_Backtab, expected.size() == 1, limit, problems);
        start->setFocus(Qt::TabFocusReason);
        walk(w, start, Qt::Key_Tab, expected.size() == 1, limit, problems);

        for (QWidget *c : expected)
            if (!forward.contains(c))
                problems << QStringLiteral("Tab never reaches ") + describe(c);
        QList<QWidget *> back = backward.mid(1);
        std::reverse(back.begin(), back.end());
        if (problems.isEmpty() && back != forward.mid(1)) {
            QStringList f, b;
            for (QWidget *c : forward)
                f << describe(c);
            for (QWidget *c : backward)
                b << describe(c);
            problems << QStringLiteral("Shift+Tab does not go back the way Tab came:\n  Tab: ") +
                            f.join(QStringLiteral(", ")) + QStringLiteral("\n  Shift+Tab: ") +
                            b.join(QStringLiteral(", "));
        }
        const QHash<QWidget *, QString> after = texts(w);
        for (auto it = settled.begin(); it != settled.end(); ++it)
            if (after.value(it.key()) != it.value())
                problems << describe(it.key()) + QStringLiteral(" changed from \"") + it.value() +
                                QStringLiteral("\" to \"") + after.value(it.key()) + QLatin1Char('"');
        if (program->env.messages().entries.size() != messagesBefore)
            problems << QStringLiteral("walking shows a message");
        if (!program->dialogs.isEmpty())
            problems << QStringLiteral("walking opens ") + program->dialogs.join(QStringLiteral(", "));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A memo passes Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab on and
    // keeps its text; Enter stays a line break.
    void memoPassesTab_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        const struct {
            const char *window, *memo;
        } memos[] = {{"TfrmCorsi", "txtOrario"}, {"TfrmAllenamenti", "txtDieta"}, {"TfrmAllenamenti", "txtStretching"}};
        const struct {
            const char *name;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
        } keys[] = {{"Tab", Qt::Key_Tab, {}},
                    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
                    {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
                    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
        for (const auto &m : memos)
            for (const auto &k : keys)
                QTest::newRow(qPrintable(QString::fromLatin1(m.memo) + QLatin1Char(' ') + QLatin1String(k.name)))
                    << QString::fromLatin1(m.window) << QString::fromLatin1(m.memo) << int(k.key) << int(k.mods);
    }
    void memoPassesTab() {
        QFETCH(QString, window);
        QFETCH(QString, memo);
        QFETCH(int, key);
        QFETCH(int, mods);
        QWidget *w = windows::find(window);
        QVERIFY(activate(w));
        auto *edit = w->findChild<QPlainTextEdit *>(memo);
        QVERIFY(edit);
        // The page that shows the memo.
        for (const windowpages::Page &page : windowpages::of(window)) {
            for (const QString &step : page.steps)
                windowpages::runStep(w, step);
            if (edit->isVisible())
                break;
        }
        QVERIFY(edit->isVisible());
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, "Lun 9");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "Mar 10");
        QCOMPARE(edit->toPlainText(), QStringLiteral("Lun 9\nMar 10"));
        QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(mods));
        QVERIFY(focused() != edit);
        QCOMPARE(edit->toPlainText(), QStringLiteral("Lun 9\nMar 10"));
        // The focus went to the control next to it, one way or the other.
        QWidget *there = focused();
        QTest::keyClick(there, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab,
                        key == Qt::Key_Tab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(focused(), static_cast<QWidget *>(edit));
    }

    // A grid lets Tab out, one way and the other, while the arrows walk its
    // cells.
    void gridLetsTabOut_data() {
        QTest::addColumn<QString>("window");
        for (const char *w : {"TfrmExpAnagrafica", "TfrmExpGiornaliere", "TfrmExpMensili", "TfrmExpRicevute"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void gridLetsTabOut() {
        QFETCH(QString, window);
        QWidget *w = windows::find(window);
        QVERIFY(activate(w));
        auto *grid = w->findChild<QAbstractItemView *>(QStringLiteral("grdRecords"));
        QVERIFY(grid);
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char *to;
        } keys[] = {{Qt::Key_Tab, {}, "cmdEsporta"},
                    {Qt::Key_Tab, Qt::ControlModifier, "cmdEsporta"},
                    {Qt::Key_Backtab, Qt::ShiftModifier, "cmdEsci"},
                    {Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier, "cmdEsci"}};
        for (const auto &k : keys) {
            grid->setFocus(Qt::TabFocusReason);
            QTest::keyClick(grid, k.key, k.mods);
            QVERIFY(focused());
            QCOMPARE(focused()->objectName(), QString::fromLatin1(k.to));
            QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
        }
    }

    // The splash window opens on "Chiudi", as the information window
    // does: Return closes it and opens no web site.
    void splashOpensOnChiudi() {
        for (const char *name : {"TfrmSplash", "TfrmInfo"}) {
            auto *d = qobject_cast<QDialog *>(windows::find(QString::fromLatin1(name)));
            QVERIFY(d);
            QVERIFY(activate(d));
            QVERIFY(focused());
            QCOMPARE(focused()->objectName(), QStringLiteral("btnChiudi"));
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY2(!d->isVisible(), name);
        }
        QVERIFY(program->env.opened().isEmpty());
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
