#include "frmtrovaservizi.h"

#include "archive/pickers.h"
#include "archive/records.h"
#include "billing/pricelists.h"
#include "common/routines.h"

TfrmTrovaServizi::TfrmTrovaServizi(QWidget *owner) : ResultListDialog(owner) {
    using S = rec::TSchedaServizio;

    Config c = pricelists::config();
    c.name = QStringLiteral("frmTrovaServizi");
    c.caption = QStringLiteral(" Trova prodotto o servizio in tariffario");
    c.printTitle = QStringLiteral("Riepilogo prodotti e servizi in tariffario");
    c.kind = Kind::Search;
    c.fold = resultlist::Fold::AToZ;
    // A tag no window answers (a line outside 01..30 among them) copies
    // nothing.
    c.recall = [this](int position, const rec::Record &card) {
        if (const auto target = pickers::priceLine().find(rtl::Trim(tag())))
            (*target)(position, card);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    setupList(c);

    const auto S8 = [](const char *utf8) { return QString::fromUtf8(utf8); };
    txtDescrizione = addCriterion("txtDescrizione", S8("Descrizione prodotto o servizio:"), S::field("Descrizione"));
    txtTipologia = addCriterion("txtTipologia", S8("Tipologia:"), S::field("Tipologia"));
    txtTempi = addCriterion("txtTempi", S8("Tempi e orari di erogazione:"), S::field("Tempi"));
    txtSupplementi = addCriterion("txtSupplementi", S8("Supplementi:"), S::field("Supplementi"));
    txtPersonale = addCriterion("txtPersonale", S8("Personale addetto:"), S::field("Personale"));
    txtNote = addCriterion("txtNote", S8("Note:"), S::field("Note"));
    txtMarca = addCriterion("txtMarca", S8("Marca e modello:"), S::field("Marca"));
    txtCollocazione = addCriterion("txtCollocazione", S8("Collocazione in magazzino:"), S::field("Collocazione"));
    txtFornitore = addCriterion("txtFornitore", S8("Fornitore:"), S::field("Fornitore"));
    txtOrdine = addCriterion("txtOrdine", S8("Modalità di ordine merce:"), S::field("Ordine"));
}

int TfrmTrovaServizi::Pick(QWidget *owner, const QString &tag) { return pick<TfrmTrovaServizi>(owner, tag); }
