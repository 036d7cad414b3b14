/*
 * Builds the record filters and the choice panel behind the summary grids of a yearly archive.
 * selection() turns the chosen day, month and year into code-page bytes once and returns a lambda
 * that compares them with each record's stored bytes. The daily and monthly modes get a panel that
 * covers the grid, while the other two modes leave every panel pointer null. FormShow either
 * resets that panel or builds the grid at once. btnVisualizzaClick builds through buildPeriod and
 * swaps the panel for the grid only when the build returned Fill::Rows.
 */
#include "periodgrid.h"

#include "common/routines.h"
#include "platform/art.h"
#include "platform/cp1252.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The stored bytes, trimmed, equal `wanted` with the letters A to Z taken
// as a to z (`wanted` is lower-case). Month names and days are plain
// letters and digits, so this is the whole lower-casing they need.
bool equalsFolded(std::string_view stored, const QByteArray &wanted) {
    // The stored bytes are trimmed before the length test, so " Marzo " has length 5 and matches
    // "marzo". Only A to Z are folded, so any byte from 0x80 up must match exactly.
    stored = rec::trim(stored);
    if (qsizetype(stored.size()) != wanted.size())
        return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
        if (c != wanted[qsizetype(i)])
            return false;
    }
    return true;
}

// The text is lower-cased before it is encoded, so it lines up byte for byte with stored bytes
// folded by equalsFolded.
QByteArray lowered(const QString &text) { return cp1252::encode(text.toLower()); }

}  // namespace

exportgrid::Table::Select PeriodGrid::selection(Mode mode, Dates dates, const QString &day, const QString &month,
                                                const QString &year) {
    // The values are encoded once and captured by value, so the filter reads only the record and
    // its captures. This is what lets a build call it from several threads at once.
    const QByteArray d = lowered(day), m = lowered(month), y = cp1252::encode(year), yLower = lowered(year);
    switch (mode) {
    case Mode::Giornaliero:
        return [dates, d, m, y](const rec::View &r) {
            // The year is not folded: it must equal the trimmed stored year exactly. For example,
            // y "2024" matches a stored "2024 ".
            return equalsFolded(r.stored(dates.day), d) && equalsFolded(r.stored(dates.month), m) &&
                   r.trimmed(dates.year) == std::string_view(y.constData(), std::size_t(y.size()));
        };
    case Mode::Mensile:
        return [dates, m, y](const rec::View &r) {
            return equalsFolded(r.stored(dates.month), m) &&
                   r.trimmed(dates.year) == std::string_view(y.constData(), std::size_t(y.size()));
        };
    case Mode::Annuale:
    case Mode::Esportazione: break;
    }
    // In the annual and export modes the day and month are ignored and the year is compared
    // folded.
    return [dates, yLower](const rec::View &r) { return equalsFolded(r.stored(dates.year), yLower); };
}

PeriodGrid::PeriodGrid(QWidget *owner, Setup setup)
    : ExportDialog(owner,
                   [&setup] {
                       // The build on show is turned off because FormShow decides when to build.
                       // Only the config is moved out of setup, so the mode, dates, file and year
                       // read in the initializers below are still intact.
                       setup.config.buildOnShow = false;
                       return std::move(setup.config);
                   }()),
      m_mode(setup.mode), m_dates(setup.dates), m_file(std::move(setup.file)), m_year(std::move(setup.year)) {
    // In every other mode panAnno stays null, which is what FormShow and btnVisualizzaClick test
    // for.
    if (m_mode == Mode::Giornaliero || m_mode == Mode::Mensile)
        buildChoicePanel();
}

