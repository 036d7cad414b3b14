#pragma once
#include "members/cardsettings.h"
#include "platform/report.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Prints the card on screen in the card window, moved by the top and left
// margins of "Tesserini.ini", which the dialog adjusts and stores.
class TfrmStampaTessera : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStampaTessera(QWidget *owner = nullptr);

    // A new dialog owned by the card window, shown modally and destroyed.
    static int Open(QWidget *owner);

    QLabel *imgMargini, *lblTitTop, *lblTitLeft, *lblMmTop, *lblMmLeft, *lblAttendere;
    QLineEdit *txtTop, *txtLeft;
    QPushButton *btnTopMinus, *btnTopPlus, *btnLeftMinus, *btnLeftPlus, *btnApplicaTop, *btnApplicaLeft;
    QPushButton *btnAnnulla, *btnStampa;
    // The report template, filled on each print.
    report::Page repTesserino;

public slots:
    void FormShow();
    void btnTopMinusClick();
    void btnTopPlusClick();
    void btnLeftMinusClick();
    void btnLeftPlusClick();
    void btnApplicaTopClick();
    void btnApplicaLeftClick();
    void btnStampaClick();
    void btnAnnullaClick();

private:
    void step(QLineEdit *edit, int by);
    void apply(cardsettings::Margin margin, QLineEdit *edit);
};
