#include "velmora.h"

#include "app/windowtable.h"
#include "platform/accessibility.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QApplication>
#include <QTextStream>

void prepareApplication(QApplication &app) {
    desktop::loadQtTranslations(app);  // without them Qt's own dialogs stay in English
    desktop::enableButtonKeys(app);
    desktop::enableOneLineEntry(app);
    a11y::install(app);
    ui::showStartOfText();
}

int Velmora(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QTextStream(stderr) << "Trivanta 3.0 needs a display; without one start it as: xvfb-run -a " << argv[0] << "\n";
        return 1;
    }
    desktop::preloadFontConfiguration();
    fonts::apply();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Trivanta"));
    // Only the start menu and the login window end the program.
    app.setQuitOnLastWindowClosed(false);
    prepareApplication(app);
    app::registerDialogs();
    // Each window is made the first time it is needed, so the login window
    // shows at once.
    windows::install(app::windowTable());
    desktop::awaitFontConfiguration();
    if (QWidget *login = windows::find(QStringLiteral("TfrmPassword")))
        login->show();
    const int rc = app.exec();
    windows::destroyAll();
    return rc;
}
