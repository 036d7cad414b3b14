#pragma once
#include <QHash>
#include <QPoint>
#include <QString>

class QLabel;
class QWidget;

// The hint line of an archive window (panInfo) and the sentences it shows.
//
// Owns: each control's hint sentence (also its accessible description), the
// mouse-over that shows it in the line, the controls whose mouse-over
// empties the line, and the rule that a window shown under a still pointer
// shows its ready text until the pointer moves.
// Does not own: the line's look (ui::hintLine makes it) nor which
// sentence a control gets (the toolbar's table, the entry rules, the
// windows).
// ArchiveWindow gives it the line once it is made, calls restart() each
// time the window is shown, and forwards setHint, clearsHint and hintOf.
class HintLine {
public:
    void setLine(QLabel *line) { m_line = line; }
    // The window is shown: the ready text, until the pointer moves.
    void restart(const QString &readyText);
    void setHint(QWidget *w, const QString &sentence);
    // Moving the mouse over w empties the line.
    void clearsHint(QWidget *w);
    QString hintOf(QWidget *w) const { return m_hints.value(w); }

private:
    // Whether the pointer has moved since the window was shown.
    bool pointerMoved();

    QLabel *m_line = nullptr;
    QHash<QWidget *, QString> m_hints;
    QPoint m_shownAt;
    bool m_pointerMoved = false;
};
