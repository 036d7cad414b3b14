#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QPushButton>

// The splash window of the start menu, with the maker's web link.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    QLabel *imgLogo;
    ClickableLabel *imgWeb, *lnkWeb;
    QPushButton *btnChiudi;

public slots:
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void btnChiudiClick();
};
