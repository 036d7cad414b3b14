#include "formbuilder.h"

#include "archive/window/fieldentry.h"
#include "archive/window/hintline.h"
#include "platform/art.h"
#include "platform/eventhooks.h"
#include "platform/ui.h"
#include "platform/wiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The scrolling frame of an archive window's body: no frame, no focus of
// its own (the tab order stays the fields'), the window's panel showing
// through, and asking for the whole body, so a body that fits never scrolls.
class BodyScroller : public QScrollArea {
public:
    explicit BodyScroller(QWidget *parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
    }
    QSize sizeHint() const override {
        const QWidget *w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    }
};

}  // namespace

FormBuilder::FormBuilder(QWidget *owner, QWidget *body, const rec::Layout &layout, HintLine &hints, FieldEntry &entry,
                         Binder binder)
    : m_owner(owner), m_body(body), m_layout(layout), m_hints(hints), m_entry(entry), m_binder(std::move(binder)) {}

FormBuilder::~FormBuilder() = default;

std::pair<QWidget *, QWidget *> FormBuilder::makeBody(QWidget *panel, int height) {
    // The body keeps its height; where the window leaves it less room it
    // scrolls instead of running under the hint line. One that fits shows
    // no bars and looks as if it were placed directly.
    auto *scroller = new BodyScroller(panel);
    scroller->setObjectName(QStringLiteral("panScorrimento"));
    auto *body = new QWidget(panel);
    body->setObjectName(QStringLiteral("panCorpo"));
    body->setFixedHeight(height);
    scroller->setWidget(body);
    body->setAutoFillBackground(false);
    // Moving on with Tab or Enter brings the field into view.
    QObject::connect(qApp, &QApplication::focusChanged, scroller, [body, scroller](QWidget *, QWidget *now) {
        if (now && body->isAncestorOf(now))
            scroller->ensureWidgetVisible(now);
    });
    return {scroller, body};
}

ClickableLabel *FormBuilder::picture(const QString &name, const QPixmap &pm, const QString &hint) {
    auto *l = new ClickableLabel(m_body);
    l->setObjectName(name);
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    m_hints.setHint(l, hint);
    return l;
}

QPushButton *FormBuilder::button(const QString &name, const QString &text, const QIcon &icon, const QString &hint) {
    auto *b = new QPushButton(text, m_body);
    b->setObjectName(name);
    b->setIcon(icon);
    m_hints.setHint(b, hint);
    return b;
}

form::Section &FormBuilder::newSection(QWidget *panel, QLabel *title, int pairs) {
    auto section = std::make_unique<form::Section>();
    section->panel = panel;
    section->title = title;
    section->pairs = qMax(1, pairs);
    section->column = new QVBoxLayout(panel);
    section->column->setContentsMargins(10, 8, 10, 8);
    section->column->setSpacing(8);
    if (title)
        section->column->addWidget(title);
    section->grid = new QGridLayout;
    section->grid->setHorizontalSpacing(8);
    section->grid->setVerticalSpacing(9);
    for (int p = 0; p < section->pairs; ++p)
        section->grid->setColumnStretch(2 * p + 1, 1);
    section->column->addLayout(section->grid);
    m_hints.clearsHint(panel);
    m_panels.push_back(std::move(section));
    return *m_panels.back();
}

form::Section &FormBuilder::addPanel(const QString &name, const QString &title, int pairs) {
    auto *pan = new QFrame(m_body);
    pan->setObjectName(QStringLiteral("pan") + name);
    pan->setStyleSheet(art::palette::panelStyle(pan->objectName(), art::palette::panel, 6));
    auto *titleLabel = new QLabel(title, pan);
    titleLabel->setObjectName(QStringLiteral("lblTitolo") + name);
    titleLabel->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    titleLabel->setStyleSheet(art::palette::titleStyle());
    // A long title must not widen the panel: it wraps instead.
    titleLabel->setWordWrap(true);
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    m_hints.clearsHint(titleLabel);
    return newSection(pan, titleLabel, pairs);
}

form::Section &FormBuilder::addFrame(const QString &name, const QString &title, int pairs) {
    auto *frame = new QGroupBox(title, m_body);
    frame->setObjectName(QStringLiteral("grp") + name);
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    form::Section &section = newSection(frame, nullptr, pairs);
    section.column->setContentsMargins(12, 8, 12, 8);
    return section;
}

