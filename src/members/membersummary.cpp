/*
 * Shows, for one member and one date range within a single year, the records of one of five yearly
 * archives in file order, with a total. Each kind gets a Setup from a builder in the anonymous
 * namespace: its fields, line layout, captions, help and the members-window fields it reads.
 * MemberSummary turns that Setup into a ResultListDialog configuration whose accept and listed
 * callbacks filter the records and add up the amounts. buildSummary reads the fiscal code and
 * dates, picks the year file, builds the list, then shows the total and the interval. FormShow
 * builds only if that has not happened yet and queues a warning about records skipped because
 * their date or amount could not be read.
 */
#include "membersummary.h"

#include "archive/store/archivefiles.h"
#include "archive/lists/listreport.h"
#include "archive/store/records.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "platform/art.h"
#include "platform/windowregistry.h"
#include "platform/ui.h"

#include <QGridLayout>
#include <QMetaObject>

namespace {

using resultlist::LineFormat;

// All labels are Verdana bold. Value labels are 11 pt pale yellow and captions 10 pt white, and
// each gets an object name so it can be found by name.
QLabel *headerLabel(QWidget *parent, const QString &name, const QString &text, bool value) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Verdana"), value ? 11 : 10);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(value ? QStringLiteral("color: #FFE680;") : QStringLiteral("color: white;"));
    return l;
}

// Paragraphs 2 to 4 of every summary's help differ only in the area's words.
QStringList helpText(const QString &shows, const QString &records, const QString &area, const QString &section) {
    return {
        shows,
        QStringLiteral("Il riepilogo è di sola consultazione: le righe non possono essere modificate né richiamate con "
                       "un doppio clic. ") +
            records + QStringLiteral(" si registrano e si correggono nell'area ") + area +
            QStringLiteral(" del menu iniziale. La casella Trova cerca una parola nelle righe dell'elenco e il "
                           "pulsante \"Stampa riepilogo\" stampa l'elenco con l'intervallo e il totale."),
        QStringLiteral("Nella sezione ") + section +
            QStringLiteral(" dell'Archivio Iscritti indicare il codice fiscale dell'Iscritto e scegliere dal "
                           "calendario la data di inizio e quella di fine dell'intervallo, quindi premere "
                           "\"Visualizza riepilogo\". Le due date devono appartenere allo stesso anno solare, perché "
                           "ogni anno ha un archivio a sé; le schede datate proprio il primo o l'ultimo giorno "
                           "dell'intervallo sono comprese."),
        QStringLiteral("Per non dover digitare il codice fiscale, richiamare prima la scheda dell'Iscritto con il "
                       "pulsante Trova dell'Archivio Iscritti: il codice fiscale viene riportato automaticamente "
                       "nella sezione ") +
            section + QStringLiteral(" e il nome dell'Iscritto compare nell'intestazione del riepilogo."),
    };
}

// Subscriptions are filtered on their issue date "Data" and summed on "Importo". The group puts
// the number and date into a 26-column block, so that the validity dates after it line up.
MemberSummary::Setup abbonamenti() {
    using A = rec::TSchedaAbbonamento;
    MemberSummary::Setup s;
    s.name = QStringLiteral("frmRiepAbbonamenti");
    s.title = QStringLiteral("Riepilogo abbonamenti");
    s.extension = archivefiles::Abbonamenti;
    s.layout = &A::layout();
    s.codeField = A::field("CodFisc");
    s.dateField = A::field("Data");
    s.amountField = A::field("Importo");
    s.line = LineFormat()
                 .group(26, LineFormat()
                                .text(QStringLiteral("Abb. n. "))
                                .field(A::field("NumRic"))
                                .text(QStringLiteral(" del "))
                                .field(A::field("Data")))
                 .text(QStringLiteral("  Dal: "))
                 .field(A::field("DataRit"), 10)
                 .text(QStringLiteral("  Al: "))
                 .field(A::field("DataRic"), 10)
                 .text(QStringLiteral("  "))
                 .field(A::field("Descrizione"), 40)
                 .text(QStringLiteral("  Ingressi max n. "))
                 .field(A::field("Ingressi"), 4)
                 .text(QStringLiteral("  € "))
                 .field(A::field("Importo"));
    s.totalCaption = QStringLiteral("TOTALE PAGATO :");
    s.printPrefix = QStringLiteral("Abbonamenti dell'Iscritto ");
    s.codFisc = &TfrmIscritti::txtCodFiscAbb;
    s.start = &TfrmIscritti::txtDataInizioAbb;
    s.end = &TfrmIscritti::txtDataFineAbb;
    s.helpTitle = QStringLiteral("Riepilogo Abbonamenti.");
    s.helpText = helpText(
        QStringLiteral("Il Riepilogo Abbonamenti elenca, nell'ordine in cui sono stati registrati, gli abbonamenti "
                       "sottoscritti dall'Iscritto con data di emissione compresa nell'intervallo scelto: numero e "
                       "data dell'abbonamento, periodo di validità, descrizione, numero massimo di ingressi e importo, "
                       "con il totale pagato. Si apre dalla sezione Abbonamenti dell'Archivio Iscritti."),
        QStringLiteral("I nuovi abbonamenti"), QStringLiteral("Abbonamenti"), QStringLiteral("Abbonamenti"));
    return s;
}

