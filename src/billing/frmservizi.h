#pragma once
#include "archive/window/archivewindow.h"

// The price list ("Magazzino.vlm", no year): one card per service or
// product with its price and, for goods kept in store, stock, warning
// level, cost and stock value; three attachments. Its cards fill the lines
// of quotes and receipts through the price-list picker.
class TfrmServizi : public ArchiveWindow {
    Q_OBJECT
public:
    explicit TfrmServizi(QWidget *parent = nullptr);

    // Toolbar button of this window (the under-stock list).
    QToolButton *cmdSottoscorta = nullptr;

    QLineEdit *txtDescrizione = nullptr, *txtPrezzo = nullptr, *txtTipologia = nullptr, *txtTempi = nullptr,
              *txtSupplementi = nullptr, *txtPersonale = nullptr, *txtNote = nullptr, *txtMarca = nullptr,
              *txtCollocazione = nullptr, *txtGiacenza = nullptr, *txtSottoscorta = nullptr, *txtCosto = nullptr,
              *txtValore = nullptr, *txtFornitore = nullptr, *txtOrdine = nullptr;
    QPushButton *btnAggiungi = nullptr, *btnSottrai = nullptr, *btnValore = nullptr;
    QLabel *lblPezzi = nullptr;
    QFrame *panServizio = nullptr, *panMagazzino = nullptr;

public slots:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdEsportaClick() override;
    void cmdSottoscortaClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnValoreClick();

protected:
    QWidget *firstField() const override { return txtDescrizione; }
    void newRecordDefaults() override;
    bool saveChecks() override;
    bool duplicatePrepare() override;
    void duplicateClears() override;

private:
    void buildFields();
    void openStockDialog(bool add);
    // Cost x stock into txtValore; false (with the warning shown) when the
    // cost or the stock is not a number or the value does not fit its field.
    bool computeValue();
};
