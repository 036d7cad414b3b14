#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "app/velmora.h"
#include "app/windowtable.h"
#include "billing/frmricevute.h"
#include "archive/window/archivewindow.h"
#include "archive/years/yearmenu.h"
#include "deadlines/frminseriscisca.h"
#include "deadlines/frmscadenzario.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmimc.h"
#include "members/frmiscritti.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "platform/accessibility.h"
#include "platform/eventhooks.h"
#include "platform/windowregistry.h"
#include "shots.h"
#include "programfixture.h"
#include "widgets.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

namespace {

// Hidden by the window itself (hidden labels, a component kept off screen),
// not merely inside a page that is not shown at the moment.
bool hiddenOnPurpose(const QWidget *w) {
    return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

bool isField(const QWidget *w) {
    if (qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QComboBox *>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

bool tabFocusable(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }
// On Linux a combo reports its value as its name; a screen reader names it
// by its label (the labelled-by relation) or its own accessible name.
QString nameOf(QWidget *w) {
    if (qobject_cast<QComboBox *>(w)) {
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        const auto labels = accessible(w)->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name).trimmed();
    }
    return accessible(w)->text(QAccessible::Name).trimmed();
}

// What a control holds at the moment, as typed or chosen.
QString valueOf(const QWidget *w) {
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    return {};
}

QString describe(const QWidget *w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// What a keyboard or screen-reader user meets in a window, on every page:
// the controls Tab reaches and the pictures that act as buttons.
struct Census {
    QList<QWidget *> focusable, pictures, fields;

    explicit Census(QWidget *window) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window || hiddenOnPurpose(w))
                continue;
            if (tabFocusable(w))
                focusable << w;
            if (qobject_cast<ClickableLabel *>(w))
                pictures << w;
            if (isField(w) && tabFocusable(w))
                fields << w;
        }
    }
    // The figures: focusable, without a name, fields named by
    // their caption, picture-buttons without a name.
    QString figures() const {
        int unnamed = 0, byCaption = 0, unnamedPictures = 0;
        for (QWidget *w : focusable)
            unnamed += nameOf(w).isEmpty();
        for (QWidget *w : fields)
            byCaption += !accessible(w)->relations(QAccessible::Label).isEmpty();
        for (QWidget *w : pictures)
            unnamedPictures += nameOf(w).isEmpty();
        return QStringLiteral("focusable %1, without a name %2, fields named by caption %3 of %4, "
                              "picture-buttons without a name %5")
            .arg(focusable.size())
            .arg(unnamed)
            .arg(byCaption)
            .arg(fields.size())
            .arg(unnamedPictures);
    }
};

// What a screen reader hears as a name is what the user sees: never the
// component's internal name, the value it holds at the moment, a bare
// number or a blank-padded caption; a window is announced as a window (or
// dialog) by its caption.
void checkNamesSeen(const QString &cls, QWidget *window, QStringList &problems) {
    QAccessibleInterface *top = accessible(window);
    const QAccessible::Role expected = qobject_cast<QDialog *>(window) ? QAccessible::Dialog : QAccessible::Window;
    if (top->role() != expected || top->text(QAccessible::Name) != window->windowTitle().trimmed())
        problems << cls + QStringLiteral(": the window is role %1 named \"%2\"")
                              .arg(int(top->role()))
                              .arg(top->text(QAccessible::Name));
    // Frames and panels too (a frame's title is drawn between blanks); a
    // label reads the text it shows.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (const QString name = accessible(w)->text(QAccessible::Name);
            name != name.trimmed() && (!qobject_cast<QLabel *>(w) || qobject_cast<ClickableLabel *>(w)))
            problems << cls + ": " + describe(w) + " name \"" + name + "\" is blank-padded";
    for (QWidget *w : a11y::controls(window)) {
        QAccessibleInterface *i = accessible(w);
        const QString name = i->text(QAccessible::Name);
        const QString value = valueOf(w).trimmed();
        QString fault;
        if (!name.isEmpty() && name == w->objectName())
            fault = QStringLiteral("is its object name");
        else if (!value.isEmpty() && name.trimmed() == value)
            fault = QStringLiteral("is its value");
        else if (!name.isEmpty() && !name.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            fault = QStringLiteral("has no word");
        if (!fault.isEmpty())
            problems << cls + ": " + describe(w) + " name \"" + name + "\" " + fault;
    }
}

void settle() { QCoreApplication::processEvents(); }

// The stops Tab makes in a window as it stands: the focus chain's visible,
// enabled controls that take the focus by Tab.
QList<QWidget *> tabStops(QWidget *window) {
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled())
            stops << w;
    return stops;
}

