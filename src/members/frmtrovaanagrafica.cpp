/*
 * Sets up the shared result-list dialog as the member search. It starts from the members list
 * configuration, accepts only members that memberlists::isActive passes, and adds ten criteria,
 * each filtering on one field of the member record. A recalled member is handed to whichever
 * window registered the dialog's tag with the member picker. Pick is the way callers open it.
 */
#include "frmtrovaanagrafica.h"

#include "archive/store/records.h"
#include "common/routines.h"
#include "members/memberlists.h"
#include "archive/window/pickers.h"

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget *owner) : ResultListDialog(owner) {
    using M = rec::TSchedaIscritto;

    // Takes the shared members list configuration and overrides only the name, captions, search
    // kind, acceptance and recall.
    Config c = memberlists::config();
    c.name = QStringLiteral("frmTrovaAnagrafica");
    c.caption = QStringLiteral(" Trova Iscritti in archivio");
    c.printTitle = QStringLiteral("Riepilogo anagrafica Iscritti");
    c.kind = Kind::Search;
    c.accept = memberlists::isActive;
    c.acceptOnlyReads = true;
    // The callback is looked up at recall time, so the window registered under the tag when a
    // member is chosen is the one that receives it.
    c.recall = [this](int position, const rec::Record &member) {
        // The tag is compared trimmed, case included; an unknown tag
        // fills nothing.
        if (const auto target = pickers::member().find(rtl::Trim(tag())))
            (*target)(position, member);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    setupList(c);
    // The count label reads zero until a search fills the list.
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));

    txtTesserato = addCriterion("txtTesserato", QStringLiteral("Cognome e nome Iscritto:"), M::field("Tesserato"));
    txtAttivita = addCriterion("txtAttivita", QStringLiteral("Attività o disciplina:"), M::field("Attivita"));
    txtNumTessera = addCriterion("txtNumTessera", QStringLiteral("Tessera n."), M::field("NumTessera"));
    txtDataRil = addCriterion("txtDataRil", QStringLiteral("Data di rilascio:"), M::field("DataRil"));
    txtDataScade = addCriterion("txtDataScade", QStringLiteral("Data di scadenza:"), M::field("DataScade"));
    txtComuneNasc = addCriterion("txtComuneNasc", QStringLiteral("Comune di nascita:"), M::field("ComuneNasc"));
    txtComuneRes = addCriterion("txtComuneRes", QStringLiteral("Comune di residenza:"), M::field("ComuneRes"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), M::field("CodFisc"));
    txtPagamenti = addCriterion("txtPagamenti", QStringLiteral("Pagamenti:"), M::field("Pagamenti"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), M::field("Note"));
}

// The tag given here is the one the recall callback trims and looks up in the member picker.
int TfrmTrovaAnagrafica::Pick(QWidget *owner, const QString &tag) { return pick<TfrmTrovaAnagrafica>(owner, tag); }
