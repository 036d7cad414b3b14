#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// Price-list search and line picker over "Magazzino.vlm": ten text
// criteria; a double-click hands the card to the window its caller tag
// names (pickers::priceLine()): the whole card into the price-list window
// ("servizi"), or description and price into one line of a quote or
// receipt ("pre_01".."pre_30", "ric_01".."ric_30").
class TfrmTrovaServizi : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget *owner = nullptr);

    // How every caller opens it: a new dialog owned by the caller, with
    // the tag written in, shown modally and destroyed.
    static int Pick(QWidget *owner, const QString &tag);

    QLineEdit *txtDescrizione, *txtTipologia, *txtTempi, *txtSupplementi, *txtPersonale, *txtNote, *txtMarca,
        *txtCollocazione, *txtFornitore, *txtOrdine;
};
