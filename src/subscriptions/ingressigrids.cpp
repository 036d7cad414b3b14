/*
 * Builds the PeriodGrid setup shared by the daily, monthly and annual entry summaries and the
 * whole-year export. Each of the four windows only passes its mode and owner to setup, then sets
 * its object name. setup takes the names and help from periodgrids and lists twelve entry columns.
 * It also names the day, month and year fields of the entry date. Finally it gives lambdas that
 * ask the owning entries window for its year file and year.
 */
#include "ingressigrids.h"

#include "archive/store/records.h"
#include "subscriptions/areawindow.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/periodgrids.h"

namespace ingressigrids {

PeriodGrid::Setup setup(PeriodGrid::Mode mode, QWidget *owner) {
    using I = rec::TSchedaIngresso;
    using C = exportgrid::Column;
    using Mode = PeriodGrid::Mode;
    periodgrids::Names names = periodgrids::names(mode, QStringLiteral("ingressi"), QStringLiteral("Ingressi"));
    // This replaces the generic caption, which would read " Esportazione archivio ingressi in
    // Microsoft Excel". The file name, sheet and help stay as periodgrids built them.
    if (mode == Mode::Esportazione)
        names.caption = QStringLiteral(" Esporta archivio ingressi in Microsoft Excel");

    PeriodGrid::Setup s;
    s.mode = mode;
    // Each column gives a header, a width and a field. date(), time() and number() set its kind,
    // and editable() marks it as editable.
    s.config =
        periodgrids::config(names, I::layout(),
                            {
                                C::field(QStringLiteral("Data ingresso"), 150, I::field("DataRit")).date(),
                                C::field(QStringLiteral("Ora ingresso"), 150, I::field("OraRit")).time().editable(),
                                C::field(QStringLiteral("Attività svolta"), 250, I::field("Attivita")),
                                C::field(QStringLiteral("Ingressi rimanenti"), 150, I::field("Ingressi")).number(),
                                C::field(QStringLiteral("Attrezzature utilizzate"), 250, I::field("Attrezzature")),
                                C::field(QStringLiteral("Cognome e nome Iscritto"), 250, I::field("Tesserato")),
                                C::field(QStringLiteral("Codice fiscale"), 200, I::field("CodFisc")).grid(180),
                                C::field(QStringLiteral("Recapito preferenziale"), 200, I::field("Recapito")).grid(250),
                                C::field(QStringLiteral("Tessera n."), 200, I::field("NumTessera")).editable(),
                                C::field(QStringLiteral("E-mail"), 250, I::field("Email")),
                                C::field(QStringLiteral("Note"), 300, I::field("Note")),
                                C::field(QStringLiteral("Persona incaricata"), 250, I::field("Incaricato")).editable(),
                            });
    // The three parts of the entry date, in day, month, year order.
    s.dates = {I::field("GiornoRit"), I::field("MeseRit"), I::field("AnnoRit")};
    // The lambdas capture the owner pointer and query it only when called, so they pick up the
    // year open at that moment. They read it from owner as a TfrmIngressi, which means owner must
    // be the entries window and must outlive the grid.
    s.file = [owner] { return areawindow::yearFile<TfrmIngressi>(owner); };
    s.year = [owner] { return areawindow::year<TfrmIngressi>(owner); };
    return s;
}

}  // namespace ingressigrids

using Mode = PeriodGrid::Mode;

// The object name is set after the base has been built from the daily setup. The other three
// windows follow the same pattern.
TfrmRiepGiornalieroIng::TfrmRiepGiornalieroIng(QWidget *owner)
    : PeriodGrid(owner, ingressigrids::setup(Mode::Giornaliero, owner)) {
    setObjectName(QStringLiteral("TfrmRiepGiornalieroIng"));
}

TfrmRiepMensileIng::TfrmRiepMensileIng(QWidget *owner) : PeriodGrid(owner, ingressigrids::setup(Mode::Mensile, owner)) {
    setObjectName(QStringLiteral("TfrmRiepMensileIng"));
}

TfrmRiepAnnualeIng::TfrmRiepAnnualeIng(QWidget *owner) : PeriodGrid(owner, ingressigrids::setup(Mode::Annuale, owner)) {
    setObjectName(QStringLiteral("TfrmRiepAnnualeIng"));
}

TfrmExpIngressi::TfrmExpIngressi(QWidget *owner) : PeriodGrid(owner, ingressigrids::setup(Mode::Esportazione, owner)) {
    setObjectName(QStringLiteral("TfrmExpIngressi"));
}
