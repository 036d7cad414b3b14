#include "controltext.h"

#include "archive/window/form.h"
#include "common/texts.h"
#include "dialogs/dialogkit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
// Shown one paragraph per break: a "\n\r" shown as it is would become two,
// and an edit would then store every break twice.
QString shownText(const QString &text, const QString &lineBreak) {
    QString shown = text;
    shown.replace(lineBreak, QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString joined(const QString &shown, const QString &lineBreak) {
    return QString(shown).replace(QLatin1Char('\n'), lineBreak);
}
}  // namespace

LimitedMemo::LimitedMemo(QWidget *parent) : QPlainTextEdit(parent), m_break(texts::LFCR) {
    connect(document(), &QTextDocument::contentsChange, this, &LimitedMemo::changed);
}

QString LimitedMemo::storedText() const {
    const QString shown = toPlainText();
    if (m_shown && shown == *m_shown)
        return m_stored;
    return joined(shown, m_break);
}

void LimitedMemo::setStoredText(const QString &text) {
    m_break = controltext::breakOf(text);
    setPlainText(shownText(text, m_break));
    m_stored = text;
    m_shown = toPlainText();
}

void LimitedMemo::keyPressEvent(QKeyEvent *e) {
    const Typing typing(m_typing);
    QPlainTextEdit::keyPressEvent(e);
}

void LimitedMemo::inputMethodEvent(QInputMethodEvent *e) {
    const Typing typing(m_typing);
    QPlainTextEdit::inputMethodEvent(e);
}

void LimitedMemo::insertFromMimeData(const QMimeData *source) {
    const Typing typing(m_typing);
    QPlainTextEdit::insertFromMimeData(source);
}

// What a user's edit adds beyond the limit, counted as the text is stored
// (each line break as the characters of the memo's break), is taken off the
// edit's end at once, in the same undo step: a key typed at the limit does
// nothing and a paste is cut there, as a one-line box does. Text the
// program sets (a stored record, a picker's lines) is never cut here: the
// window's own checks see it.
void LimitedMemo::changed(int position, int, int added) {
    if (!m_typing || m_limit <= 0 || added <= 0)
        return;
    const QString shown = toPlainText();
    const qsizetype breakSize = m_break.size();
    const auto size = [breakSize](QChar c) { return c == QLatin1Char('\n') ? breakSize : qsizetype(1); };
    qsizetype excess = -m_limit;
    for (const QChar c : shown)
        excess += size(c);
    if (excess <= 0)
        return;
    const int end = int(std::min<qsizetype>(position + added, shown.size()));
    int from = end;
    while (from > position && excess > 0)
        excess -= size(shown.at(--from));
    QTextCursor cut(document());
    cut.joinPreviousEditBlock();
    cut.setPosition(from);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    m_typing = false;
    cut.removeSelectedText();
    m_typing = true;
    cut.endEditBlock();
}

QWidget *form::makeMemo(QWidget *parent) { return new LimitedMemo(parent); }

namespace controltext {

QString breakOf(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        const QChar other = c == QLatin1Char('\n') ? QLatin1Char('\r') : QLatin1Char('\n');
        return i + 1 < text.size() && text.at(i + 1) == other ? text.mid(i, 2) : QString(c);
    }
    return texts::LFCR;
}

bool limitMemo(QPlainTextEdit *memo, int limit) {
    auto *limited = dynamic_cast<LimitedMemo *>(memo);
    if (limited)
        limited->setLimit(limit);
    return limited != nullptr;
}

QString memoText(const QPlainTextEdit *memo) {
    if (auto *limited = dynamic_cast<const LimitedMemo *>(memo))
        return limited->storedText();
    return joined(memo->toPlainText(), texts::LFCR);
}

void setMemoText(QPlainTextEdit *memo, const QString &text) {
    if (auto *limited = dynamic_cast<LimitedMemo *>(memo))
        return limited->setStoredText(text);
    memo->setPlainText(shownText(text, breakOf(text)));
}

QString textOf(const QWidget *control) {
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return memoText(m);
    return dialogkit::textOf(control);
}

void setTextOf(QWidget *control, const QString &text) {
    if (auto *c = qobject_cast<QComboBox *>(control)) {
        // An emptied combo has no list item selected either.
        if (text.isEmpty())
            c->setCurrentIndex(-1);
        c->setEditText(text);
    } else if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(control))
        setMemoText(m, text);
}

}  // namespace controltext
