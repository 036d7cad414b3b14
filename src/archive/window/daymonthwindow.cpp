/*
 * Shared base for archive windows whose records hold a date entered as day and month combos plus a
 * year label, and a member imported from the members archive. A derived window calls setupDayMonth
 * first, builds its own controls, then calls finishDayMonth, which needs lblAnnoRit and the member
 * edits to exist. Each require helper checks one control and returns false once fail has shown its
 * message, so a save can stop at the first problem.
 */
#include "daymonthwindow.h"

#include "archive/window/daymonth.h"
#include "archive/window/pickers.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/frmcodfisc.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/misc.h"
#include "platform/opener.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// A yearly archive with a 1000 by 450 panel; only the layout, title and help differ between
// windows.
ArchiveWindow::Config DayMonthWindow::dayMonthConfig(const rec::Layout &layout, const QString &title,
                                                     const QString &helpTitle, const QStringList &helpText) {
    Config c;
    c.layout = &layout;
    c.title = title;
    c.readyHint = QStringLiteral("Pronto per stampare una nuova scheda...");
    c.helpTitle = helpTitle;
    c.helpText = helpText;
    c.appendMessage = QStringLiteral("La scheda corrente è stata salvata in archivio.");
    c.yearly = true;
    c.panelSize = QSize(1000, 450);
    return c;
}

// m_memberTag is kept here because finishDayMonth and impClienteClick both pass it to the member
// picker.
void DayMonthWindow::setupDayMonth(const Config &config, const QString &noun, const QString &memberTag) {
    m_memberTag = memberTag;
    setupArchive(config, {Nuovo, Duplica, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Anteprima, Esporta,
                          Email, Guida, Esci});
    // Each summary button shows one letter and takes the window's noun into its tip: period
    // "mensile" gives "Visualizza il riepilogo mensile degli " followed by the noun.
    const auto letter = [this, &noun](const char *name, const char *text, const char *period) {
        QToolButton *b = addToolbarButton(
            QLatin1String(name), QLatin1String(text), QIcon(art::icon(art::Icon::Sheet, 32)),
            QStringLiteral("Visualizza il riepilogo %1 degli %2.").arg(QLatin1String(period), noun), cmdStampa);
        b->setMinimumWidth(30);
        return b;
    };
    cmdRiepGiornaliero = letter("cmdRiepGiornaliero", "G", "giornaliero");
    cmdRiepMensile = letter("cmdRiepMensile", "M", "mensile");
    cmdRiepAnnuale = letter("cmdRiepAnnuale", "A", "annuale");
    connect(cmdRiepGiornaliero, &QToolButton::clicked, this, [this] { cmdRiepGiornalieroClick(); });
    connect(cmdRiepMensile, &QToolButton::clicked, this, [this] { cmdRiepMensileClick(); });
    connect(cmdRiepAnnuale, &QToolButton::clicked, this, [this] { cmdRiepAnnualeClick(); });

    impRitiro = picture(QStringLiteral("impRitiro"), art::icon(art::Icon::Calendar, 28),
                        QStringLiteral("Inserisci la data corrente."));
    impCliente = picture(QStringLiteral("impCliente"), art::areaPicture(art::Area::Iscritti, QSize(24, 24)),
                         QStringLiteral("Importa i dati dall'archivio degli Iscritti."));
    btnCodFisc = picture(QStringLiteral("btnCodFisc"), art::icon(art::Icon::Search, 22),
                         QStringLiteral("Controlla il codice fiscale."));
    connect(impRitiro, &ClickableLabel::clicked, this, &DayMonthWindow::impRitiroClick);
    connect(impCliente, &ClickableLabel::clicked, this, &DayMonthWindow::impClienteClick);
    connect(btnCodFisc, &ClickableLabel::clicked, this, &DayMonthWindow::btnCodFiscClick);
}

void DayMonthWindow::finishDayMonth() {
    lblAnnoRit->setText(QStringLiteral("ANNO"));
    lblAnnoRit->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    lblAnnoRit->setStyleSheet(QStringLiteral("color: %1;").arg(art::blue.name()));
    clearsHint(lblAnnoRit);
    showsYear(lblAnnoRit);
    bindValue(m_dataRit, QStringLiteral("DataRit"), lblDataRit);
    // Each pair links an edit to the member picker's field of that name, under the tag set in
    // setupDayMonth.
    pickers::member().copyFields(m_memberTag, this,
                                 {{txtTesserato, "Tesserato"},
                                  {txtCodFisc, "CodFisc"},
                                  {txtRecapito, "Recapito"},
                                  {txtNumTessera, "NumTessera"},
                                  {txtEmail, "Email"}});
    trimsOnExit(txtEmail);
}