void FormBuilder::buildRows(const rec::Layout &recordType, const std::vector<std::pair<form::Section *, Row>> &rows) {
    if (&recordType != &m_layout) {
        wiring::report(QStringLiteral("%1: a form of %2 on a window of %3")
                           .arg(m_owner->objectName(), recordType.typeName(), m_layout.typeName()));
        return;
    }
    std::vector<std::pair<QWidget *, const Row *>> built;
    for (const auto &[section, row] : rows) {
        QWidget *w = createRow(*section, row);
        if (!w)
            continue;
        placeRow(*section, row, w);
        built.push_back({w, &row});
    }
    // Successors last: a row may lead to a component of a later row.
    for (const auto &[w, row] : built) {
        if (!row->next.isSet())
            continue;
        if (QWidget *next = row->next.widget())
            m_entry.link(w, next);
        else
            wiring::report(QStringLiteral("%1: Enter after %2 leads to a component that was never created")
                               .arg(m_owner->objectName(), row->component.name));
    }
}

QWidget *FormBuilder::createRow(form::Section &section, const Row &row) {
    const form::Rule &rule = row.rule;
    QWidget *w = row.component.get ? row.component.get() : nullptr;
    if (rule.kind == form::Kind::Widget) {
        if (!w)
            wiring::report(
                QStringLiteral("%1: %2 is placed before it was made").arg(m_owner->objectName(), row.component.name));
        return w;
    }
    if (w) {
        wiring::report(QStringLiteral("%1: %2 is made twice").arg(m_owner->objectName(), row.component.name));
        return nullptr;
    }
    w = row.component.make(section.panel);
    w->setObjectName(row.component.name);
    row.component.set(w);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setEditable(true);
        combo->addItems(rule.items);
        // Nothing typed is added to the list or completed from it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setCurrentIndex(-1);
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        check->setText(row.caption);
    }
    if (!row.caption.isEmpty())
        m_binder.caption(w, row.caption);
    const bool hasField = row.field >= 0 && row.field < m_layout.fieldCount();
    // A box takes no more than its field stores, nor more than its rule
    // allows where that is less.
    int width = hasField ? m_layout.field(row.field).width : 0;
    if (rule.maxLength >= 0)
        width = hasField ? std::min(width, rule.maxLength) : rule.maxLength;
    const QString longest = rule.longest.isEmpty() ? form::longestOf(rule.kind, width) : rule.longest;
    if (!longest.isEmpty() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)))
        ui::showWhole(w, longest, row.width);
    else if (row.width > 0)
        w->setFixedWidth(row.width);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        Qt::Alignment align = rule.align;
        if (!align && rule.kind == form::Kind::Amount)
            align = Qt::AlignRight | Qt::AlignVCenter;
        if (align)
            edit->setAlignment(align);
    }
    if (row.place == form::Place::Hidden)
        w->hide();
    if (rule.keep)
        m_binder.keep(w);

    if (row.field >= 0 && !m_binder.bind(w, row.field, rule.kind))
        return w;
    m_entry.apply(w, rule.kind, width, rule.tag);
    return w;
}

void FormBuilder::placeRow(form::Section &section, const Row &row, QWidget *w) {
    using form::Place;
    if (row.place == Place::Hidden)
        return;
    QGridLayout *grid = section.grid;
    auto captionLabel = [&](const QString &text) {
        auto *l = new QLabel(text, section.panel);
        // A long caption takes two lines rather than widening its column.
        l->setWordWrap(text.size() > 26);
        // The caption names the component for screen readers.
        if (!qobject_cast<QLabel *>(w))
            l->setBuddy(w);
        m_hints.clearsHint(l);
        return l;
    };
    const bool free = row.width == 0 && !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w);
    if (row.place == Place::Beside && section.lastCell) {
        // Before the cell's closing stretch.
        QHBoxLayout *cell = section.lastCell;
        if (!row.caption.isEmpty() && !qobject_cast<QCheckBox *>(w))
            cell->insertWidget(cell->count() - 1, captionLabel(row.caption));
        cell->insertWidget(cell->count() - 1, w, free ? 1 : 0);
        return;
    }
    if ((row.place == Place::Line || row.place == Place::Wide) && section.pair != 0) {
        ++section.line;
        section.pair = 0;
    }
    const int col = 2 * section.pair;
    const bool wide = row.place == Place::Wide;
    const bool check = qobject_cast<QCheckBox *>(w) != nullptr;
    if (!row.caption.isEmpty() && !check)
        grid->addWidget(captionLabel(row.caption), section.line, col);
    auto *cell = new QHBoxLayout;
    cell->setSpacing(6);
    cell->addWidget(w, free ? 1 : 0);
    // Fixed-width components keep to the left; a free one takes the room.
    cell->addStretch(0);
    // A check box has no caption of its own: it starts at the caption column.
    const int first = check ? col : col + 1;
    const int span = wide ? 2 * section.pairs - first : col + 2 - first;
    grid->addLayout(cell, section.line, first, 1, span);
    section.lastCell = cell;
    if (wide || ++section.pair == section.pairs) {
        ++section.line;
        section.pair = 0;
    }
}
