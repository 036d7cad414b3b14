/*
 * Describes a ChartWindow of monthly income from the receipts file. This constructor only supplies
 * settings: the file, the record layout, the field that dates each record, the field that is
 * summed, and every title, caption and help paragraph. The drawing, the year prompt and the
 * printing are all left to ChartWindow.
 */
#include "frmstatistiche.h"

#include "archive/store/archivefiles.h"
#include "archive/store/records.h"

// Designated initializers must follow the declaration order of the settings type, so a new entry
// goes in its place and not at the end. The source names the layout, then Data, which picks each
// receipt's month, then TotCorrispettivi, the amount summed. The help text says advances and stamp
// duty are left out, and this holds because only TotCorrispettivi is read.
TfrmStatistiche::TfrmStatistiche(QWidget *parent)
    : ChartWindow(
          {
              .title = QStringLiteral("Statistiche ricevute emesse"),
              .extension = archivefiles::Ricevute,
              .source = {&rec::TSchedaDocumento::layout(), rec::TSchedaDocumento::field("Data"),
                         rec::TSchedaDocumento::field("TotCorrispettivi")},
              .heading = QStringLiteral("Rappresentazione grafica delle ricevute emesse nell'anno "),
              .chartTitle = QStringLiteral("Statistiche incassi mensili"),
              .legendTitle = QStringLiteral("Incassi:"),
              .foot = QStringLiteral("Tutti gli importi sono arrotondati all'euro"),
              .readyHint = QStringLiteral("Grafico statistico degli incassi annuali."),
              .description = QStringLiteral("Il presente grafico statistico mostra gli incassi relativi a ciascun mese "
                                            "dell'anno in base alle ricevute emesse."),
              .measure = QStringLiteral("degli incassi"),
              .helpTitle = QStringLiteral("Grafici statistici incassi mensili."),
              .helpText =
                  {
                      QStringLiteral("Il grafico mostra, mese per mese, il totale dei corrispettivi delle ricevute "
                                     "emesse nell'anno indicato, in base alla data di ciascuna ricevuta; acconti e "
                                     "imposta di bollo non sono considerati."),
                      QStringLiteral("Il grafico può essere visualizzato a barre o a torta: i pulsanti \"Visualizza "
                                     "grafico a barre\" e \"Visualizza grafico a torta\" passano da una forma "
                                     "all'altra senza perdere i valori calcolati."),
                      QStringLiteral("Per prima cosa si indica l'anno solare con quattro cifre, viene proposto quello "
                                     "in corso, e si preme Apri: ciascuno dei dodici mesi, da Gennaio a Dicembre, ha "
                                     "un proprio colore e riporta il proprio totale, arrotondato all'euro."),
                      QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato su un foglio "
                                     "orizzontale, nel numero di copie indicato."),
                  },
          },
          parent) {}
