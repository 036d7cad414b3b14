/*
 * Runs the IBAN check on the shared checker layout. The constructor takes the code box and its
 * frame from the base dialog, hooks Enter and every key release on the box, and caps the box at 27
 * characters. After each key the text is kept trimmed and upper-case. The check button sends the
 * trimmed text through the length test and then CheckIBAN, and reportAndClose shows the outcome.
 */
#include "frmiban.h"

#include "common/routines.h"
#include "platform/eventhooks.h"
#include "platform/modal.h"
#include "training/bankchecks.h"

#include <algorithm>

TfrmIban::TfrmIban(QWidget *owner)
    : CheckerDialog(owner, {QStringLiteral("frmIban"), QStringLiteral(" Controllo IBAN"), 560,
                            QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                            QStringLiteral("txtIban"), QStringLiteral("shpIban")}),
      shpIban(codeShape()), txtIban(codeField()) {
    hooks::onKeyPress(txtIban, [this](QKeyEvent *e) { return txtIbanKeyDown(e); });
    hooks::onKeyRelease(txtIban, [this](QKeyEvent *) { txtIbanKeyUp(); });
    connect(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
    FormCreate();
}

int TfrmIban::CheckField(QWidget *owner, const QString &fieldText) {
    TfrmIban dialog(owner);
    dialog.txtIban->setText(rtl::Trim(fieldText));
    return modal::exec(&dialog);
}

void TfrmIban::keepTrimmedUpper(QLineEdit *box) {
    const QString text = rtl::Trim(rtl::UpperCase(box->text()));
    if (text == box->text())
        return;
    const int cursor = box->cursorPosition();
    box->setText(text);
    // Clamped because trimming can shorten the text. For example, cursor 5 in " it60" becomes
    // "IT60" of size 4, so min(5, 4) puts the cursor at the end.
    box->setCursorPosition(std::min<int>(cursor, text.size()));
}

void TfrmIban::FormCreate() { txtIban->setMaxLength(27); }

void TfrmIban::FormShow() { txtIban->setFocus(); }

bool TfrmIban::txtIbanKeyDown(QKeyEvent *e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        btnControlla->setFocus();
        // Taking Enter only moves focus to the check button; the check itself waits for a click.
        return true;
    }
    return false;
}

void TfrmIban::txtIbanKeyUp() { keepTrimmedUpper(txtIban); }

void TfrmIban::btnControllaClick() {
    // Blanks inside count toward the length; the check ignores them.
    const QString iban = rtl::Trim(txtIban->text());
    // 27 matches the box's maximum length set in FormCreate.
    if (lengthAccepted(iban, 27, bankchecks::ibanLengthWarning()))
        reportAndClose(bankchecks::CheckIBAN(iban), bankchecks::ibanValid(), bankchecks::ibanWrong());
}

void TfrmIban::btnChiudiClick() { reject(); }
