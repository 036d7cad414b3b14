/*
 * A modal dialog that turns a subscription's expiry into one record in the deadlines file of the
 * expiry year. prefill copies the handed-over values into read-only boxes and keeps the file and
 * year apart from them; the only box the user edits is the warning days. On Applica e chiudi the
 * dialog checks that every box is storable, that the warning days are digits and that the receipt
 * reference fits. It then builds a deadlines::Expiry from the boxes, appends it through
 * deadlines::appendRecord and accepts once the record is written.
 */
#include "frminseriscisca.h"

#include "archive/window/daymonth.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "deadlines/deadlinerules.h"
#include "dialogs/dialogkit.h"
#include "platform/art.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/ui.h"

#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmInserisciSca::TfrmInserisciSca(QWidget *owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmInserisciSca"));
    dialogkit::setupWindow(this, QStringLiteral(" Inserimento abbonamento in Scadenzario"), 640, 500,
                           art::palette::windowTop);
    // Every caption uses Verdana, 10 points and not bold unless the call says otherwise.
    const auto label = [this](const char *name, const QString &text, int size = 10, bool bold = false) {
        return dialogkit::label(this, QString::fromLatin1(name), text, QStringLiteral("Verdana"), size, bold);
    };
    lblScadenzario = label("lblScadenzario", QStringLiteral("Scadenzario annuale"), 16, true);
    lblIstruzioni =
        label("lblIstruzioni", QStringLiteral("Premi Applica e chiudi per inserire l'abbonamento nello Scadenzario."));
    lblIstruzioni->setWordWrap(true);
    // Every box starts read-only, since its value comes from prefill and goes into the record
    // exactly as shown. A width of 0 leaves the box free to widen.
    const auto edit = [this](const char *name, int width = 0) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        if (width)
            e->setFixedWidth(width);
        return e;
    };
    txtGiorno = edit("txtGiorno", 50);
    txtMese = edit("txtMese", 120);
    lblAnno = edit("lblAnno", 70);
    txtAvviso = edit("txtAvviso", 50);
    // This is the one editable box. It starts at 1 day, takes at most three characters and accepts
    // only digits through the validator. It can still be left empty, and that case is caught in
    // btnChiudiClick.
    txtAvviso->setReadOnly(false);
    txtAvviso->setText(QStringLiteral("1"));
    txtAvviso->setMaxLength(3);
    txtAvviso->setAlignment(Qt::AlignCenter);
    txtAvviso->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAvviso));
    txtPagatore = edit("txtPagatore");
    txtCodFisc = edit("txtCodFisc");
    txtNumTessera = edit("txtNumTessera");
    txtRecapito = edit("txtRecapito");
    txtDettagli = edit("txtDettagli");
    txtCosto = edit("txtCosto", 130);
    txtCosto->setAlignment(Qt::AlignRight);
    txtContatto = edit("txtContatto");
    // The three hidden labels are created in a loop over pointers to the members and named one by
    // one after it.
    for (QLabel **hidden : {&lblFile, &lblData, &lblPosizione}) {
        *hidden = new QLabel(this);
        (*hidden)->hide();
    }
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblData->setObjectName(QStringLiteral("lblData"));
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    btnAnnulla = dialogkit::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnChiudi = dialogkit::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Applica e chiudi"));
    dialogkit::noDefaultButton(this);

    effAvviso = new QFrame(this);
    effAvviso->setObjectName(QStringLiteral("effAvviso"));
    effAvviso->setStyleSheet(art::palette::focusStyle());
    effAvviso->hide();
    // The frame is sized 3 pixels beyond the box on every side and stacked beneath it, so it shows
    // as a border only while the box has focus.
    hooks::onFocusIn(txtAvviso, [this] {
        effAvviso->setGeometry(txtAvviso->geometry().adjusted(-3, -3, 3, 3));
        effAvviso->stackUnder(txtAvviso);
        effAvviso->show();
    });
    hooks::onFocusOut(txtAvviso, [this] { effAvviso->hide(); });
    // Key presses in the warning box are passed to dialogkit::digitFieldKeyDown together with
    // btnChiudi.
    hooks::onKeyPress(txtAvviso, [this](QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnChiudi); });

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    int row = 0;
    // Puts one caption and its widgets on the next grid row and makes the first widget the
    // caption's buddy. A stretch follows when the row holds several widgets or one fixed-width
    // widget, so those stay at their width on the left, while a lone free-width box fills the
    // cell.
    const auto line = [&](const char *name, const char *caption, std::initializer_list<QWidget *> widgets) {
        QLabel *l = label(name, utf8(caption));
        grid->addWidget(l, row, 0, Qt::AlignRight);
        auto *cell = new QHBoxLayout;
        for (QWidget *w : widgets)
            cell->addWidget(w);
        if (widgets.size() > 1 || (*widgets.begin())->maximumWidth() < QWIDGETSIZE_MAX)
            cell->addStretch(1);
        grid->addLayout(cell, row++, 1);
        l->setBuddy(*widgets.begin());
    };
    line("lblData1", "Data scadenza:", {txtGiorno, txtMese, lblAnno});
    // Three boxes after one caption: each its own name.
    txtGiorno->setAccessibleName(utf8("Giorno di scadenza"));
    txtMese->setAccessibleName(utf8("Mese di scadenza"));
    lblAnno->setAccessibleName(utf8("Anno di scadenza"));
    QLabel *after = label("lblAvviso2", utf8("giorni prima della scadenza"));
    line("lblAvviso1", "Avvisa n.", {txtAvviso, after});
    line("lblPagatore", "Cognome e nome Iscritto:", {txtPagatore});
    line("lblCodFisc", "Codice fiscale:", {txtCodFisc});
    line("lblNumTessera", "Tessera n.", {txtNumTessera});
    line("lblRecapito", "Recapito preferenziale:", {txtRecapito});
    line("lblDettagli", "Causale scadenza:", {txtDettagli});
    line("lblCosto", "Importo in euro:", {txtCosto});
    line("lblContatto", "Estremi ricevuta:", {txtContatto});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->addWidget(lblScadenzario);
    column->addWidget(lblIstruzioni);
    column->addLayout(grid);
    column->addStretch(1);
    column->addLayout(dialogkit::buttonRow({btnAnnulla, btnChiudi}));

    connect(btnChiudi, &QPushButton::clicked, this, &TfrmInserisciSca::btnChiudiClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmInserisciSca::btnAnnullaClick);
    // FormShow runs on every show and puts the focus in the warning box.
    hooks::onShow(this, [this] { FormShow(); });
}

