// A window reading another window's label by name: the fault.
#include <QLabel>
#include <QTranslator>

QString other(const QWidget *window) {
    for (const QWidget *w : window->findChildren<QWidget *>())
        (void)w;                                                   // by type: no fault
    (void)window->findChild<QObject *>(QStringLiteral("helper"));  // not a widget: no fault
    (void)window->findChild<QTranslator *>(QStringLiteral("qtbase_it"));
    return window->findChild<const QLabel *>(QStringLiteral("lblAnno"))->text();
}
