/*
 * Builds the six print, preview and PDF dialogs of quotes and receipts from one constructor. Each
 * concrete class passes only its object name, caption, document kind and output mode.
 * DocumentPrintDialog hands SheetDialog two things: the empty two-copy page, in its PDF form when
 * the output is Pdf, and a fill action. When the fill action runs, it reads the controls of the
 * archive window found from the caller, together with the logo. Print dialogs then get their own
 * title text, and PDF dialogs get a target file and options.
 */
#include "documentprintdialog.h"

#include "billing/frmlogo.h"

namespace {

using documentprint::Document;
using Output = SheetDialog::Output;

}  // namespace

DocumentPrintDialog::DocumentPrintDialog(QWidget *owner, const QString &name, const QString &caption, Document document,
                                         Output output)
    : SheetDialog(owner, name, caption, output, documentprint::page(document, output == Output::Pdf),
                  [document](report::Page &page, QWidget *caller) {
                      // The lambda captures only the document by value, so the window's controls
                      // are read each time the action runs, not when the dialog is built. For a
                      // quote, windowClass gives "TfrmPreventivi", and sourceWindow uses it with
                      // the caller to find the window.
                      documentprint::fill(page, document,
                                          sheet::controlsOf(sourceWindow(caller, documentprint::windowClass(document))),
                                          TfrmLogo::documentLogo());
                  }),
      m_document(document) {
    // Only the print output rewrites lblTitolo. Preview and PDF dialogs keep whatever title
    // SheetDialog gives them.
    if (output == Output::Print)
        lblTitolo->setText(document == Document::Preventivo ? QStringLiteral("Stampa preventivo corrente")
                                                            : QStringLiteral("Stampa ricevuta corrente"));
    // Only PDF dialogs get a file target, and its name and options depend on the document kind.
    if (output == Output::Pdf)
        setPdfTarget(documentprint::pdfFileName(document), documentprint::pdfOptions(document));
}

// Each of the six classes fixes one document and one output. Every caption starts with a space.
TfrmStampaPreventivo::TfrmStampaPreventivo(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmStampaPreventivo"), QStringLiteral(" Stampa preventivo corrente"),
                          Document::Preventivo, Output::Print) {}

TfrmAnteprimaPreventivo::TfrmAnteprimaPreventivo(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmAnteprimaPreventivo"),
                          QStringLiteral(" Anteprima di stampa preventivo corrente"), Document::Preventivo,
                          Output::Preview) {}

TfrmPDF_Preventivo::TfrmPDF_Preventivo(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmPDF_Preventivo"),
                          QStringLiteral(" Esportazione preventivo corrente in PDF"), Document::Preventivo,
                          Output::Pdf) {}

TfrmStampaRicevuta::TfrmStampaRicevuta(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmStampaRicevuta"), QStringLiteral(" Stampa ricevuta corrente"),
                          Document::Ricevuta, Output::Print) {}

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmAnteprimaRicevuta"),
                          QStringLiteral(" Anteprima di stampa ricevuta corrente"), Document::Ricevuta,
                          Output::Preview) {}

TfrmPDF_Ricevuta::TfrmPDF_Ricevuta(QWidget *owner)
    : DocumentPrintDialog(owner, QStringLiteral("frmPDF_Ricevuta"),
                          QStringLiteral(" Esportazione ricevuta corrente in PDF"), Document::Ricevuta, Output::Pdf) {}
