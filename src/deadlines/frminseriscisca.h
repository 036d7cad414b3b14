#pragma once
#include "archive/deadlinehandover.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// A saved subscription's expiry entered in the deadlines of its expiry
// year: the subscriptions window prefills it, the user chooses the warning
// days, and "Applica e chiudi" appends one paid deadline at 00:00.
class TfrmInserisciSca : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInserisciSca(QWidget *owner = nullptr);

    // How the subscriptions window opens it: a new dialog owned by it,
    // prefilled, shown modally and destroyed.
    static int Open(QWidget *owner, const deadlinehandover::Values &values);
    void prefill(const deadlinehandover::Values &values);

    QLabel *lblIstruzioni, *lblScadenzario;
    QLineEdit *txtGiorno, *txtMese, *lblAnno, *txtAvviso, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtRecapito,
        *txtDettagli, *txtCosto, *txtContatto;
    QFrame *effAvviso;
    // Hidden.
    QLabel *lblFile, *lblData, *lblPosizione;
    QPushButton *btnAnnulla, *btnChiudi;

public slots:
    void FormShow();
    void btnChiudiClick();
    void btnAnnullaClick();
};
