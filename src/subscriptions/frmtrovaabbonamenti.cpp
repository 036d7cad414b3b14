/*
 * Searches the open year's subscriptions. yearsearch::config ties the result list to the
 * subscriptions window and the "abbonamenti" tag, lineFormat lays out each result line, and the
 * constructor adds ten text criteria. Each criterion binds one text box to one subscription field.
 */
#include "frmtrovaabbonamenti.h"

#include "archive/store/records.h"
#include "dialogs/tags.h"
#include "subscriptions/frmabbonamenti.h"
#include "subscriptions/yearsearch.h"

// The first group is a 26-character column holding "Abb. n. <NumRic> del <Data>", so the dates
// after it line up. "Abb. n. 12 del " is 15 characters, and a gg/mm/aaaa date adds 10 more, giving
// 25. The two dates get width 10, the description and name get 30, and Recapito closes the line
// with no width.
resultlist::LineFormat TfrmTrovaAbbonamenti::lineFormat() {
    using A = rec::TSchedaAbbonamento;
    return resultlist::LineFormat()
        .group(26, resultlist::LineFormat()
                       .text(QStringLiteral("Abb. n. "))
                       .field(A::field("NumRic"))
                       .text(QStringLiteral(" del "))
                       .field(A::field("Data")))
        .text(QStringLiteral("  Dal: "))
        .field(A::field("DataRit"), 10)
        .text(QStringLiteral("  Al: "))
        .field(A::field("DataRic"), 10)
        .text(QStringLiteral("  "))
        .field(A::field("Descrizione"), 30)
        .text(QStringLiteral("  "))
        .field(A::field("Tesserato"), 30)
        .text(QStringLiteral("  Tel. "))
        .field(A::field("Recapito"));
}

TfrmTrovaAbbonamenti::TfrmTrovaAbbonamenti(QWidget *owner) : ResultListDialog(owner) {
    using A = rec::TSchedaAbbonamento;
    setupList(yearsearch::config<TfrmAbbonamenti>(
        this, owner, QStringLiteral("frmTrovaAbbonamenti"), QStringLiteral(" Trova abbonamenti in archivio"),
        QStringLiteral("Riepilogo Abbonamenti"), A::layout(), lineFormat(), tags::abbonamenti));
    // Runs after setupList, on the dialog that the config has just been set up for.
    yearsearch::designCount(this);

    // The gg/mm/aaaa in the labels shows the form in which users type the date filters.
    txtDataRit =
        addCriterion("txtDataRit", QStringLiteral("Data inizio abbonamento (gg/mm/aaaa):"), A::field("DataRit"));
    txtDataRic =
        addCriterion("txtDataRic", QStringLiteral("Data scadenza abbonamento (gg/mm/aaaa):"), A::field("DataRic"));
    txtNumRic = addCriterion("txtNumRic", QStringLiteral("Abbonamento n."), A::field("NumRic"));
    txtData = addCriterion("txtData", QStringLiteral("Data emissione (gg/mm/aaaa):"), A::field("Data"));
    txtDescrizione =
        addCriterion("txtDescrizione", QStringLiteral("Descrizione abbonamento:"), A::field("Descrizione"));
    txtTutore = addCriterion("txtTutore", QStringLiteral("Tutore (in caso di minore):"), A::field("Tutore"));
    txtTesserato = addCriterion("txtTesserato", QStringLiteral("Cognome e nome Abbonato:"), A::field("Tesserato"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), A::field("CodFisc"));
    txtNumTessera = addCriterion("txtNumTessera", QStringLiteral("Tessera n."), A::field("NumTessera"));
    txtRicevuta = addCriterion("txtRicevuta", QStringLiteral("Estremi ricevuta:"), A::field("Ricevuta"));
}

// Uses the same tag as the config above, so a double-click on a result reaches the subscriptions
// window that opened the search.
int TfrmTrovaAbbonamenti::Open(QWidget *owner) {
    return yearsearch::open<TfrmTrovaAbbonamenti>(owner, tags::abbonamenti);
}
