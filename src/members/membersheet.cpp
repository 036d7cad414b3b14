/*
 * Describes the member information sheet as 43 rows that map printed labels to named controls of
 * the members window, and fills it from those controls. rows() is built once and shared by the
 * template and by every fill. page() turns the rows, the heading and the geometry into an unfilled
 * template named "repDocumento". The three fillMemberSheet entry points narrow a window, or the
 * window found by class name, down to a control lookup, and all of them end in sheet::fill with
 * the same rows.
 */
#include "membersheet.h"

#include "platform/environment.h"

namespace membersheet {

namespace {
// A row whose value is one control's text, its memo named after it.
sheet::Row row(const char *label, const char *control, int units = 1) {
    const QString name = QString::fromLatin1(control);
    // The control's own name serves both as the row's key and as its only source. The birthplace
    // and residence rows below give just three members, so their remaining members keep
    // sheet::Row's defaults.
    return {QString::fromUtf8(label), name, {name}, QStringLiteral(" "), units};
}
// The long free texts (250 characters) get three row heights and wrap.
sheet::Row wide(const char *label, const char *control) { return row(label, control, 3); }

// 35 rows of one unit and 8 of three between the title and the footer.
sheet::Geometry geometry() {
    sheet::Geometry g;
    // With 35 single rows and 8 triple ones, the rows take 35 + 8 × 3 = 59 units, so at 4.35 each
    // they span 256.65 in the page's units; adding or widening rows grows that span.
    g.pitch = 4.35;
    return g;
}
}  // namespace

const QList<sheet::Row> &rows() {
    // Built on the first call and shared by page() and by every fill. The two composite rows join
    // several controls into one value: birthplace gives town then province, and residence gives
    // postcode, town and province, in the order listed here.
    static const QList<sheet::Row> r = {
        row("Cognome e nome Iscritto:", "txtTesserato"),
        row("Attività o disciplina:", "txtAttivita"),
        row("Tessera n.", "txtNumTessera"),
        row("Data di rilascio:", "txtDataRil"),
        row("Data di scadenza:", "txtDataScade"),
        row("Data di nascita:", "txtDataNasc"),
        {QStringLiteral("Comune di nascita:"),
         QStringLiteral("txtComuneNasc"),
         {QStringLiteral("txtComuneNasc"), QStringLiteral("txtProvNasc")}},
        row("Sesso:", "txtSesso"),
        {QStringLiteral("Comune di residenza:"),
         QStringLiteral("txtComuneRes"),
         {QStringLiteral("txtCapRes"), QStringLiteral("txtComuneRes"), QStringLiteral("txtProvRes")}},
        row("Indirizzo di residenza:", "txtIndirizzoRes"),
        wide("Documento di riconoscimento:", "txtDocumento"),
        row("Tel. casa:", "txtTelCasa"),
        row("Tel. ufficio:", "txtTelUff"),
        row("Tel cellulare:", "txtTelCel"),
        row("Fax:", "txtFax"),
        row("Recapito preferenziale:", "txtRecapito"),
        row("E-mail:", "txtEmail"),
        row("Codice fiscale:", "txtCodFisc"),
        row("Partita IVA:", "txtPartitaIva"),
        row("Professione:", "txtProfessione"),
        wide("Pagamenti:", "txtPagamenti"),
        wide("Note:", "txtNote"),
        row("Taglia corporea:", "txtTaglia"),
        row("Giro vita:", "txtGirovita"),
        row("Fianchi:", "txtFianchi"),
        row("Frequenza cardiaca:", "txtFrequenza"),
        row("Torace:", "txtTorace"),
        row("Addome:", "txtAddome"),
        row("Acutezza visiva in decimi:", "txtAcutezza"),
        row("Braccio:", "txtBraccio"),
        row("Avambraccio:", "txtAvambraccio"),
        wide("Patologie:", "txtPatologie"),
        row("Polso:", "txtPolso"),
        row("Coscia:", "txtCoscia"),
        wide("Medico di base:", "txtMedico"),
        row("Polpaccio:", "txtPolpaccio"),
        row("Gruppo sanguigno:", "txtGruppo"),
        wide("Terapie e farmaci assunti:", "txtTerapie"),
        wide("Raccomandazioni mediche:", "txtRaccomandazioni"),
        wide("Dieta seguita:", "txtDieta"),
        row("Peso in kg:", "txtPeso"),
        row("Statura in cm:", "txtStatura"),
        row("Indice di massa corporea:", "txtImc"),
    };
    return r;
}

// Only the template is built here; the member's data goes in later through fillMemberSheet.
report::Page page() { return sheet::page(QStringLiteral("repDocumento"), kHeading, rows(), geometry()); }

}  // namespace membersheet

// The other two entry points both end here, so a change to the rows or the fill reaches print and
// preview alike.
void fillMemberSheet(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment) {
    sheet::fill(page, membersheet::rows(), controls, moment);
}

void fillMemberSheet(report::Page &page, const QWidget &membersWindow, const QDateTime &moment) {
    // Controls are found by their object names, which must match the second and third members of
    // each row.
    fillMemberSheet(page, sheet::controlsOf(&membersWindow), moment);
}

void fillMemberSheetNow(report::Page &page, const QWidget *owner) {
    // The window is looked up by the class name "TfrmIscritti", and the sheet is stamped with the
    // current time from sysclock.
    fillMemberSheet(page, sheet::controlsOfWindow(QStringLiteral("TfrmIscritti"), owner), sysclock::now());
}
