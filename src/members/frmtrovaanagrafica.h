#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// Member search and member picker over "Iscritti.vlm": ten text filters,
// the members not cancelled in the order of their lines; a double-click
// hands the member to the caller's window through its caller tag
// (pickers::member()).
class TfrmTrovaAnagrafica : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaAnagrafica(QWidget *owner = nullptr);

    // How every caller opens it: a new dialog owned by the caller, with
    // the tag written in, shown modally and destroyed.
    static int Pick(QWidget *owner, const QString &tag);

    QLineEdit *txtTesserato, *txtAttivita, *txtNumTessera, *txtDataRil, *txtDataScade, *txtComuneNasc, *txtComuneRes,
        *txtCodFisc, *txtPagamenti, *txtNote;
};
