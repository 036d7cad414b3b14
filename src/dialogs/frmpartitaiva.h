#pragma once
#include "dialogs/checkerdialog.h"

#include <QKeyEvent>

// The VAT-number checker: checks the check digit and names the tax office.
class TfrmPartitaIva : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *owner = nullptr);

    // The rule of every VAT button: a new checker owned by the caller with
    // the trimmed field text, shown modally and destroyed.
    static int CheckField(QWidget *owner, const QString &fieldText);

    QFrame *shpPartitaIva;
    QLineEdit *txtPartitaIva;

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is taken (not typed).
    bool txtPartitaIvaKeyDown(QKeyEvent *e);
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void shown() override { FormShow(); }
};
