#include "frmtrovaanagrafica.h"

#include "common/routines.h"
#include "members/memberlists.h"
#include "archive/pickers.h"
#include "platform/modal.h"

namespace {
// Every area opens the member picker through its registry.
const bool registered = pickers::member().setDialog(&TfrmTrovaAnagrafica::Pick);
}  // namespace

TfrmTrovaAnagrafica::TfrmTrovaAnagrafica(QWidget *owner) : ResultListDialog(owner) {

    Config c = memberlists::config();
    c.name = QStringLiteral("frmTrovaAnagrafica");
    c.caption = QStringLiteral(" Trova Iscritti in archivio");
    c.printTitle = QStringLiteral("Riepilogo anagrafica Iscritti");
    c.kind = Kind::Search;
    c.accept = memberlists::isActive;
    c.recall = [this](int position, const rec::Record &member) {
        // The tag is compared trimmed, case included; an unknown tag
        // fills nothing.
        if (const auto target = pickers::member().find(rtl::Trim(lblMemory->text())))
            (*target)(position, member);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    setupList(c);
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));

    txtTesserato = addCriterion("txtTesserato", QStringLiteral("Cognome e nome Iscritto:"), QStringLiteral("Tesserato"));
    txtAttivita = addCriterion("txtAttivita", QStringLiteral("Attività o disciplina:"), QStringLiteral("Attivita"));
    txtNumTessera = addCriterion("txtNumTessera", QStringLiteral("Tessera n."), QStringLiteral("NumTessera"));
    txtDataRil = addCriterion("txtDataRil", QStringLiteral("Data di rilascio:"), QStringLiteral("DataRil"));
    txtDataScade = addCriterion("txtDataScade", QStringLiteral("Data di scadenza:"), QStringLiteral("DataScade"));
    txtComuneNasc = addCriterion("txtComuneNasc", QStringLiteral("Comune di nascita:"), QStringLiteral("ComuneNasc"));
    txtComuneRes = addCriterion("txtComuneRes", QStringLiteral("Comune di residenza:"), QStringLiteral("ComuneRes"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), QStringLiteral("CodFisc"));
    txtPagamenti = addCriterion("txtPagamenti", QStringLiteral("Pagamenti:"), QStringLiteral("Pagamenti"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), QStringLiteral("Note"));
}

int TfrmTrovaAnagrafica::Pick(QWidget *owner, const QString &tag) {
    TfrmTrovaAnagrafica dialog(owner);
    dialog.lblMemory->setText(tag);
    return modal::exec(&dialog);
}
