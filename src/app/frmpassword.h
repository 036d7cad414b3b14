#pragma once
#include "platform/eventhooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// The login window: the first window created and the main window.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    QLabel *imgLogo, *imgTitolo, *imgPadlock;
    QLabel *lblRigo01, *lblRigo02, *lblRigo03, *lblRigo04, *lblRigo05;
    QLineEdit *txtPassword;
    QFrame *effPassword;
    QPushButton *cmdOK, *cmdEsci, *btnCambiaPassword;

public slots:
    void FormShow();
    void txtPasswordChange();
    // Returns true when the key was handled (Return).
    bool txtPasswordKeyDown(int key);
    void txtPasswordEnter();
    void txtPasswordExit();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void closeEvent(QCloseEvent *e) override;
};
