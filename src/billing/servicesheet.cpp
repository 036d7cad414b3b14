/*
 * Describes the printed card of a price-list item: fifteen label-and-control rows placed by a
 * fixed geometry, and a page template built from them. fill copies the named controls' texts into
 * the page, then rewrites the two quantity rows as sentences. fillNow takes the controls from the
 * window named TfrmServizi and stamps the current time.
 */
#include "servicesheet.h"

#include "common/routines.h"
#include "platform/environment.h"

namespace servicesheet {

namespace {
// Fifteen rows 5 mm apart from 7 mm down, the footer right below them.
sheet::Geometry geometry() {
    // The rows end at 7 + 15 × 5 = 82 mm, so the footer at 84 leaves 2 mm. Labels are 44.8 wide,
    // the rule sits at 48, and the values run from 50 to 188.
    sheet::Geometry g;
    g.titleTop = 0.5;
    g.titleHeight = 5.5;
    g.rowsTop = 7;
    g.labelWidth = 44.8;
    g.ruleLeft = 48;
    g.valueLeft = 50;
    g.valueWidth = 138;
    g.footerTop = 84;
    return g;
}
}  // namespace

const QList<sheet::Row> &rows() {
    using sheet::controlRow;
    // Row order is print order. The second string of each row must name a control the lookup can
    // answer, and fill relies on the names txtGiacenza and txtSottoscorta staying as they are.
    static const QList<sheet::Row> r = {
        controlRow("Descrizione prodotto o servizio:", "txtDescrizione"),
        controlRow("Importo in euro:", "txtPrezzo"),
        controlRow("Tipologia:", "txtTipologia"),
        controlRow("Tempi e orari di erogazione:", "txtTempi"),
        controlRow("Supplementi:", "txtSupplementi"),
        controlRow("Personale addetto:", "txtPersonale"),
        controlRow("Note:", "txtNote"),
        controlRow("Marca e modello:", "txtMarca"),
        controlRow("Collocazione in magazzino:", "txtCollocazione"),
        controlRow("Giacenza:", "txtGiacenza"),
        controlRow("Sottoscorta:", "txtSottoscorta"),
        controlRow("Costo in euro:", "txtCosto"),
        controlRow("Valore (costo x giacenza):", "txtValore"),
        controlRow("Fornitore:", "txtFornitore"),
        controlRow("Modalità di ordine merce:", "txtOrdine"),
    };
    return r;
}

report::Page page() { return sheet::page(QStringLiteral("Scheda Tariffario"), kHeading, rows(), geometry()); }

void fill(report::Page &page, const sheet::Lookup &controls, const QDateTime &moment) {
    // The generic fill runs first, and the two setText calls below then overwrite its plain
    // values. Reversing the order would lose the sentences.
    sheet::fill(page, rows(), controls, moment);
    // The two quantities are printed inside their sentences.
    page.setText(QStringLiteral("txtGiacenza"), QStringLiteral("N. ") +
                                                    rtl::Trim(controls(QStringLiteral("txtGiacenza"))) +
                                                    QStringLiteral(" pezzi disponibili"));
    // For example, a stock of " 12 " prints "N. 12 pezzi disponibili" and a warning of "5" prints
    // "Avviso a n. 5 pezzi rimasti".
    page.setText(QStringLiteral("txtSottoscorta"), QStringLiteral("Avviso a n. ") +
                                                       rtl::Trim(controls(QStringLiteral("txtSottoscorta"))) +
                                                       QStringLiteral(" pezzi rimasti"));
}

void fillNow(report::Page &page, const QWidget *owner) {
    fill(page, sheet::controlsOfWindow(QStringLiteral("TfrmServizi"), owner), sysclock::now());
}

}  // namespace servicesheet
