#include "modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include <map>
#include <memory>

namespace modules {
namespace {

QString &chosen() {
    static QString folder;
    return folder;
}

// Loaded once and never unloaded (destroying a QLibrary leaves its library
// loaded): the objects a module made may live to the end.
std::map<QString, std::unique_ptr<QLibrary>> &libraries() {
    static std::map<QString, std::unique_ptr<QLibrary>> loaded;
    return loaded;
}

}  // namespace

QString folder() { return chosen().isEmpty() ? QCoreApplication::applicationDirPath() : chosen(); }

void setFolder(const QString &folder) { chosen() = folder; }

QFunctionPointer resolve(const char *name, const char *symbol) {
    // QLibrary adds the "lib" prefix and the ".so" suffix.
    const QString path = folder() + QLatin1Char('/') + QString::fromLatin1(name);
    std::unique_ptr<QLibrary> &library = libraries()[path];
    if (!library)
        library = std::make_unique<QLibrary>(path);
    if (!library->isLoaded() && !library->load()) {
        qWarning("Module %s not loaded: %s", name, qPrintable(library->errorString()));
        return nullptr;
    }
    const QFunctionPointer f = library->resolve(symbol);
    if (!f)
        qWarning("Module %s has no %s", name, symbol);
    return f;
}

}  // namespace modules
