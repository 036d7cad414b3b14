/*
 * Builds the PeriodGrid setup shared by the four subscription grid windows, which differ only in
 * the mode they pass. The columns read fields of the subscription record, and the names and config
 * come from periodgrids. The record's start day, month and year fields are the grid's dates, and
 * the file and year come from lambdas over the owning window.
 */
#include "abbonamentigrids.h"

#include "archive/store/records.h"
#include "subscriptions/areawindow.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/periodgrids.h"

namespace abbonamentigrids {

PeriodGrid::Setup setup(PeriodGrid::Mode mode, QWidget *owner) {
    using A = rec::TSchedaAbbonamento;
    using C = exportgrid::Column;
    using Mode = PeriodGrid::Mode;
    const periodgrids::Names names =
        periodgrids::names(mode, QStringLiteral("abbonamenti"), QStringLiteral("Abbonamenti"));

    // Each column gives its header, a width and the record field it shows; only the Giornaliero
    // mode appends one more column.
    std::vector<C> columns = {
        C::field(QStringLiteral("Abbonamento n."), 200, A::field("NumRic")).editable(),
        C::field(QStringLiteral("Data emissione"), 150, A::field("Data")).date(),
        C::field(QStringLiteral("Importo in euro"), 150, A::field("Importo")).number(),
        C::field(QStringLiteral("Data inizio"), 150, A::field("DataRit")).date(),
        C::field(QStringLiteral("Data scadenza"), 150, A::field("DataRic")).date(),
        C::field(QStringLiteral("Descrizione abbonamento"), 300, A::field("Descrizione")),
        C::field(QStringLiteral("N. max ingressi"), 150, A::field("Ingressi")).number(),
        C::field(QStringLiteral("Tutore (in caso di minore)"), 300, A::field("Tutore")),
        C::field(QStringLiteral("Estremi ricevuta"), 250, A::field("Ricevuta")),
        C::field(QStringLiteral("Cognome e nome Abbonato"), 250, A::field("Tesserato")),
        C::field(QStringLiteral("Codice fiscale"), 200, A::field("CodFisc")).grid(180),
        C::field(QStringLiteral("Recapito preferenziale"), 200, A::field("Recapito")).grid(250),
        C::field(QStringLiteral("Tessera n."), 200, A::field("NumTessera")).editable(),
        C::field(QStringLiteral("E-mail"), 250, A::field("Email")),
        C::field(QStringLiteral("Persona incaricata"), 250, A::field("Incaricato")).editable(),
    };
    // The daily grid adds the start month and day: 05/03 gives "0305".
    if (mode == Mode::Giornaliero)
        columns.push_back(
            C::concat(QStringLiteral("Codice Univoco"), 150, {{A::field("DataRit"), 4, 2}, {A::field("GiornoRit")}})
                .editable());

    PeriodGrid::Setup s;
    s.mode = mode;
    s.config = periodgrids::config(names, A::layout(), std::move(columns));
    s.dates = {A::field("GiornoRit"), A::field("MeseRit"), A::field("AnnoRit")};
    // Both lambdas keep the owner and read it only when called, so they follow whatever year the
    // window has open at that moment. When the owner is not a TfrmAbbonamenti they read the
    // registry's instance, and they give empty strings if there is none.
    s.file = [owner] { return areawindow::yearFile<TfrmAbbonamenti>(owner); };
    s.year = [owner] { return areawindow::year<TfrmAbbonamenti>(owner); };
    return s;
}

}  // namespace abbonamentigrids

using Mode = PeriodGrid::Mode;

// The owner is passed both to PeriodGrid and into the setup, whose lambdas read it.
TfrmRiepGiornalieroAbb::TfrmRiepGiornalieroAbb(QWidget *owner)
    : PeriodGrid(owner, abbonamentigrids::setup(Mode::Giornaliero, owner)) {
    setObjectName(QStringLiteral("TfrmRiepGiornalieroAbb"));
}

TfrmRiepMensileAbb::TfrmRiepMensileAbb(QWidget *owner)
    : PeriodGrid(owner, abbonamentigrids::setup(Mode::Mensile, owner)) {
    setObjectName(QStringLiteral("TfrmRiepMensileAbb"));
}

TfrmRiepAnnualeAbb::TfrmRiepAnnualeAbb(QWidget *owner)
    : PeriodGrid(owner, abbonamentigrids::setup(Mode::Annuale, owner)) {
    setObjectName(QStringLiteral("TfrmRiepAnnualeAbb"));
}

TfrmExpAbbonamenti::TfrmExpAbbonamenti(QWidget *owner)
    : PeriodGrid(owner, abbonamentigrids::setup(Mode::Esportazione, owner)) {
    setObjectName(QStringLiteral("TfrmExpAbbonamenti"));
}
