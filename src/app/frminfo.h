#pragma once
#include "platform/eventhooks.h"

#include <QDialog>
#include <QPushButton>

// The information window of the start menu, with the support e-mail link.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr);
    QLabel *imgLogo;
    ClickableLabel *imgEmail, *lnkWeb;
    QPushButton *btnChiudi;

    // The address handed to the mail program.
    static QString supportMailto();

public slots:
    void lnkWebClick();
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void btnChiudiClick();
};
