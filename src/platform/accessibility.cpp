#include "accessibility.h"

#include "platform/eventhooks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDBusConnection>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>

namespace a11y {
namespace {

// The name a control had before the pass told it apart from its namesakes.
const char *const kBaseName = "a11yBaseName";
const char *const kPageGroup = "a11yPageGroup";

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

// "Giorno:" -> "Giorno", " Data inizio abbonamento: " -> "Data inizio abbonamento".
QString bare(QString s) {
    s = s.trimmed();
    while (s.endsWith(QLatin1Char(':')) || s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s.trimmed();
}

QLayout *layoutHolding(QLayout *layout, const QWidget *w) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout *inner = item->layout())
            if (QLayout *found = layoutHolding(inner, w))
                return found;
    }
    return nullptr;
}

// The field a control sits beside, in the same cell of its layout.
QString besideField(QWidget *w, QWidget *) {
    QWidget *parent = w->parentWidget();
    QLayout *cell = parent && parent->layout() ? layoutHolding(parent->layout(), w) : nullptr;
    if (!cell)
        return {};
    for (int i = 0; i < cell->count(); ++i) {
        QWidget *other = cell->itemAt(i)->widget();
        if (other && other != w && isField(other)) {
            // By its caption, not by a name the pass has already extended.
            const QString caption = other->property(kBaseName).toString();
            return bare(caption.isEmpty() ? nameOf(other) : caption);
        }
    }
    return {};
}

// The title of the group box or titled panel ("lblTitolo...") around it.
QString sectionTitle(QWidget *w, QWidget *window) {
    for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(p); box && !bare(box->title()).isEmpty())
            return bare(box->title());
        for (QObject *o : p->children()) {
            auto *title = qobject_cast<QLabel *>(o);
            if (title && title->objectName().startsWith(QLatin1String("lblTitolo")) && !bare(title->text()).isEmpty())
                return bare(title->text());
        }
    }
    return {};
}

QString hint(QWidget *w, QWidget *) { return bare(w->accessibleDescription()); }

void nameWithCaption(QWidget *w, const QString &name) {
    w->setAccessibleName(name);
    // The caption, unchanged on screen, is read with the same name (the
    // labelled-by relation).
    for (const auto &[label, relation] : QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
        if (auto *caption = qobject_cast<QLabel *>(label->object()))
            caption->setAccessibleName(name);
}

using Context = std::function<QString(QWidget *, QWidget *)>;

// Gives each control of a group sharing `base` the first context, from the
// most telling on, that sets every one of them apart.
void tellApart(const QString &base, const QList<QWidget *> &group, QWidget *window) {
    const Context bothPlaces = [](QWidget *w, QWidget *win) {
        const QString field = besideField(w, win), section = sectionTitle(w, win);
        return field.isEmpty() || section.isEmpty() ? QString() : section + QStringLiteral(", ") + field;
    };
    // Last, each by the first of them it has.
    const Context first = [](QWidget *w, QWidget *win) {
        for (const QString &c : {besideField(w, win), sectionTitle(w, win), hint(w, win)})
            if (!c.isEmpty())
                return c;
        return QString();
    };
    const Context contexts[] = {besideField, sectionTitle, bothPlaces, hint, first};
    for (const Context &context : contexts) {
        QStringList found;
        for (QWidget *w : group) {
            const QString c = context(w, window);
            if (c.isEmpty() || c == bare(base))
                break;
            found << c;
        }
        bool distinct = found.size() == group.size();
        for (qsizetype i = 0; distinct && i < group.size(); ++i)
            for (qsizetype j = i + 1; distinct && j < group.size(); ++j)
                distinct = found[i] != found[j] || !seenTogether(group[i], group[j]);
        if (!distinct)
            continue;
        for (qsizetype i = 0; i < group.size(); ++i) {
            const QString name = bare(base) + QStringLiteral(" (") + found[i] + QLatin1Char(')');
            group[i]->setProperty(kBaseName, base);
            nameWithCaption(group[i], name);
        }
        return;
    }
}

// A combo box named by its caption and valued by its item. Qt's own combo
// reports, on Linux, its current item as its name whatever it was given, so
// a screen reader read an hour as "00" and a month as "Dicembre".
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        return combo()->isEditable() && child->object() == combo()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        if (combo()->isEditable() &&
            combo()->lineEdit()->rect().contains(combo()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }
    // An editable combo hands the focus to it, but its edit is what types.
    QAccessibleInterface *focusChild() const override { return combo()->isEditable() ? child(1) : nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        const QString s = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? s.trimmed() : s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(object()); }
};

// A window announced as a window, by its caption. Qt gives a plain widget
// made a window the role of a client area, which the desktop's bridge reads
// as an anonymous filler; and the program's captions start with a blank.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *w) : QAccessibleWidget(w) {}
    // Asked each time: a widget may be made before it is given a parent.
    QAccessible::Role role() const override {
        const QWidget *w = widget();
        if (!w->isWindow())
            return QAccessible::Client;
        const Qt::WindowType type = w->windowType();
        return qobject_cast<const QDialog *>(w) || type == Qt::Dialog || type == Qt::Sheet ? QAccessible::Dialog
                                                                                           : QAccessible::Window;
    }
    QString text(QAccessible::Text t) const override {
        const QString s = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? s.trimmed() : s;
    }
};

