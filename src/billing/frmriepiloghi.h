#pragma once
#include "archive/lists/resultlistdialog.h"
#include "billing/receiptsummary.h"
#include "platform/eventhooks.h"

#include <QComboBox>

#include <array>
#include <optional>

// The receipt summaries of the open year: the receipts of one month, one
// quarter or the whole year in file order, with the totals of consideration,
// advances, stamp duty and amount due. The monthly and quarterly dialogs
// start on a page that asks for the period; the annual one is built when it
// is made. No double-click recall.
class ReceiptSummaryDialog : public ResultListDialog {
    Q_OBJECT
public:
    using Period = receiptsummary::Period;

    // Selection page (month and quarter only; null for the year).
    QWidget *panSelezione = nullptr;
    QLabel *lblAnno = nullptr, *lblApri = nullptr;
    QComboBox *cboSelezione = nullptr;
    QPushButton *btnVisualizza = nullptr;
    ClickableLabel *icoEsci = nullptr, *icoGuida = nullptr;
    // Result page.
    QLabel *titTipologia = nullptr, *panInfo = nullptr;
    ClickableLabel *imgGuida = nullptr;
    QLabel *lblTotImponibile = nullptr, *lblTotImposta = nullptr, *lblTotEsente = nullptr, *lblTotale = nullptr;

    // The printed memo: the lines, the dashes and the four totals.
    QStringList printLines() const;
    QString printTitle() const;
    // The year of the receipts window that made it.
    const QString &year() const { return m_year; }
    // Consideration, advances, stamp duty and amount paid, as shown.
    QStringList totals() const;

public slots:
    void FormShow() override;
    void btnVisualizzaClick();
    void btnStampaClick() override;
    void imgGuidaClick();
    void btnEsciClick();

protected:
    ReceiptSummaryDialog(Period period, QWidget *owner);
    // One pass over the year's file for the chosen period.
    void buildSummary();

private:
    QString periodTitle() const;
    void showTotals();

    Period m_period;
    QString m_year;
    std::array<QString, 4> m_totals;
    // The sums of the build under way.
    std::optional<receiptsummary::Summary> m_summary;
};

class TfrmRiepMensile : public ReceiptSummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget *owner = nullptr);
};

class TfrmRiepTrimestrale : public ReceiptSummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(QWidget *owner = nullptr);
};

class TfrmRiepAnnuale : public ReceiptSummaryDialog {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *owner = nullptr);
};
