/*
 * Dialog that works out a new stock from the current stock and a quantity to add or subtract, then
 * passes the result to a callback. Open builds it on the stack, fills the three boxes, sets the
 * direction and the callback, and runs it modally. Key and focus hooks keep the editable boxes to
 * digits and whole numbers. btnTotaleClick computes the total through stock::change and is also
 * the first step of btnAggiornaClick, so applying always recomputes the total first and stops when
 * it does not fit.
 */
#include "frmgiacenza.h"

#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/dialogkit.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

const QString kAdd = utf8("Quantità da aggiungere:");
const QString kSubtract = utf8("Quantità da sottrarre:");

// The width limit is stock::kQuantityWidth, the same width that decides the TooLong refusal in
// btnTotaleClick.
QLineEdit *quantityBox(QWidget *parent, const QString &name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(stock::kQuantityWidth);
    e->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    e->setFixedWidth(170);
    return e;
}
}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmGiacenza"));
    dialogkit::setupWindow(this, utf8(" Aggiornamento giacenza"), 440, 250, QColor(0xBF, 0xD8, 0xEF));
    dialogkit::noDefaultButton(this);

    lblGiacenza = dialogkit::label(this, QStringLiteral("lblGiacenza"), utf8("Giacenza attuale:"),
                                   QStringLiteral("Verdana"), 10, true);
    lblAggiunta = dialogkit::label(this, QStringLiteral("lblAggiunta"), kAdd, QStringLiteral("Verdana"), 10, true);
    lblTotale = dialogkit::label(this, QStringLiteral("lblTotale"), utf8("Nuova giacenza:"), QStringLiteral("Verdana"),
                                 10, true);
    txtGiacenza = quantityBox(this, QStringLiteral("txtGiacenza"));
    txtAggiunta = quantityBox(this, QStringLiteral("txtAggiunta"));
    txtTotale = quantityBox(this, QStringLiteral("txtTotale"));
    // The total is written only by btnTotaleClick and Open, never typed.
    txtTotale->setReadOnly(true);
    lblGiacenza->setBuddy(txtGiacenza);
    lblAggiunta->setBuddy(txtAggiunta);
    lblTotale->setBuddy(txtTotale);
    btnTotale = dialogkit::button(this, QStringLiteral("btnTotale"), utf8("Calcola totale"));
    btnAggiorna = dialogkit::button(this, QStringLiteral("btnAggiorna"), utf8("Applica e chiudi"));
    btnChiudi = dialogkit::button(this, QStringLiteral("btnChiudi"), utf8("Annulla"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblGiacenza, 0, 0, Qt::AlignRight);
    grid->addWidget(txtGiacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0, Qt::AlignRight);
    grid->addWidget(txtAggiunta, 1, 1);
    grid->addWidget(lblTotale, 2, 0, Qt::AlignRight);
    grid->addWidget(txtTotale, 2, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 12);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(dialogkit::buttonRow({btnTotale, btnAggiorna, btnChiudi}));

    // Digits only; Enter moves from the stock to the quantity, then to
    // "Calcola totale"; leaving a box leaves a whole number in it.
    const std::pair<QLineEdit *, QWidget *> chain[] = {{txtGiacenza, txtAggiunta}, {txtAggiunta, btnTotale}};
    // Each pair is a box and the widget Enter moves to; the read-only total takes no part.
    for (const auto &[box, next] : chain) {
        hooks::onKeyPress(box, [next = next](QKeyEvent *e) {
            // As Tab does: the quantity comes selected, so what is typed
            // replaces the "0" shown instead of joining it.
            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
                next->setFocus(Qt::TabFocusReason);
                return true;
            }
            // Escape is not taken here, so it still reaches the dialog; other keys go through the
            // shared digit-field handling with the same next widget.
            return e->key() != Qt::Key_Escape && dialogkit::digitFieldKeyDown(e, next);
        });
        // Leaving a box rewrites its text through stock::quantityOnExit within the card's width.
        hooks::onFocusOut(box,
                          [box = box] { box->setText(stock::quantityOnExit(box->text(), stock::kQuantityWidth)); });
    }
    // On show the focus goes to the quantity with its "0" selected, ready to be overwritten.
    hooks::onShow(this, [this] {
        txtAggiunta->setFocus();
        txtAggiunta->selectAll();
    });

    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::btnTotaleClick);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::btnAggiornaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGiacenza::btnChiudiClick);
}

// The stock is trimmed before it is shown; with a quantity of "0", the total starts equal to it,
// e.g. " 12 " shows as "12", "0", "12". The dialog is destroyed on return, and the result of
// modal::exec is returned.
int TfrmGiacenza::Open(QWidget *owner, stock::Change how, const QString &stock, Apply apply) {
    TfrmGiacenza dialog(owner);
    dialog.setChange(how);
    const QString current = rtl::Trim(stock);
    dialog.txtGiacenza->setText(current);
    dialog.txtAggiunta->setText(QStringLiteral("0"));
    dialog.txtTotale->setText(current);
    dialog.setApply(std::move(apply));
    return modal::exec(&dialog);
}

void TfrmGiacenza::setChange(stock::Change how) {
    m_change = how;
    lblAggiunta->setText(how == stock::Change::Add ? kAdd : kSubtract);
}

bool TfrmGiacenza::btnTotaleClick() {
    // Blank boxes become "0" first, so stock::change always gets text; e.g. stock 12 and an empty
    // quantity are read as 12 and 0.
    for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
        if (rtl::Trim(e->text()).isEmpty())
            e->setText(QStringLiteral("0"));
    const stock::ChangeResult r = stock::change(txtGiacenza->text(), txtAggiunta->text(), m_change);
    switch (r.outcome) {
    case stock::ChangeResult::Done: txtTotale->setText(r.total); return true;
    // After an unreadable value all three boxes read "0" and the result is true.
    case stock::ChangeResult::Unreadable:
        for (QLineEdit *e : {txtGiacenza, txtAggiunta, txtTotale})
            e->setText(QStringLiteral("0"));
        return true;
    // TooLong leaves the switch and reaches the warning below.
    case stock::ChangeResult::TooLong: break;
    }
    // A stock the card cannot hold is refused, not cut.
    msg::warning(utf8("Attenzione: la nuova giacenza non può essere registrata perché supera le ") +
                     QString::number(stock::kQuantityWidth) + utf8(" cifre consentite.") + texts::LFCR + texts::LFCR +
                     utf8("Per poter aggiornare la giacenza è necessario indicare una quantità minore."),
                 this);
    // The focus goes back to the quantity so a smaller one can be typed; false stops
    // btnAggiornaClick before applying.
    txtAggiunta->setFocus();
    return false;
}

void TfrmGiacenza::btnAggiornaClick() {
    // The total is recomputed here rather than read from the box, so a quantity typed after the
    // last "Calcola totale" still counts.
    if (!btnTotaleClick())
        return;
    // With no callback set, the dialog still closes as accepted but hands the total to no one.
    if (m_apply)
        m_apply(rtl::Trim(txtTotale->text()));
    accept();
}

// Rejecting never calls the callback, so the caller's stock is left as it was.
void TfrmGiacenza::btnChiudiClick() { reject(); }
