#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "app/velmora.h"
#include "app/windowtable.h"
#include "archive/archivewindow.h"
#include "archive/yearmenu.h"
#include "deadlines/frminseriscisca.h"
#include "dialogs/frmpartitaiva.h"
#include "members/frmimc.h"
#include "members/frmiscritti.h"
#include "subscriptions/frmabbonamenti.h"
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
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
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
        return !qobject_cast<const QComboBox *>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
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

void settle() { QCoreApplication::processEvents(); }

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
    // name, no two controls share name and role, and a control with a
    // hint sentence carries it as its description.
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
            window->hide();
        }
        for (const QString &p : problems)
            qWarning("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), "the controls above are not named as they should be");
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
        for (ClickableLabel *tile : {menu->imgIscritti, menu->imgTessere, menu->imgAbbonamenti, menu->imgIngressi,
                                     menu->imgScadenze, menu->imgIstruttori, menu->imgCorsi, menu->imgAllenamenti,
                                     menu->imgPreventivi, menu->imgRicevute, menu->imgInfo, menu->imgGuida,
                                     menu->imgCopyright, menu->imgSito, menu->imgEsci})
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

    // Pictures of the focus frames, for a look.
    void focusFrames() {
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
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
