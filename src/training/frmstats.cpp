/*
 * Defines the two monthly chart windows of the training area, each only as a ChartWindow settings
 * block. Each block names the yearly archive extension and a source made of the record layout, a
 * date field and a value field. The other members are headings, legend and foot texts and help
 * paragraphs. The courses chart takes an income field as its value, while the training-sheets
 * chart passes no value field.
 */
#include "frmstats.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"

// The source names the course record layout, the Data field that places each course in a month,
// and TotIncassato as the amount. The foot text states that all amounts are rounded to the euro.
// Both fields are looked up by name, so renaming a record field means changing these strings too.
TfrmStatCorsi::TfrmStatCorsi(QWidget *parent)
    : ChartWindow(
          {
              .title = QStringLiteral("Statistiche incassi corsi"),
              .extension = archivefiles::Corsi,
              .source = {&rec::TSchedaCorso::layout(), rec::TSchedaCorso::field("Data"),
                         rec::TSchedaCorso::field("TotIncassato")},
              .heading = QStringLiteral("Rappresentazione grafica degli incassi per i corsi dell'anno "),
              .chartTitle = QStringLiteral("Statistiche incassi mensili"),
              .legendTitle = QStringLiteral("Incassi:"),
              .foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
              .readyHint = QStringLiteral("Grafico statistico degli incassi mensili."),
              .description = QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                            "dell'anno in base alle sottoscrizioni ai corsi organizzati."),
              .measure = QStringLiteral("degli incassi"),
              .helpTitle = QStringLiteral("Grafici statistici incassi corsi."),
              .helpText =
                  {
                      QStringLiteral("Il grafico mostra, mese per mese, il totale incassato dai corsi organizzati "
                                     "nell'anno indicato, in base alla data di inizio di ciascun corso."),
                      QStringLiteral("Il grafico può essere visualizzato a barre o a torta: i pulsanti \"Visualizza "
                                     "grafico a barre\" e \"Visualizza grafico a torta\" passano da una forma "
                                     "all'altra senza perdere i valori calcolati."),
                      QStringLiteral(
                          "Per prima cosa si indica l'anno solare con quattro cifre, viene proposto quello in corso, e "
                          "si preme Apri: il programma legge l'archivio dei corsi di quell'anno."),
                      QStringLiteral("Ciascuno dei dodici mesi, da Gennaio a Dicembre, ha un proprio colore e riporta "
                                     "il proprio totale; tutti gli importi sono arrotondati all'euro."),
                      QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio "
                                     "orizzontale, nel numero di copie indicato."),
                  },
          },
          parent) {}

// Here -1 takes the place of a value field index. Every text of this window describes the chart as
// a number of sheets per month, and the month comes from the Data field, which the help calls the
// sheet's start date.
TfrmStatAllenamenti::TfrmStatAllenamenti(QWidget *parent)
    : ChartWindow(
          {
              .title = QStringLiteral("Statistiche schede allenamento"),
              .extension = archivefiles::Allenamenti,
              .source = {&rec::TSchedaAllenamento::layout(), rec::TSchedaAllenamento::field("Data"), -1},
              .heading = QStringLiteral("Rappresentazione grafica delle schede di allenamento dell'anno "),
              .chartTitle = QStringLiteral("Statistiche schede di allenamento mensili"),
              .legendTitle = QStringLiteral("Schede di allenamento registrate:"),
              .foot = QStringLiteral("Le statistiche si basano sulle schede di allenamento registrate in archivio per "
                                     "tutti gli Iscritti."),
              .readyHint = QStringLiteral("Grafico statistico delle visite mensili."),
              .description = QStringLiteral("Il presente grafico statistico mostra le schede di allenamento registrate "
                                            "per tutti gli Iscritti in ciascun mese dell'anno."),
              .measure = QStringLiteral("delle schede di allenamento"),
              .helpTitle = QStringLiteral("Grafici statistici schede allenamento."),
              .helpText =
                  {
                      QStringLiteral("Il grafico mostra, mese per mese, il numero delle schede di allenamento "
                                     "registrate nell'anno indicato, in base alla data di inizio di ciascuna scheda."),
                      QStringLiteral("Il grafico può essere visualizzato a barre o a torta: i pulsanti \"Visualizza "
                                     "grafico a barre\" e \"Visualizza grafico a torta\" passano da una forma "
                                     "all'altra senza perdere i valori calcolati."),
                      QStringLiteral(
                          "Per prima cosa si indica l'anno solare con quattro cifre, viene proposto quello in corso, e "
                          "si preme Apri: il programma legge l'archivio delle schede di allenamento di quell'anno."),
                      QStringLiteral("Ciascuno dei dodici mesi, da Gennaio a Dicembre, ha un proprio colore e riporta "
                                     "il numero delle schede registrate."),
                      QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio "
                                     "orizzontale, nel numero di copie indicato."),
                  },
          },
          parent) {}