MemberSummary::Setup ingressi() {
    using I = rec::TSchedaIngresso;
    MemberSummary::Setup s;
    s.name = QStringLiteral("frmRiepIngressi");
    s.title = QStringLiteral("Riepilogo ingressi");
    s.extension = archivefiles::Ingressi;
    s.layout = &I::layout();
    s.codeField = I::field("CodFisc");
    // Entries are dated by "DataRit" and set no amount field, so their total is a count of the
    // rows. The 13 blanks put the count after column 30, because "TOTALE INGRESSI :" is 17
    // characters long.
    s.dateField = I::field("DataRit");
    s.line = LineFormat()
                 .text(QStringLiteral("Data: "))
                 .field(I::field("DataRit"), 10)
                 .text(QStringLiteral("  Ora: "))
                 .field(I::field("OraRit"), 5)
                 .text(QStringLiteral("  "))
                 .field(I::field("Attivita"), 40)
                 .text(QStringLiteral("  Ingressi rim. "))
                 .field(I::field("Ingressi"), 4)
                 .text(QStringLiteral("  Note: "))
                 .field(I::field("Note"));
    s.totalCaption = QStringLiteral("TOTALE INGRESSI :");
    s.totalBlanks = 13;
    s.printPrefix = QStringLiteral("Ingressi dell'Iscritto ");
    s.codFisc = &TfrmIscritti::txtCodFiscIng;
    s.start = &TfrmIscritti::txtDataInizioIng;
    s.end = &TfrmIscritti::txtDataFineIng;
    s.helpTitle = QStringLiteral("Riepilogo Ingressi.");
    s.helpText = helpText(
        QStringLiteral("Il Riepilogo Ingressi elenca, nell'ordine in cui sono stati registrati, gli ingressi in "
                       "palestra dell'Iscritto avvenuti nell'intervallo scelto: data e ora dell'ingresso, attività "
                       "svolta, ingressi rimanenti e note, con il numero totale degli ingressi. Si apre dalla sezione "
                       "Ingressi dell'Archivio Iscritti."),
        QStringLiteral("I nuovi ingressi"), QStringLiteral("Ingressi"), QStringLiteral("Ingressi"));
    return s;
}

MemberSummary::Setup scadenze() {
    using S = rec::TSchedaScadenza;
    MemberSummary::Setup s;
    s.name = QStringLiteral("frmRiepScadenze");
    s.title = QStringLiteral("Riepilogo Scadenze e Appuntamenti");
    s.extension = archivefiles::Scadenze;
    s.layout = &S::layout();
    s.codeField = S::field("CodFisc");
    s.dateField = S::field("Data");
    s.amountField = S::field("Costo");
    s.line = LineFormat()
                 .field(S::field("Dettagli"), 48)
                 .text(QStringLiteral("  Data: "))
                 .field(S::field("Data"), 10)
                 .text(QStringLiteral("  Ora: "))
                 .field(S::field("Ora"), 5)
                 .text(QStringLiteral("  Durata: "))
                 .field(S::field("Rateazione"), 15)
                 .text(QStringLiteral("  A:  "))
                 .field(S::field("Beneficiario"), 30)
                 .text(QStringLiteral("  € "))
                 .field(S::field("Costo"));
    s.totalCaption = QStringLiteral("TOTALE PAGATO :");
    s.printPrefix = QStringLiteral("Scadenze e appuntamenti dell'Iscritto ");
    s.codFisc = &TfrmIscritti::txtCodFiscSca;
    s.start = &TfrmIscritti::txtDataInizioSca;
    s.end = &TfrmIscritti::txtDataFineSca;
    s.helpTitle = QStringLiteral("Riepilogo Scadenze e Appuntamenti.");
    s.helpText = helpText(
        QStringLiteral("Il Riepilogo Scadenze e Appuntamenti elenca, nell'ordine in cui sono stati registrati, le "
                       "scadenze e gli appuntamenti dell'Iscritto con data compresa nell'intervallo scelto: causale, "
                       "data, ora, durata prevista, beneficiario e importo, con il totale pagato. Si apre dalla "
                       "sezione Scadenze dell'Archivio Iscritti."),
        QStringLiteral("Le nuove scadenze e i nuovi appuntamenti"), QStringLiteral("Scadenze"),
        QStringLiteral("Scadenze"));
    return s;
}

