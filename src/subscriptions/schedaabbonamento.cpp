/*
 * Describes the printed subscription form used by the two-copy print. It holds a title and fifteen
 * rows, each pairing a label with a control name; the two date rows also name their day, month and
 * year controls. It then sets the vertical positions of the upper and lower copies and of the cut
 * line.
 */
#include "schedaabbonamento.h"

namespace schedaabbonamento {

using sheet::controlRow;

const twocopy::Form &form() {
    // The function-local static is built once, on the first call, which C++ makes thread-safe. The
    // returned reference stays valid for the rest of the program.
    static const twocopy::Form f = [] {
        twocopy::Form f;
        f.title = QStringLiteral("SCHEDA ABBONAMENTO");
        f.rows = {
            controlRow("Abbonamento n.", "txtNumRic"),
            controlRow("Data emissione:", "txtData"),
            controlRow("Importo in euro:", "txtImporto"),
            {QStringLiteral("Data inizio:"),
             QStringLiteral("txtDataRit"),
             {QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"), QStringLiteral("lblAnnoRit")}},
            {QStringLiteral("Data scadenza:"),
             QStringLiteral("txtDataRic"),
             {QStringLiteral("txtGiornoRic"), QStringLiteral("txtMeseRic"), QStringLiteral("lblAnnoRic")}},
            controlRow("Descrizione abbonamento:", "txtDescrizione"),
            controlRow("N. max ingressi:", "txtIngressi"),
            controlRow("Tutore (in caso di minore):", "txtTutore"),
            controlRow("Estremi ricevuta:", "txtRicevuta"),
            controlRow("Cognome e nome Abbonato:", "txtTesserato"),
            controlRow("Codice fiscale:", "txtCodFisc"),
            controlRow("Recapito preferenziale:", "txtRecapito"),
            controlRow("Tessera n.", "txtNumTessera"),
            controlRow("E-mail:", "txtEmail"),
            controlRow("Persona incaricata:", "txtIncaricato"),
        };
        // Upper copy: title band at 1 mm, rows 7 to 77, signature 84 (line
        // 93), copy label 89; the lower copy 108 mm further down.
        f.signatureTop = 83;
        f.labelTop = 88;
        // The suffix "_A" marks the upper copy and "_B" the lower one. Each copy has its own
        // signature caption and copy label.
        f.upper = {QStringLiteral("_A"), 1, QStringLiteral("FIRMA DELL'INCARICATO:"),
                   QStringLiteral("COPIA PER L'ABBONATO")};
        // 109 is the upper copy's top of 1 plus the 108 mm offset.
        f.lower = {QStringLiteral("_B"), 109, QStringLiteral("FIRMA DELL'ABBONATO:"),
                   QStringLiteral("COPIA PER STRUTTURA SPORTIVA")};
        // The cut line at 102 lies between the upper copy's content and the lower copy's top at
        // 109.
        f.cutLine = 102;
        return f;
    }();
    return f;
}

}  // namespace schedaabbonamento
