#pragma once

class QApplication;
class QCoreApplication;

// Application-wide behaviour of the desktop toolkit, set once at start-up
// (and by tests that check it).
namespace desktop {

// Loads Qt's own Italian texts ("qtbase_it" from Qt's translations folder),
// so the file chooser, the print dialog and the print preview speak
// Italian. False when the translations are not installed.
bool loadQtTranslations(QCoreApplication &app);
// Starts reading the system's font configuration on a thread of its own,
// before the application object exists: the first window's text needs it,
// and it is most of the wait before that window can show. Does nothing
// where the system has no such configuration.
void preloadFontConfiguration();
// Waits until the reading started above is done (at once when it is, or
// when none was started). Called before the first text is measured: the
// font library started a second time meanwhile would read it all again.
void awaitFontConfiguration();

// In every window and dialog, Return or Enter on a push button or tool
// button that has the focus presses it, and such a button shows a focus
// frame however it got the focus (Tab, a click or an Enter chain). Fields
// keep their own Enter handling: only keys sent to a button are taken.
void enableButtonKeys(QApplication &app);

// Every one-line box (QLineEdit, and the edit of an editable combo box)
// takes a pasted, dropped or otherwise entered line break or control
// character as a blank, as desktop entry fields do: a value typed on one
// line can neither start a new line of a settings file or an export nor
// be cut at a NUL. Text set by the program is left to its own writers.
void enableOneLineEntry(QApplication &app);

}  // namespace desktop
