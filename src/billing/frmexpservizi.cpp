#include "frmexpservizi.h"

#include "archive/archivefiles.h"
#include "archive/records.h"
#include "common/texts.h"

ExportDialog::Config TfrmExpServizi::exportConfig() {
    using P = rec::TSchedaServizio;
    using C = exportgrid::Column;
    Config c;
    c.caption = S(" Esporta tariffario prodotti e servizi in Microsoft Excel");
    c.fileName = QStringLiteral("Magazzino.xls");
    c.sheetName = S("Tariffario Prodotti e Servizi");
    c.layout = &P::layout();
    // The warning level and the attachments stay out.
    c.columns = {
        C::field(S("Descrizione prodotto o servizio"), 300, P::field("Descrizione")),
        C::field(S("Importo"), 200, P::field("Prezzo")).grid(S("Prezzo")),
        C::field(S("Tipologia"), 250, P::field("Tipologia")),
        C::field(S("Tempi e orari di erogazione:"), 300, P::field("Tempi")).grid(S("Tempi e orari di erogazione")),
        C::field(S("Supplementi"), 300, P::field("Supplementi")),
        C::field(S("Personale addetto"), 300, P::field("Personale")),
        C::field(S("Note"), 300, P::field("Note")),
        C::field(S("Marca e modello"), 250, P::field("Marca")),
        C::field(S("Collocazione in magazzino"), 250, P::field("Collocazione")),
        C::field(S("Giacenza"), 200, P::field("Giacenza")),
        C::field(S("Costo"), 200, P::field("Costo")),
        C::field(S("Valore (costo x giacenza)"), 220, P::field("Valore")),
        C::field(S("Fornitore"), 250, P::field("Fornitore")),
        C::field(S("Modalità ordine merce"), 300, P::field("Ordine")),
    };
    c.designRows = 10;
    c.helpTitle = S("Esportazione tariffario prodotti e servizi in Microsoft Excel.");
    c.helpText = ExportDialog::helpWith(
        S("Il pulsante Esporta scrive il tariffario dei prodotti e dei servizi, mostrato nella tabella, in un file "
          "di Microsoft Excel (.XLS), che si apre con Microsoft Excel o con qualsiasi altro foglio di calcolo "
          "compatibile."));
    return c;
}

TfrmExpServizi::TfrmExpServizi(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    setObjectName(QStringLiteral("TfrmExpServizi"));
}

QString TfrmExpServizi::archivePath() const { return archivefiles::masterFile(archivefiles::Magazzino); }
