#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

// The search over a year's quotes or receipts: ten text criteria, one line
// per document, sorted by its text ("Prev. n. " or "Ric. n. " + number, date,
// customer, fiscal code, advances, stamp duty and the sum of the lines).
// The quote and receipt searches and the quote import are this dialog.
class DocumentSearch : public ResultListDialog {
    Q_OBJECT
public:
    enum class Archive { Preventivi, Ricevute };

    QLineEdit *txtNumRic = nullptr, *txtData = nullptr, *txtCliente = nullptr, *txtCittaCliente = nullptr,
              *txtIvaCliente = nullptr, *txtCodFiscCliente = nullptr, *txtPagamento = nullptr, *txtBanca = nullptr,
              *txtRiferimenti = nullptr, *txtNote = nullptr;

    // The line of a document in the lists of its archive.
    static resultlist::LineFormat lineFormat(Archive archive);

protected:
    // `c` gives name, caption, print title, file and recall; the rest is set
    // here.
    DocumentSearch(Archive archive, Config c, QWidget *owner = nullptr);
};
