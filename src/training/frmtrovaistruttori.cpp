/*
 * Sets up the instructor search and picker dialog on ResultListDialog. It copies the shared
 * instructor-list settings, overrides the naming, line format, grouping and layout, and wires a
 * pick callback keyed by the caller's tag. It then adds ten text criteria, each bound to one
 * instructor record field.
 */
#include "frmtrovaistruttori.h"

#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "training/instructorlists.h"

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget *owner) : ResultListDialog(owner) {
    using I = rec::TSchedaIstruttore;

    // Only the members assigned below differ from the shared instructorlists settings.
    Config c = instructorlists::config();
    c.name = QStringLiteral("frmTrovaIstruttori");
    c.caption = QStringLiteral(" Trova Istruttori in archivio");
    c.printTitle = QStringLiteral("Riepilogo Istruttori in archivio");
    c.kind = Kind::Search;
    c.line = instructorlists::searchLine();
    c.fold = resultlist::Fold::AToZ;
    c.itemWidth = 1400;
    c.fontSize = 11;
    c.rectanglesByEdit = true;
    // One pick hands over the one record of the chosen line, by its
    // position: twin lines never hand over two instructors.
    c.recall = [this](int position, const rec::Record &instructor) {
        // The tag is trimmed before the lookup, and when no picker is registered under it, the
        // pick does nothing.
        if (const auto target = pickers::instructor().find(rtl::Trim(tag())))
            (*target)(position, instructor);
    };
    c.countText = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    setupList(c);
    // This is the text shown before any search, and its wording differs from the countText set
    // above.
    lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));

    txtCognome = addCriterion("txtCognome", QStringLiteral("Cognome:"), I::field("Cognome"));
    txtNome = addCriterion("txtNome", QStringLiteral("Nome:"), I::field("Nome"));
    txtCodice = addCriterion("txtCodice", QStringLiteral("Codice Istruttore:"), I::field("Codice"));
    txtCategoria = addCriterion("txtCategoria", QStringLiteral("Categoria:"), I::field("Categoria"));
    txtCodFisc = addCriterion("txtCodFisc", QStringLiteral("Codice fiscale:"), I::field("CodFisc"));
    txtIva = addCriterion("txtIva", QStringLiteral("Partita IVA:"), I::field("Iva"));
    // The labels do not follow the field names. Availability days and hours read Familiari,
    // current activities read Prodotti, and contract type reads Acquisto.
    txtFamiliari =
        addCriterion("txtFamiliari", QString::fromUtf8("Giorni e orari disponibilità:"), I::field("Familiari"));
    txtProdotti = addCriterion("txtProdotti", QString::fromUtf8("Attività seguite attualmente:"), I::field("Prodotti"));
    txtAcquisto = addCriterion("txtAcquisto", QStringLiteral("Tipo contratto:"), I::field("Acquisto"));
    txtNote = addCriterion("txtNote", QStringLiteral("Note:"), I::field("Note"));
}

// Every caller goes through this: it forwards the owner and tag to the base pick template, with
// this class as the dialog type.
int TfrmTrovaIstruttori::Pick(QWidget *owner, const QString &tag) { return pick<TfrmTrovaIstruttori>(owner, tag); }
