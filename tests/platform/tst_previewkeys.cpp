/*
 * Opens the print preview of a three-page report and works it with the keyboard alone. The dialog
 * reaches the test through TestEnv's modal hook, whose return value ends the preview. Inside the
 * hook the test finds the page view, the toolbar's zoom box and page box. It then checks the
 * opening focus and zoom, the Tab order over the toolbar, a typed zoom and Ctrl+plus/Ctrl+minus
 * steps, and the scrolling keys. Failures are gathered as text so that one run reports all of
 * them.
 */
#include "platform/printer.h"
#include "testenv.h"
#include "widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// Three pages of lines under a heading; the heading at the top left.
report::Page threePages() {
    // The test expects these 200 lines to fill exactly three pages, which is what End and the page
    // box checks rely on.
    report::Page page(QStringLiteral("repProva"));
    page.title = QStringLiteral("Prova di anteprima");
    page.add(report::Text(QStringLiteral("txtTitolo"), {10, 10, 60, 8}, QStringLiteral("Tessera")));
    report::Band band(QStringLiteral("bndRighe"), {10, 30, 190, 250});
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Riga %1").arg(i);
    page.setBand(band);
    page.setLines(QStringLiteral("bndRighe"), lines);
    return page;
}

// Keys go to whichever widget holds the focus, as a user's would.
QWidget *focused() { return QApplication::focusWidget(); }

}  // namespace

