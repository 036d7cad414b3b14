#pragma once
#include "archive/export/exportdialog.h"

// The members export: the whole members file in a grid, written to
// "Iscritti.xls". Opened by the members window's export button.
class TfrmExpAnagrafica : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpAnagrafica(QWidget *owner = nullptr);

    // The export's file, sheet, columns and help (also used without the window).
    static Config exportConfig();

protected:
    QString archivePath() const override;
};
