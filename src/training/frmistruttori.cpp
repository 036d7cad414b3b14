/*
 * Builds the instructors archive window on the shared ArchiveWindow. The constructor sets the
 * layout, title, help and toolbar, opens the instructors master file and adds a button for the
 * due-contracts list. It then builds seven framed sections of boxes bound to record fields, adds
 * attachments, and registers the window as the instructor picker's loader under the instructors
 * tag. saveChecks refuses a record without a surname, a name, two valid contract dates in order
 * and the warning days. The two amount boxes are reformatted whenever focus leaves them. Side and
 * toolbar buttons open the search, the due list, print, preview, Excel export, four code checkers
 * and a new e-mail.
 */
#include "frmistruttori.h"

#include "archive/store/archivefiles.h"
#include "archive/export/exportdialog.h"
#include "archive/window/pickers.h"
#include "archive/store/records.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/frmcodfisc.h"
#include "dialogs/frmpartitaiva.h"
#include "dialogs/tags.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "platform/opener.h"
#include "training/frmanteprimaistruttore.h"
#include "training/frmcarta.h"
#include "training/frmdarinnovare.h"
#include "training/frmexpistruttori.h"
#include "training/frmiban.h"
#include "training/frmstampaistruttore.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Trims whatever textOf reads from the widget, so blanks around a date or an address never reach
// StrToDate or the mail link.
QString trimmed(const QWidget *w) { return rtl::Trim(ArchiveWindow::textOf(w)); }

// Two texts::LFCR breaks, which leave a blank line between the problem and the advice in each save
// message.
const QString kEmptyLine = texts::LFCR + texts::LFCR;

// One entry per paragraph of the window's guide, in the order they are shown.
QStringList helpText() {
    return {
        utf8("L'anagrafica Istruttori raccoglie i dati degli istruttori e dei collaboratori che operano presso la "
             "palestra o l'associazione; gli istruttori registrati possono essere importati nelle schede dei corsi e "
             "nelle schede di allenamento."),
        utf8("Per ogni istruttore si possono registrare i dati anagrafici, i recapiti, le qualifiche, i giorni e gli "
             "orari di disponibilità, le attività seguite, le coordinate bancarie, la carta di credito e il documento "
             "di riconoscimento."),
        utf8("La sezione del contratto riporta codice, categoria, livello, tipo di contratto, data di assunzione, "
             "prossima scadenza con i giorni di preavviso e il compenso; il pulsante con il segnale di avviso mostra "
             "l'elenco dei contratti in scadenza o già scaduti."),
        utf8("A ogni scheda si possono allegare fino a tre file o cartelle, ciascuno con una descrizione, con il "
             "pulsante degli allegati."),
        utf8("Per inserire un nuovo istruttore premere Nuovo, compilare la scheda e premere Salva; per aggiornare una "
             "scheda richiamarla con i pulsanti di spostamento o con la ricerca, modificarla e premere Salva."),
        utf8("I pulsanti accanto al codice fiscale, alla partita IVA, all'IBAN e alla carta di credito ne controllano "
             "la correttezza; il pulsante accanto all'indirizzo e-mail prepara un nuovo messaggio."),
        utf8("La ricerca trova le schede con parole anche parziali in uno o più campi contemporaneamente; l'elenco "
             "dei risultati si può stampare. L'archivio si può esportare in Microsoft Excel e la scheda corrente si "
             "può stampare o visualizzare in anteprima."),
    };
}

}  // namespace

