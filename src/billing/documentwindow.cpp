/*
 * The edit window for one yearly archive of quotes or receipts, set up by a Kind that supplies
 * names, titles, hints, numbering and picker tags. The constructor sets up the archive, builds the
 * toolbar and form, then wires the pickers, buttons and amount hooks. Thirty line rows sit on
 * three pages that share one grid cell, and showPage shows one of them. Issuer data are read from
 * the settings when the window is shown and written back on close. Amounts go through the
 * documents functions: compute for CALCOLA, then firstUnreadable, normalised and a width check
 * before any save.
 */
#include "documentwindow.h"

#include "archive/window/nextnumber.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "billing/frmlogo.h"
#include "billing/frmmenuricevute.h"
#include "billing/issuer.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/frmpartitaiva.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/environment.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Text of any control ArchiveWindow can read, stripped of surrounding blanks. It is used wherever
// a value is compared, stored or checked.
QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

// Two digits, zero-padded: 1 gives "01" and 30 gives "30". This builds the widget names txtDesc01
// to txtDesc30.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Two line breaks, so a message shows an empty line between its warning and its instruction.
const QString kEmptyLine = texts::LFCR + texts::LFCR;

}  // namespace

DocumentWindow::DocumentWindow(const Kind &kind, QWidget *parent)
    : ArchiveWindow(parent), m_kind(kind),
      m_numbering(kind.numbering, nextnumber::Order::SettingsFirst, {QStringLiteral("1"), QStringLiteral("No")}) {
    // The object name comes from the Kind, so the quote window and the receipt window each keep
    // their own name.
    setObjectName(kind.objectName);
    Config c;
    c.layout = &rec::TSchedaDocumento::layout();
    c.title = kind.title;
    c.readyHint = kind.readyHint;
    c.helpTitle = TfrmMenuRicevute::helpTitle();
    c.helpText = TfrmMenuRicevute::helpText();
    c.saveFailure = msg::Kind::Warning;
    c.firstFailure = msg::Kind::Warning;
    c.navigationFailure = msg::Kind::Error;
    // yearly makes the archive one file per year; openYear later hands setArchiveFile the path and
    // year.
    c.yearly = true;
    c.hints = kind.hints;
    // The two hints for Guida and Esci are added to the Kind's own hints and replace any entries
    // it has for them.
    c.hints.insert(Guida, utf8("Visualizza la guida in linea."));
    c.hints.insert(Esci, utf8("Esci da questa schermata di lavoro."));
    c.panelSize = QSize(995, 590);
    // The twelve standard buttons, in this order, are created here.
    setupArchive(c, {Nuovo, Salva, Trova, Anteprima, Stampa, Primo, Indietro, Avanti, Ultimo, Esporta, Guida, Esci});
    // setupArchive must come first. buildToolbar places its buttons against cmdAnteprima, cmdPrimo
    // and cmdEsporta, which exist only after setupArchive. The connections below also need the
    // widgets that buildFields creates.
    buildToolbar();
    buildFields();

    // The member picker fills the customer.
    pickers::member().copyFields(kind.memberTag, this,
                                 {{txtCliente, "Tesserato"},
                                  {txtViaCliente, "IndirizzoRes"},
                                  {txtCapCliente, "CapRes"},
                                  {txtCittaCliente, "ComuneRes"},
                                  {txtProvCliente, "ProvRes"},
                                  {txtCodFiscCliente, "CodFisc"},
                                  {txtIvaCliente, "PartitaIva"}});
    // The price-list picker fills one line; the totals wait for "CALCOLA".
    for (int i = 0; i < kLines; ++i)
        pickers::priceLine().copyFields(
            kind.lineTag(i + 1), this,
            {{txtDesc[std::size_t(i)], "Descrizione"}, {txtPrezzo[std::size_t(i)], "Prezzo"}});

    // Every widget connected from here on is created by buildFields above.
    connect(cmdCalcola, &QPushButton::clicked, this, &DocumentWindow::cmdCalcolaClick);
    connect(impOggi, &ClickableLabel::clicked, this, &DocumentWindow::impOggiClick);
    connect(impDatiCliente, &ClickableLabel::clicked, this, &DocumentWindow::impDatiClienteClick);
    connect(btnLogo, &ClickableLabel::clicked, this, &DocumentWindow::btnLogoClick);
    connect(btnCancDitta, &ClickableLabel::clicked, this, &DocumentWindow::btnCancDittaClick);
    connect(btnCodFiscDitta, &ClickableLabel::clicked, this, &DocumentWindow::btnCodFiscDittaClick);
    connect(btnCodFiscCliente, &ClickableLabel::clicked, this, &DocumentWindow::btnCodFiscClienteClick);
    connect(btnIvaDitta, &ClickableLabel::clicked, this, &DocumentWindow::btnIvaDittaClick);
    connect(btnIvaCliente, &ClickableLabel::clicked, this, &DocumentWindow::btnIvaClienteClick);
    for (int i = 0; i < kLines; ++i)
        connect(impMag[std::size_t(i)], &ClickableLabel::clicked, this, [this, i] { impMagClick(i + 1); });
    connect(imgAvanti_A, &ClickableLabel::clicked, this, [this] {
        showPage(2);
        txtDesc[10]->setFocus();
    });
    connect(imgIndietro_B, &ClickableLabel::clicked, this, [this] {
        showPage(1);
        txtDesc[0]->setFocus();
    });
    connect(imgAvanti_B, &ClickableLabel::clicked, this, [this] {
        showPage(3);
        txtDesc[20]->setFocus();
    });
    connect(imgIndietro_C, &ClickableLabel::clicked, this, [this] {
        showPage(2);
        txtDesc[10]->setFocus();
    });

    // Typing an amount makes the totals shown out of date.
    for (QLineEdit *price : txtPrezzo) {
        // Returning false lets the key reach the edit. Both totals depend on the line amounts, so
        // both are cleared rather than left showing an old sum beside new amounts.
        hooks::onKeyPress(price, [this](QKeyEvent *) {
            txtTotCorrispettivi->clear();
            txtTotale->clear();
            return false;
        });
        // On leaving the field, the text is rewritten with four decimals. A blank line stays
        // blank, so an empty line never gains an amount.
        onExit(price, [price] { price->setText(documents::lineAmountOnExit(price->text())); });
    }
    for (QLineEdit *amount : {txtAcconti, txtTassa}) {
        // Advances and stamp duty affect only the total due, so only txtTotale is cleared. The sum
        // of the lines stays valid.
        hooks::onKeyPress(amount, [this](QKeyEvent *) {
            txtTotale->clear();
            return false;
        });
        // Unlike the line amounts, these two have no blank exception, so an empty text also goes
        // through amountOnExit.
        onExit(amount, [amount] { amount->setText(documents::amountOnExit(amount->text())); });
    }
    // The customer's province is also shaped when the focus leaves it.
    onExit(txtProvCliente, [this] { setTextOf(txtProvCliente, rtl::UpperCase(trimmed(txtProvCliente))); });
}

