#pragma once

// The main routine: creates every window once, shows the login window and
// runs the event loop.
int Velmora(int argc, char *argv[]);

class QApplication;
// What the program sets on the application before any window: Qt's own
// dialogs in Italian, Enter and focus frames on buttons, distinct names for
// screen readers.
void prepareApplication(QApplication &app);