void PeriodGrid::buildChoicePanel() {
    const bool daily = m_mode == Mode::Giornaliero;
    panAnno = new QFrame(this);
    panAnno->setObjectName(QStringLiteral("panAnno"));
    panAnno->setFrameShape(QFrame::StyledPanel);

    lblAnno = new QLabel(panAnno);
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->setFont(QFont(QStringLiteral("Verdana"), 28, QFont::Bold));
    lblAnno->setStyleSheet(QStringLiteral("color: %1;").arg(art::blue.name()));
    lblAnno->setAlignment(Qt::AlignCenter);

    cboSelezione = new QComboBox(panAnno);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    // The months are shown in upper case; btnVisualizzaClick lowers the chosen text before the
    // comparison.
    for (const QString &name : rtl::MonthNames())
        cboSelezione->addItem(name.toUpper());
    cboSelezione->setMinimumWidth(180);
    // No caption beside them: the instruction under them names the two.
    cboSelezione->setAccessibleName(QStringLiteral("Mese"));
    if (daily) {
        cboGiorno = new QComboBox(panAnno);
        cboGiorno->setObjectName(QStringLiteral("cboGiorno"));
        cboGiorno->setAccessibleName(QStringLiteral("Giorno"));
        // Days are padded to two digits, "01" to "31". Because the lengths must match exactly, a
        // day stored as "5" is never matched by "05".
        for (int i = 1; i <= 31; ++i)
            cboGiorno->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    }
    btnVisualizza = new QPushButton(QStringLiteral("Visualizza"), panAnno);
    btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    connect(btnVisualizza, &QPushButton::clicked, this, &PeriodGrid::btnVisualizzaClick);

    lblIstruzioni = new QLabel(daily ? QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza.")
                                     : QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."),
                               panAnno);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setFont(QFont(QStringLiteral("Tahoma"), 11));

    // The same actions as the buttons under the grid, described alike.
    const auto picture = [this](const char *name, art::Icon icon, const QString &accessible, const QString &hint) {
        auto *p = new ClickableLabel(panAnno);
        p->setObjectName(QString::fromLatin1(name));
        p->setPixmap(art::icon(icon, 32));
        p->setAccessibleName(accessible);
        p->setAccessibleDescription(hint);
        // Hovering a picture shows its hint in panInfo.
        hooks::onMouseEnter(p, [this, hint] { panInfo->setText(hint); });
        p->setCursor(Qt::PointingHandCursor);
        // The keyboard has the buttons under the grid for these.
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    imgGuida = picture("imgGuida", art::Icon::Help, QStringLiteral("Guida"),
                       QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    imgEsci = picture("imgEsci", art::Icon::Exit, QStringLiteral("Esci"),
                      QStringLiteral("Esci da questo ambiente di lavoro."));
    connect(imgGuida, &ClickableLabel::clicked, this, &PeriodGrid::cmdGuidaClick);
    connect(imgEsci, &ClickableLabel::clicked, this, &PeriodGrid::cmdEsciClick);

    auto *choice = new QHBoxLayout;
    choice->addStretch(1);
    if (cboGiorno)
        choice->addWidget(cboGiorno);
    choice->addWidget(cboSelezione);
    choice->addWidget(btnVisualizza);
    choice->addStretch(1);
    auto *pictures = new QHBoxLayout;
    pictures->addStretch(1);
    pictures->addWidget(imgGuida);
    pictures->addWidget(imgEsci);
    auto *column = new QVBoxLayout(panAnno);
    column->addLayout(pictures);
    column->addStretch(1);
    column->addWidget(lblAnno);
    column->addLayout(choice);
    column->addWidget(lblIstruzioni, 0, Qt::AlignHCenter);
    column->addStretch(2);

    // The panel takes the grid's place until the grid is built.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(0, panAnno, 1);
    grdRecords->hide();
}

// Without a file getter the path is empty.
QString PeriodGrid::archivePath() const { return m_file ? m_file() : QString(); }

exportgrid::Fill PeriodGrid::buildPeriod(const QString &day, const QString &month) {
    const QString year = m_year ? m_year() : QString();
    // No sort column is passed, so the rows stay in file order. designRows supplies the empty rows
    // shown when the file holds no records.
    return grid()->build(archivePath(), config().designRows, selection(m_mode, m_dates, day, month, year));
}

void PeriodGrid::FormShow() {
    if (panAnno) {
        // The archive window's year, read when shown, never at creation.
        lblAnno->setText(m_year ? m_year() : QString());
        cboSelezione->setCurrentIndex(0);
        if (cboGiorno)
            cboGiorno->setCurrentIndex(0);
        // The choice comes first; the export waits for a built grid.
        (cboGiorno ? cboGiorno : cboSelezione)->setFocus();
        return;
    }
    // The day and month are empty here because the annual and export filters compare only the
    // year.
    buildPeriod({}, {});
}

void PeriodGrid::btnVisualizzaClick() {
    // After the grid has been shown the panel is hidden, so a click can no longer rebuild it; with
    // no panel the click does nothing.
    if (!panAnno || panAnno->isHidden())
        return;
    const QString day = cboGiorno ? cboGiorno->currentText() : QString();
    const exportgrid::Fill fill = buildPeriod(day, cboSelezione->currentText().toLower());
    // An empty file keeps the choice; a file read (even with nothing
    // selected) shows its grid, once per opening.
    if (fill == exportgrid::Fill::Rows) {
        panAnno->hide();
        grdRecords->show();
    }
}
