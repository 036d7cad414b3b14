#pragma once
#include <QPlainTextEdit>
#include <QString>
#include <optional>

class QWidget;

// The memo a form makes (form::makeMemo). It shows every line break as one
// paragraph ("\n\r" would show as two, "\r\n" comes back as "\n"), so it
// keeps the text it was given and the break that text uses: unchanged, it
// answers that text byte for byte; edited, its lines are joined again with
// that break (the program's line feed and carriage return when the text had
// none). Typing, pasting and dropping stop at its limit, counted as the
// text is stored; text the program sets is never cut.
class LimitedMemo : public QPlainTextEdit {
public:
    explicit LimitedMemo(QWidget *parent = nullptr);
    // At most `limit` stored characters typed; 0 for no limit.
    void setLimit(int limit) { m_limit = limit; }
    // The text with its line breaks as they were given.
    QString storedText() const;
    void setStoredText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    // Pasting (keys, menu, middle button) and dropping.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // While set, an edit is the user's: what it adds beyond the limit is cut.
    struct Typing {
        explicit Typing(bool &flag) : m_flag(flag), m_was(flag) { flag = true; }
        ~Typing() { m_flag = m_was; }
        bool &m_flag;
        bool m_was;
    };
    void changed(int position, int removed, int added);

    int m_limit = 0;
    bool m_typing = false;
    // The text last set, as set and as shown (none until one is set), and
    // the break its lines are joined with.
    QString m_stored;
    std::optional<QString> m_shown;
    QString m_break;
};

// The text a control holds, as a record stores it.
//
// Owns: reading and setting the text of a line edit, a combo's edit, a
// label and a memo, the one reading of a bound control's text (the record
// is built and its text checked through textOf); the memo a form makes
// (LimitedMemo), whose typing and pasting stop at its field's width counted
// as stored; and a memo's line breaks, given back as they were set ("\n\r",
// "\r\n", "\n" or "\r") although the memo shows them all alike.
// Does not own: which record field a control shows (the window's binding)
// nor what typing does in other controls (archive/window/fieldentry.h).
// ArchiveWindow's textOf, setTextOf, memoText and setMemoText forward here;
// field entry sets a memo's limit and empties fields through it.
namespace controltext {

// Text of a line edit, combo edit, label or memo; empty for others.
QString textOf(const QWidget *control);
// Sets it; an emptied combo has no list item selected either.
void setTextOf(QWidget *control, const QString &text);

// A memo's text with its line breaks as they were given; text typed into
// it joins its lines with the break of the text it was given (the
// program's line feed and carriage return when that had none). A memo
// made elsewhere than by a form keeps no text: its lines are joined with
// the program's line feed and carriage return.
QString memoText(const QPlainTextEdit *memo);
void setMemoText(QPlainTextEdit *memo, const QString &text);
// The break of the text's first line, as written; the program's line feed
// and carriage return for a text of one line.
QString breakOf(const QString &text);

// Typing and pasting into a memo the form made stop at `limit` stored
// characters (each line break counted as its stored characters); false,
// and nothing set, for a memo made elsewhere.
bool limitMemo(QPlainTextEdit *memo, int limit);

}  // namespace controltext