// The preview window by keyboard alone, as the print module builds it.
class TestPreviewKeys : public QObject {
    Q_OBJECT

private slots:
    void previewByKeyboard() {
        TestEnv env;
        QStringList problems;
        bool shown = false;
        env.onModal([&](QDialog *dialog) {
            // If the dialog cannot be activated no key would reach it; rejecting leaves shown
            // false, which fails the test.
            if (!activate(dialog))
                return int(QDialog::Rejected);
            shown = true;
            auto *view = dialog->findChild<QGraphicsView *>();
            auto *toolbar = dialog->findChild<QToolBar *>();
            auto *zoom = toolbar ? toolbar->findChild<QComboBox *>() : nullptr;
            QLineEdit *pageBox = nullptr;
            // The editable zoom combo box owns a line edit of its own, so the page box is taken to
            // be a toolbar line edit whose parent is not a combo box; the last such match is kept.
            for (QLineEdit *e : toolbar ? toolbar->findChildren<QLineEdit *>() : QList<QLineEdit *>())
                if (!qobject_cast<QComboBox *>(e->parentWidget()))
                    pageBox = e;
            // Without these three widgets none of the checks below can run, so the hook returns at
            // once.
            if (!view || !zoom || !pageBox) {
                problems << QStringLiteral("no page, zoom box or page box");
                return int(QDialog::Rejected);
            }
            QScrollBar *down = view->verticalScrollBar();
            const auto note = [&](bool ok, const QString &what) {
                if (!ok)
                    problems << what;
            };
            const auto key = [](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
                QTest::keyClick(focused(), Qt::Key(k), mods);
            };
            // The page is the lowest item in scene order; its top-left corner, mapped to view
            // pixels, must fall inside the viewport.
            const auto cornerInView = [view] {
                const QList<QGraphicsItem *> pages = view->scene()->items(Qt::AscendingOrder);
                const QPoint corner = view->mapFromScene(pages.value(0)->sceneBoundingRect().topLeft());
                return view->viewport()->rect().contains(corner);
            };

            // The page has the keyboard, at a zoom that can be read.
            note(focused() == view, QStringLiteral("the page does not have the focus"));
            // As wide as the window (at 1024 x 768 a little over actual size).
            const int pageWidth =
                view->mapFromScene(view->scene()->items(Qt::AscendingOrder).value(0)->sceneBoundingRect())
                    .boundingRect()
                    .width();
            // The page measured in view pixels must be within 2 px of the viewport width, so the
            // preview opens fitted to the width.
            note(std::abs(pageWidth - view->viewport()->width()) <= 2,
                 QStringLiteral("opens at %1, the page %2 wide in %3")
                     .arg(zoom->currentText())
                     .arg(pageWidth)
                     .arg(view->viewport()->width()));
            // The page box shows 1-based numbers, so a preview opening on the first page shows 1.
            note(pageBox->text() == QLatin1String("1"), QStringLiteral("opens on page ") + pageBox->text());

            // Tab reaches every tool the toolbar shows, then the page again.
            QList<QWidget *> reached;
            // The focus is recorded and Tab pressed until focus returns to a widget already seen.
            // The cap of 40 presses stops a focus loop that never comes back.
            for (int i = 0; i < 40 && !reached.contains(focused()); ++i) {
                reached << focused();
                key(Qt::Key_Tab);
            }
            // Every visible, enabled tool button must have been part of the round.
            for (QToolButton *b : toolbar->findChildren<QToolButton *>())
                if (b->isVisibleTo(dialog) && b->isEnabled() && !reached.contains(b))
                    problems << QStringLiteral("Tab never reaches \"%1\"").arg(b->toolTip());
            // The focus may land on the combo box or on its line edit; either one counts.
            note(reached.contains(zoom) || reached.contains(zoom->lineEdit()), QStringLiteral("Tab misses the zoom"));
            // The round stops on the first repeated widget, so focus must end on the view it
            // started from.
            note(focused() == view, QStringLiteral("Tab does not come back to the page"));

            // A zoom typed in the box, then Ctrl+plus and Ctrl+minus; the
            // corner of the page stays in view.
            zoom->lineEdit()->setFocus();
            // Selecting all makes the typed 150 replace the current zoom instead of being added to
            // it.
            zoom->lineEdit()->selectAll();
            QTest::keyClicks(zoom->lineEdit(), "150");
            key(Qt::Key_Return);
            note(zoom->currentText() == QLatin1String("150%"), QStringLiteral("typed zoom ") + zoom->currentText());
            note(cornerInView(), QStringLiteral("the page's corner is out of view at 150%"));
            view->setFocus();
            key(Qt::Key_Plus, Qt::ControlModifier);
            // Ctrl+plus steps by a factor of 1.1: 150% becomes 165.0%. Two Ctrl+minus from there
            // give 165 / 1.1 / 1.1 = 136.36, shown as 136.4%.
            note(zoom->currentText() == QLatin1String("165.0%"),
                 QStringLiteral("Ctrl+plus gives ") + zoom->currentText());
            note(cornerInView(), QStringLiteral("the page's corner is out of view after Ctrl+plus"));
            key(Qt::Key_Minus, Qt::ControlModifier);
            key(Qt::Key_Minus, Qt::ControlModifier);
            note(zoom->currentText() == QLatin1String("136.4%"),
                 QStringLiteral("Ctrl+minus twice gives ") + zoom->currentText());

            // Scrolling: Page Down, Down, End and Home, from the page and
            // from a tool button.
            note(down->value() == down->minimum(), QStringLiteral("not at the top after the zooms"));
            // The view is at the top after the zooms, so the scroll checks start from the first
            // page.
            key(Qt::Key_PageDown);
            const int afterPage = down->value();
            note(afterPage > down->minimum(), QStringLiteral("Page Down does not scroll"));
            key(Qt::Key_Down);
            note(down->value() > afterPage, QStringLiteral("Down does not scroll"));
            key(Qt::Key_End);
            // End reaches the last page, and the page box follows the scroll position.
            note(pageBox->text() == QLatin1String("3"), QStringLiteral("End shows page ") + pageBox->text());
            key(Qt::Key_Home);
            note(down->value() == down->minimum() && pageBox->text() == QLatin1String("1"),
                 QStringLiteral("Home shows page ") + pageBox->text());
            // With a tool button holding the focus, Page Down must still scroll the page rather
            // than be consumed by the toolbar.
            toolbar->findChildren<QToolButton *>().value(0)->setFocus();
            key(Qt::Key_PageDown);
            note(down->value() > down->minimum(), QStringLiteral("Page Down on a tool button does not scroll"));
            return int(QDialog::Rejected);
        });
        // DeviceSink is the device printing path; preview() returns once the hook has returned
        // Rejected.
        printing::DeviceSink device;
        const report::Page page = threePages();
        device.preview(page, nullptr);
        QVERIFY(shown);
        // Each problem is logged before the final check, so the log names all of them and not only
        // the first.
        for (const QString &p : problems)
            qWarning("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), "the preview does not answer the keyboard as above");
    }
};

QTEST_MAIN(TestPreviewKeys)
#include "tst_previewkeys.moc"
