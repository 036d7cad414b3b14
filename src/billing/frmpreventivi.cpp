/*
 * Quotes window: a DocumentWindow configured by the Kind value that quotes() builds. The overrides
 * send search, pending list and Excel export to documentlists with the quotes archive. Print,
 * preview and PDF go to the quote-specific dialogs. Storage, navigation and numbering stay in the
 * base class.
 */
#include "frmpreventivi.h"

#include "billing/documentlists.h"
#include "billing/documentprintdialog.h"
#include "common/texts.h"
#include "dialogs/tags.h"

namespace {

// Built before the base class exists and handed to its constructor, so it can use only values
// known at that moment and no members of the window.
DocumentWindow::Kind quotes() {
    using W = ArchiveWindow;
    DocumentWindow::Kind k;
    k.objectName = QStringLiteral("frmPreventivi");
    k.title = QStringLiteral("Archivio preventivi");
    k.readyHint = QStringLiteral("Pronto per archiviare un nuovo preventivo...");
    k.numberCaption = QStringLiteral("Preventivo n.");
    k.flagCaption = QStringLiteral("In sospeso");
    // Chooses which starting-number setting this window's new numbers use, kept apart from the
    // receipts.
    k.numbering = numbering::Document::Preventivi;
    k.memberTag = tags::preventivi;
    // Stored as a pointer to the tags entry, not as a copy of its value.
    k.lineTag = &tags::preventivoLine;
    k.missingNumber = utf8("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
    k.missingDate = utf8("Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
    // Each hint is keyed by a toolbar action. Actions left out of this list, and the extra
    // buttons, get their hints from the separate fields that follow.
    k.hints = {
        {W::Nuovo, utf8("Predispone la schermata per l'emissione di un nuovo preventivo.")},
        {W::Salva, utf8("Salva o aggiorna il preventivo corrente.")},
        {W::Trova, utf8("Trova un preventivo in archivio.")},
        {W::Anteprima, utf8("Visualizza l'anteprima di stampa del preventivo corrente.")},
        {W::Stampa, utf8("Stampa il preventivo corrente.")},
        {W::Primo, utf8("Visualizza il primo preventivo in archivio.")},
        {W::Indietro, utf8("Visualizza il preventivo precedente in archivio.")},
        {W::Avanti, utf8("Visualizza il preventivo successivo in archivio.")},
        {W::Ultimo, utf8("Visualizza l'ultimo preventivo in archivio.")},
        {W::Esporta, utf8("Esporta i preventivi in archivio in un file di Microsoft Excel.")},
    };
    k.hintSospese = utf8("Visualizza il riepilogo dei preventivi in sospeso.");
    k.hintPdf = utf8("Esporta il preventivo corrente in formato PDF.");
    k.hintNumerazione = utf8("Imposta il numero iniziale per la numerazione dei preventivi.");
    k.hintFlag = utf8("Spunta questa casella per indicare che il preventivo è in sospeso.");
    return k;
}

}  // namespace

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : DocumentWindow(quotes(), parent) {}

void TfrmPreventivi::openSearch() { documentlists::openSearch(documentlists::Archive::Preventivi, this); }

void TfrmPreventivi::openPending() { documentlists::openPending(documentlists::Archive::Preventivi, this); }

void TfrmPreventivi::openExport() { documentlists::openExport(documentlists::Archive::Preventivi, this); }
// preview chooses between the on-screen preview and direct printing. Both dialogs receive this
// window as their owner.
void TfrmPreventivi::openPrint(bool preview) {
    if (preview)
        TfrmAnteprimaPreventivo::Open(this);
    else
        TfrmStampaPreventivo::Open(this);
}

void TfrmPreventivi::openPdf() { TfrmPDF_Preventivo::Open(this); }
