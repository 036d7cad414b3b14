#pragma once
#include "members/bmi.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TfrmIscritti;

// The body-mass-index calculator of the members window: weight and height
// in, the index and a sentence for a man or a woman out; "Chiudi e importa
// I.M.C." writes the index into the members window.
class TfrmImc : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImc(QWidget *owner = nullptr);

    // What the members window's button does: a new calculator owned by the
    // window, prefilled with its trimmed weight and height, shown modally and
    // destroyed.
    static int Calculate(TfrmIscritti *owner);

    QFrame *shpContainer;
    QLabel *lblIstruzioni;
    QLabel *lblPeso, *lblStatura, *lblImc;
    QLineEdit *txtPeso, *txtStatura, *txtImc;
    QLabel *repUomo, *repDonna;
    QPushButton *btnUomo, *btnDonna, *btnAnnulla, *btnChiudi;

public slots:
    // True when the key is taken, not typed.
    bool txtPesoKeyDown(QKeyEvent *e);
    bool txtStaturaKeyDown(QKeyEvent *e);
    void btnUomoClick();
    void btnDonnaClick();
    void btnAnnullaClick();
    void btnChiudiClick();

private:
    void calculate(bmi::Sex sex);
    void clearResult();
    // The members window that receives the index.
    TfrmIscritti *target() const;
};
