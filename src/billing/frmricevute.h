#pragma once
#include "billing/documentwindow.h"

// The receipts of one year (year + ".ric"); the flag marks a paid receipt.
// Besides the quotes' window it imports a quote and opens the summaries.
class TfrmRicevute : public DocumentWindow {
    Q_OBJECT
public:
    explicit TfrmRicevute(QWidget *parent = nullptr);

    QToolButton *cmdImporta = nullptr, *cmdRiepMensile = nullptr, *cmdRiepTrimestrale = nullptr,
                *cmdRiepAnnuale = nullptr;
    // Hidden: the year of the open file.
    QLabel *lblAnno = nullptr;

public slots:
    void cmdImportaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();

protected:
    void openSearch() override;
    void openPending() override;
    void openExport() override;
    void openPrint(bool preview) override;
    void openPdf() override;
};
