/*
 * Holds one window per class name in a function-local static registry. install() records the
 * factories, and find() creates a window the first time it is asked for and files it both by name
 * and in creation order. destroyAll() deletes the windows in reverse order and empties all three
 * tables. terminate() calls a replaceable handler, which quits the application by default.
 */
#include "windowregistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace windows {
namespace {
struct Registry {
    QHash<QString, Factory> factories;
    std::vector<std::pair<QString, QPointer<QWidget>>> order;
    // QPointer entries read as null once their window has been deleted elsewhere.
    QHash<QString, QPointer<QWidget>> byName;
    // A window whose constructor asks for itself gets no second instance.
    QSet<QString> creating;
};
Registry &reg() {
    static Registry r;
    return r;
}
}  // namespace

void install(const std::vector<Entry> &table) {
    for (const Entry &e : table) {
        const QString name = QString::fromLatin1(e.className);
        // A name that already has a factory or a created window is skipped, so a second install
        // never replaces either.
        if (!reg().factories.contains(name) && !reg().byName.contains(name))
            reg().factories.insert(name, e.create);
    }
}

void createAll(const std::vector<Entry> &table) {
    install(table);
    for (const Entry &e : table)
        find(QString::fromLatin1(e.className));
}

void destroyAll() {
    auto &order = reg().order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QWidget *w = it->second.data();
        if (!w)
            continue;
        // Hidden while still whole: the focus and hide handlers a window runs
        // as it goes away must not meet it half destroyed.
        w->hide();
        delete w;
    }
    order.clear();
    reg().byName.clear();
    reg().factories.clear();
}

QWidget *find(const QString &className) {
    Registry &r = reg();
    // A name that is already filed returns its pointer as it is, which is null if that window has
    // since been deleted, and the window is not made again.
    if (const auto it = r.byName.constFind(className); it != r.byName.cend())
        return it->data();
    const Factory make = r.factories.value(className);
    if (!make || r.creating.contains(className))
        return nullptr;
    r.creating.insert(className);
    QWidget *w = make();
    r.creating.remove(className);
    // mid(4) drops the first four characters, so TfrmAvvio becomes frmAvvio.
    w->setObjectName(QStringLiteral("frm") + className.mid(4));
    r.order.emplace_back(className, w);
    r.byName.insert(className, w);
    return w;
}

QStringList created() {
    QStringList out;
    for (const auto &p : reg().order)
        out << p.first;
    return out;
}

namespace {
TerminateHandler &terminateHandler() {
    static TerminateHandler h = [] { QCoreApplication::quit(); };
    return h;
}
}  // namespace

void terminate() { terminateHandler()(); }

TerminateHandler setTerminateHandler(TerminateHandler h) {
    TerminateHandler old = std::move(terminateHandler());
    terminateHandler() = std::move(h);
    return old;
}

void showStartMenu() {
    if (QWidget *w = find(QStringLiteral("TfrmAvvio")))
        w->show();
}

}  // namespace windows
