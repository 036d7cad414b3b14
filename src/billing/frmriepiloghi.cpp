/*
 * Builds the receipt summary dialogs for one month, one quarter or a whole year on top of
 * ResultListDialog's list machinery. The constructor fills a Config. Its file callback points at
 * the receipts archive of the owner's year, and its accept callback sends each record to the
 * current receiptsummary::Summary, so only records it marks Listed enter the list. buildSummary
 * zeroes the totals, makes a fresh Summary for the chosen period and runs build(). It then copies
 * the Summary's four sums into m_totals and the total labels. Month and quarter dialogs open on a
 * selection page that hides the result page until Visualizza is pressed; the year dialog builds in
 * its constructor when it has an owner.
 */
#include "frmriepiloghi.h"

#include "archive/lists/listreport.h"
#include "archive/store/records.h"
#include "billing/documentlists.h"
#include "billing/frmricevute.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/art.h"
#include "platform/messages.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using receiptsummary::Period;

// Uses the owner itself when it is a receipts window and otherwise asks the window registry for
// one. The result can be null, which the constructor checks before reading the year.
TfrmRicevute *receipts(QWidget *owner) {
    if (auto *w = qobject_cast<TfrmRicevute *>(owner))
        return w;
    return windows::get<TfrmRicevute>();
}

// The label is parented to parent, and the caller places it in a layout. The colour goes in
// through a style sheet, so it is not a palette setting. The caption labels of the totals pass an
// empty name, which leaves their object name blank.
QLabel *label(QWidget *parent, const char *name, const QString &text, int pointSize = 10, bool bold = false,
              const QString &colour = QStringLiteral("white")) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("Verdana"), pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return l;
}

// Year, and any value not listed in the switch, falls through to the annual caption after it.
QString caption(Period p) {
    switch (p) {
    case Period::Month: return QStringLiteral(" Trivanta 3.0 - Riepilogo mensile ricevute emesse");
    case Period::Quarter: return QStringLiteral(" Trivanta 3.0 - Riepilogo trimestrale ricevute emesse");
    case Period::Year: break;
    }
    return QStringLiteral(" Trivanta 3.0 - Riepilogo annuale ricevute emesse");
}

// This is only the starting title of the result page; buildSummary replaces it with periodTitle
// once a build has seen dated receipts.
QString designTitle(Period p) {
    switch (p) {
    case Period::Month: return QStringLiteral("Ricevute emesse nel mese.");
    case Period::Quarter: return QStringLiteral("Ricevute emesse nel trimestre.");
    case Period::Year: break;
    }
    return QStringLiteral("Ricevute emesse nell'anno solare.");
}

// A zero amount with a decimal comma. It is shown in all four totals before the first build and
// after every reset.
const QString kZero = QStringLiteral("0,00");

}  // namespace