TfrmIstruttori::TfrmIstruttori(QWidget *parent) : ArchiveWindow(parent) {
    setObjectName(QStringLiteral("frmIstruttori"));
    Config c;
    c.layout = &rec::TSchedaIstruttore::layout();
    c.title = QStringLiteral("Anagrafica Istruttori");
    c.readyHint = QStringLiteral("Pronto per salvare una nuova scheda...");
    c.helpTitle = QStringLiteral("Applicazione Anagrafica Istruttori.");
    c.helpText = helpText();
    c.hints = {
        {Nuovo, utf8("Prepara la schermata per la registrazione di una nuova scheda.")},
        {Guida, utf8("Visualizza la guida in linea.")},
    };
    c.panelSize = QSize(1000, 590);
    // setupArchive creates the buttons in this list, including Guida. That is why cmdScaduti,
    // which is passed cmdGuida, is added only after this call.
    setupArchive(c,
                 {Nuovo, Salva, Trova, File, Anteprima, Stampa, Primo, Indietro, Avanti, Ultimo, Esporta, Guida, Esci});
    // The same master file that TfrmExpIstruttori::archivePath gives to the export.
    setArchiveFile(archivefiles::masterFile(archivefiles::Istruttori));
    cmdScaduti = addToolbarButton(QStringLiteral("cmdScaduti"), QStringLiteral("Scaduti"),
                                  QIcon(art::icon(art::Icon::Calendar, 32)),
                                  utf8("Visualizza il riepilogo dei contratti in scadenza o scaduti."), cmdGuida);
    connect(cmdScaduti, &QToolButton::clicked, this, &TfrmIstruttori::cmdScadutiClick);
    buildFields();
    addAttachments(tags::istruttori);

    // The instructor search and the contracts list load a whole record and
    // its number here.
    pickers::instructor().add(tags::istruttori, this, [this](int position, const rec::Record &instructor) {
        showRecord(position, instructor);
    });

    // Each handler rewrites its box with rtl::AmountText each time focus leaves it.
    onExit(txtTotale, [this] { txtTotaleExit(); });
    onExit(txtRata, [this] { txtRataExit(); });
}

