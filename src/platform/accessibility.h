#pragma once
#include <QList>
#include <QString>

class QApplication;
class QWidget;

// What a screen reader hears of the program's windows. Captions name their
// fields (QLabel buddies, set where the forms are built), hint sentences
// are the controls' descriptions, and pictures that act as buttons are
// buttons with a name. This file adds the one rule no single builder can
// keep: within a window, no two controls have the same name and role. A
// repeated name ("Apri", "Giorno:", "Controlla il codice fiscale") gets
// what tells the controls apart, the field it sits beside, its section's
// title or its hint: "Giorno (Data inizio abbonamento)". The caption on
// screen stays as it is.
namespace a11y {

// Names the controls of every window of the application each time it
// shows, so each window, however it is built, gets distinct names. Under
// X11 and Wayland it also starts the session-bus connection the screen
// reader's bridge needs, beside the building of the first window.
void install(QApplication &app);

// Marks `page` as one of the pages of `group` (the sections of an archive
// window, the start page and the body of a chart window): the pages of a
// group show one at a time, so their controls may share names.
void markPage(QWidget *page, const QString &group);
// False when the two controls sit on different pages of one group, or on
// two panels stacked in one cell of a grid (pages switched by hand).
bool seenTogether(const QWidget *a, const QWidget *b);

// The pass itself, for one window; running it again changes nothing.
void nameControls(QWidget *window);

// Sets the window's Tab order to the order its controls stand on screen:
// section by section, each in the order of its layout (top to bottom,
// left to right), what is placed by hand by its position. Running it again
// changes nothing.
void orderTabs(QWidget *window);

// The controls a keyboard or screen-reader user meets in a window, on
// every page of it: what Tab reaches and the pictures that act as buttons,
// less what the window keeps hidden itself.
QList<QWidget *> controls(QWidget *window);
// The name a screen reader reads for a control.
QString nameOf(QWidget *control);

}  // namespace a11y
