#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

// The one instance of each window of the program, reachable by class name
// from anywhere. The program installs its window table at start-up; each
// window is created the first time something asks for it and then kept
// (its state survives between openings) until destroyAll(). Dialogs
// created per use are not here.
namespace windows {

using Factory = std::function<QWidget *()>;

// One window: its class name and how to make it (none for a window the
// program does not have yet).
struct Entry {
    const char *className;
    Factory create;
};

// Makes the windows of `table` known; a class already known keeps its entry.
void install(const std::vector<Entry> &table);
// install(), then creates every window of the table at once, in its order.
void createAll(const std::vector<Entry> &table);
// Destroys the windows in reverse order of creation and forgets the table
// (end of the program, end of a test).
void destroyAll();

// The window, created on first use; null for a class with no window.
QWidget *find(const QString &className);
template <class T>
T *get() {
    return qobject_cast<T *>(find(QString::fromLatin1(T::staticMetaObject.className())));
}
// Class names of the windows created so far, in the order of creation.
QStringList created();

// Ends the program: the event loop stops after the current event. Tests
// replace the handler to see that it happened.
void terminate();
using TerminateHandler = std::function<void()>;
TerminateHandler setTerminateHandler(TerminateHandler handler);

// Shows the start menu again (area windows call this when they close).
void showStartMenu();

}  // namespace windows
