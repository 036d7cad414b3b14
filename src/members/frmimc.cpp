/*
 * A modal dialog that works out a body-mass index from typed weight and height. bmi::calculate
 * does the arithmetic for a man or a woman, and the dialog shows the index and a sentence under
 * the button that was pressed. Calculate builds the dialog on the stack, fills it with the members
 * window's trimmed weight and height, and runs it modally. Every key press in either input first
 * clears the shown result, so an index is never left beside values it was not computed from. On
 * close, the trimmed index goes back into the members window chosen by target().
 */
#include "frmimc.h"

#include "common/routines.h"
#include "dialogs/dialogkit.h"
#include "members/frmiscritti.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kSteelBlue(0x46, 0x82, 0xB4);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// Outcome line for one sex: bold crimson Verdana, centred and wrapped. It starts with no text, and
// the minimum height of 40 keeps its grid row from collapsing while it is empty.
QLabel *sentenceLabel(QWidget *parent, const QString &name) {
    QLabel *l = dialogkit::label(parent, name, {}, QStringLiteral("Verdana"), 10, true);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setMinimumHeight(40);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kCrimson);
    l->setPalette(pal);
    return l;
}

// Weight or height entry. The length cap of 8 limits what can be typed or pasted; which keys are
// accepted is decided by the key hooks set in the constructor.
QLineEdit *numberField(QWidget *parent, const QString &name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(QFont(QStringLiteral("Verdana"), 10));
    e->setMaxLength(8);
    e->setAlignment(Qt::AlignCenter);
    return e;
}
}  // namespace

TfrmImc::TfrmImc(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmImc"));
    // Title, a 500 by 290 size and the window colour go through dialogkit, and the white container
    // below fills it.
    dialogkit::setupWindow(this, QStringLiteral(" Calcolo Indice di Massa Corporea"), 500, 290, kSteelBlue);

    shpContainer = dialogkit::rect(this, QStringLiteral("shpContainer"), Qt::white);
    lblIstruzioni = dialogkit::label(shpContainer, QStringLiteral("lblIstruzioni"),
                                     QStringLiteral("Indicare il peso in kg e la statura in cm, quindi premere il "
                                                    "pulsante per calcolare l'I.M.C. in base al sesso."),
                                     QStringLiteral("Verdana"), 9);
    lblIstruzioni->setWordWrap(true);

    lblPeso = dialogkit::label(shpContainer, QStringLiteral("lblPeso"), QStringLiteral("Peso in kg:"),
                               QStringLiteral("Verdana"), 9);
    lblStatura = dialogkit::label(shpContainer, QStringLiteral("lblStatura"), QStringLiteral("Statura in cm:"),
                                  QStringLiteral("Verdana"), 9);
    lblImc = dialogkit::label(shpContainer, QStringLiteral("lblImc"), QStringLiteral("I.M.C."),
                              QStringLiteral("Verdana"), 9, true);
    txtPeso = numberField(shpContainer, QStringLiteral("txtPeso"));
    txtStatura = numberField(shpContainer, QStringLiteral("txtStatura"));
    // Made by hand rather than with numberField: it is read-only, uses a larger bold font and has
    // no length cap.
    txtImc = new QLineEdit(shpContainer);
    txtImc->setObjectName(QStringLiteral("txtImc"));
    // The captions name the boxes for screen readers.
    lblPeso->setBuddy(txtPeso);
    lblStatura->setBuddy(txtStatura);
    lblImc->setBuddy(txtImc);
    txtImc->setReadOnly(true);
    txtImc->setAlignment(Qt::AlignCenter);
    txtImc->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));

    repUomo = sentenceLabel(shpContainer, QStringLiteral("repUomo"));
    repDonna = sentenceLabel(shpContainer, QStringLiteral("repDonna"));
    btnUomo = dialogkit::button(shpContainer, QStringLiteral("btnUomo"), QStringLiteral("Calcola I.M.C. per uomo"));
    btnDonna = dialogkit::button(shpContainer, QStringLiteral("btnDonna"), QStringLiteral("Calcola I.M.C. per donna"));
    btnAnnulla = dialogkit::button(shpContainer, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnChiudi = dialogkit::button(shpContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi e importa I.M.C."));

    // Row 0 holds the weight and height pairs. Row 1 centres the result across all four columns.
    // Row 2 holds the two buttons, each over two columns, and row 3 puts each sentence under its
    // own button.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(lblPeso, 0, 0, Qt::AlignRight);
    grid->addWidget(txtPeso, 0, 1);
    grid->addWidget(lblStatura, 0, 2, Qt::AlignRight);
    grid->addWidget(txtStatura, 0, 3);
    auto *result = new QHBoxLayout;
    result->addStretch();
    result->addWidget(lblImc);
    result->addWidget(txtImc);
    result->addStretch();
    txtImc->setFixedWidth(160);
    grid->addLayout(result, 1, 0, 1, 4);
    grid->addWidget(btnUomo, 2, 0, 1, 2);
    grid->addWidget(btnDonna, 2, 2, 1, 2);
    grid->addWidget(repUomo, 3, 0, 1, 2);
    grid->addWidget(repDonna, 3, 2, 1, 2);
    // Equal stretch on the four columns keeps the man half and the woman half the same width.
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);

    auto *inner = new QVBoxLayout(shpContainer);
    inner->setContentsMargins(14, 12, 14, 12);
    inner->setSpacing(12);
    inner->addWidget(lblIstruzioni);
    inner->addLayout(grid);
    inner->addStretch();
    // The cancel and close-and-import buttons sit in one row at the bottom, below the stretch.
    inner->addLayout(dialogkit::buttonRow({btnAnnulla, btnChiudi}));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->addWidget(shpContainer);

    // The hook's boolean result decides whether the key is swallowed, as the header's slot comment
    // says.
    hooks::onKeyPress(txtPeso, [this](QKeyEvent *e) { return txtPesoKeyDown(e); });
    hooks::onKeyPress(txtStatura, [this](QKeyEvent *e) { return txtStaturaKeyDown(e); });
    connect(btnUomo, &QPushButton::clicked, this, &TfrmImc::btnUomoClick);
    connect(btnDonna, &QPushButton::clicked, this, &TfrmImc::btnDonnaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmImc::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmImc::btnChiudiClick);
}

