#include "hintline.h"

#include "platform/eventhooks.h"

#include <QCursor>
#include <QLabel>

void HintLine::restart(const QString &readyText) {
    if (m_line)
        m_line->setText(readyText);
    m_shownAt = QCursor::pos();
    m_pointerMoved = false;
}

void HintLine::setHint(QWidget *w, const QString &sentence) {
    const bool known = m_hints.contains(w);
    m_hints.insert(w, sentence);
    // What the mouse shows in the hint line, a screen reader reads.
    w->setAccessibleDescription(sentence);
    if (!known)
        hooks::onMouseEnter(w, [this, w] {
            if (pointerMoved())
                m_line->setText(m_hints.value(w));
        });
}

void HintLine::clearsHint(QWidget *w) {
    hooks::onMouseEnter(w, [this] {
        if (m_line && pointerMoved())
            m_line->clear();
    });
}

bool HintLine::pointerMoved() {
    // A window shown under a pointer that stays still gets Enter events
    // too: they are no movement.
    if (!m_pointerMoved && QCursor::pos() != m_shownAt)
        m_pointerMoved = true;
    return m_pointerMoved;
}