MemberSummary::Setup corsi() {
    using C = rec::TSchedaCorso;
    MemberSummary::Setup s;
    s.name = QStringLiteral("frmRiepCorsi");
    s.title = QStringLiteral("Riepilogo corsi");
    s.extension = archivefiles::Corsi;
    s.layout = &C::layout();
    // The member is looked for in the course's participants field rather than in a single code
    // field. Its lines are the ones built by memberpicker::participantLine, each of which carries
    // "C.F." followed by the code.
    s.codeField = C::field("Frequentatori");
    s.dateField = C::field("Data");
    s.amountField = C::field("Quota");
    s.line = LineFormat()
                 .field(C::field("Corso"), 43)
                 .text(QStringLiteral("  Tipo: "))
                 .field(C::field("Tipologia"), 30)
                 .text(QStringLiteral("  Da: "))
                 .field(C::field("Data"), 10)
                 .text(QStringLiteral("  A: "))
                 .field(C::field("DataFine"), 10)
                 .text(QStringLiteral("  N. lezioni: "))
                 .field(C::field("Lezioni"), 4)
                 .text(QStringLiteral("  Quota: € "))
                 .field(C::field("Quota"));
    s.totalCaption = QStringLiteral("TOTALE PAGATO :");
    s.printPrefix = QStringLiteral("Corsi frequentati dall'Iscritto ");
    s.codFisc = &TfrmIscritti::txtCodFiscCor;
    s.start = &TfrmIscritti::txtDataInizioCor;
    s.end = &TfrmIscritti::txtDataFineCor;
    s.helpTitle = QStringLiteral("Riepilogo Corsi.");
    s.helpText = helpText(
        QStringLiteral("Il Riepilogo Corsi elenca, nell'ordine in cui sono stati registrati, i corsi organizzati "
                       "frequentati dall'Iscritto, cioè quelli nel cui elenco dei partecipanti compare il suo codice "
                       "fiscale, con data di inizio compresa nell'intervallo scelto: nome e tipologia del corso, "
                       "periodo, numero di lezioni e quota partecipativa, con il totale pagato. Si apre dalla sezione "
                       "Corsi dell'Archivio Iscritti."),
        QStringLiteral("I nuovi corsi e i loro partecipanti"), QStringLiteral("Corsi"), QStringLiteral("Corsi"));
    return s;
}

MemberSummary::Setup allenamenti() {
    using T = rec::TSchedaAllenamento;
    MemberSummary::Setup s;
    s.name = QStringLiteral("frmRiepAllenamenti");
    s.title = QStringLiteral("Riepilogo Schede Allenamento");
    s.extension = archivefiles::Allenamenti;
    s.layout = &T::layout();
    s.codeField = T::field("CodFisc");
    s.dateField = T::field("Data");
    s.line = LineFormat()
                 .field(T::field("Allenamento"), 40)
                 .text(QStringLiteral("  Tipo: "))
                 .field(T::field("Tipologia"), 30)
                 .text(QStringLiteral("  Da: "))
                 .field(T::field("Data"), 10)
                 .text(QStringLiteral("  A: "))
                 .field(T::field("DataFine"), 10)
                 .text(QStringLiteral("  Istruttore: "))
                 .field(T::field("Istruttore"));
    s.totalCaption = QStringLiteral("TOTALE SCHEDE ALLENAMENTO :");
    // "INTERVALLO SELEZIONATO :" is 24 characters plus 8 blanks, and "TOTALE SCHEDE ALLENAMENTO :"
    // is 27 plus 5, so in the printout both values start after column 32.
    s.intervalBlanks = 8;
    s.totalBlanks = 5;
    s.printPrefix = QStringLiteral("Schede di allenamento di ");
    s.codFisc = &TfrmIscritti::txtCodFiscAll;
    s.start = &TfrmIscritti::txtDataInizioAll;
    s.end = &TfrmIscritti::txtDataFineAll;
    s.helpTitle = QStringLiteral("Riepilogo Schede Allenamento.");
    s.helpText = helpText(
        QStringLiteral("Il Riepilogo Schede Allenamento elenca, nell'ordine in cui sono state registrate, le schede "
                       "di allenamento dell'Iscritto con data di inizio compresa nell'intervallo scelto: nome e "
                       "tipologia della scheda, periodo e istruttore, con il numero totale delle schede. Si apre "
                       "dalla sezione Allenamenti dell'Archivio Iscritti."),
        QStringLiteral("Le nuove schede di allenamento"), QStringLiteral("Allenamenti"), QStringLiteral("Allenamenti"));
    return s;
}

}  // namespace