void TfrmIstruttori::buildFields() {
    using R = rec::TSchedaIstruttore;
    using form::Place;
    // Narrow starting widths: each box grows to its longest value in its font.
    const int date = 80, small = 60, amount = 80;
    // The seven sections are made before the table so that the rows below and the two-column
    // layout at the end can refer to them.
    form::Section &personal = addFrame(QStringLiteral("Anagrafica"), utf8(" Dati anagrafici "), 2);
    form::Section &contacts = addFrame(QStringLiteral("Recapiti"), utf8(" Recapiti "), 2);
    form::Section &titles = addFrame(QStringLiteral("Qualifiche"), utf8(" Qualifiche "), 1);
    form::Section &bank = addFrame(QStringLiteral("Banca"), utf8(" Banca e carta di credito "), 2);
    form::Section &other = addFrame(QStringLiteral("Altro"), utf8(" Attività e pagamento "), 1);
    form::Section &document = addFrame(QStringLiteral("Documento"), utf8(" Documento di riconoscimento "), 2);
    form::Section &contract = addFrame(QStringLiteral("Contratto"), utf8(" Contratto "), 2);

    // A single search picture is shared by the four checker buttons; the e-mail button uses its
    // own envelope.
    const QPixmap check = art::icon(art::Icon::Search, 20);
    btnCodFisc = picture(QStringLiteral("btnCodFisc"), check, utf8("Controlla il codice fiscale."));
    btnIva = picture(QStringLiteral("btnIva"), check, utf8("Controlla il numero di partita IVA."));
    btnIban = picture(QStringLiteral("btnIban"), check, utf8("Controlla l'IBAN."));
    btnCarta = picture(QStringLiteral("btnCarta"), check, utf8("Controlla il numero di carta di credito."));
    btnEmail = picture(QStringLiteral("btnEmail"), art::icon(art::Icon::Envelope, 20),
                       utf8("Invia una e-mail all'indirizzo indicato."));

    // Each row ties a caption and a box to a record field with an input rule, a width and the box
    // that Enter moves to. Enter does not follow row order. After the birth date it goes to Comune
    // di nascita two rows down, then its province, then Partita IVA. It passes through every box
    // and wraps from Rata back to Cognome. Rows with an empty field, such as the check buttons,
    // bind nothing and have no Enter target.
    form::Table<R> t;
    t.in(
        personal,
        {
            // caption,                          component,                       field,           rule,                     width, Enter
            {"Cognome:", FORM_COMPONENT(txtCognome), "Cognome", form::text(), 0, txtNome, Place::Wide},
            {"Nome:", FORM_COMPONENT(txtNome), "Nome", form::text(), 0, txtCodFisc, Place::Wide},
            {"Codice fiscale:", FORM_COMPONENT(txtCodFisc), "CodFisc", form::fiscalCode(), 0, txtSesso, Place::Wide},
            {{}, FORM_COMPONENT(btnCodFisc), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Sesso:", FORM_COMPONENT(txtSesso), "Sesso", form::upper().centred(), 40, txtDataNasc, Place::Beside},
            {"Data di nascita:", FORM_COMPONENT(txtDataNasc), "DataNasc", form::dateText(), date, txtComuneNasc},
            {"Partita IVA:", FORM_COMPONENT(txtIva), "Iva", form::vatNumber(), 0, txtIndirizzo},
            {{}, FORM_COMPONENT(btnIva), {}, form::widget(), 0, nullptr, Place::Beside},
            {"Comune di nascita:", FORM_COMPONENT(txtComuneNasc), "ComuneNasc", form::text(), 0, txtProvNasc,
             Place::Wide},
            {"Prov.", FORM_COMPONENT(txtProvNasc), "ProvNasc", form::province(), small, txtIva, Place::Beside},
            {"Via e numero civico:", FORM_COMPONENT(txtIndirizzo), "Indirizzo", form::text(), 0, txtCap, Place::Wide},
            {"CAP:", FORM_COMPONENT(txtCap), "Cap", form::postcode(), small, txtComuneRes, Place::Line},
            {"Stato civile:", FORM_COMPONENT(txtStato), "Stato", form::text(), 0, txtFamiliari},
            {"Comune di residenza:", FORM_COMPONENT(txtComuneRes), "ComuneRes", form::text(), 0, txtProvRes,
             Place::Wide},
            {"Prov.", FORM_COMPONENT(txtProvRes), "ProvRes", form::province(), small, txtStato, Place::Beside},
            {"Giorni e orari disponibilità:", FORM_COMPONENT(txtFamiliari), "Familiari", form::text(), 0, txtRecapito,
             Place::Wide},
        });
    t.in(contacts, {
                       {"Recapito preferenziale:", FORM_COMPONENT(txtRecapito), "Recapito", form::text(), 0, txtTelCasa,
                        Place::Wide},
                       {"Tel. casa:", FORM_COMPONENT(txtTelCasa), "TelCasa", form::phone(), 0, txtTelCel},
                       {"Tel. cellulare:", FORM_COMPONENT(txtTelCel), "TelCel", form::phone(), 0, txtTelUff},
                       {"Tel. ufficio:", FORM_COMPONENT(txtTelUff), "TelUff", form::phone(), 0, txtFax},
                       {"Fax:", FORM_COMPONENT(txtFax), "Fax", form::phone(), 0, txtEmail},
                       {"E-mail:", FORM_COMPONENT(txtEmail), "Email", form::email(), 0, txtQualifiche, Place::Wide},
                       {{}, FORM_COMPONENT(btnEmail), {}, form::widget(), 0, nullptr, Place::Beside},
                   });
    t.in(titles,
         {
             {"Qualifica principale:", FORM_COMPONENT(txtQualifiche), "Qualifiche", form::text(), 0, txtProfessione},
             {"Altri titoli:", FORM_COMPONENT(txtProfessione), "Professione", form::text(), 0, txtIban},
         });
    t.in(bank, {
                   {"IBAN:", FORM_COMPONENT(txtIban), "Iban", form::iban(), 0, txtIntestatario, Place::Wide},
                   {{}, FORM_COMPONENT(btnIban), {}, form::widget(), 0, nullptr, Place::Beside},
                   {"Intestatario C/C:", FORM_COMPONENT(txtIntestatario), "Intestatario", form::text(), 0, txtBanca},
                   {"Banca:", FORM_COMPONENT(txtBanca), "Banca", form::text(), 0, txtCarta},
                   {"Carta di credito n.", FORM_COMPONENT(txtCarta), "Carta", form::cardNumber(), 0, txtScadeCarta,
                    Place::Wide},
                   {{}, FORM_COMPONENT(btnCarta), {}, form::widget(), 0, nullptr, Place::Beside},
                   {"Scadenza:", FORM_COMPONENT(txtScadeCarta), "ScadeCarta", form::dateText(), date, txtProdotti,
                    Place::Line},
               });
    t.in(other,
         {
             {"Attività seguite attualmente:", FORM_COMPONENT(txtProdotti), "Prodotti", form::text(), 0, txtPagamento},
             {"Modalità di pagamento:", FORM_COMPONENT(txtPagamento), "Pagamento", form::text(), 0, txtNote},
             {"Note:", FORM_COMPONENT(txtNote), "Note", form::text(), 0, txtTipoDoc},
         });
    t.in(document,
         {
             {"Tipo di documento:", FORM_COMPONENT(txtTipoDoc), "TipoDoc", form::text(), 0, txtNumDoc},
             {"Numero:", FORM_COMPONENT(txtNumDoc), "NumDoc", form::text(), 0, txtEnteRil},
             {"Ente di rilascio:", FORM_COMPONENT(txtEnteRil), "EnteRil", form::text(), 0, txtDataRil, Place::Wide},
             {"Data di rilascio:", FORM_COMPONENT(txtDataRil), "DataRil", form::dateText(), date, txtDataSca},
             {"Data di scadenza:", FORM_COMPONENT(txtDataSca), "DataSca", form::dateText(), date, txtCodice},
         });
    // Captions and record fields differ here: Livello is stored in Zona and Tipo contratto in
    // Acquisto. The field name is what binds the box to the record.
    t.in(contract,
         {
             {"Codice Istruttore:", FORM_COMPONENT(txtCodice), "Codice", form::text(), 0, txtCategoria},
             {"Categoria:", FORM_COMPONENT(txtCategoria), "Categoria", form::text(), 0, txtZona},
             {"Livello:", FORM_COMPONENT(txtZona), "Zona", form::text(), 0, txtAcquisto},
             {"Tipo contratto:", FORM_COMPONENT(txtAcquisto), "Acquisto", form::text(), 0, txtDecorrenza},
             {"Data assunzione:", FORM_COMPONENT(txtDecorrenza), "Decorrenza", form::dateText(), date, txtScadenza},
             {"Prossima scadenza:", FORM_COMPONENT(txtScadenza), "Scadenza", form::dateText(), date, txtPreavviso},
             {"Giorni di preavviso:", FORM_COMPONENT(txtPreavviso), "Preavviso", form::digits().centred(), small,
              txtTotale},
             {"Compenso totale: €", FORM_COMPONENT(txtTotale), "Totale", form::amount(), amount, txtFrazionamento},
             {"Frazionamento:", FORM_COMPONENT(txtFrazionamento), "Frazionamento", form::text(), 0, txtRata},
             // The box takes 15 characters although the field holds 50.
             {"Importo rata: €", FORM_COMPONENT(txtRata), "Rata", form::amount().max(15), amount, txtCognome},
         });
    buildForm(t);

    // Every box in bold Verdana, at 10 points so that each code and number
    // shows whole with both columns side by side. A box may grow narrower
    // than the widest letter of that font would have it.
    QFont boxes(QStringLiteral("Verdana"), 10, QFont::Bold);
    // findChildren is recursive, so it reaches every QLineEdit under the window at this point, not
    // just the boxes from the table.
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        e->setFont(boxes);
        // 48 is only a floor for boxes that have no minimum. A box that already has a minimum
        // width keeps its own.
        if (e->minimumWidth() == 0)
            e->setMinimumWidth(48);
    }
    // The two province boxes are combo boxes, and the QLineEdit loop does not set the font on the
    // combo boxes themselves.
    for (QComboBox *e : {txtProvNasc, txtProvRes})
        e->setFont(boxes);

    connect(btnCodFisc, &ClickableLabel::clicked, this, &TfrmIstruttori::btnCodFiscClick);
    connect(btnIva, &ClickableLabel::clicked, this, &TfrmIstruttori::btnIvaClick);
    connect(btnIban, &ClickableLabel::clicked, this, &TfrmIstruttori::btnIbanClick);
    connect(btnCarta, &ClickableLabel::clicked, this, &TfrmIstruttori::btnCartaClick);
    connect(btnEmail, &ClickableLabel::clicked, this, &TfrmIstruttori::btnEmailClick);

    // One record panel in two columns that read in the record's order:
    // personal data, contacts and qualifications on the left; bank and card,
    // activities, identity document and contract on the right. Rows are
    // close together so the whole record fits the smallest window.
    for (form::Section *s : {&personal, &contacts, &titles, &bank, &other, &document, &contract}) {
        // Tighter margins and spacing than the defaults; the comment above gives the reason.
        s->column->setContentsMargins(10, 4, 10, 4);
        s->grid->setVerticalSpacing(4);
    }
    panRecord = new QFrame(body());
    panRecord->setObjectName(QStringLiteral("panRecord"));
    clearsHint(panRecord);
    auto *columns = new QHBoxLayout(panRecord);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(8);
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    for (form::Section *s : {&personal, &contacts, &titles})
        left->addWidget(s->panel);
    // The stretch takes up the spare height, so the sections stay packed at the top of each
    // column.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    for (form::Section *s : {&bank, &other, &document, &contract})
        right->addWidget(s->panel);
    right->addStretch(1);
    // Equal stretch factors give each column half of the spare width.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto *outer = new QVBoxLayout(body());
    outer->setContentsMargins(0, 2, 0, 0);
    outer->addWidget(panRecord, 1);
}

