/*
 * Sets up the deadline lists built on ExportDialog. For each Mode it chooses the columns, caption,
 * file and sheet names, help and sort column, and it decides which records of which archive file
 * the grid shows. The constructor passes that set-up with building on show turned off. FormShow
 * then builds the grid itself: the whole open archive for Scadenzario, or else the year file
 * filtered by imminence, by the calendar's day or by its month.
 */
#include "deadlinegrids.h"
#include "common/texts.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "deadlines/deadlinelists.h"
#include "deadlines/deadlinerules.h"
#include "deadlines/frmscadenzario.h"
#include "platform/environment.h"

namespace {

using S = rec::TSchedaScadenza;
using C = exportgrid::Column;
using Mode = DeadlineGrid::Mode;

std::vector<C> columns(Mode mode) {
    // Only Scadenzario counts as `year`. It gets the short "Beneficiario" header and no final key
    // column.
    const bool year = mode == Mode::Scadenzario;
    std::vector<C> c = {
        C::field(utf8("Data scadenza"), 150, S::field("Data")).date(),
        C::field(utf8("Ora appuntamento"), 150, S::field("Ora")).time(),
        C::field(utf8("Cognome e nome Iscritto"), 250, S::field("Pagatore")),
        C::field(utf8("Codice fiscale"), 200, S::field("CodFisc")).grid(180),
        C::field(utf8("Numero tessera"), 200, S::field("NumTessera"))
            .grid(mode == Mode::Mensili ? utf8("Tessera n.") : utf8("Numero tessera")),
        C::field(utf8("Attività o disciplina"), 250, S::field("Carica")),
        C::field(utf8("Tel. cellulare"), 200, S::field("TelCel")),
        C::field(utf8("Recapito preferenziale"), 200, S::field("Recapito")),
        C::field(utf8("Persona da incontrare"), 250, S::field("Anticipi")),
        C::field(utf8("Luogo appuntamento"), 250, S::field("Complessivo")),
        C::field(utf8("Durata prevista"), 200, S::field("Rateazione")),
        C::field(utf8("Beneficiario pagamento"), 250, S::field("Beneficiario"))
            .grid(year ? utf8("Beneficiario") : utf8("Beneficiario pagamento")),
        C::field(utf8("Causale scadenza"), 300, S::field("Dettagli")),
        C::field(utf8("Modalità di pagamento"), 300, S::field("Officina")).editable(),
        C::field(utf8("Importo in euro"), 200, S::field("Costo")).number().editable(),
        C::field(utf8("Estremi ricevuta"), 250, S::field("Contatto")).editable(),
        C::field(utf8("Appuntamento da confermare"), 250, S::field("DaConfermare")).editable().grid(200),
        C::field(utf8("Pagamento effettuato"), 250, S::field("Effettuata")).editable().grid(200),
        C::field(utf8("Note"), 300, S::field("Note")),
    };
    // The three list modes add the joined key column as their last column.
    if (!year)
        // Month, day, hour, minutes: date and time order within the year.
        c.push_back(
            C::concat(utf8("Codice univoco"), 150,
                      {{S::field("Data"), 4, 2}, {S::field("Giorno")}, {S::field("OreApp")}, {S::field("MinutiApp")}})
                .editable());
    return c;
}

QStringList sortedHelp() {
    return {
        utf8(
            "Il pulsante OK della pagina iniziale dello Scadenzario mostra l'elenco delle scadenze imminenti "
            "dell'anno in corso; è attivo soltanto quando all'apertura è stata trovata almeno una scadenza imminente."),
        utf8("Una scadenza è imminente a partire dal numero di giorni di preavviso indicato nella sua scheda fino al "
             "giorno stesso della scadenza: l'elenco può quindi comprendere anche scadenze ancora lontane."),
        utf8("I pulsanti SCADENZE DEL GIORNO e SCADENZE DEL MESE mostrano le scadenze del giorno o del mese scelto nel "
             "calendario della pagina iniziale."),
        utf8("Le scadenze sono elencate in ordine di data e ora, indipendentemente dall'ordine in cui sono state "
             "inserite in archivio; la colonna N. indica invece l'ordine di inserimento."),
        utf8("Il pulsante Esporta scrive l'elenco mostrato in un file di Microsoft Excel nella cartella del programma, "
             "che può poi essere aperto subito."),
    };
}

}  // namespace

