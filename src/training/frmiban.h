#pragma once
#include "dialogs/checkerdialog.h"

#include <QKeyEvent>

// The IBAN checker: checks the two check digits and reports the result.
class TfrmIban : public CheckerDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *owner = nullptr);

    // What the instructors window's button does: a new checker owned by the
    // window with the trimmed field text, shown modally and destroyed.
    static int CheckField(QWidget *owner, const QString &fieldText);

    // Replaces the box's text by its trimmed upper-case text, keeping the
    // cursor where it was (both checkers, after each key).
    static void keepTrimmedUpper(QLineEdit *box);

    QFrame *shpIban;
    QLineEdit *txtIban;

public slots:
    void FormCreate();
    void FormShow();
    // True when the key is taken (not typed).
    bool txtIbanKeyDown(QKeyEvent *e);
    void txtIbanKeyUp();
    void btnControllaClick();
    void btnChiudiClick();

protected:
    void shown() override { FormShow(); }
};
