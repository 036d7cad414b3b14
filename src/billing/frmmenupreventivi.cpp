/*
 * Sets up the year menu of the quotes area. The archive entry opens that year's quotes file by its
 * extension and window name, and the second entry opens the price list window. All menu behaviour
 * lives in YearMenu; this file supplies only its captions, tags, window names and help.
 */
#include "frmmenupreventivi.h"

#include "archive/store/archivefiles.h"
#include "dialogs/tags.h"
#include "platform/ui.h"

// Designated initializers must follow the declaration order of YearMenu's configuration fields, or
// the code will not compile. The windows are named by class-name strings, so renaming
// TfrmPreventivi or TfrmServizi means changing these strings too. captionPrefix puts one blank
// before the caption text.
TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent)
    : YearMenu(
          {
              .caption = ui::caption(QStringLiteral("Preventivi e Tariffario")),
              .picture = art::Area::Preventivi,
              .information = QStringLiteral("In questo ambiente è possibile emettere preventivi per i propri Clienti e "
                                            "gestire il tariffario dei prodotti e servizi offerti."),
              .archiveHeading = QStringLiteral("Archivio preventivi:"),
              .extension = archivefiles::Preventivi,
              .areaTag = tags::preventivi,
              .archiveWindow = QStringLiteral("TfrmPreventivi"),
              .captionPrefix = QLatin1Char(' ') + ui::caption(QStringLiteral("Archivio preventivi anno ")),
              .secondHeading = QStringLiteral("Tariffario prodotti e servizi:"),
              .secondTag = tags::servizi,
              .secondWindow = QStringLiteral("TfrmServizi"),
              .helpTitle = helpTitle(),
              .helpText = helpText(),
          },
          parent) {}

// The help is static, so the base-class initializer can call it before this object exists. Its
// title covers both applications of the area.
QString TfrmMenuPreventivi::helpTitle() { return QStringLiteral("Emissione Preventivi e Tariffario."); }

// Each string is one paragraph of the help, in the order given. The texts describe the year field,
// the two Apri buttons and the quote import, so they should be kept in line with those windows.
QStringList TfrmMenuPreventivi::helpText() {
    return {
        QStringLiteral(
            "Quest'area riunisce due applicazioni: Emissione Preventivi e Tariffario prodotti e servizi. Per aprire "
            "l'archivio dei preventivi si indica l'anno solare con quattro cifre, viene proposto quello in corso, e si "
            "preme Apri accanto alla voce \"Archivio preventivi\"; il tariffario, che non è suddiviso per anno, si "
            "apre invece con il pulsante Apri accanto alla voce \"Tariffario prodotti e servizi\"."),
        QStringLiteral(
            "I preventivi servono a proporre ai propri Clienti abbonamenti, corsi, prodotti e servizi con i relativi "
            "prezzi prima della vendita: ogni preventivo riporta i dati dell'emittente e del Cliente, fino a trenta "
            "righe di descrizione e importo prese anche dal tariffario, e i totali. Un preventivo accettato può essere "
            "importato nella finestra delle ricevute senza doverlo digitare di nuovo."),
        QStringLiteral("Il tariffario raccoglie i prodotti e i servizi offerti dalla Palestra con il loro prezzo e, "
                       "per i prodotti, la giacenza in magazzino e la scorta minima: un apposito elenco mostra quelli "
                       "sotto scorta da riordinare. Le voci del tariffario possono essere richiamate nelle righe dei "
                       "preventivi e delle ricevute."),
    };
}
