#pragma once
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The common frame of the fiscal-code and VAT-number checkers: a title, one
// code field in a large monospaced font, "Controlla" and "Chiudi", on a grey
// container; centred on the screen.
class CheckerDialog : public QDialog {
    Q_OBJECT
public:
    QFrame *shpContainer;
    QLabel *imgLogo;
    QLabel *lblTitolo;
    QPushButton *btnControlla;
    QPushButton *btnChiudi;

protected:
    struct Names {
        QString window;
        QString caption;
        int width;
        QString title;
        QString field;
        QString fieldShape;
    };
    CheckerDialog(QWidget *owner, const Names &names);

    QLineEdit *codeField() const { return m_field; }
    QFrame *codeShape() const { return m_shape; }
    // The two halves of "Controlla": a code of the wrong length is warned
    // about and the dialog stays open with the focus on the field; otherwise
    // the result is reported and the dialog closes.
    bool lengthAccepted(const QString &code, int length, const QString &warning);
    void reportAndClose(bool valid, const QString &validText, const QString &wrongText);
    // Runs the window's FormShow.
    virtual void shown() = 0;

private:
    QLineEdit *m_field;
    QFrame *m_shape;
};
