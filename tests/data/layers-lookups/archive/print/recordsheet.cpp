// The print layer: it may read a plain window's controls by name.
#include <QLabel>

QString valueOf(const QWidget *window) { return window->findChild<QLabel *>(QStringLiteral("lblNome"))->text(); }
