#pragma once
#include <QString>
#include <QWidget>

#include <functional>

// The expiry of a saved subscription handed to the deadline insertion
// dialog, which belongs to the deadlines area: the subscriptions window
// opens it through here, so neither area includes the other.
namespace deadlinehandover {

// Every value trimmed; the names are the dialog's components.
struct Values {
    QString lblFile;         // program folder + expiry year + ".sca"
    QString lblScadenzario;  // "Scadenzario anno " + expiry year
    QString txtGiorno, txtMese, lblAnno, txtPagatore, txtCodFisc, txtNumTessera, txtRecapito, txtDettagli, txtCosto,
        txtContatto;
};

// Opens the dialog owned by `owner`, prefilled, modally.
using Dialog = std::function<int(QWidget *owner, const Values &values)>;
// Set once by the window table.
void setDialog(Dialog dialog);
// 0 (reported) when the program has no such dialog.
int open(QWidget *owner, const Values &values);

}  // namespace deadlinehandover
