/*
 * Builds the small modal dialog shown before a one-record sheet is printed, previewed or exported
 * as PDF. The constructor takes its title, explanation and action caption from the output kind and
 * lays the icon, texts and two buttons out on a white container. The report template lives in the
 * dialog. Each click on the action button first runs the filler on it against the owner window, so
 * the output carries the owner's values at that click, then prints, previews or writes the PDF.
 */
#include "sheetdialog.h"

#include "common/texts.h"
#include "dialogs/dialogkit.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"
#include "platform/misc.h"
#include "platform/printer.h"
#include "platform/windowregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QColor kCadetBlue(0x5F, 0x9E, 0xA0);
const QColor kBrown(0xA5, 0x2A, 0x2A);

// The explanation texts are function-local statics, built on first use and kept until the program
// ends, which is what lets Texts hold a reference to them.
const QStringList &printLines() {
    static const QStringList l = {QStringLiteral("Questa operazione provvederà a"),
                                  QStringLiteral("stampare la scheda corrente su carta"),
                                  QStringLiteral("con i dati immessi dall'utente."),
                                  QStringLiteral("Premere il pulsante Stampa per"),
                                  QStringLiteral("dare avvio alla stampa oppure"),
                                  QStringLiteral("premere Annulla per annullare"),
                                  QStringLiteral("l'operazione.")};
    return l;
}

const QStringList &previewLines() {
    static const QStringList l = {QStringLiteral("Questa operazione consente di"),
                                  QStringLiteral("visualizzare in anteprima i dati che"),
                                  QStringLiteral("appariranno in stampa."),
                                  QStringLiteral("Fare clic su Mostra anteprima"),
                                  QStringLiteral("per visualizzare il documento"),
                                  QStringLiteral("sullo schermo prima di eseguire"),
                                  QStringLiteral("la stampa su carta.")};
    return l;
}
const QStringList &pdfLines() {
    static const QStringList l = {
        QStringLiteral("Questa operazione provvederà a"), QStringLiteral("esportare la scheda corrente in un"),
        QStringLiteral("documento in formato PDF."),      QStringLiteral("Premere il pulsante Crea PDF per"),
        QStringLiteral("dare avvio all'esportazione"),    QStringLiteral("oppure premere Annulla per"),
        QStringLiteral("annullare l'operazione.")};
    return l;
}

struct Texts {
    QString title;
    const QStringList &lines;
    QString action;
};

// Pdf, and any value outside the enum, leaves the switch and gets the PDF texts, so every output
// has a title, an explanation and an action caption.
Texts textsOf(SheetDialog::Output output) {
    switch (output) {
    case SheetDialog::Output::Print:
        return {QStringLiteral("Stampa scheda corrente"), printLines(), QStringLiteral("Stampa")};
    case SheetDialog::Output::Preview:
        return {QStringLiteral("Anteprima di stampa"), previewLines(), QStringLiteral("Mostra anteprima")};
    case SheetDialog::Output::Pdf: break;
    }
    return {QStringLiteral("Esporta in PDF"), pdfLines(), QStringLiteral("Crea PDF")};
}
}  // namespace