// ---- building ---------------------------------------------------------------

void DocumentWindow::buildToolbar() {
    // The three window-specific buttons are placed against standard buttons created by
    // setupArchive, and take their hints from the Kind.
    cmdSospese = addToolbarButton(QStringLiteral("cmdSospese"), QStringLiteral("Sospesi"),
                                  QIcon(art::icon(art::Icon::Sheet, 32)), m_kind.hintSospese, cmdAnteprima);
    cmdPDF = addToolbarButton(QStringLiteral("cmdPDF"), QStringLiteral("PDF"), QIcon(art::icon(art::Icon::Pdf, 32)),
                              m_kind.hintPdf, cmdPrimo);
    cmdNumerazione = addToolbarButton(QStringLiteral("cmdNumerazione"), QStringLiteral("Numera"),
                                      QIcon(art::wordButton(QStringLiteral("N\u00B0"), art::orange, QSize(28, 28))),
                                      m_kind.hintNumerazione, cmdEsporta);
    connect(cmdSospese, &QToolButton::clicked, this, &DocumentWindow::cmdSospeseClick);
    connect(cmdPDF, &QToolButton::clicked, this, &DocumentWindow::cmdPDFClick);
    connect(cmdNumerazione, &QToolButton::clicked, this, &DocumentWindow::cmdNumerazioneClick);
}

