#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// Instructor search and instructor picker over "Istruttori.vlm": ten text
// filters, the instructors in the order of their lines; a double-click
// hands the instructor to the caller's window through its caller tag
// (pickers::instructor()).
class TfrmTrovaIstruttori : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget *owner = nullptr);

    // How every caller opens it: a new dialog owned by the caller, with
    // the tag written in, shown modally and destroyed.
    static int Pick(QWidget *owner, const QString &tag);

    QLineEdit *txtCognome, *txtNome, *txtCodice, *txtCategoria, *txtCodFisc, *txtIva, *txtFamiliari, *txtProdotti,
        *txtAcquisto, *txtNote;
};
