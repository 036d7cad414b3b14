/*
 * Sets up the price-list archive window over the master Magazzino file, which has no year. Each
 * card has one panel for service details and one for stock data. The window adds an under-stock
 * toolbar button, attachments, and a price-line picker whose callback loads the chosen card.
 * Amount and quantity fields are normalised when focus leaves them. saveChecks repeats that
 * normalisation strictly, refusing unreadable numbers, and then recomputes the value as cost times
 * stock before the base class stores anything. The + and - buttons open a stock-change dialog
 * whose callback writes the new total into txtGiacenza. Duplicating first makes sure the file can
 * be opened and drops the attachments from the copy.
 */
#include "frmservizi.h"

#include "archive/store/archivefiles.h"
#include "archive/export/exportdialog.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "billing/frmexpservizi.h"
#include "billing/frmgiacenza.h"
#include "billing/frmsottoscorta.h"
#include "billing/frmstampaservizi.h"
#include "billing/stockrules.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/tags.h"

#include <QGridLayout>
#include <QPainter>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Two line breaks, which put a blank line between a warning's problem and its advice.
const QString kEmptyLine = texts::LFCR + texts::LFCR;

// The paragraphs shown by the window's help. They are handed to the archive Config rather than
// shown here.
QStringList helpText() {
    return {
        utf8("Il Tariffario raccoglie i prodotti e i servizi offerti dalla palestra o dall'associazione: le sue voci "
             "si richiamano nelle righe dei preventivi e delle ricevute. Ogni scheda riporta descrizione, importo, "
             "tipologia, tempi e orari di erogazione, supplementi, personale addetto e note e, per la merce in "
             "magazzino, marca e modello, collocazione, giacenza, avviso di sottoscorta, costo, valore, fornitore e "
             "modalità di ordine."),
        utf8("Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva; per modificare una "
             "scheda richiamarla con la ricerca o con i pulsanti di spostamento, apportare le modifiche e premere "
             "Salva."),
        utf8("Il pulsante Duplica serve a registrare prezzi diversi dello stesso prodotto o servizio in periodi "
             "diversi dell'anno: la scheda corrente diventa una nuova scheda da salvare."),
        utf8("I pulsanti + e - accanto alla giacenza aggiungono o sottraggono una quantità; quando la giacenza "
             "scende fino all'avviso di sottoscorta il prodotto compare nell'elenco dei materiali in esaurimento, "
             "che si apre con il pulsante con la lettera S. Calcola valore moltiplica il costo per la giacenza."),
        utf8("La ricerca trova le schede con parole anche parziali in uno o più campi; a ogni scheda si possono "
             "allegare fino a tre file; la scheda corrente si può stampare e l'intero tariffario si può esportare in "
             "Microsoft Excel."),
    };
}

// Trimmed field text, used to pass the stock count to the stock dialog.
QString trimmed(const QLineEdit *e) { return rtl::Trim(e->text()); }

// The under-stock button is known to users as the one with the letter S.
QIcon letterIcon(const QString &letter, const QColor &colour) {
    // A 32x32 transparent pixmap with a 28-pixel circle inset by 2 on each side, and the letter
    // centred over the whole square.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letter);
    return QIcon(pm);
}

}  // namespace