QAccessibleInterface *accessibleFactory(const QString &key, QObject *o) {
    if (!o || !o->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(o);
    if (key == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox *>(w));
    // Reached for a class Qt has no reading of its own for (a message box,
    // a button, a label ... are answered before): the program's windows.
    if (key != QLatin1String("QWidget") && key != QLatin1String("QDialog"))
        return nullptr;
    if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return nullptr;
    return new WindowAccessible(w);
}

bool hasWord(const QString &s) {
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

// What no builder should leave a screen reader to read: a frame's title,
// blank-padded; a button captioned by a sign ("+") where its hint says what it does; a part of a
// date or a time ("Giorno:", "Ore:") without the frame that says which.
void mendNames(QWidget *window) {
    // A frame's title is drawn with blanks around it; it names the frame
    // and, for want of anything else, the pictures and panels inside it.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // A label reads the text it shows, whatever it comes to show.
        if (w->window() != window || !w->accessibleName().isEmpty() || qobject_cast<QLabel *>(w))
            continue;
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        if (name != name.trimmed())
            w->setAccessibleName(bare(name));
    }
    for (QWidget *w : controls(window)) {
        if (!w->accessibleName().isEmpty())
            continue;
        const QString name = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        const auto *frame = qobject_cast<const QGroupBox *>(w->parentWidget());
        const QString frameTitle = frame ? bare(frame->title()) : QString();
        if (qobject_cast<QAbstractButton *>(w) && !hasWord(name) && hasWord(w->accessibleDescription()))
            w->setAccessibleName(bare(w->accessibleDescription()));
        else if (qobject_cast<QComboBox *>(w) && !frameTitle.isEmpty() && !name.isEmpty() && bare(name) != frameTitle) {
            // Namesakes are still told apart by the caption.
            w->setProperty(kBaseName, name);
            nameWithCaption(w, bare(name) + QStringLiteral(" (") + frameTitle + QLatin1Char(')'));
        }
    }
}

// The screen-reader bridge of X11 and Wayland is made by the first control
// that announces itself, while the first window is being built, and there
// it waits for its session bus to be found (or started by another
// process). The connection is begun on a thread as soon as the application
// exists, so that wait runs beside the building; the bridge then finds it
// made or under way. Waited for when the application goes.
class BusConnector : public QObject {
public:
    explicit BusConnector(QObject *parent) : QObject(parent) {
        try {
            m_thread = std::thread([] { QDBusConnection::sessionBus(); });
        } catch (const std::system_error &) {
            // No thread to be had: the bridge connects by itself.
        }
    }
    ~BusConnector() override {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

bool bridgeUsesSessionBus() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

class Namer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        // On every showing: a window may be polished half-built, from its
        // constructor, and some add controls later.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            nameControls(static_cast<QWidget *>(o));
        return false;
    }
};

}  // namespace

QString nameOf(QWidget *control) {
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(control);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

QList<QWidget *> controls(QWidget *window) {
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || hiddenOnPurpose(w))
            continue;
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
        if (tabStop || qobject_cast<ClickableLabel *>(w))
            out << w;
    }
    return out;
}

void markPage(QWidget *page, const QString &group) { page->setProperty(kPageGroup, group); }

namespace {
// Two panels in one cell of their parent's grid: pages shown by turns.
bool stacked(const QWidget *pa, const QWidget *pb) {
    const auto *grid = pa->parentWidget() ? qobject_cast<const QGridLayout *>(pa->parentWidget()->layout()) : nullptr;
    if (!grid || pb->parentWidget() != pa->parentWidget())
        return false;
    const int ia = grid->indexOf(pa), ib = grid->indexOf(pb);
    if (ia < 0 || ib < 0)
        return false;
    int ra = 0, ca = 0, rb = 0, cb = 0, span = 0;
    grid->getItemPosition(ia, &ra, &ca, &span, &span);
    grid->getItemPosition(ib, &rb, &cb, &span, &span);
    return ra == rb && ca == cb;
}
}  // namespace

bool seenTogether(const QWidget *a, const QWidget *b) {
    // The children of the nearest common ancestor on the way to each.
    QList<const QWidget *> pathA;
    for (const QWidget *p = a; p; p = p->parentWidget())
        pathA << p;
    const QWidget *belowB = b;
    for (const QWidget *p = b; p; belowB = p, p = p->parentWidget()) {
        const qsizetype at = pathA.indexOf(p);
        if (at < 0)
            continue;
        if (at > 0 && belowB != p && stacked(pathA[at - 1], belowB))
            return false;
        break;
    }
    QHash<QString, const QWidget *> pagesOfA;
    for (const QWidget *p = a; p; p = p->parentWidget())
        if (const QString g = p->property(kPageGroup).toString(); !g.isEmpty())
            pagesOfA.insert(g, p);
    for (const QWidget *p = b; p; p = p->parentWidget()) {
        const QString g = p->property(kPageGroup).toString();
        if (!g.isEmpty() && pagesOfA.contains(g) && pagesOfA.value(g) != p)
            return false;
    }
    return true;
}