void DocumentWindow::buildFields() {
    using R = rec::TSchedaDocumento;
    using form::Place;
    // Three titled panels and one untitled frame. buildFields later lays them out in that order:
    // the three panels side by side, the totals frame at the bottom.
    form::Section &ditta = addPanel(QStringLiteral("Ditta"), QStringLiteral("DITTA EMITTENTE"));
    form::Section &cliente = addPanel(QStringLiteral("Cliente"), QStringLiteral("CLIENTE"));
    form::Section &documento = addPanel(QStringLiteral("NumRicevuta"), QStringLiteral("DOCUMENTO"));
    form::Section &totali = addFrame(QStringLiteral("Totali"), QString(), 6);

    const QPixmap check = art::icon(art::Icon::Search, 20);
    btnCancDitta = picture(QStringLiteral("btnCancDitta"), art::icon(art::Icon::Exit, 20),
                           utf8("Cancella i dati della Ditta emittente."));
    btnLogo = picture(QStringLiteral("btnLogo"), art::areaPicture(art::Area::Ricevute, QSize(20, 20)),
                      utf8("Carica il logo della Ditta emittente."));
    btnIvaDitta = picture(QStringLiteral("btnIvaDitta"), check, utf8("Controlla il numero di partita IVA."));
    btnCodFiscDitta = picture(QStringLiteral("btnCodFiscDitta"), check, utf8("Controlla il codice fiscale."));
    btnIvaCliente = picture(QStringLiteral("btnIvaCliente"), check, utf8("Controlla il numero di partita IVA."));
    btnCodFiscCliente = picture(QStringLiteral("btnCodFiscCliente"), check, utf8("Controlla il codice fiscale."));
    impDatiCliente = picture(QStringLiteral("impDatiCliente"), art::areaPicture(art::Area::Iscritti, QSize(20, 20)),
                             utf8("Importa i dati dall'archivio degli Iscritti."));
    impOggi =
        picture(QStringLiteral("impOggi"), art::icon(art::Icon::Calendar, 20), utf8("Inserisci la data corrente."));
    cmdCalcola = button(QStringLiteral("cmdCalcola"), QStringLiteral("CALCOLA >>"), QIcon(),
                        utf8("Calcola gli importi totali."));

    // One table collects the rows of every section, and buildForm(t) turns them into widgets
    // later. The last data column names the control that Enter moves to.
    form::Table<R> t;
    t.in(ditta,
         {
             // caption,                 component,                      field,          rule,             width, Enter
             {"Ditta emittente:", FORM_COMPONENT(txtDitta), "Ditta", form::text().kept(), 0, txtViaDitta},
             {{}, FORM_COMPONENT(btnCancDitta), {}, form::widget(), 0, nullptr, Place::Beside},
             {{}, FORM_COMPONENT(btnLogo), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Via e numero civico:", FORM_COMPONENT(txtViaDitta), "ViaDitta", form::text().kept(), 0, txtCapDitta},
             {"CAP:", FORM_COMPONENT(txtCapDitta), "CapDitta", form::postcode().kept(), 90, txtCittaDitta},
             {"Città:", FORM_COMPONENT(txtCittaDitta), "CittaDitta", form::text().kept(), 0, txtProvDitta},
             {"Prov.", FORM_COMPONENT(txtProvDitta), "ProvDitta", form::province().kept(), 64, txtIvaDitta},
             {"Partita IVA:", FORM_COMPONENT(txtIvaDitta), "IvaDitta", form::vatNumber().kept(), 0, txtCodFiscDitta},
             {{}, FORM_COMPONENT(btnIvaDitta), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Codice fiscale:", FORM_COMPONENT(txtCodFiscDitta), "CodFiscDitta", form::fiscalCode().kept(), 0,
              txtLibero01},
             {{}, FORM_COMPONENT(btnCodFiscDitta), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Campo libero 1:", FORM_COMPONENT(txtLibero01), "Libero01", form::text().kept(), 0, txtLibero02},
             {"Campo libero 2:", FORM_COMPONENT(txtLibero02), "Libero02", form::text().kept(), 0, txtCliente},
         });
    t.in(cliente,
         {
             {"Cognome e nome o ragione sociale Cliente:", FORM_COMPONENT(txtCliente), "Cliente", form::text(), 0,
              txtViaCliente},
             {{}, FORM_COMPONENT(impDatiCliente), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Via e numero civico:", FORM_COMPONENT(txtViaCliente), "ViaCliente", form::text(), 0, txtCapCliente},
             {"CAP:", FORM_COMPONENT(txtCapCliente), "CapCliente", form::postcode(), 90, txtCittaCliente},
             {"Città:", FORM_COMPONENT(txtCittaCliente), "CittaCliente", form::text(), 0, txtProvCliente},
             {"Prov.", FORM_COMPONENT(txtProvCliente), "ProvCliente", form::province(), 64, txtIvaCliente},
             {"Partita IVA:", FORM_COMPONENT(txtIvaCliente), "IvaCliente", form::vatNumber(), 0, txtCodFiscCliente},
             {{}, FORM_COMPONENT(btnIvaCliente), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Codice fiscale:", FORM_COMPONENT(txtCodFiscCliente), "CodFiscCliente", form::fiscalCode(), 0, txtNote},
             {{}, FORM_COMPONENT(btnCodFiscCliente), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Note:", FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtNumRic},
         });
    // lblInizio and lblSolare are hidden and bound to no record field. They only carry data for
    // numberedBy() further down.
    t.in(documento,
         {
             {m_kind.numberCaption, FORM_COMPONENT(txtNumRic), "NumRic", form::text(), 0, txtData},
             {"Data emissione:", FORM_COMPONENT(txtData), "Data", form::text().holds(QStringLiteral("00/00/0000")), 0,
              txtRiferimenti},
             {{}, FORM_COMPONENT(impOggi), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Riferimenti:", FORM_COMPONENT(txtRiferimenti), "Riferimenti", form::text(), 0, txtPagamento},
             {"Modalità di pagamento:", FORM_COMPONENT(txtPagamento), "Pagamento", form::text().kept(), 0, txtBanca},
             {"Banca d'appoggio:", FORM_COMPONENT(txtBanca), "Banca", form::text().kept(), 0, txtAcconti},
             {{}, FORM_COMPONENT(lblInizio), {}, form::text(), 0, nullptr, Place::Hidden},
             {{}, FORM_COMPONENT(lblSolare), {}, form::text(), 0, nullptr, Place::Hidden},
         });
    // The two totals have no Enter target. They are labels, styled below, written by
    // cmdCalcolaClick and cleared by the key hooks.
    t.in(totali,
         {
             {"Tot. corrispettivi:", FORM_COMPONENT(txtTotCorrispettivi), "TotCorrispettivi", form::text(), 100},
             {"Acconti:", FORM_COMPONENT(txtAcconti), "Acconti", form::amount(), 90, txtTassa},
             {"Imposta di bollo:", FORM_COMPONENT(txtTassa), "Tassa", form::amount().kept(), 90, cmdCalcola},
             {{}, FORM_COMPONENT(cmdCalcola), {}, form::widget()},
             {"TOTALE:", FORM_COMPONENT(txtTotale), "Totale", form::text(), 100},
             {m_kind.flagCaption, FORM_COMPONENT(chkSaldata), "Saldata", form::text()},
         });

    // The lines: page p holds lines 10p-9 .. 10p-5 on the left and the next
    // five on the right, filled pair by pair.
    const QString pageTitles[] = {QStringLiteral(" Prodotti e servizi (1 - 10) "),
                                  QStringLiteral(" Prodotti e servizi (11 - 20) "),
                                  QStringLiteral(" Prodotti e servizi (21 - 30) ")};
    // Three line pages, created by addFrame with a 2 argument. Their panels are later treated as
    // QGroupBox and stacked in one cell.
    form::Section *pages[3];
    for (int p = 0; p < 3; ++p) {
        // The frames are named "Page01" to "Page03".
        pages[p] = &addFrame(QStringLiteral("Page0%1").arg(p + 1), pageTitles[p], 2);
        // Column headings above both columns.
        auto *heads = new QHBoxLayout;
        // The same heading pair is set over each of the two columns.
        for (int col = 0; col < 2; ++col) {
            heads->addSpacing(30);
            heads->addWidget(new QLabel(QStringLiteral("Descrizione:"), pages[p]->panel), 1);
            heads->addWidget(new QLabel(QStringLiteral("Importo:"), pages[p]->panel));
            heads->addSpacing(130);
        }
        // Inserted at position 0 of the column, the headings stay above everything added to the
        // column afterwards.
        pages[p]->column->insertLayout(0, heads);
    }
    const QPixmap mag = art::icon(art::Icon::Search, 18);
    // Magnifiers are created before the table rows that place them, named impMag01 to impMag30
    // like the fields.
    for (int i = 0; i < kLines; ++i)
        impMag[std::size_t(i)] = picture(QStringLiteral("impMag") + two(i + 1), mag,
                                         utf8("Importa i dati dal tariffario dei prodotti e servizi."));
    // Each run of line fields is one group of the layout: field 1 + i is line i + 1.
    static_assert(R::field("Desc", kLines) == R::field("Desc", 1) + kLines - 1 &&
                  R::field("Prezzo", kLines) == R::field("Prezzo", 1) + kLines - 1);
    // Grid order: left and right column alternate, so the rows go 1, 6, 2, 7 ...
    for (int p = 0; p < 3; ++p)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 2; ++col) {
                const int i = 10 * p + 5 * col + row;  // 0-based line
                const std::size_t k = std::size_t(i);
                const form::Ref afterPrice = (i % 10 == 9) ? form::Ref(txtAcconti) : form::Ref(txtDesc[k + 1]);
                // Field Desc 1 plus i is the field of line i + 1, as the static_assert guarantees.
                // For i = 17 this gives Desc 18.
                t.add(*pages[p], {QString::number(i + 1) + QLatin1Char('.'),
                                  form::component(txtDesc[k], QStringLiteral("txtDesc") + two(i + 1)),
                                  rec::FieldOf<R>(R::field("Desc", 1) + i), form::text(), 0, txtPrezzo[k]});
                t.add(*pages[p], {{},
                                  form::component(txtPrezzo[k], QStringLiteral("txtPrezzo") + two(i + 1)),
                                  rec::FieldOf<R>(R::field("Prezzo", 1) + i),
                                  form::amount(),
                                  90,
                                  afterPrice,
                                  Place::Beside});
                t.add(*pages[p], {{},
                                  form::component(impMag[k], QStringLiteral("impMag") + two(i + 1)),
                                  {},
                                  form::widget(),
                                  0,
                                  nullptr,
                                  Place::Beside});
            }
    // The rows in t are made into widgets here. Captions, accessibility and panel styling below
    // all rely on that.
    buildForm(t);
    // A line's fields are read by their column's heading and the line's
    // number, as the user finds them on screen.
    // Messages name them the same way, not by the line's number alone.
    for (int i = 0; i < kLines; ++i) {
        // For example, "Descrizione 18" and "Importo 18".
        const QString desc = utf8("Descrizione ") + QString::number(i + 1),
                      price = utf8("Importo ") + QString::number(i + 1);
        txtDesc[std::size_t(i)]->setAccessibleName(desc);
        txtPrezzo[std::size_t(i)]->setAccessibleName(price);
        setCaption(txtDesc[std::size_t(i)], desc);
        setCaption(txtPrezzo[std::size_t(i)], price);
    }

    // addPanel's panels are taken as QFrame and addFrame's as QGroupBox.
    panDitta = static_cast<QFrame *>(ditta.panel);
    panCliente = static_cast<QFrame *>(cliente.panel);
    panNumRicevuta = static_cast<QFrame *>(documento.panel);
    grpPage01 = static_cast<QGroupBox *>(pages[0]->panel);
    grpPage02 = static_cast<QGroupBox *>(pages[1]->panel);
    grpPage03 = static_cast<QGroupBox *>(pages[2]->panel);
    // All three line pages are marked with the same "lines" tag.
    for (QGroupBox *page : {grpPage01, grpPage02, grpPage03})
        a11y::markPage(page, QStringLiteral("lines"));
    // The two computed totals are right-aligned on a white, framed background.
    for (QLabel *total : {txtTotCorrispettivi, txtTotale}) {
        total->setFrameShape(QFrame::StyledPanel);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setStyleSheet(QStringLiteral("background: white;"));
    }
    // The customer's long caption wraps instead of narrowing the edits.
    for (QLabel *caption : panCliente->findChildren<QLabel *>())
        if (caption->buddy() == txtCliente) {
            // With a width of 150 px and a height of three line spacings plus 4 px, the long
            // customer caption breaks over up to three lines.
            caption->setMaximumWidth(150);
            caption->setMinimumHeight(3 * caption->fontMetrics().lineSpacing() + 4);
        }
    // The paid-flag hint comes from the Kind, like its caption.
    setHint(chkSaldata, m_kind.hintFlag);
    // numberedBy gets the hidden labels lblInizio and lblSolare along with the number field and
    // the numbering.
    numberedBy(m_numbering, txtNumRic, lblInizio, lblSolare);
    // The Enter chain ends at "CALCOLA", which a press of Enter then runs.
    cmdCalcola->setDefault(false);
    // As an auto-default button, it becomes the default while it has the focus, which the Enter
    // chain gives it after txtTassa.
    cmdCalcola->setAutoDefault(true);

    // Page arrows under the lines.
    struct Arrow {
        // The address of the member pointer, so the loop can store each new picture in its member.
        ClickableLabel **member;
        const char *name;
        bool forward;
    };
    const Arrow arrows[] = {{&imgIndietro_A, "imgIndietro_A", false}, {&imgAvanti_A, "imgAvanti_A", true},
                            {&imgIndietro_B, "imgIndietro_B", false}, {&imgAvanti_B, "imgAvanti_B", true},
                            {&imgIndietro_C, "imgIndietro_C", false}, {&imgAvanti_C, "imgAvanti_C", true}};
    for (int a = 0; a < 6; ++a) {
        const Arrow &arrow = arrows[a];
        // Only arrow 0 (back on page 1) and arrow 5 (forward on page 3) are inactive. They get an
        // empty hint, and the constructor connects nothing to them.
        const bool live = a != 0 && a != 5;
        const QString hint = !live           ? QString()
                             : arrow.forward ? utf8("Visualizza i prodotti e servizi successivi.")
                                             : utf8("Visualizza i prodotti e servizi precedenti.");
        auto *pic = picture(
            QLatin1String(arrow.name),
            art::wordButton(arrow.forward ? QStringLiteral(">>") : QStringLiteral("<<"), art::blue, QSize(40, 24)),
            hint);
        pic->setAccessibleName(arrow.forward ? QStringLiteral("Avanti") : QStringLiteral("Indietro"));
        pic->setAccessibleDescription(hint);
        *arrow.member = pic;
        // Arrows come in pairs per page: a / 2 puts arrows 0 and 1 on page 1 and arrows 4 and 5 on
        // page 3.
        QVBoxLayout *column = pages[a / 2]->column;
        // A back arrow always starts a new row. A forward arrow joins the last row when the column
        // has more than two items and its last item is a row layout; otherwise it starts its own
        // row.
        auto *row =
            column->count() > 2 ? qobject_cast<QHBoxLayout *>(column->itemAt(column->count() - 1)->layout()) : nullptr;
        if (!row || !arrow.forward) {
            row = new QHBoxLayout;
            column->addLayout(row);
        }
        // The stretch pushes the forward arrow to the right end of the row, opposite the back
        // arrow.
        if (arrow.forward)
            row->addStretch(1);
        row->addWidget(pic);
    }

    // Issuer, customer and document side by side; the pages one above the
    // other in the same place; the totals under them.
    auto *columnLayout = new QVBoxLayout(body());
    // The column layout is created on body(), which becomes its parent.
    columnLayout->setContentsMargins(0, 4, 0, 0);
    columnLayout->setSpacing(6);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    // The three panels get equal stretch, so they share the width evenly.
    top->addWidget(panDitta, 1);
    top->addWidget(panCliente, 1);
    top->addWidget(panNumRicevuta, 1);
    columnLayout->addLayout(top);
    // All three pages share cell 0,0. showPage hides two of them, so only one is ever visible
    // there.
    auto *stack = new QGridLayout;
    for (QGroupBox *page : {grpPage01, grpPage02, grpPage03})
        stack->addWidget(page, 0, 0);
    columnLayout->addLayout(stack, 1);
    columnLayout->addWidget(totali.panel);
    // Stretches at the bottom keep the three panels' rows at the top when the panels differ in
    // height.
    ditta.column->addStretch(1);
    cliente.column->addStretch(1);
    documento.column->addStretch(1);
    // Rows a little closer, so the three panels, a page of lines and the
    // totals fit the body of the smallest window.
    for (form::Section *s : {&ditta, &cliente, &documento, pages[0], pages[1], pages[2]})
        s->grid->setVerticalSpacing(6);
    // Narrower margins leave the codes of the three panels their width.
    for (form::Section *s : {&ditta, &cliente, &documento}) {
        s->column->setContentsMargins(8, 8, 8, 8);
        s->grid->setHorizontalSpacing(6);
    }
    // The window starts on page 1.
    showPage(1);
}

// ---- pages -------------------------------------------------------------------

int DocumentWindow::currentPage() const {
    // Uses isHidden rather than isVisible, so the answer holds even while the window itself is not
    // shown. With pages 1 and 2 both hidden it reports 3.
    if (!grpPage01->isHidden())
        return 1;
    return grpPage02->isHidden() ? 3 : 2;
}

void DocumentWindow::showPage(int page) {
    // A number outside 1 to 3 hides all three pages, and currentPage would then report 3.
    grpPage01->setVisible(page == 1);
    grpPage02->setVisible(page == 2);
    grpPage03->setVisible(page == 3);
}

void DocumentWindow::revealField(QWidget *field) {
    ArchiveWindow::revealField(field);
    const QGroupBox *pages[] = {grpPage01, grpPage02, grpPage03};
    for (int p = 0; p < 3; ++p)
        if (pages[p]->isAncestorOf(field))
            showPage(p + 1);
}

// ---- year, issuer, new record ----------------------------------------------------

void DocumentWindow::openYear(const QString &year, const QString &path) { setArchiveFile(path, year); }

// readIssuer and issuerOnScreen index this vector by key number up to issuer::KeyCount, so its
// order must match the issuer's keys. Stamp duty, payment and bank are part of the issuer's
// defaults.
std::vector<QWidget *> DocumentWindow::issuerControls() const {
    // In the order of the issuer's keys.
    return {txtDitta,        txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta,
            txtCodFiscDitta, txtLibero01, txtLibero02, txtTassa,      txtPagamento, txtBanca};
}

void DocumentWindow::readIssuer() {
    // If the settings cannot be read, an error is shown and the controls keep what they already
    // hold.
    const auto values = issuer::read();
    if (!values) {
        msg::error(numbering::settingsError(), this);
        return;
    }
    const auto controls = issuerControls();
    for (int k = 0; k < issuer::KeyCount; ++k)
        setTextOf(controls[std::size_t(k)], (*values)[std::size_t(k)]);
}

// Trimmed texts, taken from the same controls in key order.
issuer::Values DocumentWindow::issuerOnScreen() const {
    const auto controls = issuerControls();
    issuer::Values values;
    for (int k = 0; k < issuer::KeyCount; ++k)
        values[std::size_t(k)] = trimmed(controls[std::size_t(k)]);
    return values;
}

// issuer::write receives both the values taken when the window was shown and the current ones. If
// it fails, the error is shown and closing goes on.
void DocumentWindow::writeIssuer() {
    if (!issuer::write(m_issuerShown, issuerOnScreen()))
        msg::error(numbering::settingsError(), this);
}

// readIssuer runs before the base FormShow, and m_issuerShown is taken after it. The snapshot
// therefore holds what the screen shows once the base has shown its record.
void DocumentWindow::FormShow() {
    readIssuer();
    ArchiveWindow::FormShow();
    m_issuerShown = issuerOnScreen();
}

// storable() checks the same twelve controls that writeIssuer saves.
void DocumentWindow::closeEvent(QCloseEvent *e) {
    // The issuer data on screen become the defaults of both windows; a text
    // the settings file cannot hold keeps the window open.
    if (!storable(issuerControls())) {
        // ignore() keeps the window open, and nothing is written.
        e->ignore();
        return;
    }
    // The issuer data are written before the base close handling runs.
    writeIssuer();
    ArchiveWindow::closeEvent(e);
}

void DocumentWindow::newRecordDefaults() {
    // Advances start at "0,00", so a new document shows no empty amount there.
    txtAcconti->setText(QStringLiteral("0,00"));
    showPage(1);
    // No list item stays selected; the issuer's province text stays.
    const QString province = txtProvDitta->currentText();
    // Clearing the index also empties the edit text, so the text read just before is put back.
    txtProvDitta->setCurrentIndex(-1);
    txtProvDitta->setEditText(province);
    // The customer's province gets no such restore.
    txtProvCliente->setCurrentIndex(-1);
}

void DocumentWindow::cmdNuovoClick() { newNumberedRecord(txtData, txtCliente); }

// ---- totals and save -------------------------------------------------------------

documents::AmountInputs DocumentWindow::amounts() const {
    // Raw, untrimmed texts; the documents functions trim them.
    documents::AmountInputs in;
    for (int i = 0; i < kLines; ++i)
        in.lines[std::size_t(i)] = txtPrezzo[std::size_t(i)]->text();
    in.acconti = txtAcconti->text();
    in.tassa = txtTassa->text();
    return in;
}

// Example: lines "10,00" and "5,5", empty advances and stamp duty "2". The sum is 15,5, the
// advances are written as "0,00", and the total is 15,5 + 2 - 0 = 17,5, each written rounded to
// two decimals. If any text is not a number, both totals and the stamp duty become "0,00".
void DocumentWindow::cmdCalcolaClick() {
    const documents::Totals t = documents::compute(amounts());
    txtAcconti->setText(t.acconti);
    txtTotCorrispettivi->setText(t.totCorrispettivi);
    txtTassa->setText(t.tassa);
    txtTotale->setText(t.totale);
}

bool DocumentWindow::fitsField(const QString &text, const QString &caption, QWidget *focus) {
    // Width is counted in characters after normalising. For example, "1234567,8900" is 12
    // characters and fails.
    if (text.size() <= documents::kAmountWidth)
        return true;
    // fail shows the warning and gives false, focusing `focus` when one is given. The two totals
    // pass nullptr because they are labels the user cannot edit.
    return fail(msg::Kind::Warning,
                utf8("Attenzione: l'importo ") + text + utf8(" (") + caption +
                    utf8(") supera i 10 caratteri che l'archivio può contenere.") + kEmptyLine +
                    utf8("Per poter salvare la scheda è necessario ridurre gli importi."),
                focus);
}

bool DocumentWindow::amountsReadyToSave() {
    const documents::AmountInputs in = amounts();
    if (const auto bad = documents::firstUnreadable(in)) {
        QString what;
        QWidget *field = nullptr;
        switch (bad->kind) {
        case documents::AmountField::Line:
            what = utf8("l'importo della riga ") + QString::number(bad->line);
            // bad->line counts from 1, and the array index from 0.
            field = txtPrezzo[std::size_t(bad->line - 1)];
            break;
        case documents::AmountField::Acconti:
            what = utf8("l'importo degli acconti");
            field = txtAcconti;
            break;
        case documents::AmountField::Tassa:
            what = utf8("l'importo dell'imposta di bollo");
            field = txtTassa;
            break;
        }
        return fail(msg::Kind::Warning,
                    utf8("Attenzione: ") + what + utf8(" non è un numero valido.") + kEmptyLine +
                        utf8("Per poter salvare la scheda è necessario indicare gli importi in euro con la virgola "
                             "decimale."),
                    field);
    }
    // This runs only once every amount reads as a number. Each text is rewritten as leaving its
    // field would, then CALCOLA recomputes from those texts, so the width checks see exactly what
    // will be stored.
    const documents::AmountInputs n = documents::normalised(in);
    for (int i = 0; i < kLines; ++i)
        txtPrezzo[std::size_t(i)]->setText(n.lines[std::size_t(i)]);
    txtAcconti->setText(n.acconti);
    txtTassa->setText(n.tassa);
    cmdCalcolaClick();
    // Four decimals make the texts longer: a six-digit amount with comma and four decimals is
    // already 11 characters and stops the save.
    for (int i = 0; i < kLines; ++i)
        if (!fitsField(n.lines[std::size_t(i)], utf8("riga ") + QString::number(i + 1), txtPrezzo[std::size_t(i)]))
            return false;
    // The checks stop at the first field over the limit. Advances come before stamp duty, and the
    // two totals come last.
    return fitsField(txtAcconti->text(), utf8("Acconti"), txtAcconti) &&
           fitsField(txtTassa->text(), utf8("Imposta di bollo"), txtTassa) &&
           fitsField(txtTotCorrispettivi->text(), utf8("Tot. corrispettivi"), nullptr) &&
           fitsField(txtTotale->text(), utf8("TOTALE"), nullptr);
}

void DocumentWindow::cmdSalvaClick() {
    // A text that is not an amount is named rather than saved as "0,00",
    // and nothing is stored cut at the field's width.
    if (!amountsReadyToSave())
        return;
    // The base save is reached only when every amount is readable and fits.
    ArchiveWindow::cmdSalvaClick();
}

bool DocumentWindow::saveChecks() {
    // The shared opening of the three "necessary" messages.
    const QString needs = utf8("Attenzione: per salvare la scheda è necessario indicare ");
    // Customer, number and date must not be empty, checked in that order. The number and date
    // messages come from the Kind.
    if (!requireText(txtCliente, needs + utf8("il nome o la ragione sociale del Cliente.")) ||
        !requireText(txtNumRic, m_kind.missingNumber) || !requireText(txtData, m_kind.missingDate))
        return false;
    // Validity is checked only after the date is known to be non-empty. An impossible day such as
    // 31/02 is refused here.
    return rtl::IsDate(trimmed(txtData)) ||
           fail(msg::Kind::Warning,
                utf8("Attenzione: la data indicata non esiste.") + kEmptyLine +
                    utf8("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno."),
                txtData);
}

// ---- import from a quote ---------------------------------------------------------

void DocumentWindow::copyFromQuote(const rec::Record &quote) {
    // Everything but the receipt's own number and date, and its position.
    const QString number = txtNumRic->text(), date = txtData->text();
    // showRecord replaces every field, so the receipt's own number, date, position and visible
    // page are kept first. Without a position, showRecord gets 0.
    const auto pos = position();
    const int page = currentPage();
    showRecord(pos.value_or(0), quote);
    // The saved values go back after showRecord, so the quote's own number and date never stay on
    // the receipt.
    txtNumRic->setText(number);
    txtData->setText(date);
    setPosition(pos);
    showPage(page);
}

// ---- own buttons ---------------------------------------------------------------

void DocumentWindow::impOggiClick() { txtData->setText(rtl::DateToStr(sysclock::today())); }

// The tag selects which copy list, set up in the constructor, fills this window's customer fields.
void DocumentWindow::impDatiClienteClick() { pickers::member().open(this, m_kind.memberTag); }

// The line's tag directs the chosen description and price into that line only.
void DocumentWindow::impMagClick(int line) { pickers::priceLine().open(this, m_kind.lineTag(line)); }

void DocumentWindow::btnLogoClick() { TfrmLogo::Open(this); }

// Nine issuer controls are cleared. Stamp duty, payment and bank, though part of the issuer's
// settings, stay as they are.
void DocumentWindow::btnCancDittaClick() {
    for (QWidget *w : std::initializer_list<QWidget *>{txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta,
                                                       txtIvaDitta, txtCodFiscDitta, txtLibero01, txtLibero02})
        setTextOf(w, QString());
    txtDitta->setFocus();
}

// The check gets the field's text as it stands, untrimmed.
void DocumentWindow::btnCodFiscDittaClick() { TfrmCodFisc::CheckField(this, txtCodFiscDitta->text()); }

void DocumentWindow::btnCodFiscClienteClick() { TfrmCodFisc::CheckField(this, txtCodFiscCliente->text()); }

void DocumentWindow::btnIvaDittaClick() { TfrmPartitaIva::CheckField(this, txtIvaDitta->text()); }

void DocumentWindow::btnIvaClienteClick() { TfrmPartitaIva::CheckField(this, txtIvaCliente->text()); }

// The numbering settings come from the Kind, so each window edits its own.
void DocumentWindow::cmdNumerazioneClick() { TfrmNumerazione::Edit(this, m_kind.numbering); }

void DocumentWindow::cmdSospeseClick() { openPending(); }

void DocumentWindow::cmdPDFClick() { openPdf(); }
