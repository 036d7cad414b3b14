#pragma once
#include <QString>
#include <vector>

class ClickableLabel;
class HintLine;
class QAbstractButton;
class QPixmap;
class QPushButton;
class QWidget;
namespace form {
struct Section;
}

// The switchable sections of an archive window: panels of which one shows
// at a time, each with the button (and the picture beside it) that brings
// it on show and the field that then gets the focus.
//
// Owns: the list of sections in the order they were added, bringing one
// on show (the others hidden), and which section a field lies in.
// Does not own: the panels themselves (the form builder or the window
// makes them) nor when a section is shown (the new-record routine shows the
// first, a refused save the one of its field).
// ArchiveWindow makes one with itself as owner and forwards addSection,
// sectionButton, showSection, sectionOf and firstSection.
class Sections {
public:
    Sections(QWidget *owner, HintLine &hints) : m_owner(owner), m_hints(hints) {}

    // The button, and the picture (a ClickableLabel) if given, show `panel`,
    // hide the other sections' panels and focus `firstField`.
    void add(QAbstractButton *button, QWidget *icon, QWidget *panel, QWidget *firstField);
    // A button "btn" + name with its picture "ico" + name, made in `parent`
    // and wired to the section; the window places them.
    QPushButton *makeButton(QWidget *parent, const form::Section &section, const QString &name, const QString &caption,
                            const QPixmap &picture, const QString &hint, QWidget *firstField, ClickableLabel **icon);
    void show(QWidget *panel);
    // The section panel that holds `field`; null for none.
    QWidget *of(QWidget *field) const;
    QWidget *first() const { return m_sections.empty() ? nullptr : m_sections.front().panel; }

private:
    struct Section {
        QWidget *panel;
        QWidget *firstField;
    };
    QWidget *m_owner;
    HintLine &m_hints;
    std::vector<Section> m_sections;
};