// m_year must be set before the selection page's lblAnno reads it. The Year branch builds only
// after every result-page label exists, because buildSummary writes into them.
ReceiptSummaryDialog::ReceiptSummaryDialog(Period period, QWidget *owner) : ResultListDialog(owner), m_period(period) {
    using R = rec::TSchedaDocumento;
    // The year of the receipts window that makes it; the start-up instance
    // has none.
    if (owner) {
        // With no receipts window, w is null and m_year stays empty, so year() returns an empty
        // string.
        const TfrmRicevute *w = receipts(owner);
        m_year = w ? rtl::Trim(w->state().year) : QString();
    }
    // Filling all four entries first means the labels made below show zeros until a build
    // completes.
    m_totals.fill(kZero);
    Config c;
    // Any period other than Month and Quarter gets the annual object name.
    c.name = period == Period::Month     ? QStringLiteral("frmRiepMensile")
             : period == Period::Quarter ? QStringLiteral("frmRiepTrimestrale")
                                         : QStringLiteral("frmRiepAnnuale");
    c.caption = caption(period);
    c.kind = Kind::List;
    c.sorted = false;
    c.buildOnShow = false;
    c.layout = &R::layout();
    // The file is resolved when read, from the owner. buildSummary treats an empty result as no
    // open year and skips build().
    c.file = [owner] { return documentlists::yearFile(documentlists::Archive::Ricevute, owner); };
    c.line = DocumentSearch::lineFormat(documentlists::Archive::Ricevute);
    // m_summary is the Summary of the build under way, and take decides whether the record is
    // listed; buildSummary reads the Summary's sums afterwards. Before the first build m_summary
    // is empty, so nothing is accepted.
    c.accept = [this](const rec::View &r) {
        return m_summary && m_summary->take(r) == receiptsummary::Verdict::Listed;
    };
    c.itemWidth = 1400;
    c.printCaption = QStringLiteral("Stampa riepilogo");
    c.closeName = QStringLiteral("btnEsci");
    c.closeCaption = QStringLiteral("Esci");
    c.emptyFindKind = msg::Kind::Information;
    c.size = QSize(1000, 680);
    setupList(c);

    // Result page: the title above the find box, the totals under the list.
    QWidget *header = headerArea();
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(label(header, "lblTipologia", QStringLiteral("Tipologia riepilogo:"), 11, true));
    // Starts with the generic period text; buildSummary may later replace it.
    titTipologia = label(header, "titTipologia", designTitle(period), 11, true, QStringLiteral("#FFD700"));
    titleRow->addWidget(titTipologia, 1);
    imgGuida = ui::iconButton(header, QStringLiteral("imgGuida"), art::Icon::Help, QStringLiteral("Guida"));
    titleRow->addWidget(imgGuida);
    // The cast requires the header area's layout to be a QVBoxLayout; the title row goes under
    // whatever that layout already holds.
    static_cast<QVBoxLayout *>(header->layout())->addLayout(titleRow);

    // On a light panel: the window's gradient is nearly white down here.
    auto *totals = new QFrame(panContainer);
    totals->setObjectName(QStringLiteral("panTotali"));
    totals->setStyleSheet(QStringLiteral("QFrame#panTotali { background: %1; border: 1px solid %2; }")
                              .arg(art::palette::panel.name(), art::palette::panelBorder.name()));
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setVerticalSpacing(3);
    // Only column 2 stretches, so the captions and their values stay packed at the left edge of
    // the panel.
    grid->setColumnStretch(2, 1);
    const QString ink = art::darkBlue.name();
    // panInfo spans all three columns of row 0, and the totals start at row 1.
    panInfo = label(totals, "panInfo", QStringLiteral("Il presente riepilogo contiene 0 ricevute."), 10, true, ink);
    grid->addWidget(panInfo, 0, 0, 1, 3);
    // The row order must match m_totals, sums in buildSummary and showTotals: consideration,
    // advances, stamp duty, amount paid. The label names stand as they are; the caption, not the
    // name, tells which total each one shows.
    const struct {
        const char *caption;
        const char *name;
        QLabel **target;
    } rows[] = {{"TOTALE CORRISPETTIVI:", "lblTotImponibile", &lblTotImponibile},
                {"Totale acconti:", "lblTotImposta", &lblTotImposta},
                {"Totale imposta di bollo:", "lblTotEsente", &lblTotEsente},
                {"Totale saldato:", "lblTotale", &lblTotale}};
    int r = 1;
    for (const auto &row : rows) {
        // Only the first row (r == 1, the consideration total) gets a bold caption.
        grid->addWidget(label(totals, "", QString::fromLatin1(row.caption), 10, r == 1, QStringLiteral("black")), r, 0);
        *row.target = label(totals, row.name, kZero, 10, true, QStringLiteral("black"));
        grid->addWidget(*row.target, r, 1);
        ++r;
    }
    auto *page = static_cast<QVBoxLayout *>(panContainer->layout());
    // count() - 1 puts the totals just ahead of the page layout's last item. If the layout were
    // empty the index would be -1, which QBoxLayout treats as an append.
    page->insertWidget(page->count() - 1, totals);
    connect(imgGuida, &ClickableLabel::clicked, this, &ReceiptSummaryDialog::imgGuidaClick);

    // The year dialog has no selection page, so panSelezione and its widgets stay null. FormShow
    // and buildSummary check them, and periodTitle does not touch the combo for Year.
    if (period == Period::Year) {
        // Built when its caller makes it, before showing it; the start-up
        // instance has no caller and reads nothing.
        if (owner)
            buildSummary();
        return;
    }

    // The page fills cell 0,0 of the dialog's grid, and panContainer is hidden, so only the
    // chooser is visible until buildSummary calls showResultPage.
    panSelezione = new QWidget(this);
    panSelezione->setObjectName(QStringLiteral("panSelezione"));
    auto *v = new QVBoxLayout(panSelezione);
    v->setContentsMargins(40, 30, 40, 20);
    auto *top = new QHBoxLayout;
    top->addStretch();
    icoGuida = ui::iconButton(panSelezione, QStringLiteral("icoGuida"), art::Icon::Help, QStringLiteral("Guida"));
    icoEsci = ui::iconButton(panSelezione, QStringLiteral("icoEsci"), art::Icon::Exit, QStringLiteral("Esci"));
    top->addWidget(icoGuida);
    top->addWidget(icoEsci);
    v->addLayout(top);
    v->addStretch(1);
    // Falls back to a placeholder caption when no year was found.
    lblAnno = label(panSelezione, "lblAnno", m_year.isEmpty() ? QStringLiteral("ANNO") : m_year, 28, true);
    lblAnno->setAlignment(Qt::AlignCenter);
    v->addWidget(lblAnno);
    v->addSpacing(20);
    lblApri =
        label(panSelezione, "lblApri",
              period == Period::Month ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                                      : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."),
              11, true);
    lblApri->setAlignment(Qt::AlignCenter);
    v->addWidget(lblApri);
    cboSelezione = new QComboBox(panSelezione);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    cboSelezione->setFont(QFont(QStringLiteral("Verdana"), 11));
    // The order of the items matters: buildSummary turns currentIndex into a 1-based period
    // number, so item 0 is period 1.
    cboSelezione->addItems(receiptsummary::items(period));
    cboSelezione->setMinimumWidth(420);
    ui::focusFrame(cboSelezione, QStringLiteral("effSelezione"));
    lblApri->setBuddy(cboSelezione);
    btnVisualizza = new QPushButton(QStringLiteral("Visualizza"), panSelezione);
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    btnVisualizza->setFont(QFont(QStringLiteral("Verdana"), 9));
    btnVisualizza->setMinimumSize(110, 30);
    auto *choose = new QHBoxLayout;
    choose->addStretch();
    choose->addWidget(cboSelezione);
    choose->addWidget(btnVisualizza);
    choose->addStretch();
    v->addLayout(choose);
    v->addStretch(2);
    // The cast assumes the dialog's layout is a QGridLayout.
    static_cast<QGridLayout *>(layout())->addWidget(panSelezione, 0, 0);
    panContainer->hide();
    connect(btnVisualizza, &QPushButton::clicked, this, &ReceiptSummaryDialog::btnVisualizzaClick);
    connect(icoEsci, &ClickableLabel::clicked, this, &ReceiptSummaryDialog::btnEsciClick);
    connect(icoGuida, &ClickableLabel::clicked, this, &ReceiptSummaryDialog::imgGuidaClick);
}

