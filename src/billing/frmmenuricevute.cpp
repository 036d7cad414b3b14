/*
 * Sets up the year menu of the receipts area. The archive entry opens that year's receipts file,
 * and the second entry opens the monthly takings chart. Everything else, including the help
 * display, is handled by YearMenu from the values given here. The same help title and text are
 * shared with the quotes and receipts windows.
 */
#include "frmmenuricevute.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// Field order must match YearMenu's configuration declaration, as designated initializers require.
// The second entry's tag is a literal string rather than a tags constant, so it must match
// wherever that tag is read. archiveWindow and secondWindow name the windows by class-name
// strings.
TfrmMenuRicevute::TfrmMenuRicevute(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Emissione ricevute")),
              .picture = art::Area::Ricevute,
              .information = QStringLiteral("In questo ambiente è possibile emettere ricevute per i propri Clienti e "
                                            "visualizzare grafici statistici degli incassi mensili."),
              .archiveHeading = QStringLiteral("Archivio ricevute:"),
              .extension = archivefiles::Ricevute,
              .areaTag = tags::ricevute,
              .archiveWindow = QStringLiteral("TfrmRicevute"),
              // One leading blank here, two in the other areas.
              .captionPrefix = ui::caption(QStringLiteral("Archivio ricevute anno ")),
              .secondHeading = QStringLiteral("Statistiche ricevute emesse:"),
              .secondTag = QStringLiteral("statistiche_ric"),
              .secondWindow = QStringLiteral("TfrmStatistiche"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// Static, so it can be evaluated inside the base-class initializer before the object is built.
// Because of this, a virtual override would not work at that point.
QString TfrmMenuRicevute::helpTitle() {
    return QStringLiteral("Applicazioni Emissione Preventivi ed Emissione Ricevute.");
}

// Thirteen paragraphs, shown in list order. They describe behaviour that lives elsewhere: the
// quote import (copying every field except number and date), the logo dialog, numbering (documents
// in the year's archive plus the starting number, optionally followed by the year), the stamp-duty
// threshold, amounts with up to four decimals rounded to the cent, the Saldata and In sospeso
// flags, and the M/T/A summaries. A change to any of those features leaves the matching paragraph
// out of date until it is edited here.
QStringList TfrmMenuRicevute::helpText() {
    return {
        QStringLiteral("Le applicazioni Emissione Preventivi ed Emissione Ricevute preparano i documenti da consegnare "
                       "ai Clienti: il preventivo propone un prezzo prima della vendita, la ricevuta attesta il "
                       "pagamento ricevuto. Ogni anno solare ha un proprio archivio di preventivi e uno di ricevute."),
        QStringLiteral("Un preventivo accettato dal Cliente non va digitato di nuovo: dalla finestra delle ricevute è "
                       "possibile importare un preventivo di qualsiasi anno, che viene copiato nella nuova ricevuta "
                       "con tutti i suoi dati tranne il numero e la data."),
        QStringLiteral("I dati del Cliente si importano dall'archivio ISCRITTI con l'immagine accanto al nome, mentre "
                       "ciascuna delle trenta righe del documento, distribuite su tre pagine da dieci, può essere "
                       "compilata scegliendo una voce dal tariffario dei prodotti e servizi."),
        QStringLiteral("Le ricevute sono pensate per le prestazioni esenti da IVA e riportano la relativa annotazione "
                       "prevista dalla normativa."),
        QStringLiteral(
            "Con il pulsante del logo è possibile scegliere l'immagine che compare sui documenti stampati, mentre il "
            "pulsante della numerazione stabilisce il numero da cui partire e se far seguire al numero l'anno solare."),
        QStringLiteral(
            "Nei totali si possono indicare gli acconti ricevuti e l'imposta di bollo: quando l'importo supera la "
            "soglia stabilita dalla legge la ricevuta deve recare una marca da bollo, per la quale la copia del "
            "Cliente riserva un apposito spazio. Il pulsante \"CALCOLA >>\" aggiorna i totali."),
        QStringLiteral("Gli importi si indicano in euro, con la virgola decimale e fino a quattro cifre dopo la "
                       "virgola; i totali vengono arrotondati al centesimo."),
        QStringLiteral("I dati della ditta emittente (denominazione, indirizzo, partita IVA, codice fiscale e banca "
                       "d'appoggio) si compilano una sola volta: vengono memorizzati alla chiusura della finestra e "
                       "riproposti in tutti i documenti successivi."),
        QStringLiteral("Premendo Nuovo il programma propone il numero del documento, dato dai documenti già presenti "
                       "nell'archivio dell'anno più il numero iniziale scelto, seguito dall'anno solare se così "
                       "indicato nelle impostazioni di numerazione, e la data odierna."),
        QStringLiteral("Di ogni Cliente occorre indicare la partita IVA oppure il codice fiscale; entrambi possono "
                       "essere verificati con gli appositi pulsanti di controllo."),
        QStringLiteral(
            "La casella \"Saldata\" delle ricevute indica che la ricevuta è stata pagata, mentre la casella \"In "
            "sospeso\" dei preventivi indica che il preventivo attende ancora una risposta. Gli elenchi delle ricevute "
            "non saldate e dei preventivi in sospeso consentono di tenerli sotto controllo."),
        QStringLiteral("Il pulsante Trova ricerca i documenti combinando più filtri; per le ricevute sono disponibili "
                       "anche i riepiloghi mensile, trimestrale e annuale. Ogni documento può essere visto in "
                       "anteprima, stampato in due copie affiancate su un foglio A4 orizzontale ed esportato in PDF, e "
                       "l'intero archivio dell'anno può essere esportato in un file di Microsoft Excel."),
        QStringLiteral("Dalla finestra di scelta dell'anno delle ricevute, il pulsante Apri accanto alla voce "
                       "\"Statistiche ricevute emesse\" apre il grafico degli incassi mensili: indicato l'anno e "
                       "premuto Apri, il grafico mostra mese per mese il totale delle ricevute emesse, arrotondato "
                       "all'euro, a barre tridimensionali o a torta, e può essere stampato."),
    };
}