// ---- the dialog -----------------------------------------------------------

MemberSummary::MemberSummary(const Setup &setup, QWidget *owner) : ResultListDialog(owner), m_setup(setup) {
    // These three field indexes are read by accepts and by the listed callback for every record of
    // the file.
    m_code = setup.codeField;
    m_date = setup.dateField;
    m_amount = setup.amountField;

    Config c;
    c.name = setup.name;
    c.caption = ui::caption(setup.title);
    c.kind = Kind::List;
    c.sorted = false;  // file order
    c.layout = setup.layout;
    // Reads m_file when the list is built, so buildSummary has to set it before it calls build().
    c.file = [this] { return m_file; };
    c.accept = [this](const rec::View &r) { return accepts(r); };
    c.line = setup.line;
    // Called once for each listed row; the amounts it adds up make the summed total, and m_sum is
    // cleared at the start of each build.
    c.listed = [this](const rec::View &r) {
        if (sums())
            m_sum += rtl::StrToFloat(r.text(m_amount)).value_or(0);
    };
    c.printCaption = QStringLiteral("Stampa riepilogo");
    c.closeName = QStringLiteral("btnEsci");
    c.closeCaption = QStringLiteral("Esci");
    // The members window builds before it shows the summary, to report a
    // file it cannot read instead of an empty summary.
    c.buildOnShow = false;
    setupList(c);
    // Must come after setupList, which creates the close button under the name "btnEsci".
    btnEsci = btnChiudi;

    QWidget *header = headerArea();
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 8);
    grid->setHorizontalSpacing(12);
    // Column 1 takes the spare width, so the values stretch while the captions in column 0 and the
    // help icon in column 2 keep their size.
    grid->setColumnStretch(1, 1);
    grid->addWidget(headerLabel(header, QStringLiteral("lblIscritto"), QStringLiteral("Iscritto selezionato :"), false),
                    0, 0);
    titTipologia = headerLabel(header, QStringLiteral("titTipologia"), QStringLiteral("- - -"), true);
    grid->addWidget(titTipologia, 0, 1);
    grid->addWidget(headerLabel(header, QStringLiteral("lblIntervalloSelezionato"),
                                QStringLiteral("Intervallo selezionato :"), false),
                    1, 0);
    lblIntervallo = headerLabel(header, QStringLiteral("lblIntervallo"), QString(), true);
    grid->addWidget(lblIntervallo, 1, 1);
    lblTitoloTotale = headerLabel(header, QStringLiteral("lblTitoloTotale"), setup.totalCaption, false);
    grid->addWidget(lblTitoloTotale, 2, 0);
    // Matches what showTotal writes after a failed build: "0,00" for summed totals and "0" for
    // counted ones.
    m_total = sums() ? QStringLiteral("0,00") : QStringLiteral("0");
    lblTotale = headerLabel(header, QStringLiteral("lblTotale"), m_total, true);
    grid->addWidget(lblTotale, 2, 1);
    imgGuida = new ClickableLabel(header);
    imgGuida->setObjectName(QStringLiteral("imgGuida"));
    imgGuida->setPixmap(art::icon(art::Icon::Help, 40));
    imgGuida->setToolTip(QStringLiteral("Guida"));
    imgGuida->setCursor(Qt::PointingHandCursor);
    grid->addWidget(imgGuida, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignTop);
    // Relies on headerArea() having a box layout, to which the grid is added.
    static_cast<QBoxLayout *>(header->layout())->addLayout(grid);
    // The list's layout has already measured the empty header.
    header->updateGeometry();

    lblConta = new QLabel(QStringLiteral("0"), this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    lblConta->hide();
    // Kept hidden; buildSummary writes the year file's path into it.
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();

    connect(imgGuida, &ClickableLabel::clicked, this, &MemberSummary::imgGuidaClick);
}

