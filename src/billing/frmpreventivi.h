#pragma once
#include "billing/documentwindow.h"

// The quotes of one year (year + ".pre"); the flag marks a pending quote.
class TfrmPreventivi : public DocumentWindow {
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);

protected:
    void openSearch() override;
    void openPending() override;
    void openExport() override;
    void openPrint(bool preview) override;
    void openPdf() override;
};
