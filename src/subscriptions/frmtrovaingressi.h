#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// Search of the open year's gym entries: ten text filters, the lines
// sorted; a double-click loads the entry into the entries window (caller
// tag "ingressi") and closes the search.
class TfrmTrovaIngressi : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaIngressi(QWidget *owner = nullptr);

    // The entries window's way in: a new search owned by it, tagged
    // "ingressi", shown modally and destroyed.
    static int Open(QWidget *owner);
    // The line of an entry.
    static resultlist::LineFormat lineFormat();

    QLineEdit *txtDataRit, *txtMeseRit, *txtOraRit, *txtAttivita, *txtAttrezzature, *txtIncaricato, *txtTesserato,
        *txtCodFisc, *txtNumTessera, *txtNote;
};
