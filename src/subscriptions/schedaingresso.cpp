#include "schedaingresso.h"

namespace schedaingresso {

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
        f.title = QStringLiteral("SCHEDA INGRESSO IN PALESTRA");
        f.rows = {
            {QStringLiteral("Data ingresso:"), QStringLiteral("txtDataRit"),
             {QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"), QStringLiteral("lblAnnoRit")}},
            {QStringLiteral("Ora ingresso:"), QStringLiteral("txtOraRit"),
             {QStringLiteral("txtOreRit"), QStringLiteral("txtMinutiRit")}, QStringLiteral(":")},
            row("Attività svolta:", "txtAttivita"),
            row("Ingressi rimanenti:", "txtIngressi"),
            row("Attrezzature utilizzate:", "txtAttrezzature"),
            row("Cognome e nome Iscritto:", "txtTesserato"),
            row("Codice fiscale:", "txtCodFisc"),
            row("Recapito preferenziale:", "txtRecapito"),
            row("Tessera n.", "txtNumTessera"),
            row("E-mail:", "txtEmail"),
            row("Note:", "txtNote"),
            row("Persona incaricata:", "txtIncaricato"),
        };
        // Upper copy: title band at 1 mm, rows 7 to 62, signature 71 (line
        // 80), copy label 75; the lower copy 108 mm further down.
        f.signatureTop = 70;
        f.labelTop = 74;
        f.upper = {QStringLiteral("_A"), 1, QStringLiteral("FIRMA DELL'INCARICATO:"),
                   QStringLiteral("COPIA PER L'ISCRITTO")};
        f.lower = {QStringLiteral("_B"), 109, QStringLiteral("FIRMA DELL'ABBONATO:"),
                   QStringLiteral("COPIA PER STRUTTURA SPORTIVA")};
        f.cutLine = 95;
        return f;
    }();
    return f;
}

}  // namespace schedaingresso
