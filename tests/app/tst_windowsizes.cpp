#include "app/windowtable.h"
#include "archive/archivewindow.h"
#include "archive/records.h"
#include "platform/eventhooks.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "testenv.h"
#include "widgets.h"
#include "windowpages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

// Every window of the program that opens on the program's minimum window
// size (the start menu, the archive, card and chart windows) shows each of
// its controls whole at that size, on every page it can switch to: no
// control is cut by the window or by a panel that holds it, none lies over
// another, no panel is squeezed below what its controls need and no body
// has to scroll.
namespace {

using windowpages::kMinimum;

// The widgets a compound control is made of are its own business.
bool insideCompound(const QWidget *w, const QWidget *window) {
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QTextEdit *>(p) ||
            qobject_cast<const QPlainTextEdit *>(p))
            return true;
    return false;
}

QRect inWindow(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

QString nameOf(const QWidget *w) {
    const QString name = w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('@') +
                                (w->parentWidget() ? w->parentWidget()->objectName() : QString())
                          : name;
}

// Shown controls: whatever the user sees and uses, not the plain panels and
// frames that only hold or paint behind them.
std::vector<QWidget *> shownControls(QWidget *window) {
    std::vector<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || insideCompound(w, window) || w->size().isEmpty())
            continue;
        const bool control = qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractButton *>(w) ||
                             qobject_cast<QAbstractSpinBox *>(w) ||
                             (qobject_cast<QAbstractScrollArea *>(w) && !qobject_cast<QScrollArea *>(w));
        if (control)
            out.push_back(w);
    }
    return out;
}

// Controls cut by the window or by one of the widgets that hold them.
QStringList cutControls(QWidget *window, const std::vector<QWidget *> &controls) {
    QStringList cut;
    for (QWidget *w : controls) {
        const QRect r = inWindow(w, window);
        QRect seen = r & window->rect();
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            seen &= inWindow(p, window);
        if (seen != r)
            cut << QStringLiteral("%1 at %2,%3 %4x%5 shows only %6x%7")
                       .arg(nameOf(w))
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height())
                       .arg(seen.width())
                       .arg(seen.height());
    }
    return cut;
}

// Pairs of controls that lie over each other (a control inside another
// one, such as a label on a button, is part of it).
QStringList overlappingControls(QWidget *window, const std::vector<QWidget *> &controls) {
    QStringList over;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i], *b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (inWindow(a, window).intersects(inWindow(b, window)))
                over << nameOf(a) + QStringLiteral(" / ") + nameOf(b);
        }
    return over;
}

// Panels given less room than their contents need (their controls are
// squeezed below their own size: cut texts, crowded rows), and scrolling
// frames that have to scroll.
QStringList crampedPanels(QWidget *window) {
    QStringList cramped;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || insideCompound(w, window))
            continue;
        if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
            if (scroller->verticalScrollBar()->isVisibleTo(window) ||
                scroller->horizontalScrollBar()->isVisibleTo(window))
                cramped << nameOf(w) + QStringLiteral(" scrolls");
            continue;
        }
        QSize need = w->layout() ? w->layout()->minimumSize() : QSize();
        // A wrapping text needs the lines it takes at the width it has, not
        // those it would take at its narrowest.
        if (need.isValid() && w->layout()->hasHeightForWidth())
            need.setHeight(std::min(need.height(), w->layout()->totalHeightForWidth(w->width())));
        if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
            cramped << QStringLiteral("%1 is %2x%3 and needs %4x%5")
                           .arg(nameOf(w))
                           .arg(w->width())
                           .arg(w->height())
                           .arg(need.width())
                           .arg(need.height());
    }
    return cramped;
}

bool runStep(QWidget *window, const QString &step) {
    return windowpages::runStep(window, step);
}

