/*
 * Describes the instructor information sheet as a table of rows and hands it, with a fixed
 * geometry, to the sheet module. Each row names a label, the control it stands for, and the
 * controls whose text makes up its value. rows() is a static table built once. page() builds the
 * empty template from it and fill() fills a page from the same table. fillNow looks up the
 * instructors window's controls and passes the current time as the page's moment.
 */
#include "instructorsheet.h"

#include "platform/environment.h"

namespace instructorsheet {

namespace {
// A row whose value is one control's text, its memo named after it.
sheet::Row row(const char *label, const char *control) {
    // The same control name is used twice: as the row's control and as the single source of its
    // value.
    const QString name = QString::fromLatin1(control);
    return {QString::fromUtf8(label), name, {name}};
}
// A town and its province code, joined by one blank.
sheet::Row town(const char *label, const char *control, const char *province) {
    const QString name = QString::fromLatin1(control);
    // The town control comes before the province control, so the value reads town first, then
    // province.
    return {QString::fromUtf8(label), name, {name, QString::fromLatin1(province)}};
}

// 41 rows 5 mm apart; the label column is narrower than the members'.
sheet::Geometry geometry() {
    // Only these four measures are set; every other member of sheet::Geometry keeps its default.
    sheet::Geometry g;
    g.labelWidth = 38;
    g.ruleLeft = 41;
    // The value column starts one unit right of the rule and is 144 wide.
    g.valueLeft = 42;
    g.valueWidth = 144;
    return g;
}
}  // namespace

const QList<sheet::Row> &rows() {
    // The first row is written out in full because its value comes from two controls, surname then
    // first name, under the control name txtIstruttore; every other row is built by row() or
    // town().
    static const QList<sheet::Row> r = {
        {QStringLiteral("Cognome e nome:"),
         QStringLiteral("txtIstruttore"),
         {QStringLiteral("txtCognome"), QStringLiteral("txtNome")}},
        row("Codice fiscale:", "txtCodFisc"),
        row("Sesso:", "txtSesso"),
        row("Data di nascita:", "txtDataNasc"),
        town("Comune di nascita:", "txtComuneNasc", "txtProvNasc"),
        row("Partita IVA:", "txtIva"),
        row("Via e numero civico:", "txtIndirizzo"),
        row("CAP:", "txtCap"),
        town("Comune di residenza:", "txtComuneRes", "txtProvRes"),
        row("Stato civile:", "txtStato"),
        row("Giorni e orari disponibilità:", "txtFamiliari"),
        row("Recapito preferenziale:", "txtRecapito"),
        row("Tel. casa:", "txtTelCasa"),
        row("Tel cellulare:", "txtTelCel"),
        row("Tel. ufficio:", "txtTelUff"),
        row("Fax:", "txtFax"),
        row("E-mail:", "txtEmail"),
        row("Qualifica principale:", "txtQualifiche"),
        row("Altri titoli:", "txtProfessione"),
        row("IBAN:", "txtIban"),
        row("Intestatario C/C:", "txtIntestatario"),
        row("Banca:", "txtBanca"),
        row("Carta di credito n.", "txtCarta"),
        row("Scadenza carta di credito:", "txtScadeCarta"),
        row("Attività seguite attualmente:", "txtProdotti"),
        row("Modalità di pagamento:", "txtPagamento"),
        row("Note:", "txtNote"),
        row("Tipo documento:", "txtTipoDoc"),
        row("Numero documento:", "txtNumDoc"),
        row("Ente di rilascio:", "txtEnteRil"),
        row("Data di rilascio:", "txtDataRil"),
        row("Data di scadenza:", "txtDataSca"),
        row("Codice Istruttore:", "txtCodice"),
        row("Categoria:", "txtCategoria"),
        row("Livello:", "txtZona"),
        row("Tipo di contratto:", "txtAcquisto"),
        row("Data assunzione:", "txtDecorrenza"),
        row("Prossima scadenza:", "txtScadenza"),
        row("Compenso totale: €", "txtTotale"),
        row("Frazionamento:", "txtFrazionamento"),
        row("Importo rata: €", "txtRata"),
    };
    return r;
}

// The template is built from the same table that fill() later walks.
report::Page page() { return sheet::page(QStringLiteral("Scheda Istruttore"), kHeading, rows(), geometry()); }

void fill(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment) {
    sheet::fill(page, rows(), controls, moment);
}

void fillNow(report::Page &page, const QWidget *owner) {
    // sysclock::now() is read once per call and used as the moment for the whole page.
    fill(page, sheet::controlsOfWindow(QStringLiteral("TfrmIstruttori"), owner), sysclock::now());
}

}  // namespace instructorsheet
