/*
 * Sets up the program's windows for a whole-program test and undoes that setup in reverse order.
 */
#include "programfixture.h"

#include "app/windowtable.h"
#include "platform/windowregistry.h"

#include <QDialog>

ProgramFixture::ProgramFixture() {
    // The empty handler replaces the terminate handler; the previous one is put back only after
    // every window is destroyed.
    m_previousTerminate = windows::setTerminateHandler([] {});
    env.onModal([this](QDialog *d) {
        dialogs << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    windows::install(app::windowTable());
}

ProgramFixture::~ProgramFixture() {
    windows::destroyAll();
    windows::setTerminateHandler(m_previousTerminate);
}
