#pragma once
#include <QDate>
#include <QObject>
#include <QString>

class QCalendarWidget;
class QLabel;
class QWidget;

// A date typed on a calendar's day grid, shown over the days as it is
// typed ("31/12/2027"). Once the text is a whole date that exists, the
// calendar selects it; a text that is no date is refused with a message
// and the selection stays on the last valid day. It stands in for the
// calendar's own editor, which fits a day to the month shown before the
// month is typed and takes no "/".
class DateTyping : public QObject {
    Q_OBJECT
public:
    DateTyping(QCalendarWidget *calendar, QWidget *days);
    // The typing of a calendar that dialogkit::setupCalendar set up.
    static DateTyping *of(const QCalendarWidget *calendar);

    // Characters typed, one at a time: digits and the date separator.
    void type(const QString &text);
    // Backspace: the last typed character goes.
    void erase();
    // The typed text is forgotten (the arrows, Escape).
    void drop();
    // The typed text, if any, becomes the calendar's selection: true when
    // there was none or it is a date; false when it is not one (refused
    // with a message, the text forgotten, the selection as it was).
    bool apply();
    const QString &text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    // Selects the typed date, which the text still stands for.
    void select(const QDate &date);

    QCalendarWidget *m_calendar;
    QWidget *m_days;
    QLabel *m_shown;
    QString m_text;
    bool m_selecting = false;
};
