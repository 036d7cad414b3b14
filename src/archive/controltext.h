#pragma once
#include <QString>

class QPlainTextEdit;
class QWidget;

// The text a control holds, as a record stores it.
//
// Owns: reading and setting the text of a line edit, a combo's edit, a
// label and a memo; the memo a form makes (form::makeMemo), whose typing
// and pasting stop at its field's width counted as stored; and a memo's
// line breaks, given back as they were set ("\n\r", "\r\n", "\n" or "\r")
// although the memo shows them all alike.
// Does not own: which record field a control shows (the window's binding)
// nor what typing does in other controls (archive/fieldentry.h).
// ArchiveWindow's textOf, setTextOf, memoText and setMemoText forward here;
// field entry sets a memo's limit and empties fields through it.
namespace controltext {

// Text of a line edit, combo edit, label or memo; empty for others.
QString textOf(const QWidget *control);
// Sets it; an emptied combo has no list item selected either.
void setTextOf(QWidget *control, const QString &text);

// A memo's text with its line breaks as they were given; text typed into
// it joins its lines with the break of the text it was given (the
// program's line feed and carriage return when that had none).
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
