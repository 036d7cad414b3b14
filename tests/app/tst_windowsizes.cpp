#include "app/frmcambiapassword.h"
#include "app/frmpassword.h"
#include "app/windowtable.h"
#include "archive/window/archivewindow.h"
#include "archive/charts/chartwindow.h"
#include "archive/store/records.h"
#include "common/frmguida.h"
#include "platform/eventhooks.h"
#include "platform/printer.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "testenv.h"
#include "widgets.h"
#include "windowpages.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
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
// has to scroll. What a user reads there shows whole too: every code and
// number at its longest, the start of every long text, every hint sentence
// in the hint line, the window's help title; dialogs hold their captions
// and previews the screen.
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

// Boxes whose value is a code or a number, by their component names.
const QRegularExpression kCodeBox(
    QStringLiteral("^txt(CodFisc|Iva|PartitaIva|Iban|Carta|Tel|Fax|Cap|Data(Nasc|Ril|Sca)|ScadeCarta|Decorrenza|"
                   "Scadenza$|Preavviso|Prezzo|Importo|Acconti|Tassa|Quota|Costo|Valore|Giacenza|Sottoscorta)"));

QLineEdit *editOf(QWidget *box) {
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

// Whether the edit shows its whole text: from the caret at the start to
// the caret at the end lies the whole text's width, inside the box.
bool showsWhole(QLineEdit *edit) {
    edit->setCursorPosition(0);
    edit->repaint();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    edit->end(false);
    edit->repaint();
    const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int width = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    return start >= 0 && end <= edit->width() && end - start >= width - 1;
}

// Code and number boxes that are too narrow for their longest valid value,
// and code boxes that do not say what their longest value is.
QStringList narrowCodeBoxes(QWidget *window) {
    QStringList narrow;
    for (QWidget *box : window->findChildren<QWidget *>()) {
        QLineEdit *edit = editOf(box);
        if (!edit || !box->isVisibleTo(window) ||
            (box != edit && qobject_cast<QComboBox *>(edit->parentWidget()) != box))
            continue;
        const QString longest = box->property("longestValue").toString();
        if (longest.isEmpty()) {
            if (kCodeBox.match(box->objectName()).hasMatch())
                narrow << box->objectName() + QStringLiteral(" has no longest value");
            continue;
        }
        const QString was = edit->text();
        edit->setText(longest);
        if (!showsWhole(edit))
            narrow << QStringLiteral("%1 (%2 wide) cuts %3").arg(box->objectName()).arg(edit->width()).arg(longest);
        edit->setText(was);
    }
    return narrow;
}

// A text as long as the edit takes, which no box shows whole.
QString longText(const QLineEdit *edit) {
    QString t;
    while (t.size() < std::min(edit->maxLength(), 120))
        t += QStringLiteral("Giovanni Maria dell'Orto ");
    return t.left(std::min(edit->maxLength(), 120));
}

// Free-text boxes that, left after typing a long text, do not show its start.
QStringList endsShown(QWidget *window) {
    QStringList shown;
    QList<QLineEdit *> edits;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->isVisibleTo(window) && e->isEnabled() && !e->isReadOnly() && !e->validator() &&
            (e->focusPolicy() & Qt::TabFocus) && !e->property("longestValue").isValid() &&
            !qobject_cast<QComboBox *>(e->parentWidget()))
            edits << e;
    for (qsizetype i = 0; i + 1 < edits.size(); ++i) {
        QLineEdit *e = edits[i];
        e->setFocus();
        e->setText(longText(e));
        QTest::keyClick(e, Qt::Key_End);
        edits[i + 1]->setFocus();
        QApplication::processEvents();
        if (QApplication::focusWidget() == e || e->cursorPosition() != 0)
            shown << e->objectName();
        e->setCursorPosition(0);
    }
    return shown;
}

// Bound line edits that, after a record of long texts is loaded, do not
// show the start of their text.
QStringList loadedEndsShown(ArchiveWindow *w) {
    rec::Record r(w->layout());
    for (int f = 0; f < w->layout().fieldCount(); ++f)
        if (!rec::isFlag(w->layout().field(f).kind))
            r.setText(f, QString(w->layout().field(f).width, QLatin1Char('7')));
    w->showRecord(1, r);
    QStringList shown;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (!e->hasFocus() && !e->text().isEmpty() && e->cursorPosition() != 0)
            shown << e->objectName();
    return shown;
}