// Month and quarter titles take the combo text trimmed and lower-cased, then a space and the year;
// for example, a combo text of " Marzo " becomes "marzo". Year, and any unlisted value, gets the
// annual form.
QString ReceiptSummaryDialog::periodTitle() const {
    switch (m_period) {
    case Period::Month:
        return QStringLiteral("Ricevute emesse nel mese di ") + rtl::Trim(cboSelezione->currentText()).toLower() +
               QLatin1Char(' ') + year();
    case Period::Quarter:
        return QStringLiteral("Ricevute emesse nel trimestre di ") + rtl::Trim(cboSelezione->currentText()).toLower() +
               QLatin1Char(' ') + year();
    case Period::Year: break;
    }
    return QStringLiteral("Ricevute emesse nell'anno ") + year();
}

// Resets to the first item and takes focus only while the chooser is visible. Showing the dialog
// again after a build leaves the result page untouched, and the year dialog has no combo.
void ReceiptSummaryDialog::FormShow() {
    ResultListDialog::FormShow();
    if (cboSelezione && panSelezione->isVisible()) {
        cboSelezione->setCurrentIndex(0);
        cboSelezione->setFocus();
    }
}

// The find text is cleared and the totals zeroed first, so a failed build never shows the previous
// period's figures. emplace replaces the old Summary before build() runs, so the accept callback
// feeds the new one.
void ReceiptSummaryDialog::buildSummary() {
    txtTrova->clear();
    m_totals.fill(kZero);
    showTotals();

    receiptsummary::Selection selection;
    selection.period = m_period;
    // Period numbers are 1-based; the year dialog always passes 1.
    selection.index = cboSelezione ? cboSelezione->currentIndex() + 1 : 1;
    selection.year = year();
    m_summary.emplace(selection);
    // No open year (no receipts window): nothing to read.
    const bool ok = !listConfig().file().isEmpty() && build();
    // m_summary was just emplaced, so it holds a value here.
    const receiptsummary::Summary *summary = &*m_summary;

    if (summary->anyDated())
        titTipologia->setText(periodTitle());
    const receiptsummary::Sums &s = summary->sums();
    // This order must match m_totals and the labels built in the constructor.
    const double sums[] = {s.totCorrispettivi, s.acconti, s.tassa, s.totale};
    // A file that cannot be read: the sums reached so far, not completed.
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i] = ok ? receiptsummary::totalText(sums[i]) : rtl::FloatToStr(sums[i]);
    showTotals();
    // On failure the dialog stays on its current page. The receipt count, the page switch and the
    // unreadable-receipt warning are all skipped.
    if (!ok)
        return;
    // The count is the number of entries accepted into the list, not of records read.
    panInfo->setText(QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(entries().size()));
    showResultPage();
    if (panSelezione)
        panSelezione->hide();
    txtTrova->setFocus();

    // Receipt numbers whose amounts could not be read. For example, {"12","15"} becomes "Ric. n.
    // 12, Ric. n. 15", and the message switches between singular and plural by count.
    const QStringList &left = summary->unreadable();
    if (!left.isEmpty()) {
        const QString numbers = QStringLiteral("Ric. n. ") + left.join(QStringLiteral(", Ric. n. "));
        msg::warning(
            left.size() == 1
                ? utf8("Attenzione: una ricevuta del periodo non è compresa nel riepilogo perché i suoi importi "
                       "non sono leggibili:\n\n") +
                      numbers
                : utf8("Attenzione: %1 ricevute del periodo non sono comprese nel riepilogo perché i loro "
                       "importi non sono leggibili:\n\n")
                          .arg(left.size()) +
                      numbers,
            this);
    }
}

