/*
 * Builds the settings for exporting the members archive to a spreadsheet and hands them to the
 * ExportDialog base when the window is constructed. exportConfig gathers the caption, the output
 * file name, the sheet name, the member record layout, the column list and the help text into one
 * Config value. The base class receives that Config before this class's constructor body runs. The
 * class then names the members master file as the archive the export reads from.
 */
#include "frmexpanagrafica.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"

// Static, so the Config can be built without a window. It returns the Config by value. Each column
// pairs a header, a width and one or more fields of the member record.
ExportDialog::Config TfrmExpAnagrafica::exportConfig() {
    using M = rec::TSchedaIscritto;
    using C = exportgrid::Column;
    // Starts from a default Config; every member that this function does not set keeps its
    // default.
    Config c;
    c.caption = QStringLiteral(" Esporta archivio anagrafico dei Soci in Microsoft Excel");
    // The second help paragraph names this same file, so the two texts must change together.
    c.fileName = QStringLiteral("Iscritti.xls");
    c.sheetName = QStringLiteral("Riepilogo Anagrafica Iscritti");
    // The layout is the member record type's own, the same type that M::field uses for every
    // column below, so the columns and the layout name the same fields.
    c.layout = &M::layout();
    // Every record, cancelled cards included; measures other than weight and
    // height, medical data, warning days and attachments stay out. Weight
    // and height are numbers, the three dates dates; every other cell is
    // text as typed.
    c.columns = {
        C::field(QStringLiteral("Cognome e nome Iscritto"), 250, M::field("Tesserato")),
        C::field(QStringLiteral("Attività o disciplina"), 250, M::field("Attivita")),
        C::field(QStringLiteral("Tessera n."), 250, M::field("NumTessera")),
        C::field(QStringLiteral("Data di rilascio"), 200, M::field("DataRil")).date(),
        C::field(QStringLiteral("Data di scadenza"), 200, M::field("DataScade")).date(),
        C::field(QStringLiteral("Data di nascita"), 200, M::field("DataNasc")).date(),
        C::joined(QStringLiteral("Comune di nascita"), 250, {M::field("ComuneNasc"), M::field("ProvNasc")}),
        C::field(QStringLiteral("Sesso"), 100, M::field("Sesso")),
        C::joined(QStringLiteral("Comune di residenza"), 250,
                  {M::field("CapRes"), M::field("ComuneRes"), M::field("ProvRes")}),
        C::field(QStringLiteral("Via e numero civico"), 300, M::field("IndirizzoRes")),
        C::field(QStringLiteral("Estremi documento di riconoscimento"), 300, M::field("Documento")),
        C::field(QStringLiteral("Tel. casa"), 200, M::field("TelCasa")),
        C::field(QStringLiteral("Tel. ufficio"), 200, M::field("TelUff")),
        C::field(QStringLiteral("Tel. cellulare"), 200, M::field("TelCel")),
        C::field(QStringLiteral("Fax"), 200, M::field("Fax")),
        C::field(QStringLiteral("Recapito preferenziale"), 250, M::field("Recapito")),
        C::field(QStringLiteral("E-mail"), 250, M::field("Email")),
        C::field(QStringLiteral("Codice fiscale"), 250, M::field("CodFisc")),
        C::field(QStringLiteral("Partita IVA"), 250, M::field("PartitaIva")),
        C::field(QStringLiteral("Professione"), 250, M::field("Professione")),
        C::field(QStringLiteral("Pagamenti"), 350, M::field("Pagamenti")),
        C::field(QStringLiteral("Peso in kg"), 180, M::field("Peso")).number(),
        C::field(QStringLiteral("Statura in cm"), 180, M::field("Statura")).number(),
        C::field(QStringLiteral("Note"), 350, M::field("Note")),
        C::field(QStringLiteral("Tessera annullata"), 150, M::field("Annullata")),
    };
    // The help title and paragraphs only describe the export; nothing here reads them back.
    c.helpTitle = QStringLiteral("Esportazione archivio anagrafico degli Iscritti in Microsoft Excel.");
    c.helpText = {
        QStringLiteral("Il pulsante Esporta scrive l'intero archivio anagrafico degli Iscritti, mostrato nella "
                       "tabella, in un file di Microsoft Excel: una riga per ogni scheda, tessere annullate "
                       "comprese, con i dati anagrafici, i recapiti, i pagamenti, peso, statura e note."),
        QStringLiteral("Il file viene creato subito nella cartella del programma con il nome Iscritti.xls, "
                       "sostituendo quello dell'esportazione precedente; al termine il programma chiede se "
                       "aprirlo immediatamente con Microsoft Excel o con un altro foglio di calcolo."),
        QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in "
                       "qualsiasi cartella, così da conservarlo anche dopo le esportazioni successive."),
    };
    // Returned whole; the caller gets its own Config.
    return c;
}

// exportConfig() is evaluated as an argument before the ExportDialog base exists. It works only
// because it is static and touches no instance state.
TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    // Set after the base is built.
    setObjectName(QStringLiteral("TfrmExpAnagrafica"));
}

// The same members master file that TfrmIscritti opens with setArchiveFile, so the export covers
// the archive that window edits.
QString TfrmExpAnagrafica::archivePath() const { return archivefiles::masterFile(archivefiles::Iscritti); }