// The caller owns the returned dialog. An enum value outside the five cases, for example one made
// by a cast, gives nullptr.
std::unique_ptr<MemberSummary> MemberSummary::create(TfrmIscritti::Summary kind, QWidget *owner) {
    switch (kind) {
    case TfrmIscritti::Summary::Abbonamenti: return std::make_unique<TfrmRiepAbbonamenti>(owner);
    case TfrmIscritti::Summary::Ingressi: return std::make_unique<TfrmRiepIngressi>(owner);
    case TfrmIscritti::Summary::Scadenze: return std::make_unique<TfrmRiepScadenze>(owner);
    case TfrmIscritti::Summary::Corsi: return std::make_unique<TfrmRiepCorsi>(owner);
    case TfrmIscritti::Summary::Allenamenti: return std::make_unique<TfrmRiepAllenamenti>(owner);
    }
    return nullptr;
}

// Rejects a record as soon as one test fails, and in this order: the code, then the date, then the
// range, then the amount.
bool MemberSummary::accepts(const rec::View &r) {
    // The code is tested first, so the unreadable counters below count only this member's records
    // and never those of other members.
    if (!m_key.in(r.bytes(m_code)))
        return false;
    const QDate date = r.date(m_date);
    // A record with a date that cannot be read is counted as unreadable, then dropped.
    if (!date.isValid()) {
        ++m_unreadable;
        return false;
    }
    // Both ends are inclusive, so a record dated on the last day is kept. If either end failed to
    // parse, every record is dropped without being counted as unreadable.
    if (!m_start.isValid() || !m_end.isValid() || date < m_start || date > m_end)
        return false;
    // For summed totals, a record in range whose amount does not parse is counted as unreadable
    // and left out of both the list and the sum.
    if (sums() && !rtl::StrToFloat(r.text(m_amount))) {
        ++m_unreadable;
        return false;
    }
    return true;
}

// The steps run in order: show the header, set the file, the key and the dates, build the list,
// then show the total and the interval.
bool MemberSummary::buildSummary() {
    // Set first, so that FormShow does not build the summary a second time after the members
    // window has already built it.
    m_built = true;
    m_sum = 0;
    m_unreadable = 0;
    QString name, code, start, end;
    // When no members window is registered, all four texts stay empty.
    if (const TfrmIscritti *members = windows::get<TfrmIscritti>()) {
        name = rtl::Trim(members->txtTesserato->text());
        code = rtl::Trim((members->*m_setup.codFisc)->text());
        start = rtl::Trim((members->*m_setup.start)->text());
        end = rtl::Trim((members->*m_setup.end)->text());
    }
    // The name on screen in the members window, whatever code was typed.
    const QString member = name + QStringLiteral("  C.F. ") + code;
    titTipologia->setText(rtl::Trim(member).isEmpty() ? QStringLiteral("- - -") : member);
    // The members window keeps both ends in one year.
    m_file = archivefiles::yearFile(rtl::RightStr(start, 4).toInt(), m_setup.extension);
    lblFile->setText(m_file);
    // The key and both dates have to be set before build(), because accepts reads them for every
    // record.
    m_key = resultlist::Needle(code);
    m_start = rtl::StrToDate(start);
    m_end = rtl::StrToDate(end);

    const bool ok = build();
    // Comes after build(), because it reads entries() and the m_sum that build() has just filled.
    showTotal(ok);
    // For example "Dal   01/03/2024   al   31/03/2024", as typed, with three spaces around "al".
    m_interval = QStringLiteral("Dal   ") + start + QStringLiteral("   al   ") + end;
    lblIntervallo->setText(m_interval);
    return ok;
}