QRect onScreen(const QWidget *w, const QWidget *window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// Whether the screen shows `b` before `a`, judged on the two blocks that
// hold them under their nearest common container (two panels, or the two
// controls themselves): side by side, b's is to the left; one over the
// other, b's is above; apart both ways, b's is above and to the left.
bool readBefore(const QWidget *b, const QWidget *a, const QWidget *window) {
    QList<const QWidget *> pathA;
    for (const QWidget *p = a; p && p != window; p = p->parentWidget())
        pathA << p;
    const QWidget *blockA = pathA.isEmpty() ? a : pathA.last(), *blockB = b;
    for (const QWidget *p = b; p && p != window; blockB = p, p = p->parentWidget())
        if (const qsizetype at = pathA.indexOf(p); at >= 0) {
            if (at == 0 || p == b)
                return false;  // one holds the other
            blockA = pathA[at - 1];
            break;
        }
    const QRect ra = onScreen(blockA, window), rb = onScreen(blockB, window);
    const bool rows = rb.top() <= ra.bottom() && ra.top() <= rb.bottom();
    const bool columns = rb.left() <= ra.right() && ra.left() <= rb.right();
    const bool above = rb.bottom() < ra.top(), left = rb.right() < ra.left();
    if (rows && columns)
        return false;
    if (rows)
        return left;
    if (columns)
        return above;
    return above && left;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> program;

    template <class T>
    T *shown() {
        T *w = windows::get<T>();
        if (w && !activate(w))
            return nullptr;
        return w;
    }
    static QWidget *focused() { return QApplication::focusWidget(); }
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), mods);
    }

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void init() { program = std::make_unique<ProgramFixture>(); }
    void cleanup() { program.reset(); }

    // Over every window of the program: each control Tab reaches has a
    // name, no two controls share name and role, a control with a hint
    // sentence carries it as its description, and every name is one the
    // user sees (checkNamesSeen).
    void everyWindowNamesItsControls() {
        QStringList problems;
        const QSet<QString> reported = {"TfrmPassword", "TfrmAvvio", "TfrmIscritti", "TfrmMenuAbbonamenti",
                                        "TfrmAbbonamenti"};
        for (const windows::Entry &e : app::windowTable()) {
            if (!e.create)
                continue;
            const QString cls = QString::fromLatin1(e.className);
            QWidget *window = windows::find(cls);
            QVERIFY(window);
            window->show();
            settle();
            const Census census(window);
            if (reported.contains(cls))
                qInfo("%s: %s", e.className, qPrintable(census.figures()));
            QMultiHash<QPair<QString, int>, QWidget *> seen;
            QList<QWidget *> controls = census.focusable;
            for (QWidget *p : census.pictures)
                if (!controls.contains(p))
                    controls << p;
            for (QWidget *w : controls) {
                const QString name = nameOf(w);
                if (name.isEmpty()) {
                    if (census.focusable.contains(w) || census.pictures.contains(w))
                        problems << cls + ": " + describe(w) + " has no name";
                    continue;
                }
                const QPair<QString, int> key{name, int(accessible(w)->role())};
                for (QWidget *other : seen.values(key))
                    if (a11y::seenTogether(w, other))
                        problems << cls + ": " + describe(w) + " and " + describe(other) + " are both \"" + name + "\"";
                seen.insert(key, w);
            }
            if (auto *archive = qobject_cast<ArchiveWindow *>(window)) {
                for (QWidget *w : controls) {
                    const QString hint = archive->hintOf(w);
                    if (!hint.isEmpty() && accessible(w)->text(QAccessible::Description) != hint)
                        problems << cls + ": " + describe(w) + " does not carry its hint";
                }
            }
            checkNamesSeen(cls, window, problems);
            window->hide();
        }
        for (const QString &p : problems)
            qWarning("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), "the controls above are not named as they should be");
    }

    // Names once read wrong (internal names, values, line numbers, frame
    // titles), as a screen reader reads them now.
    void namesAreWhatTheUserSees() {
        // What the user sees, as a screen reader reads it.
        auto *receipts = windows::get<TfrmRicevute>();
        auto *entries = windows::get<TfrmIngressi>();
        auto *deadlines = windows::get<TfrmScadenzario>();
        for (QWidget *w : std::initializer_list<QWidget *>{receipts, entries, deadlines}) {
            w->show();
            settle();
        }
        const auto raw = [](QWidget *w) { return accessible(w)->text(QAccessible::Name); };
        QCOMPARE(raw(receipts->btnCancDitta), QStringLiteral("Cancella i dati della Ditta emittente"));
        QCOMPARE(raw(receipts->impOggi), QStringLiteral("Inserisci la data corrente"));
        QCOMPARE(raw(receipts->txtDesc[0]), QStringLiteral("Descrizione 1"));
        QCOMPARE(raw(receipts->txtPrezzo[29]), QStringLiteral("Importo 30"));
        QCOMPARE(raw(receipts->impMag[0]).left(38), QStringLiteral("Importa i dati dal tariffario dei prod"));
        QCOMPARE(raw(receipts->btnIvaCliente), QStringLiteral("Controlla il numero di partita IVA (CLIENTE)"));
        entries->txtGiornoRit->setEditText(QStringLiteral("13"));
        QCOMPARE(raw(entries->txtGiornoRit), QStringLiteral("Giorno (Data ingresso)"));
        QCOMPARE(accessible(entries->txtGiornoRit)->text(QAccessible::Value), QStringLiteral("13"));
        QCOMPARE(raw(entries->txtMinutiRit), QStringLiteral("Minuti (Ora ingresso)"));
        QCOMPARE(raw(entries->impRitiro), QStringLiteral("Inserisci la data corrente"));
        QCOMPARE(raw(deadlines->txtOreApp), QStringLiteral("Ore:"));
        QCOMPARE(raw(deadlines->txtMinutiApp), QStringLiteral("Minuti:"));
        QCOMPARE(raw(receipts), receipts->windowTitle().trimmed());
        QCOMPARE(accessible(receipts)->role(), QAccessible::Window);
    }

    // A list without a caption is read by its window's title, less the
    // program's name before the first " - ".
    void listIsNamedAfterItsWindow_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("program and window") << " Trivanta 3.0 - Elenco iscritti "
                                            << "Elenco iscritti";
        QTest::newRow("a dash in the window's name") << " Trivanta 3.0 - Riepilogo - Gennaio"
                                                     << "Riepilogo - Gennaio";
        QTest::newRow("no program name") << "Elenco"
                                         << "Elenco";
    }
    void listIsNamedAfterItsWindow() {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QWidget window;
        window.setWindowTitle(title);
        auto *view = new QTableView(&window);
        window.show();
        settle();
        QCOMPARE(view->accessibleName(), name);
    }

    // A caption names its field; colliding captions and buttons keep their
    // text on screen and get distinct names.
    void captionsNameFields() {
        auto *sub = windows::get<TfrmAbbonamenti>();
        sub->show();
        settle();
        QCOMPARE(nameOf(sub->txtTesserato), QStringLiteral("Cognome e nome Abbonato:"));
        QCOMPARE(nameOf(sub->txtIngressi), QStringLiteral("Numero max ingressi:"));
        QVERIFY(nameOf(sub->txtGiornoRit) != nameOf(sub->txtGiornoRic));
        QVERIFY(nameOf(sub->txtMeseRit) != nameOf(sub->txtMeseRic));
        QVERIFY(nameOf(sub->txtGiornoRit).contains(QStringLiteral("Data inizio abbonamento")));
        QVERIFY(nameOf(sub->txtMeseRic).contains(QStringLiteral("Data scadenza abbonamento")));
        // What a screen reader on Linux reads: the caption, by the relation.
        const auto captions = accessible(sub->txtGiornoRit)->relations(QAccessible::Label);
        QVERIFY(!captions.isEmpty());
        QCOMPARE(captions.first().first->text(QAccessible::Name), nameOf(sub->txtGiornoRit));
        QCOMPARE(qobject_cast<QLabel *>(captions.first().first->object())->text(), QStringLiteral("Giorno:"));
        QCOMPARE(nameOf(sub->cmdRiepGiornaliero), sub->hintOf(sub->cmdRiepGiornaliero));
        QCOMPARE(sub->cmdRiepGiornaliero->text(), QStringLiteral("G"));
        // Picture-buttons: a name, and the hint sentence as description.
        QVERIFY(!nameOf(sub->btnCodFisc).isEmpty());
        QCOMPARE(accessible(sub->btnCodFisc)->role(), QAccessible::Button);
        QCOMPARE(accessible(sub->btnCodFisc)->text(QAccessible::Description), sub->hintOf(sub->btnCodFisc));

        auto *menu = windows::get<TfrmMenuAbbonamenti>();
        menu->show();
        settle();
        QCOMPARE(menu->btnApriFatture->text(), QStringLiteral("Apri"));
        QCOMPARE(menu->btnApriRiepStats->text(), QStringLiteral("Apri"));
        QVERIFY(nameOf(menu->btnApriFatture) != nameOf(menu->btnApriRiepStats));
        QCOMPARE(nameOf(menu->txtAnnoFatture), QStringLiteral("Anno:"));

        auto *login = windows::get<TfrmPassword>();
        QVERIFY(!nameOf(login->txtPassword).isEmpty());
    }

    // In every window built from a form table, section by section, Tab
    // goes from each control to one that the screen shows after it (below,
    // or to its right in the same rows), and only the last returns to the
    // first.
    void tabFollowsTheScreen() {
        QStringList problems;
        for (const windows::Entry &e : app::windowTable()) {
            if (!e.create)
                continue;
            auto *window = qobject_cast<ArchiveWindow *>(windows::find(QString::fromLatin1(e.className)));
            if (!window)
                continue;
            window->resize(window->minimumSize());
            window->show();
            settle();
            // The section buttons, each with its picture ("btn" + name, "ico" + name).
            QList<QPushButton *> sections{nullptr};
            for (QPushButton *b : window->findChildren<QPushButton *>())
                if (b->objectName().startsWith(QLatin1String("btn")) &&
                    window->findChild<ClickableLabel *>(QStringLiteral("ico") + b->objectName().mid(3)))
                    sections << b;
            for (QPushButton *section : sections) {
                if (section)
                    section->click();
                settle();
                const QList<QWidget *> stops = tabStops(window);
                for (qsizetype i = 0; i + 1 < stops.size(); ++i)
                    if (readBefore(stops[i + 1], stops[i], window))
                        problems << QStringLiteral("%1%2: Tab from %3 goes back to %4")
                                        .arg(QString::fromLatin1(e.className),
                                             section ? QStringLiteral(" (") + section->text() + QLatin1Char(')')
                                                     : QString(),
                                             describe(stops[i]), describe(stops[i + 1]));
            }
            window->hide();
        }
        for (const QString &p : problems)
            qWarning("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), "Tab does not follow the screen in the places above");

        // The two places a user found: the issuer block of a receipt comes
        // first after the toolbar, and a summary's button after its dates.
        auto *receipts = shown<TfrmRicevute>();
        QVERIFY(receipts);
        receipts->cmdEsci->setFocus();
        key(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(receipts->txtDitta));
        auto *members = shown<TfrmIscritti>();
        QVERIFY(members);
        members->btnAbbonamenti->click();
        members->txtDataFineAbb->setFocus();
        key(Qt::Key_Tab);
        QVERIFY2(focused() != members->btnAnagrafica, qPrintable(describe(focused())));
        for (int i = 0; i < 3 && focused() != members->btnVisualizzaAbb; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(members->btnVisualizzaAbb));
    }

    // Tab and Shift+Tab leave every kind of digit field; Escape reaches the
    // dialog; the digit rule itself still holds.
    void tabLeavesDigitFields() {
        auto *sub = shown<TfrmAbbonamenti>();
        QVERIFY(sub);
        auto *menu = shown<TfrmMenuAbbonamenti>();
        QVERIFY(menu);
        auto *members = shown<TfrmIscritti>();
        QVERIFY(members);
        struct Case {
            const char *what;
            QWidget *window;
            QLineEdit *field;
            QPushButton *page;  // the section button that shows the field
        };
        const Case cases[] = {
            {"year box", menu, menu->txtAnnoFatture, nullptr},
            {"digits", sub, sub->txtIngressi, nullptr},
            {"amount", sub, sub->txtImporto, nullptr},
            {"expiry year", sub, sub->lblAnnoRic, nullptr},
            {"notice days", members, members->txtPreavviso, members->btnAnagrafica},
            {"VAT number", members, members->txtPartitaIva, members->btnAnagrafica},
            {"weight", members, members->txtPeso, members->btnAntropometria},
        };
        for (const Case &c : cases) {
            QVERIFY2(activate(c.window), c.what);
            if (c.page)
                c.page->click();
            for (const int k : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
                c.field->setFocus();
                settle();
                QVERIFY2(c.field->hasFocus(), c.what);
                key(k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                QVERIFY2(!c.field->hasFocus(), c.what);
            }
            c.field->clear();
            c.field->setFocus();
            QTest::keyClicks(c.field, "1x2");
            QCOMPARE(c.field->text(), QStringLiteral("12"));
        }

        // Escape in a dialog's digit field closes the dialog.
        TfrmPartitaIva check(members);
        QVERIFY(activate(&check));
        QTest::keyClick(check.txtPartitaIva, Qt::Key_Escape);
        QVERIFY(!check.isVisible());
    }

    // Tab reaches the toolbar and the section buttons; the Enter chain
    // stays among the fields.
    void tabReachesToolbar() {
        auto *sub = shown<TfrmAbbonamenti>();
        QVERIFY(sub);
        QWidget *start = sub->txtGiornoRit;
        start->setFocus();
        QSet<QWidget *> visited;
        for (int i = 0; i < 200 && !visited.contains(focused()); ++i) {
            visited.insert(focused());
            key(Qt::Key_Tab);
        }
        for (QWidget *b : std::initializer_list<QWidget *>{sub->cmdNuovo, sub->cmdSalva, sub->cmdPrimo, sub->cmdEsci,
                                                           sub->cmdRiepGiornaliero, sub->btnInserisciSca})
            QVERIFY2(visited.contains(b), qPrintable(b->objectName()));
        for (QWidget *w : visited) {
            QWidget *next = sub->nextInChain(w);
            QVERIFY2(!qobject_cast<QToolButton *>(next), qPrintable(w->objectName()));
        }
        // Enter on a toolbar button presses it; a click leaves the focus
        // where it was.
        sub->txtDescrizione->setFocus();
        QTest::mouseClick(sub->cmdNuovo, Qt::LeftButton);
        QVERIFY(!sub->cmdNuovo->hasFocus());
        sub->txtIncaricato->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget *>(sub->txtGiornoRit));

        auto *members = shown<TfrmIscritti>();
        QVERIFY(members);
        members->btnAnagrafica->setFocus();
        QVERIFY(members->btnAnagrafica->hasFocus());
        key(Qt::Key_Tab);
        QVERIFY(focused() != members->btnAnagrafica);
        members->btnAntropometria->setFocus();
        key(Qt::Key_Space);
        QVERIFY(members->txtPeso->isVisibleTo(members));
    }

    // The start menu from the keyboard: Tab and the arrows walk the areas,
    // Enter or Space opens the one with the focus.
    void startMenuByKeyboard() {
        auto *menu = shown<TfrmAvvio>();
        QVERIFY(menu);
        QList<QWidget *> order;
        menu->imgInfo->setFocus();
        for (int i = 0; i < 40 && !order.contains(focused()); ++i) {
            order << focused();
            key(Qt::Key_Tab);
        }
        for (ClickableLabel *tile :
             {menu->imgIscritti, menu->imgTessere, menu->imgAbbonamenti, menu->imgIngressi, menu->imgScadenze,
              menu->imgIstruttori, menu->imgCorsi, menu->imgAllenamenti, menu->imgPreventivi, menu->imgRicevute,
              menu->imgInfo, menu->imgGuida, menu->imgCopyright, menu->imgSito, menu->imgEsci})
            QVERIFY2(order.contains(tile), qPrintable(tile->objectName()));
        QCOMPARE(nameOf(menu->imgIscritti), QStringLiteral("Iscritti"));
        QCOMPARE(accessible(menu->imgIscritti)->role(), QAccessible::Button);

        menu->imgIscritti->setFocus();
        key(Qt::Key_Right);
        QCOMPARE(focused(), static_cast<QWidget *>(menu->imgTessere));
        key(Qt::Key_Down);
        QCOMPARE(focused(), static_cast<QWidget *>(menu->imgCorsi));
        key(Qt::Key_Left);
        QCOMPARE(focused(), static_cast<QWidget *>(menu->imgIstruttori));
        key(Qt::Key_Up);
        QCOMPARE(focused(), static_cast<QWidget *>(menu->imgIscritti));

        // Enter opens the members archive, Space the subscriptions menu.
        key(Qt::Key_Return);
        QVERIFY(windows::get<TfrmIscritti>()->isVisible());
        QVERIFY(!menu->isVisible());
        windows::get<TfrmIscritti>()->hide();
        QVERIFY(activate(menu));
        menu->imgAbbonamenti->setFocus();
        key(Qt::Key_Space);
        QVERIFY(windows::get<TfrmMenuAbbonamenti>()->isVisible());
        QVERIFY(!menu->isVisible());
        windows::get<TfrmMenuAbbonamenti>()->hide();

        // The corner pictures press the same way.
        QVERIFY(activate(menu));
        menu->imgInfo->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(program->dialogs, QStringList{"TfrmInfo"});
    }

    // The arrows keep to the ten tiles, by their place on screen; from the
    // pictures around them they go to the nearest tile that way.
    void startMenuArrows_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        const auto row = [](const char *from, Qt::Key key, const char *to) {
            QTest::addRow("%s %s", from, qPrintable(QKeySequence(key).toString()))
                << QString::fromLatin1(from) << int(key) << QString::fromLatin1(to);
        };
        row("imgIscritti", Qt::Key_Right, "imgTessere");
        row("imgIscritti", Qt::Key_Left, "imgRicevute");
        row("imgIscritti", Qt::Key_Up, "imgIstruttori");
        row("imgIscritti", Qt::Key_Down, "imgIstruttori");
        row("imgScadenze", Qt::Key_Right, "imgIstruttori");
        row("imgScadenze", Qt::Key_Down, "imgRicevute");
        row("imgRicevute", Qt::Key_Right, "imgIscritti");
        row("imgRicevute", Qt::Key_Down, "imgScadenze");
        row("imgIstruttori", Qt::Key_Left, "imgScadenze");
        row("imgCorsi", Qt::Key_Up, "imgTessere");
        row("imgInfo", Qt::Key_Down, "imgIscritti");
        row("imgInfo", Qt::Key_Right, "imgIscritti");
        row("imgInfo", Qt::Key_Up, "imgIscritti");
        row("imgGuida", Qt::Key_Down, "imgScadenze");
        row("imgGuida", Qt::Key_Right, "imgScadenze");
        row("imgGuida", Qt::Key_Left, "imgScadenze");
        row("imgGuida", Qt::Key_Up, "imgScadenze");
        row("imgCopyright", Qt::Key_Up, "imgIstruttori");
        row("imgCopyright", Qt::Key_Right, "imgIstruttori");
        row("imgEsci", Qt::Key_Up, "imgRicevute");
        row("imgEsci", Qt::Key_Left, "imgRicevute");
        row("imgEsci", Qt::Key_Down, "imgRicevute");
        row("imgSito", Qt::Key_Up, "imgAllenamenti");
        row("imgSito", Qt::Key_Down, "imgAllenamenti");
        row("imgSito", Qt::Key_Left, "imgCorsi");
        row("imgSito", Qt::Key_Right, "imgPreventivi");
    }
    void startMenuArrows() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        auto *menu = shown<TfrmAvvio>();
        QVERIFY(menu);
        auto *start = menu->findChild<ClickableLabel *>(from);
        QVERIFY(start);
        start->setFocus();
        QVERIFY(start->hasFocus());
        this->key(key);
        QCOMPARE(focused()->objectName(), to);
    }

#ifdef TRIVANTA_SHOTS
    // Pictures of the focus frames, for a look.
    void shots() {
        SHOTS_OR_SKIP(folder);
        auto *menu = shown<TfrmAvvio>();
        menu->imgAbbonamenti->setFocus();
        QVERIFY(shots::save(menu, "a11y-startmenu"));
        menu->hide();
        auto *sub = shown<TfrmAbbonamenti>();
        sub->cmdSalva->setFocus();
        QVERIFY(shots::save(sub, "a11y-toolbar"));
        sub->btnCodFisc->setFocus();
        QVERIFY(shots::save(sub, "a11y-picture"));
        auto *members = shown<TfrmIscritti>();
        members->btnAntropometria->setFocus();
        QVERIFY(shots::save(members, "a11y-section"));
        auto *ym = shown<TfrmMenuAbbonamenti>();
        ym->btnApriRiepStats->setFocus();
        QVERIFY(shots::save(ym, "a11y-yearmenu"));
    }
#endif
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
