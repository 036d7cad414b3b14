#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// Search of the open year's subscriptions: ten text filters, the lines
// sorted; a double-click loads the subscription into the subscriptions
// window (caller tag "abbonamenti") and closes the search.
class TfrmTrovaAbbonamenti : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaAbbonamenti(QWidget *owner = nullptr);

    // The subscriptions window's way in: a new search owned by it, tagged
    // "abbonamenti", shown modally and destroyed.
    static int Open(QWidget *owner);
    // The line of a subscription.
    static resultlist::LineFormat lineFormat();

    QLineEdit *txtDataRit, *txtDataRic, *txtNumRic, *txtData, *txtDescrizione, *txtTutore, *txtTesserato, *txtCodFisc,
        *txtNumTessera, *txtRicevuta;
};
