/*
 * The deadlines window of the archive, with two pages sharing one grid cell. The start page opens
 * a year, warns of imminent deadlines in the current year with a picture and a sound, and opens
 * the day, month and imminent grids. The record page is built on ArchiveWindow over the deadline
 * record layout, one file per year. FormShow always returns to the start page and scans today's
 * year. Apri sets the archive file from the year typed, switches to the record page and starts a
 * new record. A save passes through saveChecks, which also fills the hidden Ora and Data fields.
 * The toolbar opens the flag lists, the search, the export and the printed sheet, and closing
 * returns to the start page and stops the sound.
 */
#include "frmscadenzario.h"

#include "archive/window/daymonth.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "archive/print/recordsheet.h"
#include "archive/years/yearprompt.h"
#include "common/routines.h"
#include "common/texts.h"
#include "deadlines/deadlinegrids.h"
#include "deadlines/deadlinelists.h"
#include "dialogs/dialogkit.h"
#include "platform/accessibility.h"
#include "deadlines/deadlinerules.h"
#include "dialogs/callertags.h"
#include "dialogs/frmcodfisc.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/printer.h"
#include "platform/ui.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Used on both combo boxes and line edits, since ArchiveWindow::textOf takes any widget.
QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

// The opening of every required-field message; each check appends what is missing.
const QString kNeeds = utf8("Attenzione: per salvare la scheda è necessario indicare ");
const QString kValidDate = utf8("Per poter salvare la scheda è necessario indicare una data valida.");

QLabel *textLabel(QWidget *parent, const char *name, const QString &text, int size = 11, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ui::font(QStringLiteral("Verdana"), size, bold));
    return l;
}

// The record sheet: 20 rows from the page's controls, four blank ones.
QList<sheet::Row> sheetRows(bool preview) {
    // Each sheet row names its print field "txtCampo" plus a two-digit number, so n = 3 gives
    // "txtCampo03". Its sources are the page controls whose values fill it, with `sep` between
    // them. For example, the date row joins day, month and year with spaces, and the time row
    // joins hours and minutes with ":", as in "09:30".
    const auto row = [](const char *label, int n, QStringList sources, const QString &sep = QStringLiteral(" ")) {
        return sheet::Row{utf8(label), QStringLiteral("txtCampo%1").arg(n, 2, 10, QLatin1Char('0')), std::move(sources),
                          sep};
    };
    QList<sheet::Row> rows = {
        row("Data scadenza:", 1, {QStringLiteral("txtGiorno"), QStringLiteral("txtMese"), QStringLiteral("lblAnno")}),
        row("Ora appuntamento:", 2, {QStringLiteral("txtOreApp"), QStringLiteral("txtMinutiApp")}, QStringLiteral(":")),
        row("Giorni preavviso:", 3, {QStringLiteral("txtAvviso")}),
        row("Cognome e nome Iscritto:", 4, {QStringLiteral("txtPagatore")}),
        row("Codice fiscale:", 5, {QStringLiteral("txtCodFisc")}),
        row("Numero tessera:", 6, {QStringLiteral("txtNumTessera")}),
        row("Attività o disciplina:", 7, {QStringLiteral("txtCarica")}),
        row("Tel. cellulare:", 8, {QStringLiteral("txtTelCel")}),
        row("Recapito preferenziale:", 9, {QStringLiteral("txtRecapito")}),
        row("Persona da incontrare:", 10, {QStringLiteral("txtAnticipi")}),
        row("Luogo appuntamento:", 11, {QStringLiteral("txtComplessivo")}),
        row("Durata prevista:", 12, {QStringLiteral("txtRateazione")}),
        row(preview ? "Beneficiario:" : "Beneficiario pagamento:", 13, {QStringLiteral("txtBeneficiario")}),
        row("Causale scadenza:", 14, {QStringLiteral("txtDettagli")}),
        row("Modalità di pagamento:", 15, {QStringLiteral("txtOfficina")}),
        row("Importo in euro:", 16, {QStringLiteral("txtCosto")}),
        row("Estremi ricevuta:", 17, {QStringLiteral("txtContatto")}),
        row("Note:", 18, {QStringLiteral("txtNote")}),
        row("Appuntamento da confermare:", 19, {QStringLiteral("chkDaConfermare")}),
        row("Pagamento effettuato:", 20, {QStringLiteral("chkEffettuata")}),
    };
    // Rows 21 to 24 have a single-space label and no sources, so they print blank.
    for (int n = 21; n <= 24; ++n)
        rows.append(row(" ", n, {}));
    return rows;
}

