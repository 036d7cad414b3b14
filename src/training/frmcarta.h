#pragma once
#include "dialogs/checkerdialog.h"

#include <QKeyEvent>

// The payment-card checker: checks the Luhn digit and names the card family.
class TfrmCarta : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *owner = nullptr);

    // What the instructors window's button does: a new checker owned by the
    // window with the trimmed field text, shown modally and destroyed.
    static int CheckField(QWidget *owner, const QString &fieldText);

    QFrame *shpNumero;
    QLineEdit *txtNumero;

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is taken (not typed).
    bool txtNumeroKeyDown(QKeyEvent *e);
    void txtNumeroKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void shown() override { FormShow(); }
};
