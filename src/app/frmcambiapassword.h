#pragma once
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

// Replaces the access password after checking the old one.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    QLabel *imgLogo, *imgTitolo, *imgChiave;
    QLabel *lblRigo01, *lblRigo02, *lblRigo05, *lblRigo06, *lblRigo07;
    QLineEdit *txtPasswordOld, *txtPasswordNew, *txtConferma;
    QFrame *effPasswordOld, *effPasswordNew, *effConferma;
    QPushButton *cmdOK, *cmdEsci;

public slots:
    void FormShow();
    void FormClose();
    // One rule for the change and key-up handlers of the three edits.
    void txtChange();
    // Return moves the focus round the three edits; true when handled.
    bool txtKeyDown(QLineEdit *edit, int key);
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void closeEvent(QCloseEvent *e) override;
};