void TfrmInserisciSca::prefill(const deadlinehandover::Values &v) {
    // The file and the year are kept apart from the boxes. btnChiudiClick writes to m_file and
    // takes the year for both the date and the record from m_year, not from lblAnno.
    m_file = v.file;
    m_year = v.year;
    lblFile->setText(v.file);
    lblScadenzario->setText(v.title);
    txtGiorno->setText(v.day);
    txtMese->setText(v.month);
    lblAnno->setText(v.year);
    txtPagatore->setText(v.payer);
    txtCodFisc->setText(v.fiscalCode);
    txtNumTessera->setText(v.cardNumber);
    txtRecapito->setText(v.preferredContact);
    txtDettagli->setText(v.reason);
    txtCosto->setText(v.amount);
    txtContatto->setText(v.receiptDetails);
}

// The dialog is a local, so it is destroyed when exec returns; its saved() value is not visible to
// the caller of Open.
int TfrmInserisciSca::Open(QWidget *owner, const deadlinehandover::Values &values) {
    TfrmInserisciSca dialog(owner);
    dialog.prefill(values);
    return modal::exec(&dialog);
}

void TfrmInserisciSca::FormShow() { txtAvviso->setFocus(); }

void TfrmInserisciSca::btnChiudiClick() {
    // lblData is refreshed on every press, before any check and before the already-saved test.
    lblData->setText(daymonth::dateText(txtGiorno->text(), txtMese->text(), m_year));
    // At most one record per dialog.
    if (m_saved)
        return;
    // The subscription's boxes come here unsaved: a text the deadlines file
    // cannot hold is named, never stored as "?".
    if (!dialogkit::storable(this, {txtGiorno, txtMese, lblAnno, txtAvviso, txtPagatore, txtCodFisc, txtNumTessera,
                                    txtRecapito, txtDettagli, txtCosto, txtContatto}))
        return;
    // An empty or non-numeric warning would make every later scan of the
    // year skip this deadline.
    if (!deadlines::isWarningDays(rtl::Trim(txtAvviso->text()))) {
        // On a refused warning the dialog stays open with focus back in the box. Example: an empty
        // box or "1a" is refused, while "12" passes.
        msg::warning(utf8("Attenzione: per inserire la scheda nello Scadenzario è necessario indicare i giorni di "
                          "preavviso usando soltanto cifre."),
                     this);
        txtAvviso->setFocus();
        return;
    }
    // The deadline's field is shorter than the subscription's: refuse
    // rather than store a cut reference.
    if (!deadlines::fitsReceipt(txtContatto->text())) {
        // Nothing is written in this case, and the user must shorten the reference in the
        // subscription itself, because the box here is read-only.
        msg::warning(utf8("Attenzione: gli estremi della ricevuta superano i 50 caratteri consentiti dallo "
                          "Scadenzario.") +
                         texts::LFCR + texts::LFCR +
                         utf8("Abbreviare gli estremi della ricevuta nella scheda dell'abbonamento e riprovare."),
                     this);
        return;
    }
    // The Expiry takes the texts as shown. expiryRecord trims each one, cuts it to its field, and
    // adds time 00:00, not to confirm and paid.
    deadlines::Expiry e;
    e.giorno = txtGiorno->text();
    e.mese = txtMese->text();
    e.anno = m_year;
    e.avviso = txtAvviso->text();
    e.pagatore = txtPagatore->text();
    e.codFisc = txtCodFisc->text();
    e.numTessera = txtNumTessera->text();
    e.recapito = txtRecapito->text();
    e.dettagli = txtDettagli->text();
    e.costo = txtCosto->text();
    e.contatto = txtContatto->text();
    // The file is created if it is missing. Example: the first record appended to a new year file
    // returns number 1.
    const std::optional<int> number = deadlines::appendRecord(rtl::Trim(m_file), deadlines::expiryRecord(e));
    // On failure the dialog stays open and m_saved stays unset, so pressing again tries the append
    // once more.
    if (!number) {
        msg::error(texts::accessError(), this);
        return;
    }
    // m_saved is set before accept, so the check at the top stops any second append from this
    // dialog. lblPosizione shows the same 1-based number.
    m_saved = number;
    lblPosizione->setText(QString::number(*number));
    msg::information(utf8("La scheda corrente è stata salvata nello Scadenzario."), this);
    accept();
}

void TfrmInserisciSca::btnAnnullaClick() { reject(); }
