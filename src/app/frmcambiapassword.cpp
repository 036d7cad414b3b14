/*
 * Replaces the stored access password. The three masked boxes enable OK only when none holds just
 * blanks; Return moves the focus round them, and each box shows its highlight frame while it has
 * the focus. OK checks the old password against the store, then the new one against its
 * confirmation, then that the cipher can carry the new one, and only then writes it. Each failed
 * check clears just the boxes it concerns. Closing the window, after a change or without one,
 * brings back the login window with its box emptied.
 */
#include "frmcambiapassword.h"

#include "app/crypt.h"
#include "app/frmpassword.h"
#include "app/passwordstore.h"
#include "common/routines.h"
#include "platform/art.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>

namespace {
// One message covers both a store that cannot be read and a write that fails.
const QString kChangeFailed = QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                             "della password. Si consiglia di reinstallare il software.");
}

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent) {
    // Restored from the task bar it keeps what was typed: only a real
    // showing starts afresh.
    hooks::onShow(this, [this] { FormShow(); });
    ui::fixedWindow(this, QStringLiteral(" Modifica Password"), QSize(560, 430));
    art::setGradientBackground(this, art::palette::windowTop);
    imgLogo = ui::picture(this, "imgLogo", art::logoBanner(QSize(440, 80), QStringLiteral("Modifica della password")),
                          QRect(20, 12, 440, 80));
    imgChiave = ui::picture(this, "imgChiave", art::icon(art::Icon::Key, 64), QRect(470, 20, 70, 70));
    imgTitolo = ui::picture(this, "imgTitolo", QPixmap(), QRect(20, 92, 520, 4));
    const QFont verdana = ui::font(QStringLiteral("Verdana"), 11);
    lblRigo01 = ui::label(this, "lblRigo01", QStringLiteral("Per cambiare la password, compilare i campi"),
                          QRect(20, 108, 520, 22), verdana, Qt::black, Qt::AlignCenter);
    lblRigo02 = ui::label(this, "lblRigo02", QStringLiteral("sottostanti e premere il pulsante OK."),
                          QRect(20, 130, 520, 22), verdana, Qt::black, Qt::AlignCenter);

    const QFont edits = ui::font(QStringLiteral("Verdana"), 14, true);
    const QFont labels = ui::font(QStringLiteral("Verdana"), 11, true);
    lblRigo05 = ui::label(this, "lblRigo05", QStringLiteral("Vecchia PW:"), QRect(30, 178, 180, 34), labels, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    txtPasswordOld = ui::edit(this, "txtPasswordOld", QRect(225, 178, 290, 34), edits);
    lblRigo06 = ui::label(this, "lblRigo06", QStringLiteral("Nuova PW:"), QRect(30, 228, 180, 34), labels, Qt::black,
                          Qt::AlignRight | Qt::AlignVCenter);
    txtPasswordNew = ui::edit(this, "txtPasswordNew", QRect(225, 228, 290, 34), edits);
    lblRigo07 = ui::label(this, "lblRigo07", QStringLiteral("Conferma nuova PW:"), QRect(30, 278, 180, 34), labels,
                          Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    txtConferma = ui::edit(this, "txtConferma", QRect(225, 278, 290, 34), edits);
    // The captions name the boxes for screen readers.
    lblRigo05->setBuddy(txtPasswordOld);
    lblRigo06->setBuddy(txtPasswordNew);
    lblRigo07->setBuddy(txtConferma);
    effPasswordOld = ui::highlight(this, "effPasswordOld", txtPasswordOld);
    effPasswordNew = ui::highlight(this, "effPasswordNew", txtPasswordNew);
    effConferma = ui::highlight(this, "effConferma", txtConferma);

    cmdOK = ui::button(this, "cmdOK", QStringLiteral("OK"), QRect(130, 360, 130, 38));
    cmdEsci = ui::button(this, "cmdEsci", QStringLiteral("Chiudi"), QRect(300, 360, 130, 38));
    cmdOK->setEnabled(false);

    const std::pair<QLineEdit *, QFrame *> fields[] = {
        {txtPasswordOld, effPasswordOld}, {txtPasswordNew, effPasswordNew}, {txtConferma, effConferma}};
    // All three boxes get the same wiring; the key-up hook recomputes the OK button alongside the
    // textChanged signal.
    for (auto [edit, eff] : fields) {
        edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtChange);
        hooks::onKeyRelease(edit, [this](QKeyEvent *) { txtChange(); });
        hooks::onKeyPress(edit, [this, e = edit](QKeyEvent *k) { return txtKeyDown(e, k->key()); });
        hooks::onFocusIn(edit, [f = eff] { f->show(); });
        hooks::onFocusOut(edit, [f = eff] { f->hide(); });
    }
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    ui::centreOnScreen(this);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *e) {
    e->accept();
    FormClose();
}

// Each real showing empties the three boxes and puts the focus in the old-password box.
void TfrmCambiaPassword::FormShow() {
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus();
}

// Runs on every close, including the one after a successful change, so the login reappears with an
// empty box that has the focus.
void TfrmCambiaPassword::FormClose() {
    if (auto *login = windows::get<TfrmPassword>()) {
        login->txtPassword->clear();
        login->show();
        login->txtPassword->setFocus();
    }
}

void TfrmCambiaPassword::txtChange() {
    // Blanks do not count: boxes that hold only spaces leave OK disabled.
    cmdOK->setEnabled(!rtl::Trim(txtPasswordOld->text()).isEmpty() && !rtl::Trim(txtPasswordNew->text()).isEmpty() &&
                      !rtl::Trim(txtConferma->text()).isEmpty());
}

bool TfrmCambiaPassword::txtKeyDown(QLineEdit *edit, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Return goes from the old box to the new, from the new to the confirmation, and from the
    // confirmation back to the old; returning true keeps the key from the edit.
    if (edit == txtPasswordOld)
        txtPasswordNew->setFocus();
    else if (edit == txtPasswordNew)
        txtConferma->setFocus();
    else
        txtPasswordOld->setFocus();
    return true;
}

void TfrmCambiaPassword::cmdOKClick() {
    const auto stored = passwordstore::readPassword();
    if (!stored) {
        msg::message(kChangeFailed, this);
        return;
    }
    // The typed old password is passed through passwordstore::normalise before it is compared; a
    // mismatch empties only the old box.
    if (*stored != passwordstore::normalise(txtPasswordOld->text())) {
        msg::message(QStringLiteral("Attenzione: vecchia password errata."), this);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // The two new entries are compared after rtl::Trim; on a mismatch both are emptied and must be
    // typed again.
    if (rtl::Trim(txtPasswordNew->text()) != rtl::Trim(txtConferma->text())) {
        msg::message(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' necessario "
                                    "reinserire entrambi i valori."),
                     this);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // The normalised form is both checked and written, the same form the old password was compared
    // in.
    const QString newPassword = passwordstore::normalise(txtPasswordNew->text());
    if (!TCrypt::canCarry(newPassword)) {
        // The cipher keeps only 255 characters of 8 bits each: such a
        // password would be stored in a form no typed password matches.
        msg::message(QStringLiteral(
                         "Attenzione: la nuova password non può superare i 255 caratteri e può contenere solo lettere, "
                         "cifre e simboli dell'alfabeto latino. E' necessario reinserire entrambi i valori."),
                     this);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    // A failed write leaves the window open with all three boxes still filled.
    if (!passwordstore::writePassword(newPassword)) {
        msg::message(kChangeFailed, this);
        return;
    }
    msg::message(QStringLiteral("Modifica della password completata con successo."), this);
    // close() runs closeEvent and so FormClose, which brings back the login window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }
