#pragma once
#include "archive/export/exportdialog.h"

// The price-list export: every card in a grid, written to "Magazzino.xls".
// Opened by the price-list window's export button.
class TfrmExpServizi : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpServizi(QWidget *owner = nullptr);

    // The export's file, sheet, columns and help (also used without the window).
    static Config exportConfig();

protected:
    QString archivePath() const override;
};
