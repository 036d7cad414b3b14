#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Copies of the test executable run at the same time, as copies of the
// program on one folder would. A child is this executable started with
// `mode` first; its main() answers that mode by calling waitForStart() and
// then doing its part, ending with code 0 when all went well.
namespace together {

// Starts one child per argument list (each gets `mode`, a start signal and
// its number in front of its own arguments), lets them all begin at once
// when every one is ready, and waits for them to end. True when each ended
// normally with code 0.
bool run(const QString &mode, const QString &folder, const QList<QStringList> &children);

// In the child: the arguments after `mode` (start signal and number first)
// as run() gave them. Says it is ready, waits for the common start, and
// answers the child's own arguments with its number in front.
QStringList waitForStart(int argc, char **argv);

// In a child: a mark left in the program folder for another child, and the
// wait for one.
void leave(const QString &mark);
void waitFor(const QString &mark);

}  // namespace together
