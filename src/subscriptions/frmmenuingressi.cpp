/*
 * Sets up the gym-entries year menu entirely through the settings struct handed to YearMenu, so
 * the class adds no behaviour of its own. The struct carries the captions, the picture, and the
 * file extension and tag of the per-year entries archive. It also names the entries window and a
 * second entry that opens the monthly statistics window. The help title and text are static
 * functions, so the entries window can show the same help. The constructor calls both while it
 * builds the struct, before YearMenu exists.
 */
#include "frmmenuingressi.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// The designated initialisers must keep the order in which the settings struct declares its
// members, as C++ requires. Moving a line out of that order will not compile. Windows are named by
// class-name strings such as "TfrmIngressi" and "TfrmStatIngressi", so renaming either class also
// means changing these strings. The caption prefix starts with a space, as the other captions in
// this area do.
TfrmMenuIngressi::TfrmMenuIngressi(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Registrazione Ingressi")),
              .picture = art::Area::Ingressi,
              .information =
                  QStringLiteral("In questo ambiente è possibile registrare gli ingressi in palestra di tutti gli "
                                 "Iscritti e visualizzare grafici statistici degli accessi mensili."),
              .archiveHeading = QStringLiteral("Archivio ingressi:"),
              .extension = archivefiles::Ingressi,
              .areaTag = tags::ingressi,
              .archiveWindow = QStringLiteral("TfrmIngressi"),
              .captionPrefix = QLatin1Char(' ') + ui::caption(QStringLiteral("Archivio ingressi anno ")),
              .secondHeading = QStringLiteral("Statistiche ingressi in palestra:"),
              .secondTag = QStringLiteral("stat_ingressi"),
              .secondWindow = QStringLiteral("TfrmStatIngressi"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// This is static and reads no member, so the constructor's initialiser list can call it before the
// YearMenu base has been built.
QString TfrmMenuIngressi::helpTitle() { return QStringLiteral("Applicazione Registrazione Ingressi."); }

// Each list element is one help paragraph, shown in the order listed here. Changing a button or
// the menu layout means updating the matching paragraph, including the statistics paragraph at the
// end.
QStringList TfrmMenuIngressi::helpText() {
    return {
        QStringLiteral(
            "L'applicazione Registrazione Ingressi tiene nota di ogni accesso degli Iscritti alla palestra, in un "
            "archivio separato per ogni anno solare. All'ingresso nell'area si indica l'anno con quattro cifre, viene "
            "proposto quello in corso, e si preme Apri accanto alla voce \"Archivio ingressi\"."),
        QStringLiteral(
            "Per ogni ingresso si registrano il giorno e il mese, scelti dai menu a cascata, e l'ora e i minuti; le "
            "immagini accanto alla data e all'ora inseriscono con un clic la data odierna e l'ora corrente. Completano "
            "la scheda l'attività svolta, il numero di ingressi ancora disponibili, le attrezzature utilizzate, le "
            "note e la persona incaricata. Premere Salva per inserire l'ingresso in archivio."),
        QStringLiteral("I dati dell'Iscritto (cognome e nome, codice fiscale, recapito preferenziale, numero di "
                       "tessera e indirizzo e-mail) si importano dall'archivio ISCRITTI con il pulsante accanto al "
                       "nome, scegliendo l'Iscritto con un doppio clic nell'elenco."),
        QStringLiteral("Il pulsante Duplica velocizza la registrazione degli ingressi abituali: richiamato un ingresso "
                       "già archiviato, ne prepara una copia da completare con la data e l'ora del nuovo accesso prima "
                       "di premere Salva."),
        QStringLiteral("Il pulsante Stampa stampa la scheda dell'ingresso su un unico foglio A4 in due copie, una "
                       "sopra l'altra, e il pulsante Anteprima ne mostra l'anteprima di stampa."),
        QStringLiteral(
            "Il pulsante E-mail prepara nel programma di posta elettronica un messaggio di conferma dell'ingresso per "
            "l'Iscritto, con la data e l'ora registrate; nella scheda deve essere indicato l'indirizzo e-mail."),
        QStringLiteral("Il pulsante Trova ricerca gli ingressi combinando più filtri contemporaneamente; con un doppio "
                       "clic su una riga dei risultati l'ingresso viene caricato nella finestra."),
        QStringLiteral(
            "I pulsanti G, M e A mostrano i riepiloghi giornaliero, mensile e annuale degli ingressi registrati; i "
            "riepiloghi e l'intero archivio dell'anno possono essere esportati in un file di Microsoft Excel."),
        QStringLiteral("Dalla finestra di scelta dell'anno, il pulsante Apri accanto alla voce \"Statistiche ingressi "
                       "in palestra\" apre il grafico degli ingressi mensili: indicato l'anno e premuto Apri, il "
                       "grafico mostra quanti ingressi sono stati registrati in ciascun mese, a barre tridimensionali "
                       "o a torta, e può essere stampato."),
    };
}