// The order matters: setupArchive comes before the file and the extra button. buildFields must run
// before the picker and the onExit loops, which would otherwise capture null line edits.
TfrmServizi::TfrmServizi(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmServizi"));
    Config c;
    c.layout = &rec::TSchedaServizio::layout();
    c.title = QStringLiteral("Tariffario Prodotti e Servizi");
    c.readyHint = QStringLiteral("Pronto per salvare una nuova scheda...");
    c.helpTitle = QStringLiteral("Applicazione Tariffario Prodotti e Servizi.");
    c.helpText = helpText();
    c.saveFailure = msg::Kind::Warning;
    c.hints = {
        {Nuovo, utf8("Prepara la schermata per la registrazione di una nuova scheda.")},
        {Duplica, utf8("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {Salva, utf8("Salva la scheda corrente in archivio.")},
        {Trova, utf8("Trova una scheda in archivio.")},
        {File, utf8("Allega file alla scheda corrente.")},
        {Stampa, utf8("Stampa la scheda corrente.")},
        {Primo, utf8("Visualizza la prima scheda in archivio.")},
        {Indietro, utf8("Visualizza la scheda precedente in archivio.")},
        {Avanti, utf8("Visualizza la scheda successiva in archivio.")},
        {Ultimo, utf8("Visualizza l'ultima scheda in archivio.")},
        {Esporta, utf8("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {Guida, utf8("Visualizza la guida in linea.")},
        {Esci, utf8("Esci da questa schermata di lavoro.")},
    };
    c.panelSize = QSize(1000, 590);
    setupArchive(c,
                 {Nuovo, Duplica, Salva, Trova, File, Stampa, Primo, Indietro, Avanti, Ultimo, Esporta, Guida, Esci});
    // The master file has no year part, unlike the yearly document archives.
    setArchiveFile(archivefiles::masterFile(archivefiles::Magazzino));
    // cmdGuida is passed as the reference button for placing the new one on the toolbar.
    cmdSottoscorta = addToolbarButton(QStringLiteral("cmdSottoscorta"), QStringLiteral("S"),
                                      letterIcon(QStringLiteral("S"), QColor(0xE0, 0x7B, 0x00)),
                                      utf8("Visualizza l'elenco dei prodotti in esaurimento."), cmdGuida);
    connect(cmdSottoscorta, &QToolButton::clicked, this, &TfrmServizi::cmdSottoscortaClick);
    buildFields();
    addAttachments(tags::servizi);

    // The search and the under-stock list load a whole card and its number.
    pickers::priceLine().add(tags::servizi, this,
                             [this](int position, const rec::Record &card) { showRecord(position, card); });

    // Leaving a price, cost or value field reformats its text with stock::amountOnExit, limited to
    // the box's maximum length. saveChecks applies a stricter rule at save time.
    for (QLineEdit *e : {txtPrezzo, txtCosto, txtValore})
        onExit(e, [e] { e->setText(stock::amountOnExit(e->text(), e->maxLength())); });
    // Stock and warning-level fields get the quantity form on exit, limited in the same way.
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        onExit(e, [e] { e->setText(stock::quantityOnExit(e->text(), e->maxLength())); });
}

// Builds both panels from row tables. Each row gives the record field and its input rule, plus the
// widget that Enter moves to. Place::Beside rows put a button or label next to the field before
// them rather than on a row of their own.
void TfrmServizi::buildFields() {
    using R = rec::TSchedaServizio;
    using form::Place;
    // Shared widths for the amount fields and the two count fields.
    const int amount = 130, count = 110;
    form::Section &item = addPanel(QStringLiteral("Servizio"), utf8("INFORMAZIONI SU PRODOTTO O SERVIZIO"), 1);
    form::Section &store = addPanel(QStringLiteral("Magazzino"), utf8("INFORMAZIONI SU PRODOTTO IN MAGAZZINO"), 1);

    btnAggiungi = button(QStringLiteral("btnAggiungi"), QStringLiteral("+"), {},
                         utf8("Aggiorna la giacenza aggiungendo una certa quantità."));
    btnSottrai = button(QStringLiteral("btnSottrai"), QStringLiteral("-"), {},
                        utf8("Aggiorna la giacenza sottraendo una certa quantità."));
    btnValore =
        button(QStringLiteral("btnValore"), QStringLiteral("Calcola valore"), {},
               utf8("Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."));
    // Both stock buttons get the same narrow fixed width so they sit compactly beside the stock
    // field.
    for (QPushButton *b : {btnAggiungi, btnSottrai})
        b->setFixedWidth(36);
    // Parented to body() here; the table places it beside txtSottoscorta.
    lblPezzi = new QLabel(QStringLiteral("pezzi rimasti."), body());
    lblPezzi->setObjectName(QStringLiteral("lblPezzi"));

    form::Table<R> t;
    // The Enter column chains the fields in order across both panels: txtNote hands over to
    // txtMarca in the store panel, and txtOrdine goes back to txtDescrizione, so Enter cycles
    // through the whole card.
    t.in(
        item,
        {
            // caption,                                component,                      field,          rule,                        width,  Enter
            {utf8("Descrizione prodotto o servizio:"), FORM_COMPONENT(txtDescrizione), "Descrizione", form::text(), 0,
             txtPrezzo},
            {utf8("Importo:"), FORM_COMPONENT(txtPrezzo), "Prezzo", form::amount(), amount, txtTipologia},
            {utf8("Tipologia:"), FORM_COMPONENT(txtTipologia), "Tipologia", form::text(), 0, txtTempi},
            {utf8("Tempi e orari di erogazione:"), FORM_COMPONENT(txtTempi), "Tempi", form::text(), 0, txtSupplementi},
            {utf8("Supplementi:"), FORM_COMPONENT(txtSupplementi), "Supplementi", form::text(), 0, txtPersonale},
            {utf8("Personale addetto:"), FORM_COMPONENT(txtPersonale), "Personale", form::text(), 0, txtNote},
            {utf8("Note:"), FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtMarca},
        });
    t.in(store,
         {
             {utf8("Marca e modello:"), FORM_COMPONENT(txtMarca), "Marca", form::text(), 0, txtCollocazione},
             {utf8("Collocazione in magazzino:"), FORM_COMPONENT(txtCollocazione), "Collocazione", form::text(), 0,
              txtGiacenza},
             {utf8("Giacenza:"), FORM_COMPONENT(txtGiacenza), "Giacenza", form::digits().centred(), count,
              txtSottoscorta},
             {{}, FORM_COMPONENT(btnAggiungi), {}, form::widget(), 0, nullptr, Place::Beside},
             {{}, FORM_COMPONENT(btnSottrai), {}, form::widget(), 0, nullptr, Place::Beside},
             {utf8("Avviso sottoscorta n."), FORM_COMPONENT(txtSottoscorta), "Sottoscorta", form::digits().centred(),
              count, txtCosto},
             {{}, FORM_COMPONENT(lblPezzi), {}, form::widget(), 0, nullptr, Place::Beside},
             {utf8("Costo:"), FORM_COMPONENT(txtCosto), "Costo", form::amount(), amount, txtValore},
             {utf8("Valore (costo x giacenza):"), FORM_COMPONENT(txtValore), "Valore", form::amount(), amount,
              txtFornitore},
             {{}, FORM_COMPONENT(btnValore), {}, form::widget(), 0, nullptr, Place::Beside},
             {utf8("Fornitore:"), FORM_COMPONENT(txtFornitore), "Fornitore", form::text(), 0, txtOrdine},
             {utf8("Modalità di ordine merce:"), FORM_COMPONENT(txtOrdine), "Ordine", form::text(), 0, txtDescrizione},
         });
    buildForm(t);

    connect(btnAggiungi, &QPushButton::clicked, this, &TfrmServizi::btnAggiungiClick);
    connect(btnSottrai, &QPushButton::clicked, this, &TfrmServizi::btnSottraiClick);
    connect(btnValore, &QPushButton::clicked, this, &TfrmServizi::btnValoreClick);

    // The casts assume addPanel's panels are QFrames.
    panServizio = static_cast<QFrame *>(item.panel);
    panMagazzino = static_cast<QFrame *>(store.panel);
    item.column->addStretch(1);
    store.column->addStretch(1);
    // The two panels stack at the top of body(), with a stretch below that takes up the spare
    // height.
    auto *outer = new QVBoxLayout(body());
    outer->setContentsMargins(0, 4, 0, 0);
    outer->setSpacing(8);
    outer->addWidget(panServizio);
    outer->addWidget(panMagazzino);
    outer->addStretch(1);
}

// ---- record hooks -----------------------------------------------------------

void TfrmServizi::newRecordDefaults() {
    // A new card starts with zero amounts and zero quantities, so the exit and save rules always
    // receive numbers.
    for (QLineEdit *e : {txtPrezzo, txtCosto, txtValore})
        e->setText(QStringLiteral("0,00"));
    for (QLineEdit *e : {txtGiacenza, txtSottoscorta})
        e->setText(QStringLiteral("0"));
}

// Description and price must be non-empty before any number is parsed; either failure stops the
// save.
bool TfrmServizi::saveChecks() {
    const QString needed = utf8("Attenzione: per salvare la scheda è necessario indicare ");
    if (!requireText(txtDescrizione, needed + utf8("una descrizione del prodotto o servizio.")) ||
        !requireText(txtPrezzo, needed + utf8("l'importo del prodotto o servizio.")))
        return false;

    // Every amount and quantity is normalised before anything is stored; a
    // price, stock or cost that is not a number is refused, not zeroed.
    struct Number {
        QLineEdit *box;
        bool isAmount;
        QString what;  // null: an unreadable text becomes zero, as on exit
    };
    // txtSottoscorta has a null what, so unreadable text there silently becomes "0" instead of
    // blocking the save. txtValore is not listed because computeValue rewrites it.
    const Number numbers[] = {
        {txtPrezzo, true, utf8("l'importo indicato")},
        {txtGiacenza, false, utf8("la giacenza indicata")},
        {txtSottoscorta, false, {}},
        {txtCosto, true, utf8("il costo indicato")},
    };
    // Every normalised text is collected first, and the boxes are written only after all checks
    // pass. A refused save therefore leaves the user's typing as it was.
    QString normal[std::size(numbers)];
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        const Number &n = numbers[i];
        // An empty optional means the text could not be read as a number.
        const auto read = n.isAmount ? stock::amount(n.box->text()) : stock::quantity(n.box->text());
        if (!read && !n.what.isNull())
            return fail(msg::Kind::Warning,
                        utf8("Attenzione: ") + n.what + utf8(" non è un numero valido.") + kEmptyLine +
                            utf8("Per poter salvare la scheda è necessario correggere il valore."),
                        n.box);
        // The fallback can only apply to the warning level, since any other unreadable field has
        // already returned.
        normal[i] = read.value_or(n.isAmount ? QStringLiteral("0,00") : QStringLiteral("0"));
        // The length check runs on the normalised form, which can be longer than what was typed;
        // for example, a 9-character result in an 8-character box is refused.
        if (normal[i].size() > n.box->maxLength())
            return fail(msg::Kind::Warning,
                        utf8("Attenzione: il valore ") + normal[i] +
                            utf8(" è troppo lungo per essere salvato in archivio.") + kEmptyLine +
                            utf8("Il campo può contenere al massimo ") + QString::number(n.box->maxLength()) +
                            utf8(" caratteri."),
                        n.box);
    }
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        numbers[i].box->setText(normal[i]);
    // The save goes ahead only if the value can be computed and fits its field.
    return computeValue();
}

// Gets no result from stock::value when the cost or the stock cannot be read.
bool TfrmServizi::computeValue() {
    const auto value = stock::value(txtCosto->text(), txtGiacenza->text());
    if (!value) {
        // Cost is checked first: if it parses, the stock is to blame. If both are bad, only the
        // cost is named and focused.
        QLineEdit *bad = stock::amount(txtCosto->text()) ? txtGiacenza : txtCosto;
        return fail(msg::Kind::Warning,
                    utf8("Attenzione: ") +
                        (bad == txtCosto ? utf8("il costo indicato") : utf8("la giacenza indicata")) +
                        utf8(" non è un numero valido.") + kEmptyLine +
                        utf8("Per poter calcolare il valore della merce è necessario correggere il valore."),
                    bad);
    }
    // The computed value must fit txtValore's maximum length, or the warning is shown and false
    // returned.
    if (value->size() > txtValore->maxLength())
        return fail(msg::Kind::Warning,
                    utf8("Attenzione: il valore ") + *value + utf8(" è troppo lungo per essere salvato in archivio.") +
                        kEmptyLine + utf8("Il campo può contenere al massimo ") +
                        QString::number(txtValore->maxLength()) + utf8(" caratteri."),
                    txtValore);
    // Blank cost or stock is written back as zero only after the value was computed.
    if (rtl::Trim(txtCosto->text()).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    if (rtl::Trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    txtValore->setText(*value);
    return true;
}

// touch opens the file, creating it if missing. If that fails, an access error is shown and the
// duplicate is not prepared.
bool TfrmServizi::duplicatePrepare() {
    // The file is opened (and created when missing) as the copy is prepared.
    if (!store().touch()) {
        msg::error(texts::accessError(), this);
        return false;
    }
    return true;
}

// The copy starts with no attachments; the card being duplicated keeps its own.
void TfrmServizi::duplicateClears() { setAttachments({}); }

// ---- buttons ------------------------------------------------------------------

void TfrmServizi::btnValoreClick() { computeValue(); }

// Opens the stock dialog in add mode.
void TfrmServizi::btnAggiungiClick() { openStockDialog(true); }

// Opens the stock dialog in subtract mode.
void TfrmServizi::btnSottraiClick() { openStockDialog(false); }

// A blank stock becomes "0" first, so the dialog always receives a number. The callback writes the
// total the dialog returns into txtGiacenza.
void TfrmServizi::openStockDialog(bool add) {
    if (rtl::Trim(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(QStringLiteral("0"));
    TfrmGiacenza::Open(this, add ? stock::Change::Add : stock::Change::Subtract, trimmed(txtGiacenza),
                       [this](const QString &total) { txtGiacenza->setText(total); });
}

// The search opens the same price-line picker registered in the constructor, so a pick loads the
// card through showRecord.
void TfrmServizi::cmdTrovaClick() { pickers::priceLine().open(this, tags::servizi); }

// Opens the list of products at or below their warning level.
void TfrmServizi::cmdSottoscortaClick() { TfrmSottoscorta::Open(this); }

// Opens the print dialog for the current card.
void TfrmServizi::cmdStampaClick() { TfrmStampaServizi::Open(this); }

// Runs the export dialog with the price-list export form.
void TfrmServizi::cmdEsportaClick() { ExportDialog::run<TfrmExpServizi>(this); }
