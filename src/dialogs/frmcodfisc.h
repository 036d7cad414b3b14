#pragma once
#include "dialogs/checkerdialog.h"

#include <QKeyEvent>

// The fiscal-code checker: checks the check letter and reports it.
class TfrmCodFisc : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *owner = nullptr);

    // The rule of every fiscal-code button: the trimmed field text goes to
    // this checker, or to the VAT-number checker when it is all digits; a
    // new dialog owned by the caller, shown modally and destroyed.
    static int CheckField(QWidget *owner, const QString &fieldText);

    QFrame *shpCodFisc;
    QLineEdit *txtCodFisc;

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is taken (not typed).
    bool txtCodFiscKeyDown(QKeyEvent *e);
    void txtCodFiscKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void shown() override { FormShow(); }
};