ExportDialog::Config DeadlineGrid::exportConfig(Mode mode) {
    Config c;
    c.layout = &S::layout();
    c.columns = columns(mode);
    c.designRows = 10;
    c.helpText = sortedHelp();
    c.helpTitle = utf8("Visualizzazione scadenze e appuntamenti.");
    // The last column is the joined key in the list modes, so those lists sort by it. Scadenzario,
    // whose last column is Note, sets -1 instead.
    c.sortColumn = int(c.columns.size()) - 1;
    switch (mode) {
    case Mode::Imminenti:
        c.caption = utf8(" Scadenze imminenti");
        c.fileName = utf8("Scadenze_Imminenti.xls");
        c.sheetName = utf8("Scadenze imminenti");
        // Only Imminenti changes the help title. Giornaliere and Mensili keep the one set above.
        c.helpTitle = utf8("Visualizzazione scadenze o appuntamenti.");
        break;
    case Mode::Giornaliere:
        c.caption = utf8(" Scadenze del giorno");
        c.fileName = utf8("Scadenze_Giornaliere.xls");
        c.sheetName = utf8("Scadenze del giorno");
        break;
    case Mode::Mensili:
        c.caption = utf8(" Scadenze del mese");
        c.fileName = utf8("Scadenze_Mensili.xls");
        c.sheetName = utf8("Scadenze del mese");
        break;
    case Mode::Scadenzario:
        c.caption = utf8(" Esporta archivio Scadenzario e appuntamenti");
        c.fileName = utf8("Scadenzario_e_Appuntamenti.xls");
        c.sheetName = utf8("Scadenzario e Appuntamenti");
        c.sortColumn = -1;
        c.helpTitle = utf8("Esportazione Scadenzario e appuntamenti in Microsoft Excel.");
        c.helpText = {
            utf8(
                "L'esportazione scrive tutte le schede dell'archivio Scadenzario e appuntamenti dell'anno aperto in un "
                "file di Microsoft Excel, che può essere aperto anche con gli altri fogli di calcolo più diffusi."),
            utf8("Per creare il file premere Esporta: il file viene scritto nella cartella del programma con il nome "
                 "Scadenzario_e_Appuntamenti.xls e al termine il programma chiede se aprirlo subito."),
            utf8("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in qualsiasi "
                 "cartella, così da conservarlo anche dopo le esportazioni successive."),
        };
        break;
    }
    return c;
}

DeadlineGrid::DeadlineGrid(QWidget *owner, Mode mode)
    : ExportDialog(owner,
                   [mode] {
                       Config c = exportConfig(mode);
                       // The base dialog does not build on show. FormShow builds once the
                       // reference date is known.
                       c.buildOnShow = false;
                       return c;
                   }()),
      m_mode(mode), m_date(sysclock::today()), m_owner(owner) {
    // The array is indexed by the mode's value, so it follows the enum order Imminenti,
    // Giornaliere, Mensili, Scadenzario.
    static const char *const names[] = {"TfrmExpImminenti", "TfrmExpGiornaliere", "TfrmExpMensili",
                                        "TfrmExpScadenzario"};
    setObjectName(QString::fromLatin1(names[int(mode)]));
}

void DeadlineGrid::FormShow() {
    // The date is reset on each showing. Day and month lists take the calendar's selection when
    // the deadlines window and its calendar exist, and today otherwise.
    m_date = sysclock::today();
    if (m_mode == Mode::Giornaliere || m_mode == Mode::Mensili) {
        const TfrmScadenzario *w = deadlinelists::window(m_owner);
        if (w && w->calAppuntamenti)
            m_date = w->calAppuntamenti->selectedDate();
    }
    if (m_mode == Mode::Scadenzario) {
        // The whole archive goes through the base build with no filter.
        buildGrid();
        return;
    }
    // Read once per showing, not once per record.
    const QString day = rtl::DateToStr(m_date), month = rtl::MonthNames().value(m_date.month() - 1).toLower(),
                  year = QString::number(m_date.year());
    // Copies are captured so that the filter compares against fixed values, not members.
    const QDate today = m_date;
    const Mode mode = m_mode;
    grid()->build(
        archivePath(), config().designRows,
        [=](const rec::View &r) {
            switch (mode) {
            case Mode::Imminenti:
                // A record whose date or warning days cannot be read is
                // left out; the later ones are still looked at.
                return deadlines::isImminent(r, today).value_or(false);
            // Only exact text equality with the two-digit "dd/MM/yyyy" form matches.
            case Mode::Giornaliere: return r.text(S::field("Data")) == day;
            // Month 3, for example, gives MonthNames()[2], which is "Marzo", lower-cased to
            // "marzo" and compared with the lower-cased Mese field, together with the year as
            // text.
            case Mode::Mensili: return r.text(S::field("Mese")).toLower() == month && r.text(S::field("Anno")) == year;
            case Mode::Scadenzario: break;
            }
            // Scadenzario returned earlier, so any mode that reaches this line keeps every record.
            return true;
        },
        config().sortColumn);
}

QString DeadlineGrid::archivePath() const {
    if (m_mode == Mode::Scadenzario) {
        const TfrmScadenzario *w = deadlinelists::window(m_owner);
        // Without the deadlines window the path is empty.
        return w ? rtl::Trim(w->filePath()) : QString();
    }
    // The file follows m_date's year, so a day picked in another year's calendar reads that year's
    // file.
    return deadlines::yearFile(m_date.year());
}
