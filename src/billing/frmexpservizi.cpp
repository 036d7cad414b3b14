/*
 * Builds the price-list export's settings and ties the dialog to the Magazzino master file.
 * exportConfig is static, so the same file name, sheet, fourteen columns and help text serve both
 * the constructor, which hands them to ExportDialog, and any caller that exports without the
 * window. archivePath names the file whose cards fill the grid.
 */
#include "frmexpservizi.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"
#include "common/texts.h"

ExportDialog::Config TfrmExpServizi::exportConfig() {
    using P = rec::TSchedaServizio;
    using C = exportgrid::Column;
    Config c;
    c.caption = utf8(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    c.fileName = QStringLiteral("Magazzino.xls");
    c.sheetName = utf8("Tariffario Prodotti e Servizi");
    // Each column below reads its value through a field of this layout, picked by name with
    // P::field.
    c.layout = &P::layout();
    // The warning level and the attachments stay out.
    c.columns = {
        C::field(utf8("Descrizione prodotto o servizio"), 300, P::field("Descrizione")),
        C::field(utf8("Importo"), 200, P::field("Prezzo")).number().grid(utf8("Prezzo")),
        C::field(utf8("Tipologia"), 250, P::field("Tipologia")),
        C::field(utf8("Tempi e orari di erogazione:"), 300, P::field("Tempi"))
            .grid(utf8("Tempi e orari di erogazione")),
        C::field(utf8("Supplementi"), 300, P::field("Supplementi")),
        C::field(utf8("Personale addetto"), 300, P::field("Personale")),
        C::field(utf8("Note"), 300, P::field("Note")),
        C::field(utf8("Marca e modello"), 250, P::field("Marca")),
        C::field(utf8("Collocazione in magazzino"), 250, P::field("Collocazione")),
        C::field(utf8("Giacenza"), 200, P::field("Giacenza")).number(),
        C::field(utf8("Costo"), 200, P::field("Costo")).number(),
        C::field(utf8("Valore (costo x giacenza)"), 220, P::field("Valore")).number(),
        C::field(utf8("Fornitore"), 250, P::field("Fornitore")),
        C::field(utf8("Modalità ordine merce"), 300, P::field("Ordine")),
    };
    c.designRows = 10;
    c.helpTitle = utf8("Esportazione tariffario prodotti e servizi in Microsoft Excel.");
    c.helpText = ExportDialog::helpWith(
        utf8("Il pulsante Esporta scrive il tariffario dei prodotti e dei servizi, mostrato nella tabella, in un file "
             "di Microsoft Excel (.XLS), che si apre con Microsoft Excel o con qualsiasi altro foglio di calcolo "
             "compatibile."));
    return c;
}

// The settings are made before the ExportDialog base exists, which is why exportConfig is static
// and reads no member of the dialog.
TfrmExpServizi::TfrmExpServizi(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    setObjectName(QStringLiteral("TfrmExpServizi"));
}

// The cards come from the master file of the Magazzino archive, with no year to choose.
QString TfrmExpServizi::archivePath() const { return archivefiles::masterFile(archivefiles::Magazzino); }
