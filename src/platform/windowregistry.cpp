#include "windowregistry.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace windows {
namespace {
struct Registry {
    std::vector<std::pair<QString, QPointer<QWidget>>> order;
    QHash<QString, QWidget *> byName;
};
Registry &reg() {
    static Registry r;
    return r;
}
}  // namespace

void createAll(const std::vector<Entry> &table) {
    for (const Entry &e : table) {
        const QString name = QString::fromLatin1(e.className);
        if (reg().byName.contains(name))
            continue;
        QWidget *w = e.create();
        w->setObjectName(QStringLiteral("frm") + name.mid(4));
        reg().order.emplace_back(name, w);
        reg().byName.insert(name, w);
    }
}

void destroyAll() {
    auto &order = reg().order;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        delete it->second.data();
    order.clear();
    reg().byName.clear();
}

QWidget *find(const QString &className) { return reg().byName.value(className, nullptr); }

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
