#pragma once
#include "archive/lists/resultlistdialog.h"

#include <QLineEdit>

class TfrmScadenzario;

// The deadline lists and the deadline search over the year open in the
// deadlines window: one sorted line per record (reason, date, time, payer,
// payee, amount); a double-click loads the record into that window.
namespace deadlinelists {

// Reason 35, then date, time, payer 30, payee 30 and the amount.
const resultlist::LineFormat &line();
// The deadlines window the lists read and fill: `owner` when it is one,
// else the program's instance.
TfrmScadenzario *window(QWidget *owner);
// A sorted list of the open year with the deadline line and the recall.
ResultListDialog::Config config(QWidget *owner);

}  // namespace deadlinelists

// Appointments awaiting confirmation: DaConfermare reads "Sì".
class TfrmDaConfermare : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget *owner = nullptr);
    static int Open(QWidget *owner);
};

// Payments still to make, overdue or not: Effettuata reads "No".
class TfrmConfermati : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget *owner = nullptr);
    static int Open(QWidget *owner);
};

// Payments made: Effettuata reads "Sì".
class TfrmNonConfermati : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget *owner = nullptr);
    static int Open(QWidget *owner);
};

// The search by up to ten fields; a recall needs the caller tag "Scadenzario".
class TfrmTrovaScadenzario : public ResultListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);
    static int Open(QWidget *owner, const QString &tag);

    QLineEdit *txtData, *txtOra, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtCarica, *txtContatto, *txtBeneficiario,
        *txtDettagli, *txtNote;
};