void nameControls(QWidget *window) {
    // A list or grid without a caption is named after its window, less the
    // program's name before the first " - " (found without a regular
    // expression: this runs as the first window shows).
    QString title = window->windowTitle().trimmed();
    if (const qsizetype dash = title.indexOf(QStringLiteral(" - ")); dash >= 0)
        title.remove(0, dash + 3);
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->window() == window && view->accessibleName().isEmpty() && nameOf(view).isEmpty())
            view->setAccessibleName(title);
    mendNames(window);
    QHash<QPair<QString, int>, QList<QWidget *>> byName;
    QList<QPair<QString, int>> order;
    for (QWidget *w : controls(window)) {
        QString base = w->property(kBaseName).toString();
        if (base.isEmpty())
            base = nameOf(w);
        if (base.isEmpty())
            continue;
        const QPair<QString, int> key{base, int(QAccessible::queryAccessibleInterface(w)->role())};
        if (!byName.contains(key))
            order << key;
        byName[key] << w;
    }
    for (const auto &key : order) {
        const QList<QWidget *> &all = byName.value(key);
        // Only the namesakes on screen together need telling apart.
        QList<QWidget *> clash;
        for (QWidget *w : all)
            for (QWidget *other : all)
                if (other != w && seenTogether(w, other)) {
                    clash << w;
                    break;
                }
        if (clash.size() > 1)
            tellApart(key.first, clash, window);
    }
}

namespace {

void layoutOrder(QLayout *layout, QList<QWidget *> &out);

void itemOrder(QLayoutItem *item, QList<QWidget *> &out) {
    if (QWidget *w = item->widget())
        out << w;
    else if (QLayout *inner = item->layout())
        layoutOrder(inner, out);
}

// The widgets of a layout as they stand on screen: a grid row by row, left
// to right (rows that an item spans together column by column, as a page
// of columns); a box in its direction.
void layoutOrder(QLayout *layout, QList<QWidget *> &out) {
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        struct Cell {
            int row, column, band;
            QLayoutItem *item;
        };
        QList<Cell> cells;
        // Rows an item spans are joined to the row above them.
        QList<bool> joined(grid->rowCount() + 1, false);
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            cells.append({row, column, 0, grid->itemAt(i)});
            for (int r = row + 1; r < row + rows && r < joined.size(); ++r)
                joined[r] = true;
        }
        // Each row's band: the first row of the rows spanned together.
        QList<int> band(joined.size());
        for (int r = 0; r < band.size(); ++r)
            band[r] = r > 0 && joined[r] ? band[r - 1] : r;
        for (Cell &c : cells)
            c.band = band.value(c.row, c.row);
        std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
            if (a.band != b.band)
                return a.band < b.band;
            return a.column != b.column ? a.column < b.column : a.row < b.row;
        });
        for (const Cell &c : cells)
            itemOrder(c.item, out);
        return;
    }
    const auto *box = qobject_cast<QBoxLayout *>(layout);
    const bool reversed =
        box && (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop);
    for (int i = 0; i < layout->count(); ++i)
        itemOrder(layout->itemAt(reversed ? layout->count() - 1 - i : i), out);
}

// Depth first, each widget's children in the order of its layout, those
// placed by hand after them, top to bottom and left to right.
void readingOrder(QWidget *container, const QSet<QWidget *> &stops, QList<QWidget *> &out) {
    QList<QWidget *> placed;
    if (container->layout())
        layoutOrder(container->layout(), placed);
    QList<QWidget *> loose;
    for (QObject *o : container->children())
        if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow() && !placed.contains(static_cast<QWidget *>(o)))
            loose << static_cast<QWidget *>(o);
    // Those placed by hand in bands of the rows they share, each band left
    // to right.
    std::stable_sort(loose.begin(), loose.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    for (qsizetype first = 0; first < loose.size();) {
        qsizetype end = first + 1;
        for (int bottom = loose[first]->geometry().bottom(); end < loose.size() && loose[end]->y() <= bottom; ++end)
            bottom = std::max(bottom, loose[end]->geometry().bottom());
        std::stable_sort(loose.begin() + first, loose.begin() + end,
                         [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        first = end;
    }
    for (QWidget *w : placed + loose) {
        if (w->parentWidget() != container)
            continue;
        if (stops.contains(w))
            out << w;
        readingOrder(w, stops, out);
    }
}

}  // namespace

void orderTabs(QWidget *window) {
    QSet<QWidget *> stops;
    for (QWidget *w : controls(window))
        if (w->focusPolicy() & Qt::TabFocus)
            stops.insert(w);
    QList<QWidget *> order;
    readingOrder(window, stops, order);
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void install(QApplication &app) {
    const QString name = QStringLiteral("accessibleNames");
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    QAccessible::installFactory(accessibleFactory);
    auto *namer = new Namer(&app);
    namer->setObjectName(name);
    app.installEventFilter(namer);
    if (bridgeUsesSessionBus())
        new BusConnector(&app);
}

}  // namespace a11y
