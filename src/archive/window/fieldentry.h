#pragma once
#include "archive/window/form.h"

#include <QHash>
#include <QString>
#include <functional>
#include <initializer_list>

class HintLine;
class QComboBox;
class QKeyEvent;
class QWidget;

// Field entry of an archive window: what typing does in each control.
//
// Owns: a control's entry rule (form::Kind) and what goes with it (maximum
// length, the validators that stop pasted text, read-only date-picker
// fields and their caller tags, upper-casing and trimming as typed, the
// focus highlight "eff" + name), the key filter, the Enter chain, and the
// handlers run when the focus leaves a control.
// Does not own: the record field a control is bound to (the window's
// binding), its caption in messages (archive/window/recordsave.h), nor where it
// is placed (the form builder).
// ArchiveWindow makes one with itself as owner (the parent of the date
// picker, the name in wiring reports) and its hint line (a date field's
// sentence); its bind, applyEntry, chain, onExit, filterKey and
// nextInChain forward here, and the form builder applies each row's rule
// and links each row to its successor through it.
class FieldEntry {
public:
    FieldEntry(QWidget *owner, HintLine &hints) : m_owner(owner), m_hints(hints) {}

    // The rule of `control`; `maxLength` 0 leaves the length free.
    void apply(QWidget *control, form::Kind kind, int maxLength, const QString &pickerTag = {});
    // Key filter of a field: true when the key is swallowed.
    bool filterKey(QWidget *field, const QKeyEvent *e);
    // Enter moves along the list; the last one leads to `wrapTo` if given.
    // A control without a rule gets the key filter for Enter.
    void chain(std::initializer_list<QWidget *> order, QWidget *wrapTo = nullptr);
    // Enter in `from` leads to `to`.
    void link(QWidget *from, QWidget *to) { m_chain.insert(from, to); }
    QWidget *next(QWidget *w) const { return m_chain.value(w); }
    // Runs when the focus moves from the control to another one of the
    // window (not when the window itself loses the focus or a drop-down
    // opens).
    static void onExit(QWidget *control, std::function<void()> handler);

private:
    // Replaces a code or e-mail address with its shaped text as typed.
    void onEdited(QWidget *field);
    void openDatePicker(QWidget *field, const QString &typed);
    // Typed text in a list-only box selects the entry it matches.
    void pickListEntry(QComboBox *combo, const QString &text);

    QWidget *m_owner;
    HintLine &m_hints;
    QHash<QWidget *, form::Kind> m_kinds;
    QHash<QWidget *, QString> m_pickerTags;
    QHash<QWidget *, QWidget *> m_chain;
    // What was typed into each list-only box since the focus came to it.
    QHash<QWidget *, QString> m_listTyped;
};