SheetDialog::SheetDialog(QWidget *owner, const QString &window, const QString &caption, Output output,
                         report::Page page, Filler filler)
    : QDialog(owner), repDocumento(std::move(page)), m_output(output), m_filler(std::move(filler)) {
    setObjectName(window);
    dialogkit::setupWindow(this, caption, 364, 287, kCadetBlue);
    // Runs at each showing, so the action button has the focus whenever the dialog appears.
    hooks::onShow(this, [this] { btnStampa->setFocus(); });
    const Texts look = textsOf(output);

    shpContainer = dialogkit::rect(this, QStringLiteral("shpContainer"), Qt::white);
    imgStampa = new QLabel(shpContainer);
    imgStampa->setObjectName(QStringLiteral("imgStampa"));
    // Preview shares the print icon; only the PDF output has its own.
    imgStampa->setPixmap(art::icon(output == Output::Pdf ? art::Icon::Pdf : art::Icon::Print, 48));
    lblTitolo =
        dialogkit::label(shpContainer, QStringLiteral("lblTitolo"), look.title, QStringLiteral("Verdana"), 12, true);
    // A long title ("Stampa preventivo corrente") takes two lines rather
    // than being cut.
    lblTitolo->setWordWrap(true);
    QPalette pal = lblTitolo->palette();
    pal.setColor(QPalette::WindowText, kBrown);
    lblTitolo->setPalette(pal);
    // The lines are joined with line breaks, so each string shows as a line of its own.
    lblInfo = dialogkit::label(shpContainer, QStringLiteral("lblInfo"), look.lines.join(QLatin1Char('\n')),
                               QStringLiteral("Verdana"), 9);

    btnAnnulla = dialogkit::button(shpContainer, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = dialogkit::button(shpContainer, QStringLiteral("btnStampa"), look.action);
    connect(btnAnnulla, &QPushButton::clicked, this, &SheetDialog::btnAnnullaClick);
    connect(btnStampa, &QPushButton::clicked, this, &SheetDialog::btnStampaClick);

    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(lblTitolo);
    text->addWidget(lblInfo);
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(imgStampa, 0, Qt::AlignTop);
    head->addLayout(text, 1);
    auto *inner = new QVBoxLayout(shpContainer);
    inner->setContentsMargins(14, 12, 14, 12);
    inner->addLayout(head);
    // The stretch keeps the texts at the top of the container and the buttons at its bottom.
    inner->addStretch();
    inner->addLayout(dialogkit::buttonRow({btnAnnulla, btnStampa}));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->addWidget(shpContainer);
}

void SheetDialog::setPdfTarget(const QString &fileName, const report::PdfOptions &options) {
    m_pdfFile = fileName;
    m_pdfOptions = options;
}

// QObject::inherits compares class names, so an owner that is of that class or derives from it is
// used directly. A null owner, or one of another class, falls back to the instance the window
// registry finds under that class name.
const QWidget *SheetDialog::sourceWindow(const QWidget *owner, const char *windowClass) {
    return owner && owner->inherits(windowClass) ? owner : windows::find(QString::fromLatin1(windowClass));
}

void SheetDialog::btnStampaClick() {
    // The filler rewrites the template's memos at every click, so a dialog used more than once
    // never prints the values of an earlier click. parentWidget() is the owner the constructor
    // gave to QDialog.
    m_filler(repDocumento, parentWidget());
    switch (m_output) {
    case Output::Print: printing::print(repDocumento, this); break;
    case Output::Preview: printing::preview(repDocumento, this); break;
    // Returns here rather than reaching accept(): for PDF, closing the dialog is left to writePdf.
    case Output::Pdf: writePdf(); return;
    }
    // Print and preview close the dialog whatever they did, since their results are not looked at.
    accept();
}

// Success is announced, and the file offered, only once the PDF is whole on
// disk; a failed write keeps any previous file and leaves the dialog open
// for another try, as "No" does.
void SheetDialog::writePdf() {
    // The name set by setPdfTarget is taken inside the program folder, and an existing file there
    // is written over.
    const QString path = progdir::file(m_pdfFile);
    if (!printing::exportPdf(repDocumento, path, m_pdfOptions)) {
        msg::message(texts::documentNotExported(), this);
        return;
    }
    if (msg::question(QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.") + texts::CRLF +
                          texts::CRLF + QStringLiteral("Si vuole aprire il file?"),
                      this)) {
        // The file is opened first, then the dialog closes with an accepted result.
        TMisc::Open(path);
        accept();
    }
}

// Cancel only closes the dialog; the template is neither refilled nor printed.
void SheetDialog::btnAnnullaClick() { reject(); }
