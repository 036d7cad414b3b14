/*
 * Builds the price-list search dialog in three steps. It takes the shared sorted config, switched
 * to search kind and folded A to Z. It adds a recall routed by the dialog's own tag through
 * pickers::priceLine(). It then adds ten text criteria, each bound to a field of the service card.
 * Pick is how callers open it with a tag.
 */
#include "frmtrovaservizi.h"
#include "common/texts.h"

#include "archive/window/pickers.h"
#include "archive/store/records.h"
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
        // tag() is read when a card is recalled, not when the lambda is made, so the tag that Pick
        // sets after construction is the one used. It is trimmed first, so padding around it still
        // finds the window.
        if (const auto target = pickers::priceLine().find(rtl::Trim(tag())))
            (*target)(position, card);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    setupList(c);
    // Each criterion pairs an object name, a label and the card field it searches; the box it
    // returns is kept in the matching public member.
    txtDescrizione = addCriterion("txtDescrizione", utf8("Descrizione prodotto o servizio:"), S::field("Descrizione"));
    txtTipologia = addCriterion("txtTipologia", utf8("Tipologia:"), S::field("Tipologia"));
    txtTempi = addCriterion("txtTempi", utf8("Tempi e orari di erogazione:"), S::field("Tempi"));
    txtSupplementi = addCriterion("txtSupplementi", utf8("Supplementi:"), S::field("Supplementi"));
    txtPersonale = addCriterion("txtPersonale", utf8("Personale addetto:"), S::field("Personale"));
    txtNote = addCriterion("txtNote", utf8("Note:"), S::field("Note"));
    txtMarca = addCriterion("txtMarca", utf8("Marca e modello:"), S::field("Marca"));
    txtCollocazione = addCriterion("txtCollocazione", utf8("Collocazione in magazzino:"), S::field("Collocazione"));
    txtFornitore = addCriterion("txtFornitore", utf8("Fornitore:"), S::field("Fornitore"));
    txtOrdine = addCriterion("txtOrdine", utf8("Modalità di ordine merce:"), S::field("Ordine"));
}

int TfrmTrovaServizi::Pick(QWidget *owner, const QString &tag) { return pick<TfrmTrovaServizi>(owner, tag); }
