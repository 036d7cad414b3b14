/*
 * Builds the under-stock list on the shared price-list config. A card is shown only when
 * pricelists::underStock holds for it, and a double-click always sends it to the window registered
 * under tags::servicesi. Open runs the dialog modally on the stack.
 */
#include "frmsottoscorta.h"

#include "archive/window/pickers.h"
#include "billing/pricelists.h"
#include "dialogs/tags.h"
#include "platform/modal.h"

TfrmSottoscorta::TfrmSottoscorta(QWidget *owner) : ResultListDialog(owner) {
    Config c = pricelists::config();
    c.name = QStringLiteral("frmSottoscorta");
    c.caption = QStringLiteral(" Materiali in esaurimento");
    c.printTitle = QStringLiteral("Materiali in esaurimento");
    c.kind = Kind::List;
    c.accept = &pricelists::underStock;
    c.acceptOnlyReads = true;
    // Always into the price-list window, whoever opened the list.
    c.recall = [](int position, const rec::Record &card) {
        // When find yields nothing, the recall does nothing and the card goes nowhere.
        if (const auto target = pickers::priceLine().find(tags::servizi))
            (*target)(position, card);
    };
    setupList(c);
}

int TfrmSottoscorta::Open(QWidget *owner) {
    TfrmSottoscorta dialog(owner);
    return modal::exec(&dialog);
}
