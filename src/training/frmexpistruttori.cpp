#include "frmexpistruttori.h"

#include "archive/archivefiles.h"
#include "archive/records.h"
#include "common/texts.h"

ExportDialog::Config TfrmExpIstruttori::exportConfig() {
    using I = rec::TSchedaIstruttore;
    using C = exportgrid::Column;
    Config c;
    c.caption = QStringLiteral(" Esporta archivio Istruttori in Microsoft Excel");
    c.fileName = QStringLiteral("Istruttori.xls");
    c.sheetName = QStringLiteral("Riepilogo Istruttori");
    c.layout = &I::layout();
    // Every record; provinces, CAP, the other phones, bank, card, the
    // contract and the attachments stay out. Every cell is text as typed.
    c.columns = {
        C::joined(S("Cognome e nome Istruttore"), 250, {I::field("Cognome"), I::field("Nome")}),
        C::field(S("Codice fiscale"), 200, I::field("CodFisc")).grid(150),
        C::field(S("Data di nascita"), 200, I::field("DataNasc")).grid(120),
        C::field(S("Comune / Stato estero di nascita"), 250, I::field("ComuneNasc")),
        C::field(S("Partita IVA"), 200, I::field("Iva")).grid(150).editable(),
        C::field(S("Indirizzo di residenza"), 250, I::field("Indirizzo")),
        C::field(S("Comune di residenza"), 250, I::field("ComuneRes")).editable(),
        C::field(S("Recapito preferenziale"), 250, I::field("Recapito")).grid(200),
        C::field(S("Tel. casa"), 200, I::field("TelCasa")).editable(),
        C::field(S("Tel. cellulare"), 200, I::field("TelCel")),
        C::field(S("E-mail"), 250, I::field("Email")),
        C::field(S("Categoria"), 250, I::field("Categoria")),
        C::field(S("Qualifica principale"), 250, I::field("Qualifiche")),
        C::field(S("Giorni e orari disponibilità"), 300, I::field("Familiari")),
        C::field(S("IBAN"), 300, I::field("Iban")).grid(250).editable(),
        C::field(S("Intestatario C/C"), 250, I::field("Intestatario")),
        C::field(S("Modalità di pagamento"), 250, I::field("Pagamento")),
        C::field(S("Attività seguite attualmente"), 300, I::field("Prodotti")),
        C::field(S("Tipo documento"), 250, I::field("TipoDoc")).editable(),
        C::field(S("Numero documento"), 250, I::field("NumDoc")).grid(200).editable(),
        C::field(S("Ente rilascio"), 250, I::field("EnteRil")).editable(),
        C::field(S("Data rilascio"), 200, I::field("DataRil")).editable(),
        C::field(S("Data scadenza"), 200, I::field("DataSca")),
        C::field(S("Codice Istruttore"), 250, I::field("Codice")).editable(),
        C::field(S("Note"), 300, I::field("Note")).editable(),
    };
    // An empty file shows no rows and exports the header row alone.
    c.designRows = 0;
    c.helpTitle = QStringLiteral("Esportazione archivio Istruttori in Microsoft Excel.");
    c.helpText = ExportDialog::helpWith(
        S("Il pulsante Esporta scrive l'archivio degli Istruttori, mostrato nella tabella, in un file di Microsoft "
          "Excel (.XLS), che si apre con Microsoft Excel o con qualsiasi altro foglio di calcolo compatibile."));
    return c;
}

TfrmExpIstruttori::TfrmExpIstruttori(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    setObjectName(QStringLiteral("TfrmExpIstruttori"));
}

QString TfrmExpIstruttori::archivePath() const { return archivefiles::masterFile(archivefiles::Istruttori); }
