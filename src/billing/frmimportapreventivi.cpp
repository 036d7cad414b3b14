/*
 * Search dialog over one year's quotes that copies the chosen quote into the receipts window. It
 * adds a year panel to DocumentSearch's pages: FormShow shows it alone with the current year,
 * btnApriClick turns an accepted year into the quotes file path and moves to the start panel, and
 * the search reads that path through the config's file callback. Picking a result calls
 * importQuote, which acts only when the dialog was opened with the receipts tag.
 */
#include "frmimportapreventivi.h"

#include "archive/store/archivefiles.h"
#include "archive/years/yearprompt.h"
#include "billing/frmricevute.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/dialogkit.h"
#include "dialogs/tags.h"
#include "platform/accessibility.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/windowregistry.h"

#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLabel *whiteLabel(QWidget *parent, const QString &name, const QString &text, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Verdana"), 10);
    f.setBold(bold);
    l->setFont(f);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

}  // namespace

// The config is built before the base constructor runs, so its callbacks capture self and read
// m_file or call importQuote only when invoked, once the object exists.
ResultListDialog::Config TfrmImportaPreventivi::importConfig(TfrmImportaPreventivi *self) {
    Config c;
    c.name = QStringLiteral("frmImportaPreventivi");
    c.caption = QStringLiteral(" Importa preventivo in ricevuta");
    c.printTitle = QStringLiteral("Riepilogo preventivi in archivio");
    // The quotes file of the year chosen here, not the receipts' year.
    c.file = [self] { return rtl::Trim(self->m_file); };
    // The index of the picked result is ignored; only the record is used.
    c.recall = [self](int, const rec::Record &quote) { self->importQuote(quote); };
    return c;
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *owner)
    : DocumentSearch(Archive::Preventivi, importConfig(this), owner) {
    // lblFile stays hidden and only mirrors m_file.
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();

    panAnno = new QWidget(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    auto *v = new QVBoxLayout(panAnno);
    v->addWidget(whiteLabel(panAnno, QStringLiteral("lblTitoloAnno"),
                            utf8("Importa dati da archivio annuale preventivi."), true));
    v->addWidget(
        whiteLabel(panAnno, QStringLiteral("lblSpiega01"),
                   utf8("Utilizzare questo ambiente per compilare il documento attingendo i dati da un preventivo.")));
    v->addWidget(whiteLabel(panAnno, QStringLiteral("lblSpiega02"),
                            utf8("N.B. Ciascun documento può importare i dati da un solo preventivo.")));
    v->addSpacing(16);
    QLabel *prompt =
        whiteLabel(panAnno, QStringLiteral("lblAnno"), utf8("Indicare l'anno solare e premere Apri."), true);
    v->addWidget(prompt);
    txtAnno = new QLineEdit(panAnno);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(90);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    txtAnno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAnno));
    prompt->setBuddy(txtAnno);
    v->addWidget(txtAnno);
    v->addStretch(1);
    btnCercaAnno = dialogkit::button(panAnno, QStringLiteral("btnCercaAnno"), QStringLiteral("Cerca"));
    // Cerca starts disabled, and nothing in this dialog enables it.
    btnCercaAnno->setEnabled(false);
    btnApri = dialogkit::button(panAnno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
    btnClose = dialogkit::button(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
    v->addLayout(dialogkit::buttonRow({btnCercaAnno, btnApri, btnClose}));
    // The panel joins the base's grid at cell 0,0, where the other pages are stacked; without a
    // grid layout it is added to no layout.
    if (auto *pages = qobject_cast<QGridLayout *>(layout()))
        pages->addWidget(panAnno, 0, 0);
    a11y::markPage(panAnno, QStringLiteral("pages"));

    // The year box uses the same digit-field key handling as the quantity boxes, with Apri as the
    // widget that follows.
    hooks::onKeyPress(txtAnno, [this](QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnApri); });
    connect(btnApri, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnApriClick);
    connect(btnClose, &QPushButton::clicked, this, &ResultListDialog::btnChiudiClick);
}

// The tag given here is what importQuote checks; the dialog lives only for the modal run, whose
// result is returned.
int TfrmImportaPreventivi::Import(QWidget *owner, const QString &tag) {
    TfrmImportaPreventivi dialog(owner);
    dialog.setTag(tag);
    return modal::exec(&dialog);
}

void TfrmImportaPreventivi::FormShow() {
    ResultListDialog::FormShow();
    // After the base set-up only the year panel is visible, so no search can start before a year
    // is accepted.
    panAvvio->hide();
    panContainer->hide();
    panAnno->show();
    txtAnno->setText(sysclock::today().toString(QStringLiteral("yyyy")));
    txtAnno->setFocus();
}

void TfrmImportaPreventivi::btnApriClick() {
    const std::optional<QString> year = yearprompt::ask(txtAnno, this);
    // When yearprompt::ask gives no year, the year panel stays on show and m_file is unchanged.
    if (!year)
        return;
    // The path is the year followed by the Preventivi file name, under the program directory.
    m_file = progdir::file(*year + archivefiles::Preventivi);
    lblFile->setText(m_file);
    panAnno->hide();
    panContainer->hide();
    panAvvio->show();
    txtNumRic->setFocus();
}

void TfrmImportaPreventivi::importQuote(const rec::Record &quote) {
    // Under any other tag, picking a quote does nothing.
    if (rtl::Trim(tag()) != tags::ricevute)
        return;
    // The receipts window that opened the dialog, or its start-up instance.
    auto *receipts = qobject_cast<TfrmRicevute *>(parentWidget());
    // When the parent is not a receipts window, the registered receipts instance is used.
    if (!receipts)
        receipts = windows::get<TfrmRicevute>();
    // With no receipts window found at all, nothing is copied.
    if (receipts)
        receipts->copyFromQuote(quote);
}
