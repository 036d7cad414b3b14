#include "datetyping.h"

#include "common/routines.h"
#include "common/texts.h"
#include "platform/keyrules.h"
#include "platform/messages.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>

DateTyping::DateTyping(QCalendarWidget *calendar, QWidget *days)
    : QObject(calendar), m_calendar(calendar), m_days(days), m_shown(new QLabel(days)) {
    // Its own editor would take the keys first.
    calendar->setDateEditEnabled(false);
    m_shown->setObjectName(QStringLiteral("typedDate"));
    m_shown->setFrameShape(QFrame::Box);
    m_shown->setAutoFillBackground(true);
    m_shown->setBackgroundRole(QPalette::Base);
    m_shown->setMargin(4);
    QFont font = m_shown->font();
    font.setBold(true);
    m_shown->setFont(font);
    m_shown->hide();
    days->installEventFilter(this);
    // A day chosen otherwise (the mouse, the arrows) replaces what was typed.
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_selecting)
            drop();
    });
    connect(calendar, &QCalendarWidget::clicked, this, &DateTyping::drop);
}

namespace {
// The date a typed text names, if the calendar can show it.
QDate dateIn(const QCalendarWidget *calendar, const QString &text) {
    const QDate date = rtl::StrToDate(text);
    return date.isValid() && date >= calendar->minimumDate() && date <= calendar->maximumDate() ? date : QDate();
}
}  // namespace

DateTyping *DateTyping::of(const QCalendarWidget *calendar) {
    return calendar ? calendar->findChild<DateTyping *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DateTyping::type(const QString &text) {
    for (const QChar c : text)
        m_text = keyrules::typedDate(m_text, c);
    // A whole date is shown on the grid at once.
    if (const QDate date = dateIn(m_calendar, m_text); date.isValid())
        select(date);
    show();
}

void DateTyping::erase() {
    m_text.chop(1);
    show();
}

void DateTyping::drop() {
    m_text.clear();
    show();
}

bool DateTyping::apply() {
    if (m_text.isEmpty())
        return true;
    const QString typed = m_text;
    drop();
    if (const QDate date = dateIn(m_calendar, typed); date.isValid()) {
        select(date);
        return true;
    }
    msg::message(texts::noSuchDate(typed), m_calendar->window());
    return false;
}

void DateTyping::select(const QDate &date) {
    m_selecting = true;
    m_calendar->setSelectedDate(date);
    m_selecting = false;
}

bool DateTyping::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_days && event->type() == QEvent::Resize)
        show();
    return false;
}

void DateTyping::show() {
    m_shown->setText(m_text);
    // A screen reader reads the typed date with the days, which keep the focus.
    m_days->setAccessibleDescription(m_text);
    m_shown->setVisible(!m_text.isEmpty());
    if (m_text.isEmpty())
        return;
    m_shown->adjustSize();
    QRect place(QPoint(), m_shown->sizeHint());
    place.moveCenter(m_days->rect().center());
    m_shown->setGeometry(place);
    m_shown->raise();
}
