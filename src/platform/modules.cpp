#include "modules.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>

namespace modules {
namespace {

QString & override() {
    static QString folder;
    return folder;
}

// Loaded once and never unloaded: the objects they made may live to the end.
QHash<QString, QLibrary *> &libraries() {
    static QHash<QString, QLibrary *> loaded;
    return loaded;
}

}  // namespace

QString folder() { return override().isEmpty() ? QCoreApplication::applicationDirPath() : override(); }

void setFolder(const QString &folder) { override() = folder; }

QFunctionPointer resolve(const char *name, const char *symbol) {
    // QLibrary adds the "lib" prefix and the ".so" suffix.
    const QString path = folder() + QLatin1Char('/') + QString::fromLatin1(name);
    QLibrary *&library = libraries()[path];
    if (!library)
        library = new QLibrary(path);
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
