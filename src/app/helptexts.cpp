/*
 * Supplies the general help text as a list of Italian paragraphs, one string per list element,
 * grouped by program area: general use, members, cards, subscriptions, entries, deadlines,
 * instructors, courses, training sheets, price list, quotes and receipts, spreadsheet export,
 * access password, removable drive and a closing note. Every paragraph is a fixed literal except
 * the one giving the first-access password, which is assembled at call time from the installation
 * settings. No state is kept, and each call builds a new list.
 */
#include "app/helptexts.h"

#include "installsettings.h"

namespace helptexts {

// Returns the paragraphs in the order they are written, so a caller that shows them in sequence
// gets the topics in that order. Because install::firstPassword is read with QString::fromUtf8, it
// must hold UTF-8 text for accented characters to come through intact.
QStringList overview() {
    // The first-access password comes from the installation settings, so
    // the text always names the password that the shipped store holds.
    const QString firstPassword = QString::fromUtf8(install::firstPassword);

    // Each QStringLiteral is one paragraph. The password paragraph joins two literals around the
    // password with QString's operator+, which yields one element, not three. The line comments
    // mark where each area's paragraphs begin, so a new paragraph for an area belongs after its
    // comment and before the next one. Statements about password comparison, document numbering
    // and file names are plain text here and are not derived from any setting, so they stay as
    // written if that behaviour changes.
    return {
        // The program in general.
        QStringLiteral(
            "Trivanta 3.0 è il programma pensato per la segreteria di palestre, centri fitness e associazioni sportive "
            "dilettantistiche: riunisce in un unico ambiente l'archivio degli Iscritti e quello degli Istruttori, gli "
            "abbonamenti, gli ingressi in palestra, le scadenze e gli appuntamenti, i corsi organizzati, le schede di "
            "allenamento, il tariffario dei prodotti e servizi, i preventivi e le ricevute."),
        QStringLiteral("Il menu iniziale presenta dieci aree di lavoro disposte su due righe: nella prima ISCRITTI, "
                       "TESSERE, ABBONAMENTI, INGRESSI e SCADENZE, nella seconda ISTRUTTORI, CORSI, ALLENAMENTI, "
                       "PREVENTIVI e RICEVUTE. Per entrare in un'area è sufficiente fare clic sulla sua immagine "
                       "oppure sul pulsante con il nome che si trova subito sotto."),
        QStringLiteral("Si lavora in un'area alla volta: mentre un'area è aperta il menu iniziale resta nascosto e "
                       "riappare quando si chiude la finestra di lavoro con il pulsante di uscita. Per terminare il "
                       "programma è sufficiente fare clic sull'icona Esci, in basso a destra nel menu iniziale, oppure "
                       "chiudere la finestra del menu."),
        QStringLiteral("Le aree ABBONAMENTI, INGRESSI, CORSI, ALLENAMENTI, PREVENTIVI e RICEVUTE conservano un "
                       "archivio separato per ogni anno solare. Prima di accedervi, una piccola finestra propone "
                       "l'anno in corso: è possibile indicarne un altro, sempre con quattro cifre, e premere Apri. Il "
                       "secondo pulsante Apri della stessa finestra mostra invece i grafici statistici dell'area "
                       "oppure, nel caso dei preventivi, il tariffario dei prodotti e servizi."),
        QStringLiteral(
            "Tutte le finestre di archivio condividono gli stessi comandi principali, raccolti nella barra in alto: "
            "Nuovo, Salva, Trova, le frecce per scorrere le schede (prima, precedente, successiva e ultima), la "
            "stampa, l'anteprima di stampa, l'esportazione in Microsoft Excel, la guida e l'uscita. Passando con il "
            "mouse su un pulsante, la riga informativa in fondo alla finestra ne descrive la funzione."),
        QStringLiteral("Il numero in grassetto tra le frecce indica la posizione in archivio della scheda "
                       "visualizzata; quando è vuoto, la scheda sullo schermo è nuova e non è ancora stata salvata. "
                       "Premendo Salva, una scheda nuova viene aggiunta all'archivio, mentre una scheda già archiviata "
                       "viene aggiornata con le modifiche apportate."),
        QStringLiteral("Il programma non chiede conferma prima di passare a un'altra scheda o di chiudere una "
                       "finestra: le modifiche non salvate vanno perse. Si raccomanda quindi di premere sempre Salva "
                       "al termine dell'inserimento o della modifica di una scheda. Le schede archiviate non si "
                       "cancellano, ma possono essere aggiornate in qualsiasi momento."),
        QStringLiteral("Le date si scrivono nel formato gg/mm/aaaa e gli importi in euro con la virgola decimale, "
                       "senza il punto delle migliaia. In molti campi la data si sceglie da un calendario, che si apre "
                       "premendo un tasto qualsiasi nel campo oppure facendo clic sull'immagine accanto, mentre i "
                       "tasti Canc e Backspace svuotano il campo; in altre finestre il giorno e il mese si scelgono "
                       "dai menu a cascata. Il tasto Invio porta al campo successivo."),
        QStringLiteral(
            "Ogni finestra dispone di un proprio pulsante di guida, che apre una pagina di aiuto dedicata "
            "all'argomento in corso. Dalla finestra della guida, il collegamento \"Visualizza guida in formato PDF\" "
            "apre il manuale completo del programma, contenuto nel file Guida.pdf della cartella di installazione."),
        QStringLiteral("Le ricerche e gli elenchi mostrano una riga per ogni scheda trovata: la casella in alto "
                       "consente di cercare una parola tra le righe dell'elenco, passando ogni volta alla successiva, "
                       "e il pulsante Stampa stampa l'intero elenco."),
        QStringLiteral("Nel menu iniziale l'icona \"i\", in alto a sinistra, mostra le informazioni sul programma e "
                       "consente di scrivere all'assistenza tecnica con la posta elettronica; l'icona in basso a "
                       "sinistra mostra la schermata di presentazione, mentre la barra con l'indirizzo del sito, lungo "
                       "il margine inferiore, apre la pagina web del produttore nel browser."),

        // Members.
        QStringLiteral(
            "L'area ISCRITTI è l'archivio anagrafico dei soci. Per ciascun Iscritto è possibile registrare i dati "
            "anagrafici, la residenza, gli estremi del documento di riconoscimento, i recapiti telefonici, l'indirizzo "
            "e-mail, il codice fiscale, la partita IVA, la professione, i pagamenti e le note, oltre all'attività o "
            "disciplina praticata e ai dati della tessera: numero, data di rilascio e data di scadenza."),
        QStringLiteral("Per salvare la scheda di un Iscritto sono obbligatori il cognome e nome, il codice fiscale, la "
                       "data di rilascio e la data di scadenza della tessera, scelte dal calendario, e i giorni di "
                       "preavviso. La data di scadenza non può essere anteriore a quella di rilascio."),
        QStringLiteral("Per inserire un nuovo Iscritto è sufficiente premere Nuovo, compilare la scheda e premere "
                       "Salva. Per modificare una scheda esistente occorre richiamarla con il pulsante Trova o con le "
                       "frecce, apportare le modifiche e premere di nuovo Salva."),
        QStringLiteral(
            "La sezione Antropometria raccoglie i dati antropometrici: taglia corporea, peso in kg, statura in cm, "
            "frequenza cardiaca e le misure di giro vita, fianchi, torace, addome, braccio, avambraccio, polso, coscia "
            "e polpaccio. Il pulsante \"Calcola I.M.C.\" calcola l'indice di massa corporea in base al peso e alla "
            "statura, ne indica la fascia di appartenenza per un uomo o per una donna e può riportarlo nella scheda."),
        QStringLiteral("Nella stessa sezione trovano posto i dati anamnestici e medici: acutezza visiva, gruppo "
                       "sanguigno, patologie, medico di base, terapie e farmaci assunti, raccomandazioni mediche e "
                       "dieta seguita. Trattandosi di informazioni riservate, si consiglia di proteggere l'accesso al "
                       "programma con una password personale, come spiegato più avanti."),
        QStringLiteral("A ogni Iscritto può essere abbinata una foto: il pulsante \"Carica foto\" consente di "
                       "scegliere un'immagine in formato Jpeg o Bitmap, che viene memorizzata insieme alla scheda "
                       "quando si preme Salva. La foto può essere ingrandita a tutto schermo con l'apposito pulsante e "
                       "rimossa con quello accanto; la rimozione diventa definitiva al salvataggio successivo."),
        QStringLiteral(
            "Con il pulsante degli allegati è possibile collegare alla scheda fino a tre file di qualsiasi tipo, ad "
            "esempio un certificato medico o la copia di un documento, ciascuno con una breve descrizione, e aprirli "
            "in seguito con un clic. Il programma memorizza soltanto il percorso dei file senza copiarli: se un file "
            "viene spostato o rinominato, il collegamento non è più valido. Gli allegati sono disponibili anche negli "
            "archivi degli Istruttori, dei corsi, delle schede di allenamento e del tariffario."),
        QStringLiteral("Le sezioni Abbonamenti, Ingressi, Scadenze, Corsi e Allenamenti della scheda mostrano i "
                       "riepiloghi personali dell'Iscritto: gli abbonamenti sottoscritti, gli ingressi effettuati, le "
                       "scadenze e gli appuntamenti, i corsi frequentati e le schede di allenamento. Il codice fiscale "
                       "dell'Iscritto viene riportato automaticamente: è sufficiente indicare la data di inizio e "
                       "quella di fine dell'intervallo e premere \"Visualizza riepilogo\"."),
        QStringLiteral(
            "L'intervallo di un riepilogo deve cadere all'interno dello stesso anno solare, perché ogni anno ha il "
            "proprio archivio. I riepiloghi servono alla consultazione e alla stampa: abbonamenti, ingressi, scadenze, "
            "corsi e schede di allenamento si registrano nelle rispettive aree del menu iniziale."),
        QStringLiteral("Il campo \"Giorni preavviso\" stabilisce con quanti giorni di anticipo la scadenza della "
                       "tessera deve essere segnalata. Il pulsante delle tessere in attesa di rinnovo elenca le "
                       "tessere entrate nel periodo di preavviso e quelle già scadute, così da poter sollecitare il "
                       "rinnovo; con un doppio clic su una riga dell'elenco si apre la scheda dell'Iscritto."),
        QStringLiteral("Il pulsante \"Invia avviso scadenza\" prepara nel programma di posta elettronica un messaggio "
                       "per l'Iscritto, che ricorda il numero della tessera, la data di rilascio e quella di scadenza "
                       "e lo invita a recarsi in segreteria per il rinnovo. Per l'avviso occorrono il nome, il numero "
                       "della tessera, le due date e l'indirizzo e-mail dell'Iscritto; il pulsante della posta nella "
                       "barra in alto apre invece un messaggio libero indirizzato all'Iscritto."),
        QStringLiteral("La casella \"Tessera annullata\" contrassegna le tessere non più valide: la scheda resta in "
                       "archivio e compare nell'esportazione, ma viene esclusa dai risultati di ricerca e dall'elenco "
                       "delle tessere da rinnovare."),
        QStringLiteral(
            "Il pulsante Trova ricerca gli Iscritti combinando fino a dieci campi, come il nome, l'attività, il numero "
            "di tessera, le date della tessera o il codice fiscale: basta digitare nei campi prescelti una o più "
            "parole consecutive del testo cercato. Con un doppio clic su un risultato la scheda viene caricata nella "
            "finestra. La scheda visualizzata può essere stampata o vista in anteprima."),

        // Membership cards.
        QStringLiteral(
            "L'area TESSERE prepara la tessera associativa da stampare: un cartoncino delle dimensioni di una carta di "
            "credito con l'intestazione della Palestra o Associazione, il logo, il nome dell'Iscritto, l'attività "
            "praticata, il numero di tessera, le date di rilascio e di scadenza e la foto."),
        QStringLiteral("I dati dell'Iscritto si richiamano con il pulsante Trova o con le frecce di scorrimento e "
                       "provengono dall'archivio ISCRITTI, che questa finestra si limita a leggere: per correggerli "
                       "occorre modificare la scheda nell'area ISCRITTI."),
        QStringLiteral(
            "Per inserire o modificare l'intestazione (denominazione, indirizzo, recapiti e annotazioni a piè di "
            "tessera) basta fare clic sui testi della tessera, compilare i campi e premere \"Applica e chiudi\"; per "
            "caricare il logo si fa clic sul riquadro del logo e si sceglie un'immagine. Intestazione e logo vengono "
            "salvati automaticamente all'uscita dall'area, nei file Tesserini.ini e Logo.jpg."),
        QStringLiteral("Prima della stampa è possibile regolare il margine superiore e quello sinistro, in millimetri, "
                       "con i pulsanti \"-\" e \"+\", e memorizzarli con Applica: in questo modo la tessera si allinea "
                       "con precisione ai cartoncini prestampati o alle tessere in plastica. L'anteprima mostra la "
                       "tessera senza tenere conto dei margini."),
        QStringLiteral("Per un risultato migliore si consiglia di usare foto in formato verticale, con le proporzioni "
                       "di una comune fototessera."),

        // Subscriptions.
        QStringLiteral("L'area ABBONAMENTI registra gli abbonamenti sottoscritti dagli Iscritti, in un archivio per "
                       "ogni anno. Ogni abbonamento riporta il numero, la data di emissione, le date di inizio e di "
                       "scadenza, l'importo, la descrizione, il numero massimo di ingressi, l'eventuale tutore in caso "
                       "di minore, gli estremi della ricevuta, i dati dell'Abbonato e la persona incaricata."),
        QStringLiteral(
            "Il pulsante Nuovo propone automaticamente il numero progressivo dell'abbonamento e la data odierna: il "
            "numero è dato dagli abbonamenti già presenti nell'archivio dell'anno più il numero iniziale scelto. Con "
            "il pulsante della numerazione è possibile far partire la numerazione da un numero superiore a 1 e "
            "aggiungere l'anno solare dopo il numero (ad esempio 15/2016). Il numero proposto resta modificabile; per "
            "sfruttare la numerazione automatica occorre premere Nuovo prima di compilare la scheda."),
        QStringLiteral("I dati dell'Abbonato (cognome e nome, codice fiscale, recapito, numero di tessera ed e-mail) "
                       "si importano dall'archivio ISCRITTI con l'immagine accanto al nome. Il giorno e il mese di "
                       "inizio e di scadenza si scelgono dai menu a cascata; l'anno di inizio è quello dell'archivio "
                       "aperto, mentre quello di scadenza può essere modificato."),
        QStringLiteral("Il pulsante Duplica agevola i rinnovi: una volta salvato un abbonamento, crea una copia con un "
                       "nuovo numero e la data odierna, lasciando da indicare soltanto le nuove date di inizio e di "
                       "scadenza. Al termine basta premere Salva per aggiungere la copia all'archivio."),
        QStringLiteral(
            "L'abbonamento può essere stampato su un unico foglio A4 in due copie, una per l'Iscritto e una per la "
            "struttura sportiva, ciascuna con lo spazio per la firma; l'anteprima consente di controllarlo prima della "
            "stampa. Il pulsante della posta prepara invece un messaggio di conferma della sottoscrizione, con la "
            "descrizione e il periodo di validità, da inviare all'Abbonato."),
        QStringLiteral("Il pulsante \"Inserisci in Scadenzario\" riporta la scadenza dell'abbonamento salvato "
                       "nell'archivio SCADENZE dell'anno di scadenza: basta indicare con quanti giorni di anticipo si "
                       "vuole essere avvisati e confermare. In questo modo, all'avvicinarsi della data, il programma "
                       "ricorderà di contattare l'Abbonato per il rinnovo."),
        QStringLiteral("Il pulsante Trova ricerca gli abbonamenti con più filtri contemporaneamente; i pulsanti G, M e "
                       "A mostrano i riepiloghi giornaliero, mensile e annuale, esportabili in Microsoft Excel insieme "
                       "all'intero archivio dell'anno."),
        QStringLiteral(
            "I grafici statistici, che si aprono dalla finestra di scelta dell'anno, mostrano gli incassi degli "
            "abbonamenti mese per mese, con i totali arrotondati all'euro: dopo aver indicato l'anno e premuto Apri, è "
            "possibile passare dall'istogramma tridimensionale al grafico a torta e stampare il grafico."),

        // Gym entries.
        QStringLiteral(
            "L'area INGRESSI registra ogni accesso degli Iscritti alla palestra, in un archivio per ogni anno. Alla "
            "pressione di Nuovo la scheda riporta già la data e l'ora correnti; si completano poi l'attività svolta, "
            "gli ingressi ancora disponibili, le attrezzature utilizzate, le note e la persona incaricata."),
        QStringLiteral("Il numero degli ingressi rimanenti viene indicato da chi compila la scheda: il programma non "
                       "lo calcola e non lo confronta con il numero massimo previsto dall'abbonamento."),
        QStringLiteral(
            "I dati dell'Iscritto si importano dall'archivio ISCRITTI, come per gli abbonamenti, e il pulsante Duplica "
            "consente di registrare rapidamente un nuovo ingresso partendo da una scheda già salvata."),
        QStringLiteral("Anche l'ingresso può essere stampato in due copie su un foglio A4, per l'Iscritto e per la "
                       "struttura, e confermato all'Iscritto con un messaggio di posta elettronica."),
        QStringLiteral(
            "Il pulsante Trova, i riepiloghi G, M e A e l'esportazione in Microsoft Excel funzionano come negli "
            "abbonamenti; i grafici statistici mostrano il numero di ingressi registrati in ciascun mese dell'anno."),

        // Deadlines and appointments.
        QStringLiteral(
            "L'area SCADENZE è lo scadenzario della segreteria: vi si annotano i pagamenti da effettuare o da "
            "riscuotere e gli appuntamenti presi con gli Iscritti, in un archivio per ogni anno. All'apertura si "
            "presenta una pagina iniziale in cui indicare l'anno desiderato e premere Apri."),
        QStringLiteral("Ogni volta che si entra nell'area, il programma controlla le scadenze dell'anno in corso: se "
                       "ve ne sono di imminenti compare la scritta rossa \"Ci sono scadenze\", accompagnata da un "
                       "avviso sonoro, altrimenti la scritta blu \"Non ci sono scadenze\". In presenza di scadenze "
                       "imminenti, il pulsante OK ne mostra l'elenco in ordine cronologico."),
        QStringLiteral("Una scadenza è considerata imminente a partire dal numero di giorni di preavviso indicato "
                       "nella sua scheda fino al giorno stesso della scadenza; viene segnalata anche se il pagamento "
                       "risulta già effettuato. L'avviso sonoro è il file Avviso.mp3 della cartella del programma, che "
                       "è possibile sostituire con un altro file audio in formato mp3 con lo stesso nome."),
        QStringLiteral("Il calendario della pagina iniziale consente di consultare le scadenze di un giorno o di un "
                       "intero mese: selezionata una data, basta fare clic su \"SCADENZE DEL GIORNO\" o su \"SCADENZE "
                       "DEL MESE\". Gli elenchi delle scadenze imminenti, del giorno e del mese sono ordinati per data "
                       "e ora e possono essere esportati in Microsoft Excel."),
        QStringLiteral("Nella scheda di una scadenza si indicano giorno, mese, ora e minuti, i giorni di preavviso, i "
                       "dati dell'Iscritto (importabili dall'archivio ISCRITTI), la causale, il beneficiario, la "
                       "modalità di pagamento, l'importo, gli estremi della ricevuta e, per gli appuntamenti, la "
                       "persona da incontrare, il luogo e la durata prevista. Sono obbligatori la data, i giorni di "
                       "preavviso, il nome e il codice fiscale dell'Iscritto e la causale."),
        QStringLiteral("Per le scadenze che si ripetono, come un affitto mensile o una rata, è sufficiente salvare la "
                       "prima scheda, premere Duplica, scegliere la nuova data e salvare di nuovo."),
        QStringLiteral(
            "La casella \"Appuntamento da confermare\" segnala gli appuntamenti in attesa di conferma, mentre la "
            "casella \"Pagamento effettuato\" indica i pagamenti già eseguiti. Appositi pulsanti elencano gli "
            "appuntamenti da confermare, i pagamenti ancora da effettuare, scaduti e non, e lo storico dei pagamenti "
            "effettuati; con un doppio clic su una riga si apre la scheda corrispondente."),
        QStringLiteral("La ricerca avanzata permette di trovare le scadenze combinando più criteri; la scheda "
                       "visualizzata può essere stampata o vista in anteprima e l'intero archivio dell'anno può essere "
                       "esportato in Microsoft Excel."),

        // Instructors.
        QStringLiteral(
            "L'area ISTRUTTORI è l'anagrafica degli istruttori che collaborano con la Palestra o Associazione. Gli "
            "istruttori registrati possono essere importati con un clic nei corsi e nelle schede di allenamento."),
        QStringLiteral("Per ogni istruttore è possibile registrare i dati anagrafici, i recapiti, i giorni e gli orari "
                       "di disponibilità, la qualifica principale e gli altri titoli, le attività seguite, le "
                       "coordinate bancarie (IBAN, intestatario e banca), la carta di credito, la modalità di "
                       "pagamento, il documento di riconoscimento e le note."),
        QStringLiteral(
            "La sezione del contratto riporta il codice istruttore, la categoria, il livello, il tipo di contratto, la "
            "data di assunzione, la prossima scadenza, i giorni di preavviso, il compenso totale, il frazionamento e "
            "l'importo della rata. Per salvare la scheda sono obbligatori il cognome, il nome, le due date e i giorni "
            "di preavviso; la prossima scadenza non può precedere la data di assunzione."),
        QStringLiteral("Il pulsante con il segnale di pericolo elenca i contratti in scadenza, cioè entrati nel "
                       "periodo di preavviso, e quelli già scaduti; con un doppio clic su una riga si apre la scheda "
                       "dell'istruttore per aggiornarla."),
        QStringLiteral("Accanto ai campi si trovano i pulsanti di controllo del codice fiscale, della partita IVA, "
                       "dell'IBAN e del numero di carta di credito, che verifica anche il circuito di appartenenza "
                       "della carta: i controlli si limitano a segnalare se il dato è corretto, senza modificarlo. Il "
                       "pulsante della posta apre un messaggio indirizzato all'istruttore."),
        QStringLiteral(
            "A ogni istruttore possono essere allegati fino a tre file, ad esempio il contratto firmato o il "
            "curriculum. La ricerca consente di combinare più filtri, anche con parole parziali; i risultati possono "
            "essere stampati, la scheda stampata o vista in anteprima e l'archivio esportato in Microsoft Excel."),

        // Courses.
        QStringLiteral("L'area CORSI archivia, anno per anno, i corsi organizzati dalla Palestra. Ogni corso è "
                       "suddiviso in tre sezioni: Programma, Partecipanti e Attività."),
        QStringLiteral(
            "Nella sezione Programma si indicano il nome del corso, la tipologia, la finalità, il livello, le date di "
            "inizio e di fine, scelte dal calendario, l'orario delle lezioni, i requisiti richiesti, il numero di "
            "lezioni e il responsabile. La data di inizio deve cadere nell'anno dell'archivio aperto."),
        QStringLiteral(
            "Nella sezione Partecipanti i frequentatori si aggiungono uno alla volta dall'archivio ISCRITTI e gli "
            "istruttori dall'archivio ISTRUTTORI. Indicati il numero dei frequentatori e la quota partecipativa, il "
            "pulsante \"Calcola >>\" ricava il totale incassato, che viene comunque ricalcolato a ogni salvataggio."),
        QStringLiteral("La sezione Attività accoglie la descrizione degli esercizi e degli attrezzi e strutture "
                       "utilizzati. A ogni corso possono essere allegati fino a tre file e il pulsante Duplica "
                       "consente di riproporre un corso già salvato, ad esempio in un nuovo periodo."),
        QStringLiteral(
            "Nei corsi e nelle schede di allenamento i campi di testo più ampi, come l'orario delle lezioni o l'elenco "
            "dei frequentatori, hanno una capienza massima che va da mille a quattromila caratteri: se viene superata, "
            "il programma lo segnala al salvataggio e il testo in eccesso non viene memorizzato."),
        QStringLiteral(
            "Il corso visualizzato può essere esportato in un documento RTF (Scheda_Corso.rtf), da aprire con un "
            "programma di videoscrittura per completarlo e stamparlo. La ricerca combina più filtri, l'elenco dei "
            "corsi attivi mostra quelli non ancora conclusi e l'intero archivio può essere esportato in Microsoft "
            "Excel; i grafici statistici mostrano gli incassi dei corsi mese per mese."),

        // Training sheets.
        QStringLiteral("L'area ALLENAMENTI archivia, anno per anno, le schede di allenamento personalizzate degli "
                       "Iscritti, suddivise nelle sezioni Programma, Dati personali e Attività."),
        QStringLiteral("Nella sezione Programma si indicano il nome della scheda, la tipologia, la finalità e il "
                       "livello, le date di inizio e di fine, l'istruttore (importabile dall'archivio ISTRUTTORI), i "
                       "gruppi muscolari interessati, da spuntare tra i dodici proposti, e la dieta consigliata."),
        QStringLiteral("La sezione Dati personali accoglie i dati dell'Iscritto, importati dall'archivio ISCRITTI "
                       "insieme alle misure iniziali di peso, giro vita, fianchi, torace e addome; al termine del "
                       "programma si annotano le misure finali e i risultati ottenuti."),
        QStringLiteral("La sezione Attività descrive il riscaldamento, gli esercizi, lo stretching, la durata, i tempi "
                       "di recupero e la frequenza degli allenamenti."),
        QStringLiteral(
            "La scheda può essere esportata in un documento RTF (Scheda_Allenamento.rtf) da stampare e consegnare "
            "all'Iscritto, al quale è anche possibile scrivere con il pulsante della posta. Come per i corsi sono "
            "disponibili gli allegati, il pulsante Duplica, la ricerca con più filtri, l'elenco delle schede attive, "
            "l'esportazione in Microsoft Excel e i grafici statistici del numero di schede registrate ogni mese."),

        // Price list and stock.
        QStringLiteral("Il pulsante PREVENTIVI apre una finestra da cui si accede all'archivio dei preventivi "
                       "dell'anno scelto oppure, con il secondo pulsante Apri, al tariffario dei prodotti e servizi."),
        QStringLiteral("Il tariffario contiene una scheda per ogni servizio o prodotto offerto: descrizione, prezzo, "
                       "modalità e tempi di erogazione e, per la merce a magazzino, marca, ubicazione, giacenza, "
                       "scorta minima, costo unitario, valore della giacenza, fornitore e condizioni d'ordine. Le voci "
                       "del tariffario si richiamano con un clic nelle righe dei preventivi e delle ricevute."),
        QStringLiteral("La giacenza si aggiorna con i pulsanti di carico e scarico del magazzino, mentre \"Calcola "
                       "valore\" ne ricava il valore in base al costo unitario. Il pulsante con la lettera S elenca i "
                       "materiali in esaurimento, cioè quelli la cui giacenza ha raggiunto la scorta minima. "
                       "Preventivi e ricevute non modificano la giacenza, che va aggiornata a mano."),
        QStringLiteral("Il pulsante Duplica consente di registrare prezzi diversi dello stesso articolo in periodi "
                       "diversi dell'anno. Sono inoltre disponibili la ricerca su più campi, tre allegati per scheda, "
                       "la stampa della scheda e l'esportazione in Microsoft Excel."),

        // Quotes and receipts.
        QStringLiteral(
            "Le aree PREVENTIVI e RICEVUTE permettono di emettere preventivi e ricevute per i propri Clienti, con un "
            "archivio per ogni anno e una finestra di lavoro identica. Le ricevute sono destinate alle somme non "
            "soggette a IVA e riportano in calce la relativa dicitura di legge; un preventivo accettato dal Cliente "
            "può essere trasformato in ricevuta senza doverlo digitare di nuovo."),
        QStringLiteral(
            "Nella parte superiore si inseriscono i dati della ditta emittente, con due campi liberi a disposizione. "
            "Questi dati, insieme alla modalità di pagamento, alla banca d'appoggio e all'imposta di bollo, vengono "
            "salvati automaticamente all'uscita e riproposti nei documenti successivi, sia nei preventivi sia nelle "
            "ricevute; l'apposito pulsante svuota i dati della ditta per inserirne di nuovi."),
        QStringLiteral("Il pulsante del logo consente di scegliere, con \"Sfoglia...\", l'immagine della ditta in "
                       "formato Jpeg o Bitmap, preferibilmente di 297x184 pixel; premendo \"Applica e chiudi\" "
                       "l'immagine viene salvata nel file Logo.bmp e stampata su entrambe le copie dei documenti. In "
                       "assenza di un logo viene stampato il simbolo dell'euro."),
        QStringLiteral(
            "Come per gli abbonamenti, il pulsante Nuovo propone il numero del documento, dato dai documenti già "
            "presenti nell'archivio dell'anno più il numero iniziale, e la data odierna. Il pulsante della numerazione "
            "consente di scegliere il numero da cui partire, separatamente per preventivi e ricevute, e di aggiungere "
            "l'anno solare dopo il numero progressivo; il numero proposto resta comunque modificabile."),
        QStringLiteral("I dati del Cliente possono essere digitati oppure importati dall'archivio ISCRITTI. Si "
                       "raccomanda di indicare sempre il codice fiscale o la partita IVA del Cliente, che è possibile "
                       "verificare con i pulsanti di controllo accanto ai campi. Per salvare un documento sono "
                       "obbligatori il nome o la ragione sociale del Cliente, il numero e una data valida."),
        QStringLiteral(
            "Ogni documento contiene fino a trenta righe, distribuite su tre pagine da dieci che si sfogliano con le "
            "frecce. Descrizione e importo di una riga si possono digitare oppure importare dal tariffario con "
            "l'immagine accanto alla riga; gli importi sono in euro e ammettono fino a quattro decimali."),
        QStringLiteral(
            "Il pulsante \"CALCOLA >>\" somma gli importi delle righe nel totale dei corrispettivi e calcola il totale "
            "del documento aggiungendo l'imposta di bollo e sottraendo gli acconti già versati; i totali sono "
            "arrotondati al centesimo e vengono ricalcolati anche a ogni salvataggio."),
        QStringLiteral("Sulle ricevute di importo superiore alla soglia stabilita dalla legge va applicata la marca da "
                       "bollo: il suo importo si indica nel campo \"Imposta di bollo\" e la copia per il Cliente "
                       "riserva un apposito riquadro in cui applicarla."),
        QStringLiteral(
            "Nei preventivi la casella \"In sospeso\" contrassegna quelli in attesa di risposta, nelle ricevute la "
            "casella \"Saldata\" indica quelle già pagate. Appositi pulsanti elencano i preventivi in sospeso e le "
            "ricevute non ancora saldate; con un doppio clic su una riga il documento viene caricato nella finestra."),
        QStringLiteral("Nelle ricevute, il pulsante di importazione copia nella ricevuta sullo schermo un preventivo "
                       "di qualsiasi anno, scelto con una ricerca: vengono riportati tutti i dati tranne il numero e "
                       "la data, che restano quelli della ricevuta."),
        QStringLiteral(
            "Preventivi e ricevute si stampano su un foglio A4 orizzontale in due copie affiancate, una per il Cliente "
            "e una per la ditta emittente, e si possono controllare in anteprima. Il pulsante PDF crea il file "
            "Preventivo.pdf o Ricevuta.pdf nella cartella del programma e propone di aprirlo: poiché il file viene "
            "sovrascritto a ogni esportazione, conviene salvarlo subito con un nome diverso."),
        QStringLiteral("Per entrambi gli archivi sono disponibili la ricerca e l'esportazione in Microsoft Excel. Le "
                       "ricevute offrono inoltre i riepiloghi mensile, trimestrale e annuale, con i totali dei "
                       "corrispettivi, degli acconti e dell'imposta di bollo, e i grafici statistici degli incassi "
                       "mensili, che si aprono dalla finestra di scelta dell'anno."),

        // Spreadsheet export.
        QStringLiteral("Ogni archivio del programma può essere esportato in Microsoft Excel: la finestra di "
                       "esportazione mostra le schede in una tabella e il pulsante di esportazione le scrive in un "
                       "file con nome fisso nella cartella del programma, ad esempio Iscritti.xls, proponendo poi di "
                       "aprirlo. L'operazione può richiedere alcuni minuti se l'archivio contiene molte schede."),
        QStringLiteral("Poiché il file esportato viene sovrascritto a ogni nuova esportazione, una volta aperto "
                       "conviene salvarlo con un nome diverso. I file .xls prodotti possono essere aperti con "
                       "Microsoft Excel e con i più diffusi fogli di calcolo, come LibreOffice Calc."),

        // Access password.
        QStringLiteral(
            "L'accesso al programma è protetto da una password. Per proteggere i dati degli Iscritti si consiglia di "
            "sceglierne una personale di almeno otto caratteri, difficile da indovinare, e di custodirla con cura. La "
            "password può essere cambiata in qualsiasi momento con il pulsante \"Cambia Password\" della finestra di "
            "accesso: basta indicare la vecchia password, la nuova e la sua conferma e premere OK."),
        QStringLiteral("Dopo ogni installazione del programma, per il primo accesso si usa la password \"") +
            firstPassword +
            QStringLiteral(
                "\" (senza le virgolette). Si raccomanda di sostituirla subito con una password personale. Nel "
                "confronto il programma ignora gli spazi all'inizio e alla fine e non distingue tra lettere maiuscole "
                "e minuscole, ad eccezione delle lettere accentate, che vanno digitate come sono state impostate."),
        QStringLiteral("Il pulsante Esci della finestra di accesso chiude il programma senza aprire il menu iniziale. "
                       "Se la password viene dimenticata, non è possibile recuperarla dal programma: in questo caso è "
                       "necessario rivolgersi all'assistenza tecnica."),

        // Removable drive.
        QStringLiteral(
            "Tutti i dati del programma, cioè gli archivi, le impostazioni, le foto, i loghi e la password, si trovano "
            "nella cartella di installazione. Per usare Trivanta 3.0 da un'unità removibile, come una chiavetta USB o "
            "un disco esterno, basta copiare l'intera cartella del programma sull'unità e avviarlo da lì: si potrà "
            "così lavorare su computer diversi portando con sé i propri dati."),
        QStringLiteral("Tra questi file si trovano anche le impostazioni: Velmora.ini conserva la numerazione di "
                       "abbonamenti, preventivi e ricevute e i dati della ditta emittente, Tesserini.ini "
                       "l'intestazione e i margini di stampa delle tessere. È bene non modificarli a mano."),
        QStringLiteral(
            "La stessa copia della cartella costituisce anche un rapido backup: si consiglia di eseguirla con "
            "regolarità, a programma chiuso, su un'unità diversa da quella del computer. Si ricorda che i file "
            "allegati non sono contenuti nella cartella, perché il programma ne conserva soltanto il percorso."),

        // Closing.
        QStringLiteral("Per qualsiasi dubbio è possibile consultare la guida di ciascuna finestra o il manuale in "
                       "formato PDF, oppure rivolgersi all'assistenza tecnica tramite l'indirizzo di posta elettronica "
                       "indicato nella finestra delle informazioni. Buon lavoro con Trivanta 3.0!"),
    };
}

}  // namespace helptexts