// ---- record hooks ---------------------------------------------------------

void TfrmIstruttori::newRecordDefaults() {
    // Both contract dates start at today. Equal dates pass the order test in saveChecks, because
    // it refuses only a start later than the end.
    const QString today = rtl::DateToStr(sysclock::today());
    txtDecorrenza->setText(today);
    txtScadenza->setText(today);
    txtPreavviso->setText(QStringLiteral("0"));
    txtTotale->setText(QStringLiteral("0,00"));
    txtFrazionamento->clear();
    txtRata->setText(QStringLiteral("0,00"));
}

// The presence checks come before the date checks, so a blank date is reported as missing rather
// than invalid. Short-circuiting stops at the first failure, which shows only its own message.
bool TfrmIstruttori::saveChecks() {
    const QString needed = utf8("Attenzione: per salvare la scheda è necessario indicare ");
    const QString validDate =
        utf8(" non esiste.") + kEmptyLine +
        utf8("Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
    if (!requireText(txtCognome, needed + utf8("il cognome del Cliente.")) ||
        !requireText(txtNome, needed + utf8("il nome del Cliente.")) ||
        !requireText(txtDecorrenza, needed + utf8("la data di decorrenza dell'acquisto rateale effettuato.")) ||
        !requireText(txtScadenza, needed + utf8("la data di scadenza della prossima rata.")) ||
        !requireDate(txtDecorrenza, utf8("Attenzione: la data di decorrenza "), validDate) ||
        !requireDate(txtScadenza, utf8("Attenzione: la data di scadenza "), validDate))
        return false;
    // The two texts are parsed before comparing. In gg/mm/aaaa the day comes first, so comparing
    // the text would rank a later month with a smaller day as earlier.
    const QString start = trimmed(txtDecorrenza), end = trimmed(txtScadenza);
    if (rtl::StrToDate(start) > rtl::StrToDate(end))
        return fail(msg::Kind::Plain,
                    utf8("Attenzione: la data di scadenza della prossima rata (") + end +
                        utf8(") non può essere anteriore a quella di decorrenza (") + start + utf8(").") + kEmptyLine +
                        utf8("Per poter salvare la scheda è necessario indicare un intervallo di tempo valido."),
                    nullptr);
    // For the warning days only presence is checked here; any value in the box passes.
    return requireText(txtPreavviso, needed + utf8("i giorni di preavviso."));
}

void TfrmIstruttori::txtTotaleExit() { txtTotale->setText(rtl::AmountText(txtTotale->text(), 4)); }

void TfrmIstruttori::txtRataExit() { txtRata->setText(rtl::AmountText(txtRata->text(), 4)); }

// ---- dialogs and e-mail -----------------------------------------------------

void TfrmIstruttori::cmdTrovaClick() { pickers::instructor().open(this, tags::istruttori); }

// The due list recalls through the same picker entry this window registered in its constructor, so
// a double-click there loads that instructor here.
void TfrmIstruttori::cmdScadutiClick() { TfrmDaRinnovare::Open(this); }

void TfrmIstruttori::cmdStampaClick() { TfrmStampaIstruttore::Open(this); }

void TfrmIstruttori::cmdAnteprimaClick() { TfrmAnteprimaIstruttore::Open(this); }

// The export dialog is created and run through ExportDialog::run with this window as its owner.
void TfrmIstruttori::cmdEsportaClick() { ExportDialog::run<TfrmExpIstruttori>(this); }

void TfrmIstruttori::btnCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

void TfrmIstruttori::btnIvaClick() { TfrmPartitaIva::CheckField(this, txtIva->text()); }

// Passed as typed; TfrmIban::CheckField trims the text before putting it in its own box.
void TfrmIstruttori::btnIbanClick() { TfrmIban::CheckField(this, txtIban->text()); }

void TfrmIstruttori::btnCartaClick() { TfrmCarta::CheckField(this, txtCarta->text()); }

// The address is trimmed before opener::mailto builds the link that TMisc::Open opens.
void TfrmIstruttori::btnEmailClick() { TMisc::Open(opener::mailto(trimmed(txtEmail))); }
