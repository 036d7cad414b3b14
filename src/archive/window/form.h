#pragma once
#include "archive/store/recordlayout.h"

#include <QString>
#include <QStringList>
#include <Qt>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// An archive window's form as a table: one row per component, giving its
// caption, its component name, its record field, its entry rule, its shown
// width and the component Enter moves to. ArchiveWindow::buildForm() creates
// each component (a new widget of the member's class, named, objectName
// set), places it in its section, binds it to the record field, applies the
// key filters and upper-casing, registers date fields with the date picker
// and chains Enter. A misspelt field does not compile; a successor that was
// never created is reported (platform/wiring.h).
//
//   using R = rec::TSchedaAbbonamento;
//   form::Table<R> t;
//   t.in(panAbbonamento, {
//       // caption,             component,                   field,    rule,                 width, Enter
//       {"Abbonamento n.",      FORM_COMPONENT(txtNumRic),    "NumRic", form::text(),         220, txtData},
//       {"Data emissione:",     FORM_COMPONENT(txtData),      "Data",   form::date(tags::abbonamenti_data), 110},
//       {"Importo in euro:",    FORM_COMPONENT(txtImporto),   "Importo", form::amount(),      130, txtDescrizione},
//   });
//   buildForm(t);
namespace form {

// How typing is filtered and shaped in a component.
enum class Kind {
    Free,        // any text
    Digits,      // "0" to "9"; Backspace, Delete and the arrows pass
    Amount,      // as Digits, and the decimal comma
    DatePicker,  // read-only; a key opens the date picker, Backspace/Delete empty it
    Upper,       // replaced by its trimmed upper-case text as typed (codes)
    Email,       // replaced by its trimmed text as typed
    Choice,      // a combo whose value comes from its drop-down list only
    Widget,      // a button or picture the window made itself: only placed
};

// The entry rule of a row: its kind and what goes with it.
struct Rule {
    Kind kind = Kind::Free;
    QString tag;          // DatePicker: the date picker's caller tag
    QStringList items;    // a combo's drop-down list
    int maxLength = -1;   // -1: the record field's width
    Qt::Alignment align;  // empty: the kind's own (dates centred, amounts right)
    bool keep = false;    // the new-record routine leaves the component as it is
    // The longest valid value of a code or a number: the box is never too
    // narrow to show it whole (empty: the kind's own, longestOf()).
    QString longest;

    Rule max(int n) const;
    Rule holds(const QString &longestValue) const;
    Rule centred() const;
    Rule list(const QStringList &values) const;
    Rule kept() const;
};

Rule text();
Rule digits();
Rule amount();
Rule date(const QString &pickerTag);
Rule upper();
Rule email();
Rule choice(const QStringList &values);
// An editable two-letter province code with the province list, upper-cased.
Rule province();
// The two-letter province codes of the province combos, in list order.
const QStringList &provinceCodes();
Rule widget();

// Boxes for codes and numbers typed as the kind says, each with its longest
// valid value in the widest characters it may hold.
Rule fiscalCode();  // upper-cased, 16 characters
Rule vatNumber();   // digits, 11
Rule iban();        // upper-cased, an Italian IBAN of 27
Rule cardNumber();  // digits, 19
Rule phone();       // free text: a national number of up to eleven digits
Rule postcode();    // free text: five digits
Rule dateText();    // free text, centred: "dd/mm/yyyy"

// The longest valid value a box of this kind and length holds; empty for
// free text.
QString longestOf(Kind kind, int maxLength);

// A public member of the window that holds a component, and its name.
struct Component {
    QString name;
    std::function<QWidget *()> get;
    std::function<void(QWidget *)> set;
    // A new widget of the member's class.
    std::function<QWidget *(QWidget *parent)> make;
};

// The memo a form makes for a QPlainTextEdit member: one whose typing and
// pasting the window can stop at its field's width (ArchiveWindow).
QWidget *makeMemo(QWidget *parent);

template <class C>
Component component(C *&member, const QString &name) {
    return {name, [&member] { return static_cast<QWidget *>(member); },
            [&member](QWidget *w) { member = static_cast<C *>(w); },
            [](QWidget *p) -> QWidget * {
                if constexpr (std::is_same_v<C, QPlainTextEdit>)
                    return makeMemo(p);
                else
                    return new C(p);
            }};
}

template <class C>
Component component(C *&member, const char *name) {
    return component(member, QString::fromLatin1(name));
}

// The member and its name written once: FORM_COMPONENT(txtNome).
#define FORM_COMPONENT(member) ::form::component(member, #member)

// A component named by its member, read when the form is complete (so a
// row may name a successor built by a later row).
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class C>
    Ref(C *&member) : m_slot(&member), m_read(&read<C>) {}

    bool isSet() const { return m_read != nullptr; }
    QWidget *widget() const { return m_read ? m_read(m_slot) : nullptr; }

private:
    template <class C>
    static QWidget *read(void *slot) {
        return *static_cast<C **>(slot);
    }
    void *m_slot = nullptr;
    QWidget *(*m_read)(void *) = nullptr;
};

// Where a row goes in its section, a grid of caption-and-component pairs
// filled left to right, top to bottom.
enum class Place {
    Next,    // the next pair
    Line,    // the first pair of a new line
    Wide,    // a line of its own, the component across every pair
    Beside,  // in the previous row's cell, after its component (the caption, if any, between)
    Hidden,  // not placed and never shown (the hidden labels)
};

template <class R>
struct Row {
    QString caption;  // the label before the component and its buddy; a check box's own text
    Component component;
    rec::FieldOf<R> field = {};  // none: a component outside the record
    Rule rule = {};
    int width = 0;  // shown width in pixels; 0 takes the free width
    Ref next = {};  // Enter moves here
    Place place = Place::Next;
};

// A titled panel or frame of the window's body with a grid of `pairs`
// caption-and-component pairs per line (ArchiveWindow::addPanel/addFrame).
struct Section {
    QWidget *panel = nullptr;       // QFrame "pan" + name, or QGroupBox "grp" + name
    QLabel *title = nullptr;        // "lblTitolo" + name; none for a frame
    QVBoxLayout *column = nullptr;  // title, grid, then whatever the window adds
    QGridLayout *grid = nullptr;
    int pairs = 1;
    // Where the next row goes.
    int line = 0;
    int pair = 0;
    QHBoxLayout *lastCell = nullptr;
};

// The whole form of a window, section by section, in reading order.
template <class R>
class Table {
public:
    struct Entry {
        Section *section;
        Row<R> row;
    };
    Table &in(Section &section, std::initializer_list<Row<R>> rows) {
        for (const Row<R> &r : rows)
            m_rows.push_back({&section, r});
        return *this;
    }
    Table &add(Section &section, const Row<R> &row) {
        m_rows.push_back({&section, row});
        return *this;
    }
    const std::vector<Entry> &rows() const { return m_rows; }

private:
    std::vector<Entry> m_rows;
};

}  // namespace form
