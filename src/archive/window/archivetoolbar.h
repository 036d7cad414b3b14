#pragma once
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class HintLine;
class QHBoxLayout;
class QIcon;
class QLabel;
class QToolButton;
class QWidget;

// The toolbar of an archive window (panToolbar): its standard buttons, the
// window's own buttons and the position label lblPosizione.
//
// Owns: the table of standard buttons (component name, caption under the
// picture, picture, hint sentence), how every toolbar button looks and is
// reached (compact, Tab but not a click takes the focus, a one-letter
// caption named by its hint), where the position label sits (after
// "Indietro") and how it looks, and where a window's own button goes.
// Does not own: what a button does (ArchiveWindow connects each standard
// button to its virtual slot) nor the position it shows (the store's).
// ArchiveWindow makes it in setupArchive, asks it for the standard buttons,
// keeps them in its cmd... members, and forwards addToolbarButton.
class ArchiveToolbar {
public:
    enum Button {
        Nuovo,
        Duplica,
        Salva,
        Primo,
        Indietro,
        Avanti,
        Ultimo,
        Trova,
        Stampa,
        Anteprima,
        Esporta,
        File,
        Email,
        Guida,
        Esci
    };

    ArchiveToolbar(QWidget *parent, HintLine &hints);

    QWidget *widget() const { return m_bar; }
    QLabel *positionLabel() const { return m_position; }

    // The standard buttons in the given order, the position label after
    // "Indietro"; `hints` replace the standard sentences.
    std::vector<std::pair<Button, QToolButton *>> addStandard(std::initializer_list<Button> buttons,
                                                              const QHash<Button, QString> &hints);
    // A window's own button, placed before `before` (or at the end).
    QToolButton *addOwn(const QString &name, const QString &caption, const QIcon &icon, const QString &hint,
                        QWidget *before = nullptr);

    // The standard button's component name, caption and hint sentence.
    static QString nameOf(Button b);
    static QString captionOf(Button b);
    static QString hintOf(Button b);

private:
    QToolButton *make(const QString &name, const QString &caption, const QIcon &icon, const QString &hint);

    HintLine &m_hints;
    QWidget *m_bar;
    QHBoxLayout *m_layout;
    QLabel *m_position;
};
