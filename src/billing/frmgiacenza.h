#pragma once
#include "billing/stockrules.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// The stock dialog of the price list: the current stock, a quantity to add
// or subtract and the total, which "Applica e chiudi" hands back to the
// price-list window. It never touches the file.
class TfrmGiacenza : public QDialog {
    Q_OBJECT
public:
    using Apply = std::function<void(const QString &total)>;

    explicit TfrmGiacenza(QWidget *owner = nullptr);

    // What the price-list window's + and - buttons do: a new dialog owned
    // by the window, prefilled with the stock, shown modally and destroyed;
    // `apply` receives the new stock when the user applies it.
    static int Open(QWidget *owner, stock::Change how, const QString &stock, Apply apply);

    QLabel *lblGiacenza, *lblAggiunta, *lblTotale;
    QLineEdit *txtGiacenza, *txtAggiunta, *txtTotale;
    QPushButton *btnTotale, *btnAggiorna, *btnChiudi;

    // Where the applied total goes.
    void setApply(Apply apply) { m_apply = std::move(apply); }
    // Whether the quantity is added or subtracted, which lblAggiunta shows.
    void setChange(stock::Change how);
    stock::Change change() const { return m_change; }

public slots:
    // False when the total could not be computed or stored (said why).
    bool btnTotaleClick();
    void btnAggiornaClick();
    void btnChiudiClick();

private:
    Apply m_apply;
    stock::Change m_change = stock::Change::Add;
};