// Counted totals show the number of rows. Summed totals show "0,00" after a failed build, without
// the euro sign, and otherwise the euro sign followed by the padded sum.
void MemberSummary::showTotal(bool ok) {
    if (!sums()) {
        m_total = ok ? QString::number(entries().size()) : QStringLiteral("0");
    } else if (!ok) {
        m_total = QStringLiteral("0,00");
    } else {
        // The sum as the program writes numbers, completed to two decimals
        // but not rounded.
        const QString sum = entries().empty() ? QStringLiteral("0,00") : rtl::FloatToStr(m_sum);
        m_total = QStringLiteral("€ ") + rtl::PadDecimals(sum);
    }
    lblTotale->setText(m_total);
}

void MemberSummary::FormShow() {
    ResultListDialog::FormShow();
    // Builds only when the members window has not already done it before showing the dialog.
    if (!m_built)
        buildSummary();
    // Focus goes to the search box, so the user can type a word to look for straight away.
    txtTrova->setFocus();
    // Once the list is on screen, not before it.
    if (m_unreadable > 0)
        QMetaObject::invokeMethod(this, &MemberSummary::warnUnreadable, Qt::QueuedConnection);
}

QString MemberSummary::unreadableMessage(int count, bool amounts) {
    // count selects the singular or plural wording, and amounts decides whether the amount is
    // named as a possible reason alongside the date.
    const QString why = count == 1 ? (amounts ? QStringLiteral("la sua data o il suo importo non sono leggibili.")
                                              : QStringLiteral("la sua data non è leggibile."))
                                   : (amounts ? QStringLiteral("la loro data o il loro importo non sono leggibili.")
                                              : QStringLiteral("la loro data non è leggibile."));
    // A count of 3 gives "Attenzione: 3 schede dell'Iscritto non sono state incluse...".
    const QString what =
        count == 1 ? QStringLiteral("Attenzione: una scheda dell'Iscritto non è stata inclusa nel riepilogo perché ")
                   : QStringLiteral("Attenzione: %1 schede dell'Iscritto non sono state incluse nel riepilogo perché ")
                         .arg(count);
    // The two line breaks leave a blank line between the reason and the advice.
    return what + why + texts::LFCR + texts::LFCR +
           QStringLiteral("Il riepilogo e il totale comprendono soltanto le schede leggibili: per correggere le altre, "
                          "richiamarle nel rispettivo archivio.");
}

void MemberSummary::warnUnreadable() {
    // Checked again because this runs later, from the queued call, after the dialog is on screen.
    if (m_unreadable > 0)
        msg::warning(unreadableMessage(m_unreadable, sums()), this);
}

void MemberSummary::btnStampaClick() {
    // An empty summary stops here, before the user is asked anything.
    if (entries().empty()) {
        msg::warning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessun dato."),
                     this);
        return;
    }
    if (!msg::question(QStringLiteral("Si vuole stampare il presente riepilogo?"), this))
        return;
    QStringList body = lines();
    // The separator, the interval and the total go below the list lines. The blanks come from the
    // Setup so that the values line up under each other.
    body << QStringLiteral("- - - - - - - - - - - - - - - -")
         << QStringLiteral("INTERVALLO SELEZIONATO :") + QString(m_setup.intervalBlanks, QLatin1Char(' ')) +
                rtl::Trim(m_interval)
         << m_setup.totalCaption + QString(m_setup.totalBlanks, QLatin1Char(' ')) + rtl::Trim(m_total);
    // The print title is the kind's prefix followed by the member name and code shown in the
    // header.
    listreport::print(m_setup.printPrefix + rtl::Trim(titTipologia->text()), body, this);
}

// Passes the kind's own help title and its four paragraphs.
void MemberSummary::imgGuidaClick() { TfrmGuida::showHelp(this, m_setup.helpTitle, m_setup.helpText); }

// ---- the five summaries ---------------------------------------------------

TfrmRiepAbbonamenti::TfrmRiepAbbonamenti(QWidget *owner) : MemberSummary(abbonamenti(), owner) {}
// Each subclass only picks its Setup; the filtering, totals and printing all live in
// MemberSummary.
TfrmRiepIngressi::TfrmRiepIngressi(QWidget *owner) : MemberSummary(ingressi(), owner) {}
TfrmRiepScadenze::TfrmRiepScadenze(QWidget *owner) : MemberSummary(scadenze(), owner) {}
TfrmRiepCorsi::TfrmRiepCorsi(QWidget *owner) : MemberSummary(corsi(), owner) {}
TfrmRiepAllenamenti::TfrmRiepAllenamenti(QWidget *owner) : MemberSummary(allenamenti(), owner) {}
