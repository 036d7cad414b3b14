#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// The one instance of each window of the program, created at start-up in a
// fixed order and reachable by class name from anywhere (the first one
// created is the main window). Dialogs created per use are not here.
namespace windows {

using Factory = std::function<QWidget *()>;

struct Entry {
    const char *className;
    Factory create;
};

// Creates every window of the table, in order, each exactly once.
void createAll(const std::vector<Entry> &table);
// Destroys them in reverse order (end of the program, end of a test).
void destroyAll();

QWidget *find(const QString &className);
template <class T>
T *get() {
    return qobject_cast<T *>(find(QString::fromLatin1(T::staticMetaObject.className())));
}
// Class names in creation order.
QStringList created();

// Ends the program: the event loop stops after the current event. Tests
// replace the handler to see that it happened.
void terminate();
using TerminateHandler = std::function<void()>;
TerminateHandler setTerminateHandler(TerminateHandler handler);

// Shows the start menu again (area windows call this when they close).
void showStartMenu();

}  // namespace windows
