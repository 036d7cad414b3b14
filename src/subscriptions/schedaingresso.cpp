/*
 * Builds the gym entry form that is printed in two copies on one page. The form has a title, a
 * date row and a time row, each put together from several controls, and rows that each take the
 * text of one control of the entries window. A function-local static holds the result, so the rows
 * are built on the first call only and every call returns the same Form.
 */
#include "schedaingresso.h"

namespace schedaingresso {

using sheet::controlRow;

const twocopy::Form &form() {
    // The lambda fills a local Form and returns it. The language initialises the static once, even
    // when the first calls come from several threads.
    static const twocopy::Form f = [] {
        twocopy::Form f;
        f.title = QStringLiteral("SCHEDA INGRESSO IN PALESTRA");
        f.rows = {
            {QStringLiteral("Data ingresso:"),
             QStringLiteral("txtDataRit"),
             {QStringLiteral("txtGiornoRit"), QStringLiteral("txtMeseRit"), QStringLiteral("lblAnnoRit")}},
            {QStringLiteral("Ora ingresso:"),
             QStringLiteral("txtOraRit"),
             {QStringLiteral("txtOreRit"), QStringLiteral("txtMinutiRit")},
             QStringLiteral(":")},
            controlRow("Attività svolta:", "txtAttivita"),
            controlRow("Ingressi rimanenti:", "txtIngressi"),
            controlRow("Attrezzature utilizzate:", "txtAttrezzature"),
            controlRow("Cognome e nome Iscritto:", "txtTesserato"),
            controlRow("Codice fiscale:", "txtCodFisc"),
            controlRow("Recapito preferenziale:", "txtRecapito"),
            controlRow("Tessera n.", "txtNumTessera"),
            controlRow("E-mail:", "txtEmail"),
            controlRow("Note:", "txtNote"),
            controlRow("Persona incaricata:", "txtIncaricato"),
        };
        // Upper copy: title band at 1 mm, rows 7 to 62, signature 71 (line
        // 80), copy label 75; the lower copy 108 mm further down.
        f.signatureTop = 70;
        f.labelTop = 74;
        f.upper = {QStringLiteral("_A"), 1, QStringLiteral("FIRMA DELL'INCARICATO:"),
                   QStringLiteral("COPIA PER L'ISCRITTO")};
        f.lower = {QStringLiteral("_B"), 109, QStringLiteral("FIRMA DELL'ABBONATO:"),
                   QStringLiteral("COPIA PER STRUTTURA SPORTIVA")};
        // The cut line at 95 mm is drawn above the lower copy, whose top is at 109 mm.
        f.cutLine = 95;
        return f;
    }();
    return f;
}

}  // namespace schedaingresso
