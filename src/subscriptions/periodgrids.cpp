/*
 * Derives the captions, spreadsheet file and sheet names, and help texts of the period grids from
 * a lower-case and a capitalised noun. It then copies them into an ExportDialog config.
 */
#include "periodgrids.h"

namespace periodgrids {

Names names(PeriodGrid::Mode mode, const QString &noun, const QString &Noun) {
    using Mode = PeriodGrid::Mode;
    Names n;
    // The export branch returns early, so the period words below only ever cover the three summary
    // modes.
    if (mode == Mode::Esportazione) {
        // With noun "ingressi" and Noun "Ingressi", the export yields " Esportazione archivio
        // ingressi in Microsoft Excel", "Archivio_Ingressi.xls" and the sheet "Archivio Ingressi".
        n.caption = QStringLiteral(" Esportazione archivio %1 in Microsoft Excel").arg(noun);
        n.fileName = QStringLiteral("Archivio_%1.xls").arg(Noun);
        n.sheetName = QStringLiteral("Archivio %1").arg(Noun);
        n.helpTitle = QStringLiteral("Esportazione archivio %1 in Microsoft Excel.").arg(noun);
        n.helpText = {
            QStringLiteral("L'esportazione contiene tutte le schede dell'archivio %1 dell'anno aperto, una riga per "
                           "ogni scheda nell'ordine di inserimento, con tutti i dati registrati.")
                .arg(noun),
            QStringLiteral("La tabella mostra le schede che verranno esportate; premendo Esporta il file %1 viene "
                           "creato nella cartella del programma, sostituendo quello dell'esportazione precedente, e "
                           "il programma chiede se aprirlo subito con il foglio di calcolo.")
                .arg(n.fileName),
            QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in "
                           "qualsiasi cartella, così da conservarlo anche dopo le esportazioni successive."),
        };
        return n;
    }
    // Any mode other than daily or monthly is treated as annual.
    const char *period = mode == Mode::Giornaliero ? "giornaliero" : mode == Mode::Mensile ? "mensile" : "annuale";
    const char *plural = mode == Mode::Giornaliero ? "Giornalieri" : mode == Mode::Mensile ? "Mensili" : "Annuali";
    n.caption = QStringLiteral(" Riepilogo %1 %2").arg(QLatin1String(period), noun);
    // For the monthly mode with Noun "Ingressi", this gives "Ingressi_Mensili.xls", the sheet
    // "Ingressi Mensili" and the caption " Riepilogo mensile ingressi".
    n.fileName = QStringLiteral("%1_%2.xls").arg(Noun, QLatin1String(plural));
    n.sheetName = QStringLiteral("%1 %2").arg(Noun, QLatin1String(plural));
    n.helpTitle = QStringLiteral("Riepilogo %1.").arg(noun);
    // The same help text serves all three summary modes, since it describes each of them.
    n.helpText = {
        QStringLiteral("Il riepilogo giornaliero mostra gli %1 del giorno scelto, quello mensile gli %1 del mese "
                       "scelto e quello annuale tutti gli %1 dell'anno aperto, nell'ordine di inserimento; ogni "
                       "riepilogo può essere esportato in un file di Microsoft Excel.")
            .arg(noun),
        QStringLiteral("Nei riepiloghi giornaliero e mensile si scelgono il giorno e il mese dai menu a cascata e si "
                       "preme Visualizza per aprire la tabella; il pulsante Esporta crea il file del riepilogo nella "
                       "cartella del programma e chiede se aprirlo subito."),
        QStringLiteral("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in "
                       "qualsiasi cartella, così da conservarlo anche dopo le esportazioni successive."),
    };
    return n;
}

ExportDialog::Config config(const Names &names, const rec::Layout &layout, std::vector<exportgrid::Column> columns) {
    ExportDialog::Config c;
    c.caption = names.caption;
    c.fileName = names.fileName;
    c.sheetName = names.sheetName;
    // Only the layout's address is stored, so the layout passed in must outlive the config.
    c.layout = &layout;
    c.columns = std::move(columns);
    c.helpTitle = names.helpTitle;
    c.helpText = names.helpText;
    c.designRows = 10;
    return c;
}

}  // namespace periodgrids
