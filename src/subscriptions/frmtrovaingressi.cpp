/*
 * Searches the open year's gym entries. yearsearch::config ties the result list to the entries
 * window and the "ingressi" tag, lineFormat sets each result line, and the constructor adds ten
 * text criteria, each bound to one entry field.
 */
#include "frmtrovaingressi.h"

#include "archive/store/records.h"
#include "dialogs/tags.h"
#include "subscriptions/frmingressi.h"
#include "subscriptions/yearsearch.h"

// The widths fit the data: 10 for a gg/mm/aaaa date and 5 for an hh:mm time. The codice fiscale,
// an Italian tax code, is 16 characters long. Activity gets 40 and name gets 30, and Recapito ends
// the line with no width.
resultlist::LineFormat TfrmTrovaIngressi::lineFormat() {
    using I = rec::TSchedaIngresso;
    return resultlist::LineFormat()
        .text(QStringLiteral("Data: "))
        .field(I::field("DataRit"), 10)
        .text(QStringLiteral("  Ora: "))
        .field(I::field("OraRit"), 5)
        .text(QStringLiteral("  "))
        .field(I::field("Attivita"), 40)
        .text(QStringLiteral("  "))
        .field(I::field("Tesserato"), 30)
        .text(QStringLiteral("  CF: "))
        .field(I::field("CodFisc"), 16)
        .text(QStringLiteral("  Tel. "))
        .field(I::field("Recapito"));
}

TfrmTrovaIngressi::TfrmTrovaIngressi(QWidget *owner) : ResultListDialog(owner) {
    using I = rec::TSchedaIngresso;
    setupList(yearsearch::config<TfrmIngressi>(
        this, owner, QStringLiteral("frmTrovaIngressi"), QStringLiteral(" Trova ingressi in archivio"),
        QStringLiteral("Riepilogo Ingressi"), I::layout(), lineFormat(), tags::ingressi));
    yearsearch::designCount(this);

    // The labels tell users how to type each filter: the date as gg/mm/aaaa, the month written as
    // a word, and the time as hh:mm.
    txtDataRit = addCriterion("txtDataRit", QStringLiteral("Data ingresso (gg/mm/aaaa):"), I::field("DataRit"));
    txtMeseRit = addCriterion("txtMeseRit", QStringLiteral("Mese ingresso (in lettere):"), I::field("MeseRit"));
    txtOraRit = addCriterion("txtOraRit", QStringLiteral("Ora ingresso (hh:mm):"), I::field("OraRit"));
    txtAttivita = addCriterion("txtAttivita", QStringLiteral("Attività svolta:"), I::field("Attivita"));
    txtAttrezzature =
        addCriterion("txtAttrezzature", QStringLiteral("Attrezzature utilizzate:"), I::field("Attrezzature"));
    txtIncaricato = addCriterion("txtIncaricato", QStringLiteral("Persona incaricata:"), I::field("Incaricato"));
    txtTesserato = addCriterion("txtTesserato", QStringLiteral("Cognome e nome Iscritto:"), I::field("Tesserato"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), I::field("CodFisc"));
    txtNumTessera = addCriterion("txtNumTessera", QStringLiteral("Tessera n."), I::field("NumTessera"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), I::field("Note"));
}

// Uses the same tag as the config, so a double-click on a result reaches the entries window that
// opened the search.
int TfrmTrovaIngressi::Open(QWidget *owner) { return yearsearch::open<TfrmTrovaIngressi>(owner, tags::ingressi); }
