#pragma once
#include <QString>

// The parts of the program that need libraries the start does not (the
// charts need Qt Charts, the alarm Qt Multimedia) are modules beside the
// executable, lib<name>.so, loaded the first time one of them is wanted and
// kept until the end. A module uses nothing of the program: what it draws
// or plays is handed to it through an interface of plain inline classes.
namespace modules {

// The function `symbol` of the module `name`, loading the module on first
// use; null, with a warning, when the module or the function is missing.
QFunctionPointer resolve(const char *name, const char *symbol);
template <class Function>
Function resolve(const char *name, const char *symbol) {
    return reinterpret_cast<Function>(resolve(name, symbol));
}

// The folder of the modules: the executable's, unless set here (tests point
// it at the build's program folder; empty goes back to the executable's).
QString folder();
void setFolder(const QString &folder);

}  // namespace modules
