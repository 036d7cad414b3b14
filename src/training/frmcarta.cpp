/*
 * Payment card checker dialog. Keys in the number field pass through dialogkit's digit filter, and
 * the text is trimmed and upper-cased after each key. The check button runs bankchecks::CheckCard
 * and reports the result through the CheckerDialog base.
 */
#include "frmcarta.h"

#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "training/bankchecks.h"
#include "training/frmiban.h"

// shpNumero and txtNumero take the controls the base built under the names passed to it. They are
// declared in that order, so they are initialised in that order.
TfrmCarta::TfrmCarta(QWidget *owner)
    : CheckerDialog(owner,
                    {QStringLiteral("frmCarta"), QStringLiteral(" Controllo carta di credito"), 560,
                     QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                     QStringLiteral("txtNumero"), QStringLiteral("shpNumero")}),
      shpNumero(codeShape()), txtNumero(codeField()) {
    hooks::onKeyPress(txtNumero, [this](QKeyEvent *e) { return txtNumeroKeyDown(e); });
    hooks::onKeyRelease(txtNumero, [this](QKeyEvent *) { txtNumeroKeyUp(); });
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
    // CheckField sets its text only after construction, so that text is already held to the
    // 30-character limit set here.
    FormCreate();
}

int TfrmCarta::CheckField(QWidget *owner, const QString &fieldText) {
    TfrmCarta dialog(owner);
    dialog.txtNumero->setText(rtl::Trim(fieldText));
    return modal::exec(&dialog);
}

void TfrmCarta::FormCreate() { txtNumero->setMaxLength(30); }

void TfrmCarta::FormShow() { txtNumero->setFocus(); }

bool TfrmCarta::txtNumeroKeyDown(QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnControlla); }

void TfrmCarta::txtNumeroKeyUp() { TfrmIban::keepTrimmedUpper(txtNumero); }

void TfrmCarta::btnControllaClick() {
    const QString number = rtl::Trim(txtNumero->text());
    if (number.isEmpty()) {
        msg::warning(bankchecks::cardEmptyWarning(), this);
        txtNumero->setFocus();
        return;
    }
    // The number reaches CheckCard as typed, with spaces or dashes, because CheckCard skips
    // anything that is not a digit. The valid message repeats the number as typed.
    const bankchecks::CardCheck card = bankchecks::CheckCard(number);
    reportAndClose(card.valid, bankchecks::cardValid(number, card.family), bankchecks::cardWrong());
}

void TfrmCarta::btnChiudiClick() { reject(); }
