#pragma once
#include "archive/export/exportdialog.h"

// The instructors export: the whole instructors file in a grid, written to
// "Istruttori.xls". Opened by the instructors window's export button.
class TfrmExpIstruttori : public ExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget *owner = nullptr);

    // The export's file, sheet, columns and help (also used without the window).
    static Config exportConfig();

protected:
    QString archivePath() const override;
};
