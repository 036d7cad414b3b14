/*
 * Builds the login window, which is the program's main window: closing it ends the program. OK is
 * enabled only for a password that is not all blanks, and it compares the normalised text with the
 * stored password. On a match it shows the start menu and hides the login rather than closing it.
 * Cambia Password hides it in the same way behind the change window, whose closing brings it back.
 * The banner is drawn after the first showing.
 */
#include "frmpassword.h"

#include "app/passwordstore.h"
#include "common/routines.h"
#include "installsettings.h"
#include "platform/art.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {
// The first-access password as written in the caption: capital initial.
QString capitalised(const QString &s) { return s.isEmpty() ? s : s.left(1).toUpper() + s.mid(1); }
}  // namespace

TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent) {
    hooks::onShow(this, [this] { FormShow(); });
    const QString first = QString::fromUtf8(install::firstPassword);
    // The title gives the first-access password with its first letter in capitals, while the
    // crimson line below quotes it as it is.
    ui::fixedWindow(this, ui::caption(capitalised(first)), QSize(560, 430));
    art::setGradientBackground(this, art::palette::windowTop);

    // The banner is drawn once the window is up (see FormShow).
    imgLogo = ui::picture(this, "imgLogo", QPixmap(), QRect(20, 12, 520, 80));
    imgTitolo = ui::picture(this, "imgTitolo", QPixmap(), QRect(20, 92, 520, 4));
    const QFont verdana = ui::font(QStringLiteral("Verdana"), 11);
    const QFont verdana12 = ui::font(QStringLiteral("Verdana"), 12);
    lblRigo01 = ui::label(this, "lblRigo01", QStringLiteral("E' possibile proteggere l'accesso al programma"),
                          QRect(20, 104, 520, 22), verdana, Qt::black, Qt::AlignCenter);
    lblRigo02 = ui::label(this, "lblRigo02", QStringLiteral("con una password di propria scelta."),
                          QRect(20, 126, 520, 22), verdana, Qt::black, Qt::AlignCenter);
    lblRigo03 =
        ui::label(this, "lblRigo03", QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
                  QRect(10, 160, 540, 24), verdana12, art::crimson, Qt::AlignCenter);
    lblRigo04 = ui::label(this, "lblRigo04",
                          QStringLiteral("usare la password \"") + first + QStringLiteral("\" (senza le virgolette)."),
                          QRect(10, 184, 540, 24), verdana12, art::crimson, Qt::AlignCenter);
    lblRigo05 = ui::label(this, "lblRigo05", QStringLiteral("Immettere la password e premere OK."),
                          QRect(20, 222, 520, 24), verdana12, Qt::black, Qt::AlignCenter);

    imgPadlock = ui::picture(this, "imgPadlock", art::icon(art::Icon::Padlock, 56), QRect(70, 262, 60, 60));
    txtPassword =
        ui::edit(this, "txtPassword", QRect(150, 274, 320, 36), ui::font(QStringLiteral("Verdana"), 14, true));
    txtPassword->setEchoMode(QLineEdit::Password);
    effPassword = ui::highlight(this, "effPassword", txtPassword);
    // The instruction above the box is what names it for a screen reader.
    lblRigo05->setBuddy(txtPassword);

    cmdOK = ui::button(this, "cmdOK", QStringLiteral("OK"), QRect(60, 360, 130, 38));
    cmdEsci = ui::button(this, "cmdEsci", QStringLiteral("Esci"), QRect(215, 360, 130, 38));
    btnCambiaPassword =
        ui::button(this, "btnCambiaPassword", QStringLiteral("Cambia Password"), QRect(370, 360, 130, 38));
    // OK stays disabled until txtPasswordChange finds text that is not only blanks.
    cmdOK->setEnabled(false);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    // Both the text signal and each key release recompute the OK button.
    hooks::onKeyRelease(txtPassword, [this](QKeyEvent *) { txtPasswordChange(); });
    hooks::onKeyPress(txtPassword, [this](QKeyEvent *e) { return txtPasswordKeyDown(e->key()); });
    hooks::onFocusIn(txtPassword, [this] { txtPasswordEnter(); });
    hooks::onFocusOut(txtPassword, [this] { txtPasswordExit(); });
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    ui::centreOnScreen(this);
}

void TfrmPassword::closeEvent(QCloseEvent *e) {
    // The login window is the main window: closing it ends the program.
    e->accept();
    windows::terminate();
}

void TfrmPassword::FormShow() {
    txtPassword->setFocus();
    // Its lettering is fitted with the font database, whose loading would
    // hold back the first window of the program: the window shows first,
    // the banner follows before it is painted.
    if (imgLogo->pixmap().isNull())
        QTimer::singleShot(0, this, [this] {
            // Runs once control returns to the event loop; the null-pixmap check means later
            // showings keep the banner already built.
            imgLogo->setPixmap(art::logoBanner(QSize(520, 80), QStringLiteral("Accesso al programma")));
        });
}

void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!rtl::Trim(txtPassword->text()).isEmpty()); }

bool TfrmPassword::txtPasswordKeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Return with only blanks is swallowed without trying the password, and any other key goes on
    // to the edit.
    if (!rtl::Trim(txtPassword->text()).isEmpty())
        cmdOKClick();
    return true;
}

void TfrmPassword::txtPasswordEnter() { effPassword->show(); }
void TfrmPassword::txtPasswordExit() { effPassword->hide(); }

void TfrmPassword::cmdOKClick() {
    const auto stored = passwordstore::readPassword();
    if (!stored) {
        msg::message(QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della "
                                    "password. Si consiglia di reinstallare il software."),
                     this);
        return;
    }
    // The typed text is passed through passwordstore::normalise before it is compared, as in the
    // change window.
    if (*stored == passwordstore::normalise(txtPassword->text())) {
        if (QWidget *menu = windows::find(QStringLiteral("TfrmAvvio")))
            menu->show();
        // The login is hidden rather than closed, because closing it would end the program.
        hide();
        return;
    }
    // A wrong password empties the box and gives it the focus for another try.
    msg::warning(QStringLiteral("Attenzione: password errata."), this);
    txtPassword->clear();
    txtPassword->setFocus();
}

// The close goes through closeEvent and so ends the program.
void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick() {
    if (QWidget *w = windows::find(QStringLiteral("TfrmCambiaPassword")))
        w->show();
    // When the change window closes, its FormClose shows the login again.
    hide();
}