// The dialog lives on the stack, so it is destroyed when this returns. The value returned is
// whatever modal::exec returns. owner is dereferenced at once, so it must not be null. It is also
// the dialog's parent, which is the fallback that target() uses.
int TfrmImc::Calculate(TfrmIscritti *owner) {
    TfrmImc dialog(owner);
    dialog.txtPeso->setText(rtl::Trim(owner->txtPeso->text()));
    dialog.txtStatura->setText(rtl::Trim(owner->txtStatura->text()));
    return modal::exec(&dialog);
}

// Empties the index and both sentences; the inputs are left alone.
void TfrmImc::clearResult() {
    txtImc->clear();
    repUomo->clear();
    repDonna->clear();
}

// Clears first, so even a key that digitFieldKeyDown then takes wipes the old result. txtStatura
// is the field handed on to it.
bool TfrmImc::txtPesoKeyDown(QKeyEvent *e) {
    clearResult();
    return dialogkit::digitFieldKeyDown(e, txtStatura);
}

// Same as for weight, with the read-only index box as the field handed on.
bool TfrmImc::txtStaturaKeyDown(QKeyEvent *e) {
    clearResult();
    return dialogkit::digitFieldKeyDown(e, txtImc);
}

// Text goes to bmi::calculate exactly as typed. A failed outcome shows its warning and puts focus
// on height or weight, as the outcome says, and leaves the shown result as it was.
void TfrmImc::calculate(bmi::Sex sex) {
    const bmi::Outcome out = bmi::calculate(txtPeso->text(), txtStatura->text(), sex);
    if (!out.ok()) {
        msg::warning(out.warning, this);
        (out.focusOnHeight ? txtStatura : txtPeso)->setFocus();
        return;
    }
    // Only the pressed sex's label gets the sentence and the other one is cleared, so at most one
    // sentence shows at a time.
    txtImc->setText(out.shown);
    (sex == bmi::Sex::Man ? repUomo : repDonna)->setText(out.sentence);
    (sex == bmi::Sex::Man ? repDonna : repUomo)->clear();
}

void TfrmImc::btnUomoClick() { calculate(bmi::Sex::Man); }

void TfrmImc::btnDonnaClick() { calculate(bmi::Sex::Woman); }

// Closes without touching the members window.
void TfrmImc::btnAnnullaClick() { reject(); }

// The registered members window comes first, then the parent if it is one. The result is null when
// neither is a TfrmIscritti, because qobject_cast returns null for any other parent.
TfrmIscritti *TfrmImc::target() const {
    if (auto *w = windows::get<TfrmIscritti>())
        return w;
    return qobject_cast<TfrmIscritti *>(parentWidget());
}

// Writes even when no index was computed; the empty text then clears the members window's box. The
// dialog is accepted whether or not a target was found.
void TfrmImc::btnChiudiClick() {
    if (TfrmIscritti *w = target())
        w->txtImc->setText(rtl::Trim(txtImc->text()));
    accept();
}
