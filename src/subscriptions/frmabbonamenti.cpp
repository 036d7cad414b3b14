#include "frmabbonamenti.h"

#include "archive/archivefiles.h"
#include "archive/daymonth.h"
#include "archive/recordfile.h"
#include "archive/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmnumerazione.h"
#include "dialogs/numbering.h"
#include "members/frmtrovaanagrafica.h"
#include "members/memberpicker.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "subscriptions/frmanteprimaabbonamento.h"
#include "subscriptions/frmmenuabbonamenti.h"
#include "subscriptions/frmstampavisita.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString S(const char *utf8) { return QString::fromUtf8(utf8); }

QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

const QString kEmptyLine = texts::LFCR + texts::LFCR;
const QString kSaveNeeds = S("Attenzione: per salvare la scheda è necessario indicare ");
const QString kSaveClosing = S("Per poter salvare la scheda è necessario indicare una data valida.");
const QString kDeadlineNeeds = S("Attenzione: per salvare la scheda nello Scadenzario è necessario indicare ");
const QString kDeadlineClosing = S("Per poter salvare la scheda nello Scadenzario è necessario indicare una data valida.");
const QString kStartDay = S("il giorno della data di inizio abbonamento");
const QString kExpiryDay = S("il giorno della data di scadenza abbonamento");
const QString kStartMonth = S("il mese della data di inizio abbonamento.");
const QString kExpiryMonth = S("il mese della data di scadenza abbonamento.");
const QString kDescription = S("la descrizione dell'abbonamento.");

}  // namespace

