/*
 * Defines two monthly chart windows, each configured only through ChartWindow's settings struct.
 * They differ in the archive read and in the source triple: a record layout, the date field that
 * picks the month, and a value field. The subscriptions chart sums Importo by month of Data. The
 * entries chart passes -1 in place of a value field, and its texts speak of a count of entries
 * rather than a sum. Each title, legend, foot and help text is a literal here, and the two help
 * lists share their bar/pie and printing paragraphs word for word.
 */
#include "frmstats.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"

// The month comes from the issue date "Data", not from the start date "DataRit". So a subscription
// issued in December that starts in January adds its Importo to December. This matches the help
// text's "data di emissione". The foot and the help both state that amounts are rounded to the
// euro, so any change to the rounding should update both texts.
TfrmStatAbbonamenti::TfrmStatAbbonamenti(QWidget *parent)
    : ChartWindow(
          {
              .title = QStringLiteral("Statistiche incassi abbonamenti"),
              .extension = archivefiles::Abbonamenti,
              .source = {&rec::TSchedaAbbonamento::layout(), rec::TSchedaAbbonamento::field("Data"),
                         rec::TSchedaAbbonamento::field("Importo")},
              .heading = QStringLiteral("Rappresentazione grafica degli incassi per gli abbonamenti dell'anno "),
              .chartTitle = QStringLiteral("Statistiche incassi mensili"),
              .legendTitle = QStringLiteral("Incassi:"),
              .foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
              .readyHint = QStringLiteral("Grafico statistico degli incassi mensili."),
              .description = QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                            "dell'anno in base agli abbonamenti sottoscritti."),
              .measure = QStringLiteral("degli incassi"),
              .helpTitle = QStringLiteral("Grafici statistici incassi abbonamenti."),
              .helpText =
                  {
                      QStringLiteral(
                          "Il grafico mostra, mese per mese, il totale degli importi degli abbonamenti emessi "
                          "nell'anno indicato, in base alla data di emissione di ciascun abbonamento."),
                      QStringLiteral("Il grafico può essere visualizzato a barre o a torta: i pulsanti \"Visualizza "
                                     "grafico a barre\" e \"Visualizza grafico a torta\" passano da una forma "
                                     "all'altra senza perdere i valori calcolati."),
                      QStringLiteral(
                          "Per prima cosa si indica l'anno solare con quattro cifre, viene proposto quello in corso, e "
                          "si preme Apri: il programma legge l'archivio degli abbonamenti di quell'anno."),
                      QStringLiteral("Ciascuno dei dodici mesi, da Gennaio a Dicembre, ha un proprio colore e riporta "
                                     "il proprio totale; tutti gli importi sono arrotondati all'euro."),
                      QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio "
                                     "orizzontale, nel numero di copie indicato."),
                  },
          },
          parent) {}

// The month comes from "DataRit", the entry's own date, the same field the search labels "Data
// ingresso". The value slot is -1 rather than a field index, and the legend "Visite:" and the help
// describe a number of entries per month. The heading, like the subscriptions one, ends with a
// space after "nell'anno".
TfrmStatIngressi::TfrmStatIngressi(QWidget *parent)
    : ChartWindow(
          {
              .title = QStringLiteral("Statistiche ingressi mensili"),
              .extension = archivefiles::Ingressi,
              .source = {&rec::TSchedaIngresso::layout(), rec::TSchedaIngresso::field("DataRit"), -1},
              .heading = QStringLiteral("Rappresentazione grafica degli ingressi registrati nell'anno "),
              .chartTitle = QStringLiteral("Statistiche ingressi mensili"),
              .legendTitle = QStringLiteral("Visite:"),
              .foot = QStringLiteral(
                  "Le statistiche si basano sugli ingressi effettivamente registrati per tutti gli Iscritti."),
              .readyHint = QStringLiteral("Grafico statistico delle visite mensili."),
              .description = QStringLiteral("Il presente grafico statistico mostra gli accessi in palestra totalizzati "
                                            "in ciascun mese dell'anno in base agli ingressi registrati."),
              .measure = QStringLiteral("degli ingressi"),
              .helpTitle = QStringLiteral("Grafici statistici ingressi mensili."),
              .helpText =
                  {
                      QStringLiteral("Il grafico mostra, mese per mese, il numero degli ingressi in palestra "
                                     "registrati nell'anno indicato, in base alla data di ciascun ingresso."),
                      QStringLiteral("Il grafico può essere visualizzato a barre o a torta: i pulsanti \"Visualizza "
                                     "grafico a barre\" e \"Visualizza grafico a torta\" passano da una forma "
                                     "all'altra senza perdere i valori calcolati."),
                      QStringLiteral(
                          "Per prima cosa si indica l'anno solare con quattro cifre, viene proposto quello in corso, e "
                          "si preme Apri: il programma legge l'archivio degli ingressi di quell'anno."),
                      QStringLiteral("Ciascuno dei dodici mesi, da Gennaio a Dicembre, ha un proprio colore e riporta "
                                     "il numero degli ingressi registrati."),
                      QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio "
                                     "orizzontale, nel numero di copie indicato."),
                  },
          },
          parent) {}
