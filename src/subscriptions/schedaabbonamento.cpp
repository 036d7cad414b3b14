#include "schedaabbonamento.h"

namespace schedaabbonamento {

namespace {
// A row whose value is one control's text, its memo named after it.
twocopy::Row row(const char *caption, const char *control) {
    const QString name = QString::fromLatin1(control);
    return {QString::fromUtf8(caption), name, {name}};
}
}  // namespace

const twocopy::Form &form() {
    static const twocopy::Form f = [] {
        twocopy::Form f;
        f.title = QStringLiteral("SCHEDA ABBONAMENTO");
        f.rows = {
            row("Abbonamento n.", "txtNumRic"),
            row("Data emissione:", "txtData"),
            row("Importo in euro:", "txtImporto"),
            {QStringLiteral("Data inizio:"), QStringLiteral("txtDataRit"),
             {QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"), QStringLiteral("lblAnnoRit")}},
            {QStringLiteral("Data scadenza:"), QStringLiteral("txtDataRic"),
             {QStringLiteral("txtGiornoRic"), QStringLiteral("txtMeseRic"), QStringLiteral("lblAnnoRic")}},
            row("Descrizione abbonamento:", "txtDescrizione"),
            row("N. max ingressi:", "txtIngressi"),
            row("Tutore (in caso di minore):", "txtTutore"),
            row("Estremi ricevuta:", "txtRicevuta"),
            row("Cognome e nome Abbonato:", "txtTesserato"),
            row("Codice fiscale:", "txtCodFisc"),
            row("Recapito preferenziale:", "txtRecapito"),
            row("Tessera n.", "txtNumTessera"),
            row("E-mail:", "txtEmail"),
            row("Persona incaricata:", "txtIncaricato"),
        };
        // Upper copy: title band at 1 mm, rows 7 to 77, signature 84 (line
        // 93), copy label 89; the lower copy 108 mm further down.
        f.signatureTop = 83;
        f.labelTop = 88;
        f.upper = {QStringLiteral("_A"), 1, QStringLiteral("FIRMA DELL'INCARICATO:"),
                   QStringLiteral("COPIA PER L'ABBONATO")};
        f.lower = {QStringLiteral("_B"), 109, QStringLiteral("FIRMA DELL'ABBONATO:"),
                   QStringLiteral("COPIA PER STRUTTURA SPORTIVA")};
        f.cutLine = 102;
        return f;
    }();
    return f;
}

}  // namespace schedaabbonamento
