/*
 * Builds the list of every spreadsheet export that the tests walk, pairing each window name with
 * the configuration the program's own code returns and with the column kinds expected for it. The
 * subscriptions and entries grids share one period-mode enum and are read in four modes each.
 * Deadlines, sheets and document archives pick their variant through enums of their own. A test
 * can then compare each configuration's columns against its letter string, one letter per column.
 */
#include "allexports.h"

#include "billing/documentlists.h"
#include "billing/frmexpservizi.h"
#include "deadlines/deadlinegrids.h"
#include "members/frmexpanagrafica.h"
#include "subscriptions/abbonamentigrids.h"
#include "subscriptions/ingressigrids.h"
#include "training/frmexpistruttori.h"
#include "training/sheetdialogs.h"

namespace allexports {

// Each call builds a new list and runs every setup and exportConfig function again.
std::vector<Export> all() {
    using P = PeriodGrid::Mode;
    using D = DeadlineGrid::Mode;
    // setup is called with a null second argument, and only the config member of its result is
    // kept; the entries lambda below does the same for the entries grids.
    const auto subscriptions = [](P mode) { return abbonamentigrids::setup(mode, nullptr).config; };
    const auto entries = [](P mode) { return ingressigrids::setup(mode, nullptr).config; };
    // The kinds must match column for column. So the daily subscriptions summary carries one
    // letter more than the other three subscription rows. Likewise, every deadline mode other than
    // Scadenzario ends with one extra T.
    return {
        {"TfrmExpAnagrafica", TfrmExpAnagrafica::exportConfig(), "TTTDDDTTTTTTTTTTTTTTTNNTT"},
        {"TfrmExpAbbonamenti", subscriptions(P::Esportazione), "TDNDDTNTTTTTTTT"},
        {"TfrmRiepGiornalieroAbb", subscriptions(P::Giornaliero), "TDNDDTNTTTTTTTTT"},
        {"TfrmRiepMensileAbb", subscriptions(P::Mensile), "TDNDDTNTTTTTTTT"},
        {"TfrmRiepAnnualeAbb", subscriptions(P::Annuale), "TDNDDTNTTTTTTTT"},
        {"TfrmExpIngressi", entries(P::Esportazione), "DHTNTTTTTTTT"},
        {"TfrmRiepGiornalieroIng", entries(P::Giornaliero), "DHTNTTTTTTTT"},
        {"TfrmRiepMensileIng", entries(P::Mensile), "DHTNTTTTTTTT"},
        {"TfrmRiepAnnualeIng", entries(P::Annuale), "DHTNTTTTTTTT"},
        {"TfrmExpScadenzario", DeadlineGrid::exportConfig(D::Scadenzario), "DHTTTTTTTTTTTTNTTTT"},
        {"TfrmExpImminenti", DeadlineGrid::exportConfig(D::Imminenti), "DHTTTTTTTTTTTTNTTTTT"},
        {"TfrmExpGiornaliere", DeadlineGrid::exportConfig(D::Giornaliere), "DHTTTTTTTTTTTTNTTTTT"},
        {"TfrmExpMensili", DeadlineGrid::exportConfig(D::Mensili), "DHTTTTTTTTTTTTNTTTTT"},
        {"TfrmExpIstruttori", TfrmExpIstruttori::exportConfig(), "TTDTTTTTTTTTTTTTTTTTTDDTT"},
        {"TfrmExpCorsi", sheetdialogs::exportConfig(sheetdialogs::Sheet::Corsi), "TTTTDDNTNNNT"},
        {"TfrmExpAllenamenti", sheetdialogs::exportConfig(sheetdialogs::Sheet::Allenamenti),
         "TTTTDDTTTTTNNNNNNNNNNTTTT"},
        {"TfrmExpServizi", TfrmExpServizi::exportConfig(), "TNTTTTTTTNNNTT"},
        {"TfrmExpPreventivi", documentlists::exportConfig(documentlists::Archive::Preventivi), "TDTTTTTTTTTTNNNNT"},
        {"TfrmExpRicevute", documentlists::exportConfig(documentlists::Archive::Ricevute), "TDTTTTTTTTTTNNNNT"},
    };
}

}  // namespace allexports