sheet::Geometry sheetGeometry() {
    sheet::Geometry g;
    // Only the pitch is set; every other geometry value keeps the sheet::Geometry default.
    g.pitch = 10;
    return g;
}

}  // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmScadenzario"));
    Config c;
    c.layout = &rec::TSchedaScadenza::layout();
    c.title = QStringLiteral("Scadenzario e Appuntamenti");
    c.readyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");
    c.helpTitle = helpTitle();
    c.helpText = helpText();
    c.appendMessage = utf8("La scheda corrente è stata salvata in archivio.");
    // Each year has its own file, set in btnApriClick from the year typed on the start page.
    c.yearly = true;
    // No record is started when the window shows, because the start page comes first; btnApriClick
    // starts the new record once a year is open.
    c.newRecordOnShow = false;
    c.hints = {
        {Nuovo, utf8("Prepara la schermata per la registrazione di una nuova scheda.")},
        {Duplica, utf8("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.")},
        {Salva, utf8("Salva la scheda corrente in archivio.")},
        {Trova, utf8("Trova una scheda in archivio.")},
        {Stampa, utf8("Stampa la scheda corrente.")},
        {Esporta, utf8("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {Guida, utf8("Visualizza la pagina della guida sensibile al contesto.")},
        {Esci, utf8("Esci da questa schermata di lavoro.")},
        {Primo, utf8("Visualizza la prima scheda in archivio.")},
        {Indietro, utf8("Visualizza la scheda precedente in archivio.")},
        {Avanti, utf8("Visualizza la scheda successiva in archivio.")},
        {Ultimo, utf8("Visualizza l'ultima scheda in archivio.")},
    };
    c.panelSize = QSize(1000, 560);
    // This must run before the three build steps: buildToolbar places its buttons by cmdEsporta
    // and cmdGuida, and buildStartPage uses panContainer.
    setupArchive(c, {Nuovo, Duplica, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Esporta, Guida, Esci});
    buildToolbar();
    buildFields();
    buildStartPage();
    // The start page needs panAvvio from buildStartPage, so it can only be shown after that call.
    showStartPage(true);

    // The member picker fills the payer.
    pickers::member().copyFields(tags::scadenzario, this,
                                 {{txtPagatore, "Tesserato"},
                                  {txtCodFisc, "CodFisc"},
                                  {txtNumTessera, "NumTessera"},
                                  {txtCarica, "Attivita"},
                                  {txtTelCel, "TelCel"},
                                  {txtRecapito, "Recapito"}});
    connect(impPag, &ClickableLabel::clicked, this, &TfrmScadenzario::impPagClick);
    connect(btnCodFisc, &ClickableLabel::clicked, this, &TfrmScadenzario::btnCodFiscClick);
    // Leaving the amount box rewrites its text through rtl::AmountText.
    onExit(txtCosto, [this] { txtCostoExit(); });
}

TfrmScadenzario::~TfrmScadenzario() = default;

QString TfrmScadenzario::helpTitle() { return QStringLiteral("Scadenzario e Appuntamenti."); }

QStringList TfrmScadenzario::helpText() {
    return {
        utf8("Lo Scadenzario raccoglie, in un archivio per ogni anno solare, i pagamenti che l'associazione deve "
             "effettuare o riscuotere e gli appuntamenti presi con gli Iscritti. I dati dell'Iscritto possono essere "
             "importati dall'archivio anagrafico con l'apposito pulsante."),
        utf8("Per creare una nuova scheda premere Nuovo, scegliere giorno e mese dagli elenchi e compilare i campi: "
             "sono obbligatori la data, l'ora, i giorni di preavviso, il nome e il codice fiscale dell'Iscritto e la "
             "causale della scadenza. Premere infine Salva."),
        utf8("Le scadenze che si ripetono si registrano con il pulsante Duplica: la scheda corrente diventa una nuova "
             "scheda con gli stessi dati, in cui basta scegliere la nuova data prima di salvare."),
        utf8("I giorni di preavviso stabiliscono da quando una scadenza è imminente. Ogni volta che si apre lo "
             "Scadenzario, la pagina iniziale segnala con un'immagine e un suono se l'anno in corso contiene scadenze "
             "imminenti; il pulsante OK ne mostra l'elenco, e il calendario permette di vedere le scadenze di un "
             "giorno o di un mese."),
        utf8("La casella \"Appuntamento da confermare\" annota gli appuntamenti in attesa di conferma, che si "
             "ritrovano tutti nel relativo elenco."),
        utf8("La casella \"Pagamento effettuato\" annota i pagamenti eseguiti. L'elenco dei pagamenti da effettuare "
             "mostra quelli ancora aperti, scaduti o no: un doppio clic su una riga riporta la scheda sullo schermo, "
             "dove può essere aggiornata e salvata."),
        utf8("Gli elenchi delle scadenze del giorno, del mese e di quelle imminenti sono in ordine di data e ora, "
             "indipendentemente dall'ordine di inserimento; l'elenco dei pagamenti effettuati ne conserva lo storico."),
        utf8("La ricerca avanzata trova le schede per uno o più campi contemporaneamente, e l'esportazione scrive "
             "l'intero archivio dell'anno in un file di Microsoft Excel."),
    };
}

// ---- building ---------------------------------------------------------------

void TfrmScadenzario::buildToolbar() {
    // The Anteprima button runs printSheet(true) through cmdImportaClick and is placed by
    // reference to cmdEsporta.
    cmdImporta =
        addToolbarButton(QStringLiteral("cmdImporta"), QStringLiteral("Anteprima"),
                         QIcon(art::icon(art::Icon::Sheet, 32)), utf8("Visualizza l'anteprima di stampa."), cmdEsporta);
    const auto list = [this](const char *name, const char *caption, const char *hint) {
        return addToolbarButton(QString::fromLatin1(name), utf8(caption), QIcon(art::icon(art::Icon::Calendar, 32)),
                                utf8(hint), cmdGuida);
    };
    // Each list button has a Calendar icon and is placed by reference to cmdGuida. Da pagare opens
    // TfrmConfermati (Effettuata reads No) and Pagati opens TfrmNonConfermati (Effettuata reads
    // Yes).
    cmdDaConfermare =
        list("cmdDaConfermare", "Da confermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma.");
    cmdDaEffettuare = list("cmdDaEffettuare", "Da pagare",
                           "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non.");
    cmdEffettuate = list("cmdEffettuate", "Pagati", "Visualizza il riepilogo storico dei pagamenti effettuati.");
    connect(cmdImporta, &QToolButton::clicked, this, &TfrmScadenzario::cmdImportaClick);
    connect(cmdDaConfermare, &QToolButton::clicked, this, &TfrmScadenzario::cmdDaConfermareClick);
    connect(cmdDaEffettuare, &QToolButton::clicked, this, &TfrmScadenzario::cmdDaEffettuareClick);
    connect(cmdEffettuate, &QToolButton::clicked, this, &TfrmScadenzario::cmdEffettuateClick);
}

void TfrmScadenzario::buildFields() {
    using R = rec::TSchedaScadenza;
    using form::Place;
    form::Section &when = addPanel(QStringLiteral("Scadenza"), QStringLiteral("DATA E ORA"), 3);
    form::Section &who = addPanel(QStringLiteral("Iscritto"), QStringLiteral("DATI ISCRITTO E APPUNTAMENTO"));
    form::Section &payment = addPanel(QStringLiteral("Pagamento"), QStringLiteral("DATI PAGAMENTO"));
    impPag = picture(QStringLiteral("impPag"), art::areaPicture(art::Area::Iscritti, QSize(24, 24)),
                     utf8("Importa i dati dall'archivio degli Iscritti."));
    btnCodFisc =
        picture(QStringLiteral("btnCodFisc"), art::icon(art::Icon::Search, 22), utf8("Controlla il codice fiscale."));

    lblAvvisoDopo = textLabel(this, "lblAvvisoDopo", utf8("giorni prima della scadenza."), 10);
    // Day and month are chosen from the daymonth and rtl lists. Hours run from 00 to 23 and
    // minutes from 00 to 59, always as two digits.
    const form::Rule day = form::choice(daymonth::days()), month = form::choice(rtl::MonthNames());
    const form::Rule hours = form::choice(daymonth::twoDigits(0, 23)),
                     minutes = form::choice(daymonth::twoDigits(0, 59));
    form::Table<R> t;
    // In each row, the column after the width is the widget that Enter moves to. The chain runs
    // through all three panels and Note leads back to Giorno. lblData and lblOra are hidden but
    // bound to the Data and Ora fields, which saveChecks fills before a save.
    t.in(
        when,
        {
            // caption,            component,                       field,          rule,                    width, Enter
            {"Giorno:", FORM_COMPONENT(txtGiorno), "Giorno", day, 64, txtMese},
            {"Mese:", FORM_COMPONENT(txtMese), "Mese", month, 130, txtOreApp},
            {{}, FORM_COMPONENT(lblAnno), "Anno", form::text().kept()},
            {"Ore:", FORM_COMPONENT(txtOreApp), "OreApp", hours, 64, txtMinutiApp, Place::Line},
            {"Minuti:", FORM_COMPONENT(txtMinutiApp), "MinutiApp", minutes, 64, txtAvviso},
            {"Avvisa n.", FORM_COMPONENT(txtAvviso), "Avviso", form::digits().centred(), 50, txtPagatore, Place::Line},
            {{}, FORM_COMPONENT(lblAvvisoDopo), {}, form::widget(), 0, nullptr, Place::Beside},
            {{}, FORM_COMPONENT(lblData), "Data", form::text(), 0, nullptr, Place::Hidden},
            {{}, FORM_COMPONENT(lblOra), "Ora", form::text(), 0, nullptr, Place::Hidden},
            {"Appuntamento da confermare", FORM_COMPONENT(chkDaConfermare), "DaConfermare", form::text(), 0, nullptr,
             Place::Line},
            {"Pagamento effettuato", FORM_COMPONENT(chkEffettuata), "Effettuata", form::text(), 0, nullptr},
        });
    t.in(who,
         {
             {"Cognome e nome Iscritto:", FORM_COMPONENT(txtPagatore), "Pagatore", form::text(), 0, txtCodFisc},
             {{}, FORM_COMPONENT(impPag), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 170, txtNumTessera},
             {{}, FORM_COMPONENT(btnCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
             {"Tessera n.", FORM_COMPONENT(txtNumTessera), "NumTessera", form::text(), 0, txtCarica},
             {"Attività o disciplina:", FORM_COMPONENT(txtCarica), "Carica", form::text(), 0, txtTelCel},
             {"Tel. cellulare:", FORM_COMPONENT(txtTelCel), "TelCel", form::phone(), 0, txtRecapito},
             {"Recapito preferenziale:", FORM_COMPONENT(txtRecapito), "Recapito", form::text(), 0, txtAnticipi},
             {"Persona da incontrare:", FORM_COMPONENT(txtAnticipi), "Anticipi", form::text(), 0, txtComplessivo},
             {"Luogo appuntamento:", FORM_COMPONENT(txtComplessivo), "Complessivo", form::text(), 0, txtRateazione},
             {"Durata prevista:", FORM_COMPONENT(txtRateazione), "Rateazione", form::text(), 0, txtBeneficiario},
         });
    t.in(payment,
         {
             {"Beneficiario pagamento:", FORM_COMPONENT(txtBeneficiario), "Beneficiario", form::text(), 0, txtDettagli},
             {"Causale scadenza:", FORM_COMPONENT(txtDettagli), "Dettagli", form::text(), 0, txtOfficina},
             {"Modalità di pagamento:", FORM_COMPONENT(txtOfficina), "Officina", form::text(), 0, txtCosto},
             {"Importo in euro:", FORM_COMPONENT(txtCosto), "Costo", form::amount(), 130, txtContatto},
             {"Estremi ricevuta:", FORM_COMPONENT(txtContatto), "Contatto", form::text(), 0, txtNote},
             {"Note:", FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtGiorno},
         });
    buildForm(t);

    panScadenza = static_cast<QFrame *>(when.panel);
    panIscritto = static_cast<QFrame *>(who.panel);
    panPagamento = static_cast<QFrame *>(payment.panel);
    showsYear(lblAnno);
    lblAnno->setText(QStringLiteral("ANNO"));
    lblAnno->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    lblAnno->setStyleSheet(QStringLiteral("color: %1;").arg(art::blue.name()));
    clearsHint(lblAnno);
    // These are the same starting values that newRecordDefaults sets for every new record.
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtCosto->setText(QStringLiteral("0,00"));
    setHint(chkDaConfermare, utf8("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    setHint(chkEffettuata, utf8("Spunta questa casella per annotare che il pagamento è stata effettuato."));
    when.column->addStretch(1);
    who.column->addStretch(1);
    payment.column->addStretch(1);

    // The date panel spans the top, and the member and payment panels share the row beneath it
    // with equal stretch.
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(10);
    column->addWidget(panScadenza);
    auto *panels = new QHBoxLayout;
    panels->setSpacing(10);
    panels->addWidget(panIscritto, 1);
    panels->addWidget(panPagamento, 1);
    column->addLayout(panels, 1);
}

void TfrmScadenzario::buildStartPage() {
    panAvvio = new QFrame(this);
    a11y::markPage(panAvvio, QStringLiteral("pages"));
    a11y::markPage(panContainer, QStringLiteral("pages"));
    panAvvio->setObjectName(QStringLiteral("panAvvio"));
    panAvvio->setFixedWidth(900);
    panAvvio->setStyleSheet(art::palette::panelStyle(QStringLiteral("panAvvio"), Qt::white, 8));
    // The window's layout is taken to be a grid. The start page goes into cell 0,0, and
    // showStartPage lets only one of it and panContainer be visible at a time.
    static_cast<QGridLayout *>(QWidget::layout())->addWidget(panAvvio, 0, 0, Qt::AlignCenter);

    auto *title = textLabel(panAvvio, "lblTitolo", utf8("SCADENZARIO E APPUNTAMENTI"), 18, true);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(art::darkBlue.name()));

    // Left: the year to open, then the imminent deadlines.
    lblInfo05 = textLabel(panAvvio, "lblInfo05",
                          utf8("Accedi all'archivio annuale per inserire o modificare le scadenze."), 10);
    lblInfo05->setWordWrap(true);
    lblApri = textLabel(panAvvio, "lblApri", utf8("Indicare l'anno solare e premere Apri."), 10);
    txtAnno = new QLineEdit(panAvvio);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // The year box takes at most four characters, digits only; yearprompt::ask judges the year
    // when Apri is pressed.
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(80);
    txtAnno->setAlignment(Qt::AlignCenter);
    txtAnno->setFont(ui::font(QStringLiteral("Verdana"), 14, true));
    txtAnno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtAnno));
    btnApri = new QPushButton(QStringLiteral("Apri"), panAvvio);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    hooks::onKeyPress(txtAnno, [this](QKeyEvent *e) { return dialogkit::digitFieldKeyDown(e, btnApri); });
    lblApri->setBuddy(txtAnno);
    lblInfo06 = textLabel(panAvvio, "lblInfo06", utf8("Visualizza le scadenze imminenti."), 10);
    lblOK = textLabel(panAvvio, "lblOK", utf8("Premere OK per ottenere l'elenco delle scadenze."), 10);
    btnOK = new QPushButton(QStringLiteral("OK"), panAvvio);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    imgAssenti = new QLabel(panAvvio);
    imgAssenti->setObjectName(QStringLiteral("imgAssenti"));
    imgAssenti->setPixmap(art::wordButton(utf8("Non ci sono scadenze"), art::blue, QSize(320, 48)));
    imgAssenti->setAccessibleName(utf8("Non ci sono scadenze"));
    imgPresenti = new QLabel(panAvvio);
    imgPresenti->setObjectName(QStringLiteral("imgPresenti"));
    imgPresenti->setPixmap(art::wordButton(utf8("Ci sono scadenze"), art::crimson, QSize(320, 48)));
    imgPresenti->setAccessibleName(utf8("Ci sono scadenze"));
    imgPresenti->hide();

    // Right: the calendar and its two buttons.
    calAppuntamenti = new QCalendarWidget(panAvvio);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    // The calendar starts on today, with Italian names and Monday as the first day of the week.
    // The day and month grids read the date selected here.
    calAppuntamenti->setSelectedDate(sysclock::today());
    calAppuntamenti->setGridVisible(true);
    calAppuntamenti->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    calAppuntamenti->setFirstDayOfWeek(Qt::Monday);
    lblInfo01 = textLabel(panAvvio, "lblInfo01", utf8("Selezionare una data dal calendario"), 10);
    lblInfo02 = textLabel(panAvvio, "lblInfo02", utf8("e fare clic sui pulsanti in calce per"), 10);
    lblInfo03 = textLabel(panAvvio, "lblInfo03", utf8("visualizzare le scadenze relative a"), 10);
    lblInfo04 = textLabel(panAvvio, "lblInfo04", utf8("un giorno o a un mese dell'anno."), 10);
    lblInfo01->setBuddy(calAppuntamenti);
    dialogkit::setupCalendar(calAppuntamenti, utf8("Selezionare una data dal calendario"));
    // These labels act as buttons. StrongFocus lets Tab and clicks give them focus, so they can be
    // reached without the mouse.
    const auto pictureButton = [this](const char *name, const QString &word, const QColor &colour) {
        auto *b = new ClickableLabel(panAvvio);
        b->setObjectName(QString::fromLatin1(name));
        b->setPixmap(art::wordButton(word, colour, QSize(300, 40)));
        b->setAccessibleName(word);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    btnGiorno = pictureButton("btnGiorno", QStringLiteral("SCADENZE DEL GIORNO"), art::orange);
    btnMese = pictureButton("btnMese", QStringLiteral("SCADENZE DEL MESE"), art::orange);
    imgGuida = new ClickableLabel(panAvvio);
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    imgGuida->setPixmap(art::icon(art::Icon::Help, 32));
    imgGuida->setAccessibleName(QStringLiteral("Guida"));
    imgGuida->setAccessibleDescription(utf8("Visualizza la pagina della guida sensibile al contesto."));
    imgEsci = new ClickableLabel(panAvvio);
    imgEsci->setObjectName(QStringLiteral("imgEsci"));
    imgEsci->setPixmap(art::icon(art::Icon::Exit, 32));
    imgEsci->setAccessibleName(QStringLiteral("Esci"));
    imgEsci->setAccessibleDescription(utf8("Esci da questa schermata di lavoro."));

    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(lblInfo05);
    left->addWidget(lblApri);
    auto *open = new QHBoxLayout;
    open->addWidget(txtAnno);
    open->addWidget(btnApri);
    open->addStretch(1);
    left->addLayout(open);
    left->addSpacing(20);
    left->addWidget(imgAssenti);
    left->addWidget(imgPresenti);
    left->addWidget(lblInfo06);
    left->addWidget(lblOK);
    auto *ok = new QHBoxLayout;
    ok->addWidget(btnOK);
    ok->addStretch(1);
    left->addLayout(ok);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(calAppuntamenti);
    for (QLabel *l : {lblInfo01, lblInfo02, lblInfo03, lblInfo04})
        right->addWidget(l);
    right->addSpacing(6);
    right->addWidget(btnGiorno, 0, Qt::AlignHCenter);
    right->addWidget(btnMese, 0, Qt::AlignHCenter);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(30);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(imgGuida);
    foot->addWidget(imgEsci);
    auto *page = new QVBoxLayout(panAvvio);
    page->setContentsMargins(20, 16, 20, 12);
    page->addWidget(title, 0, Qt::AlignHCenter);
    page->addSpacing(12);
    page->addLayout(columns, 1);
    page->addLayout(foot);

    connect(btnApri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(btnGiorno, &ClickableLabel::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(btnMese, &ClickableLabel::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(imgGuida, &ClickableLabel::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &TfrmScadenzario::imgEsciClick);
}

void TfrmScadenzario::showStartPage(bool start) {
    // Exactly one of the two pages is visible after each call.
    panAvvio->setVisible(start);
    panContainer->setVisible(!start);
}

// ---- start page ---------------------------------------------------------------

void TfrmScadenzario::FormShow() {
    // Every show returns to the start page, fills the year box with the current year and repeats
    // the imminent scan.
    setWindowTitle(ui::caption(QStringLiteral("Scadenzario e Appuntamenti")));
    showStartPage(true);
    txtAnno->setText(QString::number(sysclock::today().year()));
    txtAnno->setFocus();
    warnImminent();
}

void TfrmScadenzario::warnImminent() {
    const QDate today = sysclock::today();
    // Only the file of today's year is scanned, whatever year is typed in the box.
    const deadlines::Scan scan = deadlines::scanImminent(deadlines::yearFile(today.year()), today);
    // A file that cannot be read leaves the page as it was, in silence.
    if (!scan.ok)
        return;
    // Example: scan.imminent 0 shows "Non ci sono scadenze" and disables OK, while 2 shows "Ci
    // sono scadenze", enables OK and plays the sound.
    const bool found = scan.imminent > 0;
    imgAssenti->setVisible(!found);
    imgPresenti->setVisible(found);
    btnOK->setEnabled(found);
    if (!found)
        return;
    // The sound object is made on the first warning and reused on every later show; closeEvent
    // stops it.
    if (!m_sound)
        m_sound = AlertSound::make();
    m_sound->play(progdir::file(QStringLiteral("Avviso.mp3")));
}

void TfrmScadenzario::btnApriClick() {
    // A nullopt means the year was refused, and the start page stays as it was.
    const std::optional<QString> typed = yearprompt::ask(txtAnno, this);
    if (!typed)
        return;
    const QString year = *typed;
    // The file is the program folder plus the year as typed plus ".sca", and the year is also
    // passed on for building record dates.
    setArchiveFile(progdir::file(year + QStringLiteral(".sca")), year);
    setWindowTitle(ui::captionPrefix + QStringLiteral(" - Scadenzario e appuntamenti anno ") + year);
    showStartPage(false);
    // The record page always opens on a new, empty record, since the window does not start one on
    // show.
    subNuovoRecord();
}

// The grids are opened with this window as owner, for today's imminent deadlines or for the
// calendar's day or month.
void TfrmScadenzario::btnOKClick() { TfrmExpImminenti::Open(this); }

void TfrmScadenzario::btnGiornoClick() { TfrmExpGiornaliere::Open(this); }

void TfrmScadenzario::btnMeseClick() { TfrmExpMensili::Open(this); }

void TfrmScadenzario::imgGuidaClick() { cmdGuidaClick(); }

void TfrmScadenzario::imgEsciClick() { close(); }

void TfrmScadenzario::closeEvent(QCloseEvent *e) {
    // The start page is restored and the sound stopped before the base class handles the close.
    showStartPage(true);
    if (m_sound)
        m_sound->stop();
    ArchiveWindow::closeEvent(e);
}

// ---- record page ----------------------------------------------------------------

void TfrmScadenzario::newRecordDefaults() {
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
    txtCosto->setText(QStringLiteral("0,00"));
}

// touch creates the year's file when it is missing. On false the access error has already been
// shown here.
bool TfrmScadenzario::duplicatePrepare() {
    // The year's file is opened (created when missing) and closed again.
    if (store().touch())
        return true;
    msg::error(texts::accessError(), this);
    return false;
}

// A duplicate keeps every field but the date and time. Day and month are emptied so a new date
// must be chosen, and both time lists are deselected and shown as "00".
void TfrmScadenzario::duplicateClears() {
    setTextOf(txtGiorno, QString());
    setTextOf(txtMese, QString());
    txtOreApp->setCurrentIndex(-1);
    txtMinutiApp->setCurrentIndex(-1);
    txtOreApp->setEditText(QStringLiteral("00"));
    txtMinutiApp->setEditText(QStringLiteral("00"));
}

bool TfrmScadenzario::saveChecks() {
    // An empty amount is saved as "0,00" instead of being refused.
    if (trimmed(txtCosto).isEmpty())
        txtCosto->setText(QStringLiteral("0,00"));
    // A box passes with two or more characters after trimming; "5" as a day or an hour fails with
    // a warning that asks for two digits.
    const auto twoDigits = [this](QComboBox *c, const char *what) {
        return trimmed(c).size() >= 2 || fail(msg::Kind::Warning, kNeeds + utf8(what) + utf8(" usando due cifre."), c);
    };
    // The checks run in this order and stop at the first failure, which reports that field. The
    // day is checked for text and then for two digits before the month is looked at.
    if (!requireText(txtGiorno, kNeeds + utf8("il giorno della scadenza.")) ||
        !twoDigits(txtGiorno, "il giorno della scadenza") ||
        !requireText(txtMese, kNeeds + utf8("il mese della scadenza.")) ||
        !requireText(txtOreApp, kNeeds + utf8("l'ora dell'appuntamento.")) ||
        !requireText(txtMinutiApp, kNeeds + utf8("i minuti dell'ora dell'appuntamento.")) ||
        !twoDigits(txtOreApp, "l'ora dell'appuntamento") ||
        !twoDigits(txtMinutiApp, "i minuti dell'ora dell'appuntamento") ||
        !requireText(txtAvviso, kNeeds + utf8("i giorni di preavviso.")) ||
        !requireText(txtPagatore, kNeeds + utf8("il nome dell'Iscritto.")) ||
        !requireText(txtCodFisc, kNeeds + utf8("il codice fiscale dell'Iscritto.")) ||
        !requireText(txtDettagli, kNeeds + utf8("la causale della scadenza.")))
        return false;
    // lblOra is filled only after all required fields pass. Example: hours "09" and minutes "30"
    // give "09:30".
    lblOra->setText(trimmed(txtOreApp) + QLatin1Char(':') + trimmed(txtMinutiApp));
    // A month number of 0 means the text is not one of the listed months, for instance a month
    // that was typed in.
    if (daymonth::monthNumber(txtMese->currentText()) == 0)
        return fail(msg::Kind::Warning,
                    utf8("Attenzione: selezionare il mese dal menu a cascata.") + texts::LFCR + texts::LFCR +
                        kValidDate,
                    txtMese);
    // The date is built from the day, the month and the open year, and is stored in lblData before
    // it is checked, so the hidden field holds it even when the date is rejected.
    const QString built = daymonth::dateText(txtGiorno->currentText(), txtMese->currentText(), state().year);
    lblData->setText(built);
    const QString date = rtl::Trim(built);
    // A day the month does not have, such as 31 with Aprile, fails with a plain message naming the
    // built date, and the focus goes to the day.
    return rtl::IsDate(date) ||
           fail(msg::Kind::Plain, texts::noSuchDate(date) + texts::LFCR + texts::LFCR + kValidDate, txtGiorno);
}

void TfrmScadenzario::txtCostoExit() { txtCosto->setText(rtl::AmountText(txtCosto->text(), 4)); }

void TfrmScadenzario::impPagClick() { pickers::member().open(this, tags::scadenzario); }

// The trimmed fiscal code is handed to TfrmCodFisc::CheckField with this window as owner.
void TfrmScadenzario::btnCodFiscClick() { TfrmCodFisc::CheckField(this, trimmed(txtCodFisc)); }

void TfrmScadenzario::printSheet(bool preview) {
    const QList<sheet::Row> rows = sheetRows(preview);
    report::Page page = sheet::page(QStringLiteral("repScheda"), QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"), rows,
                                    sheetGeometry());
    // The controls are collected once per print. The lookup overrides only the two check boxes,
    // giving "Sì" or "No" for each, and asks `controls` for every other source name.
    const sheet::Lookup controls = sheet::controlsOf(this);
    const auto lookup = [this, controls](const QString &name) {
        if (name == QLatin1String("chkDaConfermare"))
            return chkDaConfermare->isChecked() ? utf8("Sì") : QStringLiteral("No");
        if (name == QLatin1String("chkEffettuata"))
            return chkEffettuata->isChecked() ? utf8("Sì") : QStringLiteral("No");
        return controls(name);
    };
    // The sheet is filled with the current time before it is previewed or printed.
    sheet::fill(page, rows, lookup, sysclock::now());
    if (preview)
        printing::preview(page, this);
    else
        printing::print(page, this);
}

void TfrmScadenzario::cmdStampaClick() { printSheet(false); }

void TfrmScadenzario::cmdImportaClick() { printSheet(true); }

// The tag must read "Scadenzario", because the search loads a double-clicked record only for that
// exact tag.
void TfrmScadenzario::cmdTrovaClick() { TfrmTrovaScadenzario::Open(this, QStringLiteral("Scadenzario")); }

void TfrmScadenzario::cmdEsportaClick() { TfrmExpScadenzario::Open(this); }

void TfrmScadenzario::cmdDaConfermareClick() { TfrmDaConfermare::Open(this); }

// Da pagare lists the records whose Effettuata reads No.
void TfrmScadenzario::cmdDaEffettuareClick() { TfrmConfermati::Open(this); }

// Pagati lists the records whose Effettuata reads Yes.
void TfrmScadenzario::cmdEffettuateClick() { TfrmNonConfermati::Open(this); }
