#pragma once
#include "archive/window/deadlinehandover.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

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
    // The record the deadline became, once saved.
    std::optional<int> saved() const { return m_saved; }

    QLabel *lblIstruzioni, *lblScadenzario;
    QLineEdit *txtGiorno, *txtMese, *lblAnno, *txtAvviso, *txtPagatore, *txtCodFisc, *txtNumTessera, *txtRecapito,
        *txtDettagli, *txtCosto, *txtContatto;
    QFrame *effAvviso;
    // Hidden; they show the file, the date and saved().
    QLabel *lblFile, *lblData, *lblPosizione;
    QPushButton *btnAnnulla, *btnChiudi;

public slots:
    void FormShow();
    void btnChiudiClick();
    void btnAnnullaClick();

private:
    QString m_file;  // the deadlines file of the expiry year
    QString m_year;
    std::optional<int> m_saved;
};
