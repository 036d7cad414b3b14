/*
 * Receipts window: a DocumentWindow configured by receipts(). On top of the shared toolbar, it
 * adds an Importa button that copies a quote into the receipt on screen, and three single-letter
 * buttons (M, T, A) for the monthly, quarterly and yearly summaries. A hidden label, handed to the
 * base class, carries the year of the open file. Search, pending list and export go to
 * documentlists with the receipts archive. Printing and PDF go to the receipt dialogs.
 */
#include "frmricevute.h"

#include "billing/documentlists.h"
#include "billing/documentprintdialog.h"
#include "billing/frmimportapreventivi.h"
#include "billing/frmriepiloghi.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "platform/modal.h"

namespace {

// Same fields as the quotes' Kind with receipt texts. The flag here means the receipt is paid, not
// that it is pending.
DocumentWindow::Kind receipts() {
    using W = ArchiveWindow;
    DocumentWindow::Kind k;
    k.objectName = QStringLiteral("frmRicevute");
    k.title = QStringLiteral("Archivio ricevute");
    k.readyHint = QStringLiteral("Pronto per archiviare una nuova ricevuta...");
    k.numberCaption = QStringLiteral("Ricevuta n.");
    k.flagCaption = QStringLiteral("Saldata");
    k.numbering = numbering::Document::Ricevute;
    k.memberTag = tags::ricevute;
    k.lineTag = &tags::ricevutaLine;
    k.missingNumber = utf8("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta.");
    k.missingDate = utf8("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta.");
    k.hints = {
        {W::Nuovo, utf8("Predispone la schermata per l'emissione di una nuova ricevuta.")},
        {W::Salva, utf8("Salva o aggiorna la ricevuta corrente.")},
        {W::Trova, utf8("Trova una ricevuta in archivio.")},
        {W::Anteprima, utf8("Visualizza l'anteprima di stampa della ricevuta corrente.")},
        {W::Stampa, utf8("Stampa la ricevuta corrente.")},
        {W::Primo, utf8("Visualizza la prima ricevuta in archivio.")},
        {W::Indietro, utf8("Visualizza la ricevuta precedente in archivio.")},
        {W::Avanti, utf8("Visualizza la ricevuta successiva in archivio.")},
        {W::Ultimo, utf8("Visualizza l'ultima ricevuta in archivio.")},
        {W::Esporta, utf8("Esporta le ricevute in archivio in un file di Microsoft Excel.")},
    };
    k.hintSospese = utf8("Visualizza il riepilogo delle ricevute non saldate.");
    k.hintPdf = utf8("Esporta la ricevuta corrente in formato PDF.");
    k.hintNumerazione = utf8("Imposta il numero iniziale per la numerazione delle ricevute.");
    k.hintFlag = utf8("Spunta questa casella per indicare che la ricevuta è stata saldata.");
    return k;
}

}  // namespace

TfrmRicevute::TfrmRicevute(QWidget *parent) : DocumentWindow(receipts(), parent) {
    // Placed by reference to cmdAnteprima in the toolbar. It uses the quotes area picture scaled
    // to 24x24 as its icon.
    cmdImporta = addToolbarButton(QStringLiteral("cmdImporta"), QStringLiteral("Importa"),
                                  QIcon(art::areaPicture(art::Area::Preventivi, QSize(24, 24))),
                                  utf8("Compila la ricevuta importando i dati da un preventivo."), cmdAnteprima);
    // Builds each summary button with the sheet icon, placed by reference to cmdGuida. The
    // 30-pixel minimum width keeps one-letter buttons from shrinking below a clickable size.
    auto letter = [this](const char *name, const char *text, const char *hint) {
        QToolButton *b = addToolbarButton(QLatin1String(name), QLatin1String(text),
                                          QIcon(art::icon(art::Icon::Sheet, 32)), utf8(hint), cmdGuida);
        b->setMinimumWidth(30);
        return b;
    };
    cmdRiepMensile = letter("cmdRiepMensile", "M", "Visualizza il riepilogo mensile delle ricevute emesse.");
    cmdRiepTrimestrale =
        letter("cmdRiepTrimestrale", "T", "Visualizza il riepilogo trimestrale delle ricevute emesse.");
    cmdRiepAnnuale = letter("cmdRiepAnnuale", "A", "Visualizza il riepilogo annuale delle ricevute emesse.");
    connect(cmdImporta, &QToolButton::clicked, this, &TfrmRicevute::cmdImportaClick);
    connect(cmdRiepMensile, &QToolButton::clicked, this, &TfrmRicevute::cmdRiepMensileClick);
    connect(cmdRiepTrimestrale, &QToolButton::clicked, this, &TfrmRicevute::cmdRiepTrimestraleClick);
    connect(cmdRiepAnnuale, &QToolButton::clicked, this, &TfrmRicevute::cmdRiepAnnualeClick);

    // Created on body() and hidden; showsYear hands it to the base class, which keeps it holding
    // the open file's year.
    lblAnno = new QLabel(body());
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->hide();
    showsYear(lblAnno);
}

// The ricevute tag identifies the caller to the import dialog. Its return value is not used.
void TfrmRicevute::cmdImportaClick() { TfrmImportaPreventivi::Import(this, tags::ricevute); }

void TfrmRicevute::openPrint(bool preview) {
    if (preview)
        TfrmAnteprimaRicevuta::Open(this);
    else
        TfrmStampaRicevuta::Open(this);
}

void TfrmRicevute::openPdf() { TfrmPDF_Ricevuta::Open(this); }

// Each summary dialog is built on the stack, run modally and destroyed on return. It gets only
// this window as its owner.
void TfrmRicevute::cmdRiepMensileClick() {
    TfrmRiepMensile dialog(this);
    modal::exec(&dialog);
}

void TfrmRicevute::cmdRiepTrimestraleClick() {
    TfrmRiepTrimestrale dialog(this);
    modal::exec(&dialog);
}

void TfrmRicevute::cmdRiepAnnualeClick() {
    TfrmRiepAnnuale dialog(this);
    modal::exec(&dialog);
}

void TfrmRicevute::openSearch() { documentlists::openSearch(documentlists::Archive::Ricevute, this); }

void TfrmRicevute::openPending() { documentlists::openPending(documentlists::Archive::Ricevute, this); }

void TfrmRicevute::openExport() { documentlists::openExport(documentlists::Archive::Ricevute, this); }
