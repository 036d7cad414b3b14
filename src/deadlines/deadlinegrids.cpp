#include "deadlinegrids.h"

#include "archive/records.h"
#include "common/routines.h"
#include "deadlines/deadlinelists.h"
#include "deadlines/deadlinerules.h"
#include "deadlines/frmscadenzario.h"
#include "platform/environment.h"

namespace {

using S = rec::TSchedaScadenza;
using C = exportgrid::Column;
using Mode = DeadlineGrid::Mode;

QString U(const char *utf8) { return QString::fromUtf8(utf8); }

std::vector<C> columns(Mode mode) {
    const bool year = mode == Mode::Scadenzario;
    std::vector<C> c = {
        C::field(U("Data scadenza"), 150, S::field("Data")),
        C::field(U("Ora appuntamento"), 150, S::field("Ora")),
        C::field(U("Cognome e nome Iscritto"), 250, S::field("Pagatore")),
        C::field(U("Codice fiscale"), 200, S::field("CodFisc")).grid(180),
        C::field(U("Numero tessera"), 200, S::field("NumTessera"))
            .grid(mode == Mode::Mensili ? U("Tessera n.") : U("Numero tessera")),
        C::field(U("Attività o disciplina"), 250, S::field("Carica")),
        C::field(U("Tel. cellulare"), 200, S::field("TelCel")),
        C::field(U("Recapito preferenziale"), 200, S::field("Recapito")),
        C::field(U("Persona da incontrare"), 250, S::field("Anticipi")),
        C::field(U("Luogo appuntamento"), 250, S::field("Complessivo")),
        C::field(U("Durata prevista"), 200, S::field("Rateazione")),
        C::field(U("Beneficiario pagamento"), 250, S::field("Beneficiario"))
            .grid(year ? U("Beneficiario") : U("Beneficiario pagamento")),
        C::field(U("Causale scadenza"), 300, S::field("Dettagli")),
        C::field(U("Modalità di pagamento"), 300, S::field("Officina")).editable(),
        C::field(U("Importo in euro"), 200, S::field("Costo")).editable(),
        C::field(U("Estremi ricevuta"), 250, S::field("Contatto")).editable(),
        C::field(U("Appuntamento da confermare"), 250, S::field("DaConfermare")).editable().grid(200),
        C::field(U("Pagamento effettuato"), 250, S::field("Effettuata")).editable().grid(200),
        C::field(U("Note"), 300, S::field("Note")),
    };
    if (!year)
        // Month, day, hour, minutes: date and time order within the year.
        c.push_back(
            C::concat(U("Codice univoco"), 150,
                      {{S::field("Data"), 4, 2}, {S::field("Giorno")}, {S::field("OreApp")}, {S::field("MinutiApp")}})
                .editable());
    return c;
}

QStringList sortedHelp() {
    return {
        U("Il pulsante OK della pagina iniziale dello Scadenzario mostra l'elenco delle scadenze imminenti "
          "dell'anno in corso; è attivo soltanto quando all'apertura è stata trovata almeno una scadenza imminente."),
        U("Una scadenza è imminente a partire dal numero di giorni di preavviso indicato nella sua scheda fino al "
          "giorno stesso della scadenza: l'elenco può quindi comprendere anche scadenze ancora lontane."),
        U("I pulsanti SCADENZE DEL GIORNO e SCADENZE DEL MESE mostrano le scadenze del giorno o del mese scelto nel "
          "calendario della pagina iniziale."),
        U("Le scadenze sono elencate in ordine di data e ora, indipendentemente dall'ordine in cui sono state "
          "inserite in archivio; la colonna N. indica invece l'ordine di inserimento."),
        U("Il pulsante Esporta scrive l'elenco mostrato in un file di Microsoft Excel nella cartella del programma, "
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
    c.helpTitle = U("Visualizzazione scadenze e appuntamenti.");
    c.sortColumn = int(c.columns.size()) - 1;
    switch (mode) {
    case Mode::Imminenti:
        c.caption = U(" Scadenze imminenti");
        c.fileName = U("Scadenze_Imminenti.xls");
        c.sheetName = U("Scadenze imminenti");
        c.helpTitle = U("Visualizzazione scadenze o appuntamenti.");
        break;
    case Mode::Giornaliere:
        c.caption = U(" Scadenze del giorno");
        c.fileName = U("Scadenze_Giornaliere.xls");
        c.sheetName = U("Scadenze del giorno");
        break;
    case Mode::Mensili:
        c.caption = U(" Scadenze del mese");
        c.fileName = U("Scadenze_Mensili.xls");
        c.sheetName = U("Scadenze del mese");
        break;
    case Mode::Scadenzario:
        c.caption = U(" Esporta archivio Scadenzario e appuntamenti");
        c.fileName = U("Scadenzario_e_Appuntamenti.xls");
        c.sheetName = U("Scadenzario e Appuntamenti");
        c.sortColumn = -1;
        c.helpTitle = U("Esportazione Scadenzario e appuntamenti in Microsoft Excel.");
        c.helpText = {
            U("L'esportazione scrive tutte le schede dell'archivio Scadenzario e appuntamenti dell'anno aperto in un "
              "file di Microsoft Excel, che può essere aperto anche con gli altri fogli di calcolo più diffusi."),
            U("Per creare il file premere Esporta: il file viene scritto nella cartella del programma con il nome "
              "Scadenzario_e_Appuntamenti.xls e al termine il programma chiede se aprirlo subito."),
            U("Una volta aperto, il foglio di calcolo può essere salvato con un nome a piacere e in qualsiasi "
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
                       c.buildOnShow = false;
                       return c;
                   }()),
      m_mode(mode), m_date(sysclock::today()), m_owner(owner) {
    static const char *const names[] = {"TfrmExpImminenti", "TfrmExpGiornaliere", "TfrmExpMensili",
                                        "TfrmExpScadenzario"};
    setObjectName(QString::fromLatin1(names[int(mode)]));
}

void DeadlineGrid::FormShow() {
    m_date = sysclock::today();
    if (m_mode == Mode::Giornaliere || m_mode == Mode::Mensili) {
        const TfrmScadenzario *w = deadlinelists::window(m_owner);
        if (w && w->calAppuntamenti)
            m_date = w->calAppuntamenti->selectedDate();
    }
    if (m_mode == Mode::Scadenzario) {
        buildGrid();
        return;
    }
    // Read once per showing, not once per record.
    const QString day = rtl::DateToStr(m_date), month = rtl::MonthNames().value(m_date.month() - 1).toLower(),
                  year = QString::number(m_date.year());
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
            case Mode::Giornaliere: return r.text(S::field("Data")) == day;
            case Mode::Mensili: return r.text(S::field("Mese")).toLower() == month && r.text(S::field("Anno")) == year;
            case Mode::Scadenzario: break;
            }
            return true;
        },
        config().sortColumn);
}

QString DeadlineGrid::archivePath() const {
    if (m_mode == Mode::Scadenzario) {
        const TfrmScadenzario *w = deadlinelists::window(m_owner);
        return w ? rtl::Trim(w->filePath()) : QString();
    }
    return deadlines::yearFile(m_date.year());
}
