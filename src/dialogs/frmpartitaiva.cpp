/*
 * Checks an Italian VAT number in a CheckerDialog. The field takes at most 11 characters, and its
 * key filter, dialogkit::digitFieldKeyDown, is given Controlla as its target. CheckField trims the
 * caller's text into the field and runs the dialog modally; TfrmCodFisc also sends all-digit codes
 * here. Controlla first has the length checked against 11, then reports CheckPIVA's verdict
 * together with the office that UfficioIva finds for the number.
 */
#include "frmpartitaiva.h"

#include "common/routines.h"
#include "dialogs/checkers.h"
#include "dialogs/dialogkit.h"
#include "platform/eventhooks.h"
#include "platform/modal.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : CheckerDialog(owner, {QStringLiteral("frmPartitaIva"), QStringLiteral(" Controllo partita IVA"), 480,
                            QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                            QStringLiteral("txtPartitaIva"), QStringLiteral("shpPartitaIva")}),
      shpPartitaIva(codeShape()), txtPartitaIva(codeField()) {
    hooks::onKeyPress(txtPartitaIva, [this](QKeyEvent *e) { return txtPartitaIvaKeyDown(e); });
    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
    FormCreate();
}

int TfrmPartitaIva::CheckField(QWidget *owner, const QString &fieldText) {
    TfrmPartitaIva dialog(owner);
    dialog.txtPartitaIva->setText(rtl::Trim(fieldText));
    return modal::exec(&dialog);
}

void TfrmPartitaIva::FormCreate() { txtPartitaIva->setMaxLength(11); }

void TfrmPartitaIva::FormShow() { txtPartitaIva->setFocus(); }

bool TfrmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnControlla); }

void TfrmPartitaIva::btnControllaClick() {
    const QString code = rtl::UpperCase(txtPartitaIva->text());
    if (!lengthAccepted(code, 11, checkers::pivaLengthWarning()))
        return;
    // The office comes from digits 8 to 10 of the field.
    const QString office = checkers::UfficioIva(rtl::MidStr(txtPartitaIva->text(), 8, 3));
    reportAndClose(checkers::CheckPIVA(code), checkers::pivaValid(office), checkers::pivaWrong());
}

void TfrmPartitaIva::btnChiudiClick() { reject(); }