TfrmAbbonamenti::TfrmAbbonamenti(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmAbbonamenti"));
    Config c;
    c.layout = &rec::TSchedaAbbonamento::layout();
    c.title = QStringLiteral("Archivio abbonamenti");
    c.readyHint = QStringLiteral("Pronto per stampare una nuova scheda...");
    c.helpTitle = TfrmMenuAbbonamenti::helpTitle();
    c.helpText = TfrmMenuAbbonamenti::helpText();
    c.appendMessage = S("La scheda corrente è stata salvata in archivio.");
    c.hints = {
        {Nuovo, S("Prepara la schermata per la registrazione di una nuova scheda.")},
        {Email, S("Invia all'Abbonato una e-mail di conferma di sottoscrizione dell'abbonamento.")},
    };
    c.panelSize = QSize(1000, 450);
    setupArchive(c, {Nuovo, Duplica, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Anteprima, Esporta, Email,
                     Guida, Esci});
    buildToolbar();

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(10);

    // The start and expiry dates, side by side.
    auto *dates = new QHBoxLayout;
    dates->setSpacing(10);
    grpDataRit = buildDateFrame(QStringLiteral(" Data inizio abbonamento: "), txtGiornoRit, txtMeseRit, "Rit");
    grpDataRic = buildDateFrame(QStringLiteral(" Data scadenza abbonamento: "), txtGiornoRic, txtMeseRic, "Ric");
    lblAnnoRit = new QLabel(QStringLiteral("ANNO"), grpDataRit);
    lblAnnoRit->setObjectName(QStringLiteral("lblAnnoRit"));
    lblAnnoRit->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    lblAnnoRit->setStyleSheet(QStringLiteral("color: #1F5FA8;"));
    clearsHint(lblAnnoRit);
    impRitiro = picture(grpDataRit, "impRitiro", art::icon(art::Icon::Calendar, 28), S("Inserisci la data corrente."));
    auto *startRow = static_cast<QHBoxLayout *>(grpDataRit->layout());
    startRow->addWidget(lblAnnoRit);
    startRow->addSpacing(6);
    startRow->addWidget(impRitiro);
    startRow->addStretch(1);
    lblAnnoRic = edit(grpDataRic, "lblAnnoRic", 64);
    lblAnnoRic->setAlignment(Qt::AlignCenter);
    btnInserisciSca = new QPushButton(QStringLiteral("Inserisci in Scadenzario"), body());
    btnInserisciSca->setObjectName(QStringLiteral("btnInserisciSca"));
    btnInserisciSca->setIcon(QIcon(art::icon(art::Icon::Calendar, 20)));
    setHint(btnInserisciSca, S("Inserisci nello Scadenzario i dati relativi al presente abbonamento per essere avvisato "
                               "in prossimità della data di scadenza."));
    auto *expiryRow = static_cast<QHBoxLayout *>(grpDataRic->layout());
    expiryRow->addWidget(caption(grpDataRic, QStringLiteral("Anno:")));
    expiryRow->addWidget(lblAnnoRic);
    expiryRow->addStretch(1);
    dates->addWidget(grpDataRit, 1);
    dates->addWidget(grpDataRic, 1);
    column->addLayout(dates);

    // The subscription at the left, the subscriber at the right.
    auto *panels = new QHBoxLayout;
    panels->setSpacing(10);
    QGridLayout *left = nullptr, *right = nullptr;
    panAbbonamento = buildPanel("Abbonamento", QStringLiteral("DATI ABBONAMENTO"), lblTitoloAbbonamento, left);
    panAbbonato = buildPanel("Abbonato", QStringLiteral("DATI ABBONATO"), lblTitoloAbbonato, right);
    panels->addWidget(panAbbonamento, 11);
    panels->addWidget(panAbbonato, 10);
    column->addLayout(panels, 1);

    QWidget *p = panAbbonamento;
    txtNumRic = edit(p, "txtNumRic", 220);
    txtData = edit(p, "txtData", 110);
    txtImporto = edit(p, "txtImporto", 130);
    txtImporto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtImporto->setText(QStringLiteral("0,00"));
    txtDescrizione = edit(p, "txtDescrizione");
    txtIngressi = edit(p, "txtIngressi", 64);
    txtTutore = edit(p, "txtTutore");
    txtRicevuta = edit(p, "txtRicevuta");
    txtIncaricato = edit(p, "txtIncaricato");
    addRows(left, p,
            {{"Abbonamento n.", txtNumRic, nullptr},
             {"Data emissione:", txtData, nullptr},
             {"Importo in euro:", txtImporto, nullptr},
             {"Descrizione abbonamento:", txtDescrizione, nullptr},
             {"Numero max ingressi:", txtIngressi, nullptr},
             {"Tutore (in caso di minore):", txtTutore, nullptr},
             {"Estremi ricevuta:", txtRicevuta, nullptr},
             {"Persona incaricata:", txtIncaricato, nullptr}});

    p = panAbbonato;
    txtTesserato = edit(p, "txtTesserato");
    txtCodFisc = edit(p, "txtCodFisc", 170);
    txtRecapito = edit(p, "txtRecapito");
    txtNumTessera = edit(p, "txtNumTessera", 170);
    txtEmail = edit(p, "txtEmail");
    impCliente = picture(p, "impCliente", art::areaPicture(art::Area::Iscritti, QSize(24, 24)),
                         S("Importa i dati dall'archivio degli Iscritti."));
    btnCodFisc = picture(p, "btnCodFisc", art::icon(art::Icon::Search, 22), S("Controlla il codice fiscale."));
    addRows(right, p,
            {{"Cognome e nome Abbonato:", txtTesserato, impCliente},
             {"Codice fiscale:", txtCodFisc, btnCodFisc},
             {"Recapito preferenziale:", txtRecapito, nullptr},
             {"Tessera n.", txtNumTessera, nullptr},
             {"E-mail:", txtEmail, nullptr}});
    const int r = right->rowCount();
    auto *decor = new QLabel(p);
    decor->setObjectName(QStringLiteral("imgAbbonamenti"));
    decor->setPixmap(art::areaPicture(art::Area::Abbonamenti, QSize(120, 120)));
    clearsHint(decor);
    // The deadline insertion sits with the subscriber, under the expiry date.
    btnInserisciSca->setParent(p);
    right->addWidget(btnInserisciSca, r, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(decor, r, 0, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    right->setRowStretch(r, 1);

    // Hidden labels.
    QLabel **hidden[] = {&lblFile, &lblDataRit, &lblDataRic, &lblInizio, &lblSolare};
    const char *hiddenNames[] = {"lblFile", "lblDataRit", "lblDataRic", "lblInizio", "lblSolare"};
    for (int i = 0; i < 5; ++i) {
        *hidden[i] = new QLabel(body());
        (*hidden[i])->setObjectName(QLatin1String(hiddenNames[i]));
        (*hidden[i])->hide();
    }
    lblInizio->setText(QStringLiteral("1"));
    lblSolare->setText(QStringLiteral("ANNO"));

    bindFields();
    chain({txtGiornoRit, txtMeseRit, txtNumRic, txtData});
    chain({txtImporto, txtDescrizione, txtIngressi, txtTutore, txtRicevuta, txtTesserato, txtCodFisc, txtRecapito,
           txtNumTessera, txtEmail, txtGiornoRic, txtMeseRic, lblAnnoRic},
          btnInserisciSca);
    chain({txtIncaricato}, txtGiornoRit);

    memberpicker::addFields(QStringLiteral("abbonamenti"), this,
                            {{txtTesserato, QStringLiteral("Tesserato")},
                             {txtCodFisc, QStringLiteral("CodFisc")},
                             {txtRecapito, QStringLiteral("Recapito")},
                             {txtNumTessera, QStringLiteral("NumTessera")},
                             {txtEmail, QStringLiteral("Email")}});
    callertags::addDateField(QStringLiteral("abbonamenti_data"), txtData);

    connect(impRitiro, &ClickableLabel::clicked, this, &TfrmAbbonamenti::impRitiroClick);
    connect(impCliente, &ClickableLabel::clicked, this, &TfrmAbbonamenti::impClienteClick);
    connect(btnCodFisc, &ClickableLabel::clicked, this, &TfrmAbbonamenti::btnCodFiscClick);
    connect(btnInserisciSca, &QPushButton::clicked, this, &TfrmAbbonamenti::btnInserisciScaClick);
}

// ---- building ---------------------------------------------------------------

void TfrmAbbonamenti::buildToolbar() {
    auto letter = [this](const char *name, const char *text, const char *hint) {
        QToolButton *b = addToolbarButton(QLatin1String(name), QLatin1String(text),
                                          QIcon(art::icon(art::Icon::Sheet, 32)), S(hint), cmdStampa);
        b->setMinimumWidth(30);
        return b;
    };
    cmdRiepGiornaliero = letter("cmdRiepGiornaliero", "G", "Visualizza il riepilogo giornaliero degli abbonamenti.");
    cmdRiepMensile = letter("cmdRiepMensile", "M", "Visualizza il riepilogo mensile degli abbonamenti.");
    cmdRiepAnnuale = letter("cmdRiepAnnuale", "A", "Visualizza il riepilogo annuale degli abbonamenti.");
    cmdNumerazione = addToolbarButton(QStringLiteral("cmdNumerazione"), QStringLiteral("Numera"),
                                      QIcon(art::wordButton(QStringLiteral("N\u00B0"), art::orange, QSize(28, 28))),
                                      S("Imposta il numero iniziale per la numerazione degli abbonamenti."), cmdGuida);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdTrovaClick);
    connect(cmdRiepGiornaliero, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdRiepGiornalieroClick);
    connect(cmdRiepMensile, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdRiepMensileClick);
    connect(cmdRiepAnnuale, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdRiepAnnualeClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdStampaClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdAnteprimaClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdEsportaClick);
    connect(cmdEmail, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdEmailClick);
    connect(cmdNumerazione, &QToolButton::clicked, this, &TfrmAbbonamenti::cmdNumerazioneClick);
}

QGroupBox *TfrmAbbonamenti::buildDateFrame(const QString &title, QComboBox *&day, QComboBox *&month,
                                           const char *suffix) {
    auto *frame = new QGroupBox(title, body());
    frame->setObjectName(QStringLiteral("grpData") + QLatin1String(suffix));
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    clearsHint(frame);
    day = choiceCombo(frame, QStringLiteral("txtGiorno") + QLatin1String(suffix), daymonth::days());
    day->setFixedWidth(64);
    month = choiceCombo(frame, QStringLiteral("txtMese") + QLatin1String(suffix), rtl::MonthNames());
    month->setFixedWidth(130);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(6);
    row->addWidget(caption(frame, QStringLiteral("Giorno:")));
    row->addWidget(day);
    row->addSpacing(8);
    row->addWidget(caption(frame, QStringLiteral("Mese:")));
    row->addWidget(month);
    row->addSpacing(8);
    return frame;
}

QFrame *TfrmAbbonamenti::buildPanel(const char *name, const QString &title, QLabel *&titleLabel, QGridLayout *&grid) {
    auto *pan = new QFrame(body());
    pan->setObjectName(QStringLiteral("pan") + QLatin1String(name));
    pan->setStyleSheet(QStringLiteral("#pan%1 { background: #F4F8FC; border: 1px solid #9AB; border-radius: 6px; }")
                           .arg(QLatin1String(name)));
    clearsHint(pan);
    titleLabel = new QLabel(title, pan);
    titleLabel->setObjectName(QStringLiteral("lblTitolo") + QLatin1String(name));
    titleLabel->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    titleLabel->setStyleSheet(QStringLiteral("background: #1F5FA8; color: white; padding: 3px 8px; border-radius: 4px;"));
    clearsHint(titleLabel);
    auto *column = new QVBoxLayout(pan);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(10);
    column->addWidget(titleLabel);
    grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addStretch(1);
    return pan;
}

void TfrmAbbonamenti::addRows(QGridLayout *grid, QWidget *parent,
                              std::initializer_list<std::tuple<const char *, QWidget *, QWidget *>> rows) {
    int r = grid->rowCount();
    for (const auto &[label, field, button] : rows) {
        grid->addWidget(caption(parent, S(label)), r, 0);
        // A field of fixed width keeps it; a free one takes the rest of the row.
        const bool fixed = field->maximumWidth() < QWIDGETSIZE_MAX;
        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(field, fixed ? 0 : 1);
        if (button)
            row->addWidget(button);
        if (fixed)
            row->addStretch(1);
        grid->addLayout(row, r++, 1);
    }
}

QLineEdit *TfrmAbbonamenti::edit(QWidget *parent, const char *name, int width) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QLabel *TfrmAbbonamenti::caption(QWidget *parent, const QString &text) {
    auto *l = new QLabel(text, parent);
    clearsHint(l);
    return l;
}

ClickableLabel *TfrmAbbonamenti::picture(QWidget *parent, const char *name, const QPixmap &pm, const QString &hint) {
    auto *l = new ClickableLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    setHint(l, hint);
    return l;
}

void TfrmAbbonamenti::bindFields() {
    const std::pair<QWidget *, const char *> free[] = {
        {txtNumRic, "NumRic"},       {txtDescrizione, "Descrizione"}, {txtTutore, "Tutore"},
        {txtRicevuta, "Ricevuta"},   {txtTesserato, "Tesserato"},     {txtRecapito, "Recapito"},
        {txtNumTessera, "NumTessera"}, {txtIncaricato, "Incaricato"}, {lblAnnoRit, "AnnoRit"},
        {lblDataRit, "DataRit"},     {lblDataRic, "DataRic"},
    };
    for (const auto &[control, name] : free)
        bind(control, QLatin1String(name));
    bind(txtGiornoRit, QStringLiteral("GiornoRit"), Entry::Choice);
    bind(txtMeseRit, QStringLiteral("MeseRit"), Entry::Choice);
    bind(txtGiornoRic, QStringLiteral("GiornoRic"), Entry::Choice);
    bind(txtMeseRic, QStringLiteral("MeseRic"), Entry::Choice);
    bind(lblAnnoRic, QStringLiteral("AnnoRic"), Entry::Digits);
    bind(txtData, QStringLiteral("Data"), Entry::DatePicker, QStringLiteral("abbonamenti_data"));
    bind(txtImporto, QStringLiteral("Importo"), Entry::Amount);
    bind(txtIngressi, QStringLiteral("Ingressi"), Entry::Digits);
    bind(txtCodFisc, QStringLiteral("CodFisc"), Entry::Upper);
    bind(txtEmail, QStringLiteral("Email"), Entry::Email);
    // The year of the archive and the expiry year outlast a new record.
    keepOnNew(lblAnnoRit);
    keepOnNew(lblAnnoRic);
    onExit(txtImporto, [this] { txtImportoExit(); });
    onExit(txtEmail, [this] {
        if (trimmed(txtEmail) != txtEmail->text())
            txtEmail->setText(trimmed(txtEmail));
    });
}

// ---- year, record hooks ---------------------------------------------------------

QString TfrmAbbonamenti::filePath() const { return lblFile->text(); }

void TfrmAbbonamenti::openYear(const QString &year, const QString &path) {
    lblFile->setText(path);
    lblAnnoRit->setText(year);
    lblAnnoRic->setText(year);
}

void TfrmAbbonamenti::newRecordDefaults() { txtImporto->setText(QStringLiteral("0,00")); }

std::optional<QString> TfrmAbbonamenti::newNumber() {
    rec::RecordFile f(filePath(), layout());
    const bool opened = f.open();
    const auto count = opened ? f.count() : std::nullopt;
    if (!f.close() || !count) {
        msg::error(texts::accessError(), this);
        return std::nullopt;
    }
    const auto settings = numbering::read(numbering::Document::Abbonamenti);
    if (!settings) {
        msg::error(numbering::settingsError(), this);
        return std::nullopt;
    }
    lblInizio->setText(rtl::Trim(settings->inizio).isEmpty() ? QStringLiteral("1") : settings->inizio);
    lblSolare->setText(settings->annoSolare);
    return numbering::format(*settings, *count, sysclock::today());
}

void TfrmAbbonamenti::cmdNuovoClick() {
    const auto number = newNumber();
    if (!number)
        return;
    subNuovoRecord();
    txtNumRic->setText(*number);
    txtData->setText(rtl::DateToStr(sysclock::today()));
    txtGiornoRit->setFocus();
}

bool TfrmAbbonamenti::duplicatePrepare() {
    const auto number = newNumber();
    if (number)
        txtNumRic->setText(*number);
    return number.has_value();
}

void TfrmAbbonamenti::duplicateClears() {
    for (QComboBox *c : {txtGiornoRit, txtMeseRit, txtGiornoRic, txtMeseRic})
        setTextOf(c, QString());
    txtData->setText(rtl::DateToStr(sysclock::today()));
}

// ---- checks -------------------------------------------------------------------

bool TfrmAbbonamenti::requireDay(QComboBox *day, const QString &missing) {
    if (!requireText(day, missing + QLatin1Char('.')))
        return false;
    return trimmed(day).size() >= 2 || fail(msg::Kind::Warning, missing + S(" usando due cifre."), day);
}

bool TfrmAbbonamenti::requireMonthName(QComboBox *month, const QString &closing) {
    return daymonth::monthNumber(month->currentText()) != 0 ||
           fail(msg::Kind::Warning, S("Attenzione: selezionare il mese dal menu a cascata.") + kEmptyLine + closing,
                month);
}

bool TfrmAbbonamenti::requireExpiryYear() {
    return lblAnnoRic->text().size() == 4 ||
           fail(msg::Kind::Warning, S("Attenzione: indicare l'anno di scadenza abbonamento utilizzando quattro cifre."),
                lblAnnoRic);
}

bool TfrmAbbonamenti::requireBuiltDate(QLabel *target, QComboBox *day, QComboBox *month, const QString &year,
                                       const QString &closing) {
    target->setText(daymonth::dateText(day->currentText(), month->currentText(), year));
    const QString date = trimmed(target);
    return rtl::IsDate(date) ||
           fail(msg::Kind::Plain, S("Attenzione: la data ") + date + S(" non esiste.") + kEmptyLine + closing, day);
}

bool TfrmAbbonamenti::requireSubscriptionData(const QString &needs) {
    return requireText(txtImporto, needs + S("l'importo in euro dell'abbonamento.")) &&
           requireText(txtDescrizione, needs + kDescription) &&
           requireText(txtTesserato, needs + S("il nome dell'Abbonato.")) &&
           requireText(txtCodFisc, needs + S("il codice fiscale dell'Abbonato."));
}

bool TfrmAbbonamenti::requireExpiryDayAndMonth(const QString &needs) {
    return requireDay(txtGiornoRic, needs + kExpiryDay) && requireText(txtMeseRic, needs + kExpiryMonth);
}

bool TfrmAbbonamenti::saveChecks() {
    return requireDay(txtGiornoRit, kSaveNeeds + kStartDay) && requireText(txtMeseRit, kSaveNeeds + kStartMonth) &&
           requireText(txtNumRic, kSaveNeeds + S("il numero di abbonamento.")) &&
           requireText(txtData, kSaveNeeds + S("la data di emissione dell'abbonamento.")) &&
           requireSubscriptionData(kSaveNeeds) && requireExpiryDayAndMonth(kSaveNeeds) &&
           requireMonthName(txtMeseRit, kSaveClosing) && requireMonthName(txtMeseRic, kSaveClosing) &&
           requireExpiryYear() &&
           requireBuiltDate(lblDataRit, txtGiornoRit, txtMeseRit, lblAnnoRit->text(), kSaveClosing) &&
           requireBuiltDate(lblDataRic, txtGiornoRic, txtMeseRic, lblAnnoRic->text(), kSaveClosing);
}

// ---- own buttons ---------------------------------------------------------------

void TfrmAbbonamenti::txtImportoExit() { txtImporto->setText(rtl::AmountText(txtImporto->text(), 4)); }

void TfrmAbbonamenti::impRitiroClick() {
    const QDate today = sysclock::today();
    txtGiornoRit->setCurrentIndex(today.day() - 1);
    txtMeseRit->setCurrentIndex(today.month() - 1);
}

void TfrmAbbonamenti::impClienteClick() { TfrmTrovaAnagrafica::Pick(this, QStringLiteral("abbonamenti")); }

void TfrmAbbonamenti::btnCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

void TfrmAbbonamenti::cmdNumerazioneClick() { TfrmNumerazione::Edit(this, numbering::Document::Abbonamenti); }

void TfrmAbbonamenti::cmdStampaClick() { TfrmStampaVisita::Open(this); }

void TfrmAbbonamenti::cmdAnteprimaClick() { TfrmAnteprimaAbbonamento::Open(this); }

void TfrmAbbonamenti::cmdEmailClick() {
    const QString needs = S("Attenzione: per inviare l'e-mail è necessario indicare ");
    if (!requireText(txtTesserato, needs + S("cognome e nome dell'Abbonato.")) ||
        !requireText(txtNumTessera, needs + S("il numero di tessera.")) ||
        !requireText(txtGiornoRit, needs + kStartDay + QLatin1Char('.')) ||
        !requireText(txtMeseRit, needs + kStartMonth) ||
        !requireText(txtGiornoRic, needs + kExpiryDay + QLatin1Char('.')) ||
        !requireText(txtMeseRic, needs + kExpiryMonth) || !requireText(txtDescrizione, needs + kDescription) ||
        !requireText(txtEmail, needs + S("l'indirizzo e-mail dell'Iscritto.")))
        return;
    const QString body =
        S("Gentile Sig. ") + trimmed(txtTesserato) +
        S(", con la presente le confermiamo la sottoscrizione del suo abbonamento per ") + trimmed(txtDescrizione) +
        S(", abbinato alla sua tessera n. ") + trimmed(txtNumTessera) + S(". L'abbonamento è valido a partire dal ") +
        trimmed(txtGiornoRit) + QLatin1Char(' ') + trimmed(txtMeseRit) + QLatin1Char(' ') + trimmed(lblAnnoRit) +
        S(" e scade in data ") + trimmed(txtGiornoRic) + QLatin1Char(' ') + trimmed(txtMeseRic) + QLatin1Char(' ') +
        trimmed(lblAnnoRic) + S(". Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
    // The opener percent-encodes subject and body, so "&" or "#" in a
    // description cannot cut the message short.
    TMisc::Open(TMisc::mailto(trimmed(txtEmail), QStringLiteral("Conferma sottoscrizione abbonamento"), body));
}

TfrmAbbonamenti::DeadlineHandover TfrmAbbonamenti::deadlineHandover() const {
    const QString year = trimmed(lblAnnoRic);
    return {progdir::file(year + archivefiles::Scadenze),
            QStringLiteral("Scadenzario anno ") + year,
            trimmed(txtGiornoRic),
            trimmed(txtMeseRic),
            year,
            trimmed(txtTesserato),
            trimmed(txtCodFisc),
            trimmed(txtNumTessera),
            trimmed(txtRecapito),
            trimmed(txtDescrizione),
            trimmed(txtImporto),
            trimmed(txtRicevuta)};
}

void TfrmAbbonamenti::btnInserisciScaClick() {
    const bool ok =
        (position() ||
         fail(msg::Kind::Warning,
              S("Attenzione: per inserire i dati nello Scadenzario è prima necessario salvare in archivio la scheda "
                "dell'abbonamento."),
              txtGiornoRit)) &&
        requireSubscriptionData(kDeadlineNeeds) && requireExpiryDayAndMonth(kDeadlineNeeds) &&
        requireMonthName(txtMeseRic, kDeadlineClosing) && requireExpiryYear() &&
        requireBuiltDate(lblDataRic, txtGiornoRic, txtMeseRic, lblAnnoRic->text(), kDeadlineClosing);
    if (ok)
        openDeadlineInsertion(deadlineHandover());
}

void TfrmAbbonamenti::cmdTrovaClick() { openSearch(); }

void TfrmAbbonamenti::cmdRiepGiornalieroClick() { openSummary(Summary::Giornaliero, trimmed(lblAnnoRit)); }

void TfrmAbbonamenti::cmdRiepMensileClick() { openSummary(Summary::Mensile, trimmed(lblAnnoRit)); }

void TfrmAbbonamenti::cmdRiepAnnualeClick() { openSummary(Summary::Annuale, trimmed(lblAnnoRit)); }

void TfrmAbbonamenti::cmdEsportaClick() { openExport(); }

// ---- dialogs of the search, summaries, export and deadlines ---------------------

void TfrmAbbonamenti::openSearch() {
    // TfrmTrovaAbbonamenti with the caller tag "abbonamenti".
}

void TfrmAbbonamenti::openSummary(Summary, const QString &) {
    // TfrmRiepGiornalieroAbb and TfrmRiepMensileAbb with lblAnno := the
    // year; TfrmRiepAnnualeAbb.
}

void TfrmAbbonamenti::openExport() {
    // TfrmExpAbbonamenti.
}

void TfrmAbbonamenti::openDeadlineInsertion(const DeadlineHandover &) {
    // TfrmInserisciSca, prefilled with the values.
}
