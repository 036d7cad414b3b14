#pragma once
#include <QString>
#include <QWidget>

#include <functional>

// The expiry of a saved subscription handed to the deadline insertion
// dialog, which belongs to the deadlines area: the subscriptions window
// opens it through here, so neither area includes the other.
namespace deadlinehandover {

// Every value trimmed; each fills the dialog component of its meaning
// (payer: txtPagatore, reason: txtDettagli, receiptDetails: txtContatto...).
struct Values {
    QString file;   // program folder + expiry year + ".sca"
    QString title;  // "Scadenzario anno " + expiry year
    QString day, month, year;
    QString payer, fiscalCode, cardNumber, preferredContact;
    QString reason;          // "Causale scadenza"
    QString amount;          // "Importo in euro"
    QString receiptDetails;  // "Estremi ricevuta"
};

// Opens the dialog owned by `owner`, prefilled, modally.
using Dialog = std::function<int(QWidget *owner, const Values &values)>;
// Set once by the window table.
void setDialog(Dialog dialog);
// 0 (reported) when the program has no such dialog.
int open(QWidget *owner, const Values &values);

}  // namespace deadlinehandover