// Whether a label shows its text whole in the font it has now.
bool showsWholeNow(const QLabel *label) {
    const QRect area = label->contentsRect();
    const QFontMetrics fm(label->font());
    if (!label->wordWrap())
        return fm.horizontalAdvance(label->text()) <= area.width() && fm.height() <= area.height();
    const QRect need = fm.boundingRect(area, Qt::TextWordWrap, label->text());
    return need.width() <= area.width() && need.height() <= area.height();
}

// Whether a label that fits its text (ui::fitText) shows it whole once drawn.
bool labelShowsWhole(QLabel *label) {
    label->repaint();
    return showsWholeNow(label);
}

// Hint sentences of the window that do not show whole in its hint line.
QStringList cutHints(QWidget *window) {
    // The start menu has none; a year prompt page hides it.
    auto *line = window->findChild<QLabel *>(QStringLiteral("panInfo"));
    if (!line || !line->isVisibleTo(window))
        return {};
    QStringList cut;
    QSet<QString> seen;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const QString hint = w->accessibleDescription();
        if (hint.isEmpty() || seen.contains(hint))
            continue;
        seen.insert(hint);
        line->setText(hint);
        if (!labelShowsWhole(line))
            cut << hint;
    }
    line->clear();
    return cut;
}

// The width a title bar needs for a caption: the title in bold and room
// for the window's icon and buttons.
int titleBarWidth(const QString &caption) {
    QFont f = QApplication::font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(caption) + 100;
}

