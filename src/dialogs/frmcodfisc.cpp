/*
 * Checks an Italian fiscal code in a CheckerDialog, which builds the field and frame from the
 * given settings; this class wires the field's keys and the two buttons. CheckField trims the
 * caller's text and, when it is a non-empty number, hands it to TfrmPartitaIva instead; otherwise
 * it prefills the field and runs this dialog modally. Each key release upper-cases and trims the
 * field, so Controlla sees text already in that form.
 */
#include "frmcodfisc.h"

#include "common/routines.h"
#include "dialogs/checkers.h"
#include "dialogs/frmpartitaiva.h"
#include "platform/eventhooks.h"
#include "platform/modal.h"

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : CheckerDialog(owner, {QStringLiteral("frmCodFisc"), QStringLiteral(" Controllo codice fiscale"), 478,
                            QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                            QStringLiteral("txtCodFisc"), QStringLiteral("shpCodFisc")}),
      shpCodFisc(codeShape()), txtCodFisc(codeField()) {
    hooks::onKeyPress(txtCodFisc, [this](QKeyEvent *e) { return txtCodFiscKeyDown(e); });
    hooks::onKeyRelease(txtCodFisc, [this](QKeyEvent *) { txtCodFiscKeyUp(); });
    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
    FormCreate();
}

int TfrmCodFisc::CheckField(QWidget *owner, const QString &fieldText) {
    const QString text = rtl::Trim(fieldText);
    if (!text.isEmpty() && rtl::IsStrANumber(text))
        return TfrmPartitaIva::CheckField(owner, text);
    TfrmCodFisc dialog(owner);
    dialog.txtCodFisc->setText(text);
    return modal::exec(&dialog);
}

void TfrmCodFisc::FormCreate() { txtCodFisc->setMaxLength(16); }

void TfrmCodFisc::FormShow() { txtCodFisc->setFocus(); }

bool TfrmCodFisc::txtCodFiscKeyDown(QKeyEvent *e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Return or Enter moves focus to Controlla instead of being typed; returning true stops
        // the key there.
        btnControlla->setFocus();
        return true;
    }
    return false;
}

void TfrmCodFisc::txtCodFiscKeyUp() {
    // Example: "  rss" with the cursor at 5 becomes "RSS" with the cursor at min(5, 3) = 3. Text
    // already in that form is left untouched, so the cursor does not jump.
    const QString text = rtl::Trim(rtl::UpperCase(txtCodFisc->text()));
    if (text == txtCodFisc->text())
        return;
    const int cursor = txtCodFisc->cursorPosition();
    txtCodFisc->setText(text);
    txtCodFisc->setCursorPosition(std::min<int>(cursor, text.size()));
}

void TfrmCodFisc::btnControllaClick() {
    // Trimmed already: while typing, or by the caller when prefilled.
    const QString code = rtl::UpperCase(txtCodFisc->text());
    if (lengthAccepted(code, 16, checkers::cfLengthWarning()))
        reportAndClose(checkers::CheckCF(code), checkers::cfValid(), checkers::cfWrong());
}

void TfrmCodFisc::btnChiudiClick() { reject(); }
