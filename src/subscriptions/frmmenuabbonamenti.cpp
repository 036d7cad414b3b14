/*
 * Builds the subscriptions year menu by filling one YearMenu description. It gives the archive's
 * extension and area tag, and names the archive window and the income statistics window by
 * class-name string. The help title and text are static, so they can be read without creating a
 * menu, as the entries window does with its own menu's.
 */
#include "frmmenuabbonamenti.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// Designated initializers fill the description. The first pair of headings and tags opens the
// year's archive, and the second pair opens the statistics. captionPrefix begins with a space
// ahead of the archive caption.
TfrmMenuAbbonamenti::TfrmMenuAbbonamenti(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Sottoscrizione Abbonamenti")),
              .picture = art::Area::Abbonamenti,
              .information = QStringLiteral("In questo ambiente è possibile registrare gli abbonamenti dei propri "
                                            "Iscritti e visualizzare grafici statistici degli incassi percepiti."),
              .archiveHeading = QStringLiteral("Archivio abbonamenti:"),
              .extension = archivefiles::Abbonamenti,
              .areaTag = tags::abbonamenti,
              .archiveWindow = QStringLiteral("TfrmAbbonamenti"),
              .captionPrefix = QLatin1Char(' ') + ui::caption(QStringLiteral("Archivio abbonamenti anno ")),
              .secondHeading = QStringLiteral("Statistiche incassi abbonamenti:"),
              .secondTag = QStringLiteral("stat_abbonamenti"),
              .secondWindow = QStringLiteral("TfrmStatAbbonamenti"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// Title shown above helpText's paragraphs.
QString TfrmMenuAbbonamenti::helpTitle() { return QStringLiteral("Applicazione Sottoscrizione Abbonamenti."); }

// Each string is one help paragraph, shown in this order: choosing the year, New and numbering,
// the subscription fields, importing the subscriber, Duplicate for renewals, two-copy print and
// preview, e-mail, deadline insertion, search, summaries and export, and finally five paragraphs
// on the statistics chart.
QStringList TfrmMenuAbbonamenti::helpText() {
    return {
        QStringLiteral(
            "L'applicazione Sottoscrizione Abbonamenti registra gli abbonamenti acquistati dagli Iscritti. Ogni anno "
            "solare ha un proprio archivio: all'ingresso nell'area si indica l'anno con quattro cifre, viene proposto "
            "quello in corso, e si preme Apri accanto alla voce \"Archivio abbonamenti\"."),
        QStringLiteral("Premendo Nuovo il programma propone il numero del nuovo abbonamento e la data di emissione "
                       "odierna. Il numero è dato dagli abbonamenti già presenti nell'archivio dell'anno più il numero "
                       "iniziale scelto nelle impostazioni di numerazione, dove è anche possibile far seguire al "
                       "numero l'anno solare (ad esempio 12/2015)."),
        QStringLiteral(
            "Per ogni abbonamento si registrano le date di inizio e di scadenza, l'importo in euro, la descrizione, il "
            "numero massimo di ingressi in palestra, l'eventuale tutore nel caso di un minore, gli estremi della "
            "ricevuta rilasciata e la persona incaricata. Il giorno e il mese delle due date si scelgono dai menu a "
            "cascata; l'anno di inizio è quello dell'archivio aperto, mentre l'anno di scadenza si può modificare "
            "quando l'abbonamento termina nell'anno successivo. La data di emissione si sceglie dal calendario."),
        QStringLiteral("I dati dell'Abbonato (cognome e nome, codice fiscale, recapito preferenziale, numero di "
                       "tessera e indirizzo e-mail) non vanno digitati: il pulsante accanto al nome apre l'elenco "
                       "degli Iscritti, da cui si importano con un doppio clic. Terminata la compilazione, premere "
                       "Salva per inserire l'abbonamento in archivio."),
        QStringLiteral(
            "Il pulsante Duplica semplifica i rinnovi: richiamato un abbonamento già archiviato, ne prepara una copia "
            "con un nuovo numero e la data odierna, conservando importo, descrizione e dati dell'Abbonato. Basta "
            "scegliere le nuove date di inizio e di scadenza e premere Salva per aggiungere il rinnovo all'archivio."),
        QStringLiteral("Il pulsante Stampa stampa l'abbonamento su un unico foglio A4 in due copie, una sopra l'altra: "
                       "una da consegnare all'Abbonato e una da conservare presso la struttura. Con il pulsante "
                       "Anteprima è possibile controllare il modulo prima di stamparlo."),
        QStringLiteral(
            "Il pulsante E-mail prepara nel programma di posta elettronica un messaggio di conferma per l'Abbonato, "
            "con la descrizione dell'abbonamento e il suo periodo di validità; il messaggio può essere modificato "
            "prima dell'invio. Nella scheda deve essere indicato l'indirizzo e-mail dell'Abbonato."),
        QStringLiteral(
            "Il pulsante \"Inserisci in Scadenzario\" riporta la scadenza di un abbonamento salvato nell'archivio "
            "delle scadenze e degli appuntamenti dell'anno in cui l'abbonamento scade. Nella finestra che si apre "
            "basta indicare con quanti giorni di anticipo si desidera essere avvisati e confermare: all'avvicinarsi "
            "della data lo Scadenzario ricorderà di contattare l'Abbonato per il rinnovo."),
        QStringLiteral(
            "Il pulsante Trova ricerca gli abbonamenti combinando più filtri contemporaneamente; con un doppio clic su "
            "una riga dei risultati l'abbonamento viene caricato nella finestra. I pulsanti G, M e A mostrano i "
            "riepiloghi giornaliero, mensile e annuale degli abbonamenti, mentre il pulsante Esporta trasferisce "
            "l'intero archivio dell'anno in un file di Microsoft Excel; anche i riepiloghi possono essere esportati."),
        QStringLiteral("Dalla finestra di scelta dell'anno, il pulsante Apri accanto alla voce \"Statistiche incassi "
                       "abbonamenti\" apre il grafico statistico degli incassi, che mostra mese per mese il totale "
                       "degli importi degli abbonamenti emessi nell'anno."),
        QStringLiteral("Nella finestra del grafico si indica l'anno solare con quattro cifre, viene proposto quello in "
                       "corso, e si preme Apri: il programma legge l'archivio degli abbonamenti di quell'anno e somma "
                       "gli importi di ciascun mese in base alla data di emissione."),
        QStringLiteral(
            "Il grafico presenta dodici barre tridimensionali di colore diverso, una per ogni mese da Gennaio a "
            "Dicembre, ciascuna con il proprio totale; tutti gli importi sono arrotondati all'euro."),
        QStringLiteral(
            "Con i pulsanti \"Visualizza grafico a torta\" e \"Visualizza grafico a barre\" si passa dal grafico a "
            "torta a quello a barre tridimensionali e viceversa, senza perdere i valori calcolati. Per esaminare un "
            "altro anno occorre chiudere la finestra e riaprirla dall'area ABBONAMENTI del menu iniziale."),
        QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio orizzontale: dopo "
                       "la conferma si indica il numero di copie desiderato e si sceglie la stampante."),
    };
}