bool runStep(QWidget *window, const QString &step) { return windowpages::runStep(window, step); }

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

        const QStringList narrow = narrowCodeBoxes(w);
        QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral("\n"))));
        const QStringList hints = cutHints(w);
        QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("\n"))));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QStringList ends = endsShown(w);
        // The keys typed are handled before anything else happens.
        QApplication::processEvents();
        QVERIFY2(ends.isEmpty(),
                 qPrintable(QStringLiteral("left showing their end: ") + ends.join(QStringLiteral(", "))));
        if (!steps.isEmpty())
            return;
        // Once for each window: a loaded record and the help title.
        if (auto *archive = qobject_cast<ArchiveWindow *>(w)) {
            const QStringList loaded = loadedEndsShown(archive);
            QVERIFY2(loaded.isEmpty(),
                     qPrintable(QStringLiteral("loaded showing their end: ") + loaded.join(QStringLiteral(", "))));
        }
        QVERIFY(w->width() >= titleBarWidth(w->windowTitle()));
        QWidget *help = w->findChild<QWidget *>(QStringLiteral("cmdGuida"));
        if (!help)
            return;
        QString title;
        bool whole = false;
        env->onModal([&](QDialog *d) {
            if (auto *guide = qobject_cast<TfrmGuida *>(d)) {
                d->show();
                title = guide->lblTitolo->text();
                whole = labelShowsWhole(guide->lblTitolo) && d->width() >= titleBarWidth(d->windowTitle());
            }
            return int(QDialog::Rejected);
        });
        QVERIFY(runStep(w, QStringLiteral("cmdGuida")));
        QVERIFY(!title.isEmpty());
        QVERIFY2(whole, qPrintable(title));
    }

    // A fitted label is measured right as it will show, before it is drawn:
    // when it is fitted, shown, given other room or another font.
    void fittedLabelIsFittedBeforeItIsDrawn() {
        const QString title = QStringLiteral("Applicazioni Emissione Preventivi ed Emissione Ricevute.");
        const QFont arial16 = ui::font(QStringLiteral("Arial"), 16, true);
        QWidget window;
        window.resize(700, 200);
        QLabel *label = ui::label(&window, "lblTitolo", title, QRect(10, 10, 625, 30), arial16);
        ui::fitText(label);
        QVERIFY(showsWholeNow(label));
        window.show();
        label->resize(300, 30);
        QVERIFY(showsWholeNow(label));
        QVERIFY(label->font().pointSize() < 16);
        label->resize(625, 60);
        QVERIFY(showsWholeNow(label));
        label->setFont(ui::font(QStringLiteral("Arial"), 30, true));
        QVERIFY(showsWholeNow(label));

        // A text given before the window shows is fitted as it shows.
        QWidget dialog;
        QLabel *later = ui::label(&dialog, "lblTitolo", QStringLiteral("Guida"), QRect(10, 10, 300, 30), arial16);
        ui::fitText(later);
        later->setText(title);
        dialog.show();
        QVERIFY(showsWholeNow(later));
        QVERIFY(later->font().pointSize() < 16);
    }

    // Dialogs of a fixed size hold their captions; the chart print's copies
    // box too.
    void captionsFitTheirDialogs() {
        TfrmPassword login;
        TfrmCambiaPassword change;
        TfrmGuida guide;
        for (QWidget *d :
             {static_cast<QWidget *>(&login), static_cast<QWidget *>(&change), static_cast<QWidget *>(&guide)})
            QVERIFY2(d->width() >= titleBarWidth(d->windowTitle()), qPrintable(d->windowTitle()));
        windows::install(app::windowTable());
        auto *chart = qobject_cast<ChartWindow *>(windows::find(QStringLiteral("TfrmStatistiche")));
        QVERIFY(chart);
        QString caption;
        int width = 0;
        env->answer({true});
        env->onModal([&](QDialog *d) {
            if (qobject_cast<QInputDialog *>(d)) {
                d->show();
                caption = d->windowTitle();
                width = d->width();
            }
            return int(QDialog::Rejected);
        });
        chart->btnStampaClick();
        QCOMPARE(caption, QStringLiteral("Numero copie da stampare"));
        QVERIFY(width >= titleBarWidth(caption));
    }

    // A fixed window is widened exactly where its caption would be cut, and
    // keeps its width elsewhere, whether the caption is told to fit without
    // measuring it in bold or is measured: at the edge, by letters much wider
    // (or much narrower) in bold than plain, and beyond Latin-1.
    void fixedWindowsHoldTheirCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("slack");
        const QString login = ui::caption(QStringLiteral("Lanternaquieta"));
        const QString wide = QString(30, QLatin1Char('W'));
        const QString narrow = QString(80, QLatin1Char('\''));
        const QString cyrillic = QStringLiteral("Iscritti \u2014 \u0416\u0416\u0416\u0416");
        for (const auto &[name, caption] : {std::pair{"login", login}, std::pair{"wide letters", wide},
                                            std::pair{"narrow letters", narrow}, std::pair{"cyrillic", cyrillic}}) {
            QTest::addRow("%s, one pixel short", name) << caption << -1;
            QTest::addRow("%s, just wide enough", name) << caption << 0;
            QTest::addRow("%s, wide window", name) << caption << 400;
        }
        QTest::newRow("long caption, narrow window")
            << ui::caption(QStringLiteral("Stampa delle tessere di tutti gli iscritti dell'anno")) << -250;
    }
    void fixedWindowsHoldTheirCaptions() {
        QFETCH(QString, caption);
        QFETCH(int, slack);
        const int need = ui::captionWidth(caption);
        QVERIFY(ui::captionWidthBound(caption) >= need);
        QWidget w;
        ui::fixedWindow(&w, caption, QSize(need + slack, 200));
        const int expected = std::max(need, need + slack);
        QCOMPARE(w.width(), expected);
        QCOMPARE(w.height(), 200);
        w.show();
        QCOMPARE(w.width(), expected);
        QVERIFY(w.width() >= titleBarWidth(caption));
        // A longer caption given later widens it again.
        const QString longer = caption + caption;
        w.setWindowTitle(longer);
        QCOMPARE(w.width(), std::max(expected, ui::captionWidth(longer)));
    }

    // A preview opens inside the available area of a 1024 x 768 screen, its
    // frame too; on the screen at hand the real preview window does.
    void previewsFitTheScreen() {
        const QRect available(0, 0, 1024, 768);
        const QRect client = printing::previewGeometry(available);
        QVERIFY(available.contains(client.adjusted(-6, -30, 6, 6)));
        QVERIFY(client.width() >= 640 && client.height() >= 480);

        QRect shown;
        env->onModal([&](QDialog *d) {
            if (qobject_cast<QPrintPreviewDialog *>(d))
                shown = d->geometry();
            return int(QDialog::Rejected);
        });
        report::Page page(QStringLiteral("Prova"));
        printing::DeviceSink().preview(page, nullptr);
        QVERIFY(!shown.isEmpty());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown));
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
