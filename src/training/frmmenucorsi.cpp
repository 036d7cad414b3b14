/*
 * Builds the year-choice menu of the organised-courses area by filling one YearMenu settings
 * block. The archive extension and area tag select the yearly course files, and two class names
 * written as strings name the course archive window and the monthly income chart. The help title
 * and text are static, so the courses window can show the same help.
 */
#include "frmmenucorsi.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// archiveWindow and secondWindow hold the class names TfrmCorsi and TfrmStatCorsi as plain
// strings, so renaming either class means changing them here. The second tag is a literal, while
// the area tag comes from the tags namespace.
TfrmMenuCorsi::TfrmMenuCorsi(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Corsi Organizzati")),
              .picture = art::Area::Corsi,
              .information =
                  QStringLiteral("In questo ambiente è possibile registrare i corsi organizzati dalla propria Palestra "
                                 "e visualizzare grafici statistici degli incassi percepiti."),
              .archiveHeading = QStringLiteral("Archivio corsi:"),
              .extension = archivefiles::Corsi,
              .areaTag = tags::corsi,
              .archiveWindow = QStringLiteral("TfrmCorsi"),
              .captionPrefix = QLatin1Char(' ') + ui::caption(QStringLiteral("Archivio corsi anno ")),
              .secondHeading = QStringLiteral("Statistiche incassi corsi:"),
              .secondTag = QStringLiteral("stat_corsi"),
              .secondWindow = QStringLiteral("TfrmStatCorsi"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// It is static and keeps no state, so the constructor can call it while the YearMenu base is still
// being initialised.
QString TfrmMenuCorsi::helpTitle() { return QStringLiteral("Applicazione Corsi Organizzati."); }

// Returns six help strings in reading order. They cover the three sections of a course card,
// adding attendees and instructors and the total, attachments stored by path only, duplication,
// search and Excel export, and the income chart.
QStringList TfrmMenuCorsi::helpText() {
    // The last paragraph matches TfrmStatCorsi, which places each course in a month by its Data
    // field and sums its TotIncassato amount.
    return {
        QStringLiteral(
            "L'applicazione Corsi Organizzati registra i corsi proposti dalla Palestra, in un archivio per ogni anno "
            "solare. La scheda di un corso è divisa in tre sezioni, che si visualizzano con i pulsanti Programma, "
            "Partecipanti e Attività: nella prima si indicano il nome, la tipologia, la finalità e il livello del "
            "corso, le date di inizio e di fine scelte dal calendario, l'orario delle lezioni, i requisiti richiesti, "
            "il numero di lezioni e il responsabile; nella seconda i frequentatori, la quota partecipativa, il totale "
            "incassato e gli istruttori; nella terza gli esercizi, gli attrezzi e le strutture utilizzate."),
        QStringLiteral("I frequentatori si aggiungono dall'archivio ISCRITTI con l'immagine accanto all'elenco, uno "
                       "per riga, e gli istruttori dall'archivio ISTRUTTORI. Indicati il numero dei frequentatori e la "
                       "quota partecipativa, il pulsante \"Calcola >>\" calcola il totale incassato, che viene "
                       "comunque ricalcolato a ogni salvataggio. Premere Salva per inserire il corso in archivio; il "
                       "pulsante RTF crea la scheda del corso in un documento pronto da stampare."),
        QStringLiteral(
            "Con il pulsante degli allegati è possibile collegare al corso fino a tre file di qualsiasi tipo, ad "
            "esempio il programma dettagliato o il volantino, ciascuno con una breve descrizione, e aprirli in seguito "
            "con un clic. Il programma memorizza soltanto il percorso dei file, senza copiarli."),
        QStringLiteral("Il pulsante Duplica prepara una copia del corso visualizzato, già presente in archivio, senza "
                       "gli allegati: è utile per proporre di nuovo un corso con date o partecipanti diversi. Al "
                       "termine premere Salva per aggiungere la copia all'archivio."),
        QStringLiteral(
            "Il pulsante Trova ricerca i corsi combinando più filtri contemporaneamente; il pulsante dei corsi attivi "
            "elenca quelli in svolgimento e il pulsante Esporta trasferisce l'intero archivio dell'anno in un file di "
            "Microsoft Excel. Con un doppio clic su una riga dei risultati il corso viene caricato nella finestra."),
        QStringLiteral("Dalla finestra di scelta dell'anno, il pulsante Apri accanto alla voce \"Statistiche incassi "
                       "corsi\" apre il grafico degli incassi dei corsi: indicato l'anno e premuto Apri, il grafico "
                       "mostra mese per mese, in base alla data di inizio dei corsi, i totali incassati arrotondati "
                       "all'euro, a barre tridimensionali o a torta, e può essere stampato."),
    };
}
