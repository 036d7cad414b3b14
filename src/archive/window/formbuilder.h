#pragma once
#include "archive/window/form.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ClickableLabel;
class FieldEntry;
class HintLine;
class QIcon;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The form builder of an archive window: makes its panels and frames and
// turns a form table (archive/window/form.h) into components placed in them.
//
// Owns: the sections' layout (title, grid of caption-and-component pairs,
// lines, wide rows, rows beside the last one), making each row's component
// (named, a combo's list, a check box's caption, its width and alignment,
// hidden rows), the caption labels and their buddies, and checking a table
// against the window's record type, a component made twice and an Enter
// successor never made (platform/wiring.h).
// Does not own: the binding of a component to its record field, its
// caption in messages, what the new-record routine leaves (the window, told
// through Binder), nor what typing does (archive/window/fieldentry.h, given each
// row's rule and successor).
// ArchiveWindow makes its body with makeBody and then one of these over it
// in setupArchive; addPanel, addFrame, buildForm, picture and button
// forward here.
class FormBuilder {
public:
    // What the window does with a row it binds.
    struct Binder {
        // Binds the component to the record field; false (reported) for
        // none: the row then gets no entry rule.
        std::function<bool(QWidget *, int field, form::Kind)> bind;
        // The caption that names the component in messages.
        std::function<void(QWidget *, const QString &caption)> caption;
        // The new-record routine leaves the component as it is.
        std::function<void(QWidget *)> keep;
    };
    // One row of a form table, without its record type.
    struct Row {
        QString caption;
        form::Component component;
        int field;
        form::Rule rule;
        int width;
        form::Ref next;
        form::Place place;
    };

    FormBuilder(QWidget *owner, QWidget *body, const rec::Layout &layout, HintLine &hints, FieldEntry &entry,
                Binder binder);
    ~FormBuilder();

    // The body "panCorpo" of `height` in its scrolling frame
    // "panScorrimento", both made in `panel`: it scrolls where the window
    // leaves it less room, and moving on with Tab or Enter brings the field
    // into view. Answers the frame and the body.
    static std::pair<QWidget *, QWidget *> makeBody(QWidget *panel, int height);

    // A picture acting as a button, and a button, each with its hint, made
    // in the body; the window places them.
    ClickableLabel *picture(const QString &name, const QPixmap &pm, const QString &hint);
    QPushButton *button(const QString &name, const QString &text, const QIcon &icon, const QString &hint);

    // A titled panel (QFrame "pan" + name, its title in "lblTitolo" + name)
    // or a frame (QGroupBox "grp" + name) of the body with `pairs`
    // caption-and-component pairs per line.
    form::Section &addPanel(const QString &name, const QString &title, int pairs = 1);
    form::Section &addFrame(const QString &name, const QString &title, int pairs = 1);

    template <class R>
    void build(const form::Table<R> &table) {
        std::vector<std::pair<form::Section *, Row>> rows;
        rows.reserve(table.rows().size());
        for (const auto &e : table.rows())
            rows.push_back({e.section,
                            {e.row.caption, e.row.component, e.row.field.index, e.row.rule, e.row.width, e.row.next,
                             e.row.place}});
        buildRows(R::layout(), rows);
    }
    void buildRows(const rec::Layout &layout, const std::vector<std::pair<form::Section *, Row>> &rows);

private:
    form::Section &newSection(QWidget *panel, QLabel *title, int pairs);
    QWidget *createRow(form::Section &section, const Row &row);
    void placeRow(form::Section &section, const Row &row, QWidget *w);

    QWidget *m_owner;
    QWidget *m_body;
    const rec::Layout &m_layout;
    HintLine &m_hints;
    FieldEntry &m_entry;
    Binder m_binder;
    std::vector<std::unique_ptr<form::Section>> m_panels;
};