void DayMonthWindow::impRitiroClick() { putToday(txtGiornoRit, txtMeseRit); }

void DayMonthWindow::impClienteClick() { pickers::member().open(this, m_memberTag); }

void DayMonthWindow::btnCodFiscClick() { TfrmCodFisc::CheckField(this, txtCodFisc->text()); }

void DayMonthWindow::placeBody(QWidget *leftFrame, QWidget *rightFrame, int leftStretch, int rightStretch,
                               QWidget *leftPanel, QWidget *rightPanel) {
    // Two frames side by side on top and two panels below sharing width 11 to 10; only the panel
    // row gets stretch 1, so extra height goes to it.
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(10);
    auto *frames = new QHBoxLayout;
    frames->setSpacing(10);
    frames->addWidget(leftFrame, leftStretch);
    frames->addWidget(rightFrame, rightStretch);
    column->addLayout(frames);
    auto *panels = new QHBoxLayout;
    panels->setSpacing(10);
    panels->addWidget(leftPanel, 11);
    panels->addWidget(rightPanel, 10);
    column->addLayout(panels, 1);
}

// Two program line breaks, leaving a blank line between a message and its closing text.
QString DayMonthWindow::emptyLine() { return texts::LFCR + texts::LFCR; }

// Checks run in the list's order and stop at the first failure, so only one message is shown.
bool DayMonthWindow::requireAll(std::initializer_list<Required> checks) {
    for (const Required &c : checks)
        if (!requireText(c.first, c.second))
            return false;
    return true;
}

bool DayMonthWindow::requireDay(QComboBox *day, const QString &missing) {
    if (!requireText(day, missing + QLatin1Char('.')))
        return false;
    // After the empty check, a trimmed day shorter than two characters fails: "5" is refused with
    // the missing text plus " usando due cifre.", while "05" passes.
    return rtl::Trim(day->currentText()).size() >= 2 ||
           fail(msg::Kind::Warning, missing + QStringLiteral(" usando due cifre."), day);
}

bool DayMonthWindow::requireMonthName(QComboBox *month, const QString &closing) {
    // A typed month passes when it still matches a name after trimming and lower-casing; any other
    // text gives 0 and fails.
    return daymonth::monthNumber(month->currentText()) != 0 ||
           fail(msg::Kind::Warning,
                QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + emptyLine() + closing, month);
}

QString DayMonthWindow::builtDate(QComboBox *day, QComboBox *month, const QString &year) {
    return daymonth::dateText(day->currentText(), month->currentText(), year);
}

bool DayMonthWindow::requireExistingDate(const QString &built, QComboBox *day, const QString &closing) {
    const QString date = rtl::Trim(built);
    return rtl::IsDate(date) || fail(msg::Kind::Plain, texts::noSuchDate(date) + emptyLine() + closing, day);
}

void DayMonthWindow::putToday(QComboBox *day, QComboBox *month) {
    const QDate today = sysclock::today();
    // The combos are set by index, so their lists must start at day "01" and the first month: day
    // 15 selects index 14. The year is left as it is.
    day->setCurrentIndex(today.day() - 1);
    month->setCurrentIndex(today.month() - 1);
}

QStringList DayMonthWindow::hourList() { return daymonth::twoDigits(0, 23); }

QStringList DayMonthWindow::minuteList() { return daymonth::twoDigits(0, 59); }

void DayMonthWindow::trimsOnExit(QLineEdit *edit) {
    onExit(edit, [edit] {
        const QString t = rtl::Trim(edit->text());
        // Written back only when trimming changed something, so an edit left as it was is not set
        // again.
        if (t != edit->text())
            edit->setText(t);
    });
}

// The address is trimmed before it goes into the mailto link.
void DayMonthWindow::sendMail(QWidget *address, const QString &subject, const QString &body) {
    // The opener percent-encodes subject and body, so "&" or "#" in a
    // typed text cannot cut the message short.
    TMisc::Open(opener::mailto(rtl::Trim(textOf(address)), subject, body));
}
