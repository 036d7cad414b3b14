#include "frmexpanagrafica.h"

#include "archive/archivefiles.h"
#include "archive/records.h"

ExportDialog::Config TfrmExpAnagrafica::exportConfig() {
    Config c;
    c.caption = QStringLiteral(" Esporta archivio anagrafico dei Soci in Microsoft Excel");
    c.fileName = QStringLiteral("Iscritti.xls");
    c.sheetName = QStringLiteral("Riepilogo Anagrafica Iscritti");
    c.layout = &rec::TSchedaIscritto::layout();
    // Every record, cancelled cards included; measures other than weight and
    // height, medical data, warning days and attachments stay out.
    c.columns = {
        {QStringLiteral("Cognome e nome Iscritto"), 250, {QStringLiteral("Tesserato")}},
        {QStringLiteral("Attività o disciplina"), 250, {QStringLiteral("Attivita")}},
        {QStringLiteral("Tessera n."), 250, {QStringLiteral("NumTessera")}},
        {QStringLiteral("Data di rilascio"), 200, {QStringLiteral("DataRil")}},
        {QStringLiteral("Data di scadenza"), 200, {QStringLiteral("DataScade")}},
        {QStringLiteral("Data di nascita"), 200, {QStringLiteral("DataNasc")}},
        {QStringLiteral("Comune di nascita"), 250, {QStringLiteral("ComuneNasc"), QStringLiteral("ProvNasc")}},
        {QStringLiteral("Sesso"), 100, {QStringLiteral("Sesso")}},
        {QStringLiteral("Comune di residenza"), 250,
         {QStringLiteral("CapRes"), QStringLiteral("ComuneRes"), QStringLiteral("ProvRes")}},
        {QStringLiteral("Via e numero civico"), 300, {QStringLiteral("IndirizzoRes")}},
        {QStringLiteral("Estremi documento di riconoscimento"), 300, {QStringLiteral("Documento")}},
        {QStringLiteral("Tel. casa"), 200, {QStringLiteral("TelCasa")}},
        {QStringLiteral("Tel. ufficio"), 200, {QStringLiteral("TelUff")}},
        {QStringLiteral("Tel. cellulare"), 200, {QStringLiteral("TelCel")}},
        {QStringLiteral("Fax"), 200, {QStringLiteral("Fax")}},
        {QStringLiteral("Recapito preferenziale"), 250, {QStringLiteral("Recapito")}},
        {QStringLiteral("E-mail"), 250, {QStringLiteral("Email")}},
        {QStringLiteral("Codice fiscale"), 250, {QStringLiteral("CodFisc")}},
        {QStringLiteral("Partita IVA"), 250, {QStringLiteral("PartitaIva")}},
        {QStringLiteral("Professione"), 250, {QStringLiteral("Professione")}},
        {QStringLiteral("Pagamenti"), 350, {QStringLiteral("Pagamenti")}},
        {QStringLiteral("Peso in kg"), 180, {QStringLiteral("Peso")}},
        {QStringLiteral("Statura in cm"), 180, {QStringLiteral("Statura")}},
        {QStringLiteral("Note"), 350, {QStringLiteral("Note")}},
        {QStringLiteral("Tessera annullata"), 150, {QStringLiteral("Annullata")}},
    };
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
    return c;
}

TfrmExpAnagrafica::TfrmExpAnagrafica(QWidget *owner) : ExportDialog(owner, exportConfig()) {
    setObjectName(QStringLiteral("TfrmExpAnagrafica"));
}

QString TfrmExpAnagrafica::archivePath() const { return archivefiles::masterFile(archivefiles::Iscritti); }
