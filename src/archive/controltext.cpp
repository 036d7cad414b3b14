#include "controltext.h"

#include "archive/form.h"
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
// A memo shows every line break as one paragraph ("\n\r" would show as two,
// "\r\n" comes back as "\n"), so it keeps the text it was given and the
// break that text uses: unchanged, it answers that text byte for byte;
// edited, its lines are joined again with that break (the program's line
// feed and carriage return when the text had none).
const char *const kStored = "storedText";
const char *const kShown = "shownText";
const char *const kBreak = "lineBreak";

// A memo whose text the user types, pastes or drops stops at its limit,
// counted as the text is stored (memoText: each line break as the
// characters of the memo's break). What an edit adds beyond it is taken off
// the edit's end at once, in the same undo step: a key typed at the limit
// does nothing and a paste is cut there, as a one-line box does. Text the
// program sets (a stored record, a picker's lines) is never cut here: the
// window's own checks see it.
class LimitedMemo : public QPlainTextEdit {
public:
    explicit LimitedMemo(QWidget *parent) : QPlainTextEdit(parent) {
        connect(document(), &QTextDocument::contentsChange, this, &LimitedMemo::changed);
    }
    void setLimit(int limit) { m_limit = limit; }

protected:
    void keyPressEvent(QKeyEvent *e) override {
        const Typing typing(m_typing);
        QPlainTextEdit::keyPressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent *e) override {
        const Typing typing(m_typing);
        QPlainTextEdit::inputMethodEvent(e);
    }
    // Pasting (keys, menu, middle button) and dropping.
    void insertFromMimeData(const QMimeData *source) override {
        const Typing typing(m_typing);
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    struct Typing {
        explicit Typing(bool &flag) : m_flag(flag), m_was(flag) { flag = true; }
        ~Typing() { m_flag = m_was; }
        bool &m_flag;
        bool m_was;
    };

    void changed(int position, int, int added) {
        if (!m_typing || m_limit <= 0 || added <= 0)
            return;
        const QString shown = toPlainText();
        const QString lineBreak = property(kBreak).toString();
        const qsizetype breakSize = lineBreak.isEmpty() ? texts::LFCR.size() : lineBreak.size();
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

    int m_limit = 0;
    bool m_typing = false;
};
}  // namespace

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
    const QString shown = memo->toPlainText();
    if (memo->property(kShown).isValid() && shown == memo->property(kShown).toString())
        return memo->property(kStored).toString();
    QString lineBreak = memo->property(kBreak).toString();
    if (lineBreak.isEmpty())
        lineBreak = texts::LFCR;
    return QString(shown).replace(QLatin1Char('\n'), lineBreak);
}

void setMemoText(QPlainTextEdit *memo, const QString &text) {
    // Shown one paragraph per break: a "\n\r" shown as it is would become
    // two, and an edit would then store every break twice.
    const QString lineBreak = breakOf(text);
    QString shown = text;
    shown.replace(lineBreak, QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(shown);
    memo->setProperty(kStored, text);
    memo->setProperty(kShown, memo->toPlainText());
    memo->setProperty(kBreak, lineBreak);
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