// An archive window whose body is `height` high, with a field at its top
// and one at its bottom.
class BodyOf : public ArchiveWindow {
public:
    explicit BodyOf(int height) {
        Config c;
        c.layout = &rec::TSchedaIstruttore::layout();
        c.title = QStringLiteral("Prova");
        c.panelSize = QSize(1000, height);
        setupArchive(c, {Nuovo, Salva, Esci});
        top = new QLineEdit(body());
        bottom = new QLineEdit(body());
        auto *column = new QVBoxLayout(body());
        column->addWidget(top);
        column->addStretch(1);
        column->addWidget(bottom);
    }
    QLineEdit *top = nullptr, *bottom = nullptr;

protected:
    QWidget *firstField() const override { return top; }
};

}  // namespace

class TestWindowSizes : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() {
        windows::destroyAll();
        env.reset();
    }

    // Every window of the table that opens on the minimum size is checked:
    // on the pages the page table gives, or else on the page it opens on.
    // A window listed there that no longer opens on that size is reported.
    void everyAreaWindowFitsTheMinimumSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("steps");
        windows::install(app::windowTable());
        QStringList atMinimum;
        for (const QString &name : app::creationOrder())
            if (QWidget *w = windows::find(name); w && w->minimumSize() == kMinimum)
                atMinimum << name;
        windows::destroyAll();
        for (const windowpages::Pages &p : windowpages::table())
            if (!atMinimum.contains(QLatin1String(p.window)))
                QTest::newRow(p.window) << QString::fromLatin1(p.window) << QStringLiteral("assente") << QStringList();
        for (const QString &name : atMinimum) {
            for (const windowpages::Page &page : windowpages::of(name))
                QTest::newRow(qPrintable(name + QLatin1Char('/') + page.name)) << name << page.name << page.steps;
        }
    }

    void everyAreaWindowFitsTheMinimumSize() {
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QStringList, steps);
        windows::install(app::windowTable());
        QWidget *w = windows::find(window);
        QVERIFY2(w && w->minimumSize() == kMinimum, "a window of the page table opens on the minimum size");
        w->setWindowState(Qt::WindowNoState);
        w->resize(kMinimum);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const QString &step : steps)
            QVERIFY2(runStep(w, step), qPrintable(step));
        QApplication::processEvents();
        QCOMPARE(w->size(), kMinimum);
        if (!shots::folder().isEmpty())
            QVERIFY(shots::save(w, QStringLiteral("minimum_") + window + QLatin1Char('_') + page));

        const std::vector<QWidget *> controls = shownControls(w);
        QVERIFY(controls.size() > 1);
        const QStringList cut = cutControls(w, controls);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        const QStringList over = overlappingControls(w, controls);
        QVERIFY2(over.isEmpty(), qPrintable(over.join(QStringLiteral("\n"))));
        const QStringList cramped = crampedPanels(w);
        QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QStringLiteral("\n"))));
    }

    // A body taller than the room the minimum window leaves keeps its
    // height and scrolls, and a field reached from the keyboard comes into
    // view; one that fits shows no scroll bar.
    void tallBodyScrollsInsteadOfBeingCut_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("fits") << 560 << false;
        QTest::newRow("too tall") << 900 << true;
    }
    void tallBodyScrollsInsteadOfBeingCut() {
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        BodyOf w(height);
        w.setWindowState(Qt::WindowNoState);
        w.resize(kMinimum);
        QVERIFY(activate(&w));
        QApplication::processEvents();
        QCOMPARE(w.size(), kMinimum);
        QCOMPARE(w.body()->height(), height);
        auto *scroller = w.findChild<QScrollArea *>();
        QVERIFY(scroller);
        QCOMPARE(scroller->verticalScrollBar()->isVisible(), scrolls);
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        // The panel holding the body ends above the hint line.
        QVERIFY(inWindow(scroller, &w).bottom() < inWindow(w.panInfo, &w).top());

        const QRect view = QRect(scroller->viewport()->mapTo(&w, QPoint(0, 0)), scroller->viewport()->size());
        QCOMPARE(view.contains(inWindow(w.bottom, &w)), !scrolls);
        w.bottom->setFocus();
        QApplication::processEvents();
        QVERIFY(w.bottom->hasFocus());
        QVERIFY(view.contains(inWindow(w.bottom, &w)));
    }
};

QTEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