// Each press starts a fresh build for the current combo choice.
void ReceiptSummaryDialog::btnVisualizzaClick() { buildSummary(); }

// The title trims the text of the on-screen title, so it follows whatever the last build set.
QString ReceiptSummaryDialog::printTitle() const {
    return QStringLiteral("Tipologia riepilogo: ") + rtl::Trim(titTipologia->text());
}

// The list lines come first, then a 26-dash rule, then the four totals in m_totals order. The
// captions are padded so the values line up in one column.
QStringList ReceiptSummaryDialog::printLines() const {
    QStringList out = lines();
    out << QString(26, QLatin1Char('-'));
    out << QStringLiteral("TOT. CORRISPETTIVI:     ") + rtl::Trim(m_totals[0]);
    out << QStringLiteral("Tot. acconti:           ") + rtl::Trim(m_totals[1]);
    out << QStringLiteral("Tot. imposta di bollo:  ") + rtl::Trim(m_totals[2]);
    out << QStringLiteral("Totale saldato:         ") + rtl::Trim(m_totals[3]);
    return out;
}

// Returns the four shown strings in m_totals order.
QStringList ReceiptSummaryDialog::totals() const { return {m_totals.begin(), m_totals.end()}; }

// labels[i] must pair with m_totals[i]. All four labels are created in the constructor before any
// call here.
void ReceiptSummaryDialog::showTotals() {
    const std::array<QLabel *, 4> labels = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(m_totals[i]);
}

// Prints the title and the printLines text, totals included.
void ReceiptSummaryDialog::btnStampaClick() { listreport::print(printTitle(), printLines(), this); }

void ReceiptSummaryDialog::imgGuidaClick() {
    TfrmGuida::showHelp(
        this, QStringLiteral("Riepiloghi ricevute emesse."),
        {utf8("I tre pulsanti M, T e A della finestra delle ricevute aprono il riepilogo delle ricevute emesse "
              "nell'anno: il primo per un mese, il secondo per un trimestre, il terzo per l'intero anno solare."),
         utf8("Nel riepilogo mensile e in quello trimestrale si sceglie il mese o il trimestre dall'elenco e si preme "
              "Visualizza: compaiono le ricevute del periodo e, sotto l'elenco, i totali dei corrispettivi, degli "
              "acconti, dell'imposta di bollo e del saldato."),
         utf8("Per trovare una ricevuta nell'elenco si scrivono una o più parole nella casella di ricerca e si preme "
              "Trova; premendo di nuovo Trova si passa alla voce successiva che contiene le stesse parole."),
         utf8("Il pulsante Stampa riepilogo stampa l'elenco delle ricevute con i quattro totali su un foglio "
              "orizzontale.")});
}

// Closes the dialog as rejected.
void ReceiptSummaryDialog::btnEsciClick() { reject(); }

// Each subclass only fixes the period; all behaviour lives in ReceiptSummaryDialog.
TfrmRiepMensile::TfrmRiepMensile(QWidget *owner) : ReceiptSummaryDialog(Period::Month, owner) {}

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *owner) : ReceiptSummaryDialog(Period::Quarter, owner) {}

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *owner) : ReceiptSummaryDialog(Period::Year, owner) {}
