/*
 * Builds the year-choice menu of the training-sheets area by filling one YearMenu settings block.
 * The archive extension and area tag select the yearly files, and two class names written as
 * strings name the archive window and the monthly statistics window the menu can open. The help
 * title and text are static functions, so the training-sheet window can show the same help without
 * a menu instance.
 */
#include "frmmenuallenamenti.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// Designated initializers must keep the member order of the settings struct. archiveWindow and
// secondWindow hold the class names TfrmAllenamenti and TfrmStatAllenamenti as plain strings, so
// they have to be kept in step with those classes. captionPrefix begins with a single space ahead
// of the caption text.
TfrmMenuAllenamenti::TfrmMenuAllenamenti(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Schede Allenamento")),
              .picture = art::Area::Allenamenti,
              .information =
                  QStringLiteral("In questo ambiente è possibile registrare le schede di allenamento dei propri "
                                 "Iscritti e visualizzare grafici statistici di quelle archiviate mensilmente."),
              .archiveHeading = QStringLiteral("Archivio schede allenamento:"),
              .extension = archivefiles::Allenamenti,
              .areaTag = tags::allenamenti,
              .archiveWindow = QStringLiteral("TfrmAllenamenti"),
              .captionPrefix = QLatin1Char(' ') + ui::caption(QStringLiteral("Archivio schede allenamento anno ")),
              .secondHeading = QStringLiteral("Statistiche schede allenamento:"),
              .secondTag = QStringLiteral("stat_allenamenti"),
              .secondWindow = QStringLiteral("TfrmStatAllenamenti"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// It is static and keeps no state, so the constructor can call it inside the base-class
// initializer, before the YearMenu part exists.
QString TfrmMenuAllenamenti::helpTitle() { return QStringLiteral("Applicazione Schede Allenamento."); }

// Returns nine help strings in reading order. They cover the three sections of a sheet, the RTF
// and e-mail buttons, up to three attachments stored by path only, duplication without
// attachments, search, active sheets and Excel export, and the monthly chart.
QStringList TfrmMenuAllenamenti::helpText() {
    // The last paragraph says the chart counts sheets by start date, which matches
    // TfrmStatAllenamenti placing each sheet in a month by its Data field.
    return {
        QStringLiteral("L'applicazione Schede Allenamento registra i programmi di allenamento personali degli "
                       "Iscritti, in un archivio per ogni anno solare. La scheda è divisa in tre sezioni, che si "
                       "visualizzano con i pulsanti Programma, Dati personali e Attività."),
        QStringLiteral("Nella sezione Programma si indicano il nome e la tipologia della scheda, la finalità (ad "
                       "esempio dimagrimento, tonificazione o aumento della massa muscolare), il livello (ad esempio "
                       "principiante, intermedio o avanzato), le date di inizio e di fine scelte dal calendario e "
                       "l'istruttore, importato dall'archivio ISTRUTTORI. Le caselle dei dodici gruppi muscolari "
                       "indicano le parti del corpo interessate; completa la sezione la dieta consigliata."),
        QStringLiteral("La sezione Dati personali riporta i dati dell'Iscritto e le sue misure iniziali, che si "
                       "importano dall'archivio ISCRITTI con l'immagine accanto al nome; al termine del programma si "
                       "registrano le misure finali e, nell'apposito campo, i risultati ottenuti."),
        QStringLiteral("Nella sezione Attività si descrivono il riscaldamento, gli esercizi e lo stretching da "
                       "eseguire, con la durata della seduta, i tempi di recupero e la frequenza settimanale. Premere "
                       "Salva per inserire la scheda in archivio."),
        QStringLiteral(
            "Il pulsante RTF crea la scheda di allenamento in un documento pronto da stampare e da consegnare "
            "all'Iscritto; il pulsante E-mail prepara un messaggio di posta elettronica indirizzato all'Iscritto."),
        QStringLiteral(
            "Con il pulsante degli allegati è possibile collegare alla scheda fino a tre file di qualsiasi tipo, ad "
            "esempio un certificato medico o un piano alimentare, ciascuno con una breve descrizione, e aprirli in "
            "seguito con un clic. Il programma memorizza soltanto il percorso dei file, senza copiarli."),
        QStringLiteral("Il pulsante Duplica prepara una copia della scheda visualizzata, già presente in archivio, "
                       "senza gli allegati: è utile per assegnare lo stesso programma a un altro Iscritto o per "
                       "rinnovarlo. Al termine premere Salva per aggiungere la copia all'archivio."),
        QStringLiteral(
            "Il pulsante Trova ricerca le schede combinando più filtri contemporaneamente; il pulsante delle schede "
            "attive elenca quelle in corso e il pulsante Esporta trasferisce l'intero archivio dell'anno in un file di "
            "Microsoft Excel. Con un doppio clic su una riga dei risultati la scheda viene caricata nella finestra."),
        QStringLiteral(
            "Dalla finestra di scelta dell'anno, il pulsante Apri accanto alla voce \"Statistiche schede allenamento\" "
            "apre il grafico delle schede registrate in ciascun mese, in base alla data di inizio: indicato l'anno e "
            "premuto Apri, il grafico si mostra a barre tridimensionali o a torta e può essere stampato."),
    };
}
