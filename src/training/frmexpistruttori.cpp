/*
 * Describes the instructors export for the shared export dialog. exportConfig fills a Config with
 * the caption, the .xls file name, the sheet name, the record layout, the column list and the help
 * text. The constructor hands that Config to ExportDialog. archivePath names the instructors
 * master file that the dialog reads to fill its grid.
 */
#include "frmexpistruttori.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"
#include "common/texts.h"

// Static and independent of any object, so the constructor can build the Config before the base
// class exists, and other code can use it without opening the window.
ExportDialog::Config TfrmExpIstruttori::exportConfig() {
    using I = rec::TSchedaIstruttore;
    using C = exportgrid::Column;
    Config c;
    c.caption = QStringLiteral(" Esporta archivio Istruttori in Microsoft Excel");
    c.fileName = QStringLiteral("Istruttori.xls");
    c.sheetName = QStringLiteral("Riepilogo Istruttori");
    // Every column below looks up its fields through I::field, so the column list and this layout
    // must describe the same record type.
    c.layout = &I::layout();
    // Every record; provinces, CAP, the other phones, bank, card, the
    // contract and the attachments stay out. The dates are dates; every
    // other cell is text as typed.
    c.columns = {
        C::joined(utf8("Cognome e nome Istruttore"), 250, {I::field("Cognome"), I::field("Nome")}),
        C::field(utf8("Codice fiscale"), 200, I::field("CodFisc")).grid(150),
        C::field(utf8("Data di nascita"), 200, I::field("DataNasc")).date().grid(120),
        C::field(utf8("Comune / Stato estero di nascita"), 250, I::field("ComuneNasc")),
        C::field(utf8("Partita IVA"), 200, I::field("Iva")).grid(150).editable(),
        C::field(utf8("Indirizzo di residenza"), 250, I::field("Indirizzo")),
        C::field(utf8("Comune di residenza"), 250, I::field("ComuneRes")).editable(),
        C::field(utf8("Recapito preferenziale"), 250, I::field("Recapito")).grid(200),
        C::field(utf8("Tel. casa"), 200, I::field("TelCasa")).editable(),
        C::field(utf8("Tel. cellulare"), 200, I::field("TelCel")),
        C::field(utf8("E-mail"), 250, I::field("Email")),
        C::field(utf8("Categoria"), 250, I::field("Categoria")),
        C::field(utf8("Qualifica principale"), 250, I::field("Qualifiche")),
        C::field(utf8("Giorni e orari disponibilità"), 300, I::field("Familiari")),
        C::field(utf8("IBAN"), 300, I::field("Iban")).grid(250).editable(),
        C::field(utf8("Intestatario C/C"), 250, I::field("Intestatario")),
        C::field(utf8("Modalità di pagamento"), 250, I::field("Pagamento")),
        C::field(utf8("Attività seguite attualmente"), 300, I::field("Prodotti")),
        C::field(utf8("Tipo documento"), 250, I::field("TipoDoc")).editable(),
        C::field(utf8("Numero documento"), 250, I::field("NumDoc")).grid(200).editable(),
        C::field(utf8("Ente rilascio"), 250, I::field("EnteRil")).editable(),
        C::field(utf8("Data rilascio"), 200, I::field("DataRil")).date().editable(),
        C::field(utf8("Data scadenza"), 200, I::field("DataSca")).date(),
        C::field(utf8("Codice Istruttore"), 250, I::field("Codice")).editable(),
        C::field(utf8("Note"), 300, I::field("Note")).editable(),
    };
    // An empty file shows no rows and exports the header row alone.
    c.designRows = 0;
    // The title and paragraph go through ExportDialog::helpWith, which combines this paragraph
    // with whatever help the base dialog adds.
    c.helpTitle = QStringLiteral("Esportazione archivio Istruttori in Microsoft Excel.");
    c.helpText = ExportDialog::helpWith(
        utf8("Il pulsante Esporta scrive l'archivio degli Istruttori, mostrato nella tabella, in un file di Microsoft "
             "Excel (.XLS), che si apre con Microsoft Excel o con qualsiasi altro foglio di calcolo compatibile."));
    return c;
}

// exportConfig is evaluated in the base-class initializer, before this object's own members exist,
// which is why it has to be static.
TfrmExpIstruttori::TfrmExpIstruttori(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    setObjectName(QStringLiteral("TfrmExpIstruttori"));
}

// This is the same file the instructors window opens with setArchiveFile, so the export reads the
// records that window edits.
QString TfrmExpIstruttori::archivePath() const { return archivefiles::masterFile(archivefiles::Istruttori); }
