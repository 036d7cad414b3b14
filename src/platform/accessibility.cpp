#include "accessibility.h"

#include "platform/eventhooks.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <functional>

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
        if (other && other != w && isField(other))
            return bare(nameOf(other));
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
            group[i]->setAccessibleName(name);
            // On Linux a screen reader names a combo by its caption (the
            // labelled-by relation): the caption, unchanged on screen, is
            // read with the same name.
            for (const auto &[label, relation] :
                 QAccessible::queryAccessibleInterface(group[i])->relations(QAccessible::Label))
                if (auto *caption = qobject_cast<QLabel *>(label->object()))
                    caption->setAccessibleName(name);
        }
        return;
    }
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
    if (!i)
        return {};
    // On Linux a combo reports its value as its name and its caption through
    // the labelled-by relation, which is what a screen reader reads.
    if (qobject_cast<QComboBox *>(control)) {
        if (!control->accessibleName().isEmpty())
            return control->accessibleName();
        for (const auto &[label, relation] : i->relations(QAccessible::Label))
            if (const QString t = label->text(QAccessible::Name).trimmed(); !t.isEmpty())
                return t;
    }
    return i->text(QAccessible::Name).trimmed();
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
    // A list or grid without a caption is named after its window.
    const QString title = window->windowTitle().trimmed().remove(QRegularExpression(QStringLiteral("^.*? - ")));
    for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>())
        if (view->window() == window && view->accessibleName().isEmpty() && nameOf(view).isEmpty())
            view->setAccessibleName(title);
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

void install(QApplication &app) {
    const QString name = QStringLiteral("accessibleNames");
    if (app.findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *namer = new Namer(&app);
    namer->setObjectName(name);
    app.installEventFilter(namer);
}

}  // namespace a11y
