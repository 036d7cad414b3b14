/*
 * Supplies the Italian help page of the members archive as eleven paragraphs in a fixed order. The
 * list is built from string literals on every call, so nothing is cached and there is no state to
 * keep in step. Each entry is one whole paragraph, which is the same list-of-paragraphs shape that
 * membersummary.cpp hands to TfrmGuida::showHelp for the five summaries.
 */
#include "members/iscrittihelp.h"

namespace iscritti {

// A new QStringList is returned by value on each call, so a caller may edit its copy freely. The
// position of an entry is its place on the page: inserting a paragraph shifts every later one, and
// nothing else in this function has to change.
QStringList helpText() {
    // Several paragraphs restate rules kept by code elsewhere in this document, so a change to one
    // side has to be made on the other. The summaries paragraph asks for both dates in one
    // calendar year, which matches MemberSummary::buildSummary opening a single year file chosen
    // from the start date. The cancelled-card paragraph matches memberlists::isActive, which the
    // lists use to drop cards not flagged "No". The non-ASCII letters inside QStringLiteral rely
    // on the source being read as UTF-8, since the literal is stored as UTF-16 when compiling.
    return {
        // What the archive records.
        QStringLiteral("L'Archivio Iscritti raccoglie una scheda per ogni tessera rilasciata: i dati anagrafici e di "
                       "residenza, gli estremi del documento di riconoscimento, i recapiti telefonici, l'indirizzo "
                       "e-mail, il codice fiscale, la partita IVA, la professione, i pagamenti e le note. La sezione "
                       "Antropometria conserva invece le misure corporee, la frequenza cardiaca, l'acutezza visiva, il "
                       "gruppo sanguigno e i dati anamnestici e medici dell'Iscritto."),
        // The per-member summaries.
        QStringLiteral(
            "Le sezioni Abbonamenti, Ingressi, Scadenze, Corsi e Allenamenti mostrano i riepiloghi personali "
            "dell'Iscritto. Il codice fiscale viene riportato automaticamente dalla scheda: è sufficiente scegliere "
            "dal calendario la data di inizio e quella di fine dell'intervallo, che deve cadere all'interno dello "
            "stesso anno solare, e premere \"Visualizza riepilogo\". I nuovi abbonamenti, ingressi, scadenze, corsi e "
            "schede di allenamento si registrano nelle rispettive aree del menu iniziale."),
        // Card number, dates, photo.
        QStringLiteral(
            "Per ogni tessera si indicano il numero, la data di rilascio e la data di scadenza, che si scelgono dal "
            "calendario premendo un tasto qualsiasi nel campo; i tasti Canc e Backspace svuotano il campo. Il pulsante "
            "\"Carica foto\" abbina all'Iscritto un'immagine in formato Jpeg o Bitmap, memorizzata al salvataggio "
            "della scheda; la foto può essere vista a tutto schermo con il pulsante di ingrandimento e rimossa con "
            "quello accanto, e la rimozione diventa definitiva al salvataggio successivo."),
        // Attachments.
        QStringLiteral(
            "Con il pulsante Allegati è possibile collegare alla scheda fino a tre file di qualsiasi tipo, ad esempio "
            "un certificato medico o la copia di un documento, ciascuno con una breve descrizione, e aprirli in "
            "seguito con un clic. Il programma memorizza soltanto il percorso dei file senza copiarli: se un file "
            "viene spostato o rinominato, il collegamento non è più valido."),
        // Warning days and the cards to renew.
        QStringLiteral("Il campo \"Giorni preavviso\" indica con quanti giorni di anticipo sulla data di scadenza la "
                       "tessera deve essere segnalata come in attesa di rinnovo. Il pulsante Rinnovi della barra in "
                       "alto elenca le tessere entrate nel periodo di preavviso e quelle già scadute; con un doppio "
                       "clic su una riga dell'elenco la scheda dell'Iscritto viene caricata nella finestra."),
        // The renewal e-mail.
        QStringLiteral("Il pulsante \"Invia avviso scadenza\" prepara nel programma di posta elettronica un messaggio "
                       "con oggetto \"Rinnovo tessera\", ad esempio: \"Gentile Sig. Mario Rossi, con la presente le "
                       "ricordiamo che la sua tessera n. 125, rilasciata in data 01/09/2015 e con scadenza in data "
                       "31/08/2016, ha bisogno di essere rinnovata...\". Per l'avviso occorrono il nome, il numero "
                       "della tessera, le due date e l'indirizzo e-mail dell'Iscritto; il pulsante E-mail della barra "
                       "in alto apre invece un messaggio libero indirizzato all'Iscritto."),
        // Cancelled cards.
        QStringLiteral("La casella \"Tessera annullata\" contrassegna le tessere non più valide: la scheda resta in "
                       "archivio, si può scorrere con le frecce e compare nell'esportazione, ma viene esclusa dai "
                       "risultati di ricerca e dall'elenco delle tessere da rinnovare."),
        // Entering and changing a card.
        QStringLiteral(
            "Per inserire una nuova tessera premere Nuovo, compilare la scheda e premere Salva: sono obbligatori il "
            "cognome e nome, il codice fiscale, la data di rilascio e la data di scadenza della tessera, che non può "
            "essere anteriore a quella di rilascio, e i giorni di preavviso. Per modificare una scheda esistente "
            "richiamarla con il pulsante Trova o con le frecce, apportare le modifiche e premere di nuovo Salva."),
        // Search filters.
        QStringLiteral("Il pulsante Trova ricerca gli Iscritti combinando più filtri, come il nome, l'attività, il "
                       "numero di tessera, le date della tessera o il codice fiscale: è sufficiente digitare nei campi "
                       "prescelti una o più parole consecutive del testo cercato. Con un doppio clic su un risultato "
                       "la scheda, con la sua foto, viene caricata nella finestra."),
        // Body-mass index.
        QStringLiteral("Nella sezione Antropometria il pulsante \"Calcola I.M.C.\" calcola l'indice di massa corporea "
                       "in base al peso in chilogrammi e alla statura in centimetri indicati nella scheda, ne mostra "
                       "la fascia di appartenenza e consente di riportarlo nel campo I.M.C."),
        // Print, preview and export.
        QStringLiteral(
            "I pulsanti Stampa e Anteprima producono la scheda dell'Iscritto visualizzata, mentre il pulsante Esporta "
            "scrive l'intero archivio in un file di Microsoft Excel, comprese le tessere annullate."),
    };
}

}  // namespace iscritti
