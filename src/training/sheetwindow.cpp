/*
 * Builds the shared body of the courses and training-sheet windows on ArchiveWindow. setupSheet
 * must run first: it fixes the yearly archive settings, the toolbar with the RTF and active-list
 * buttons, and the three empty section panels. finishSections then lays out the tab row and the
 * panels, and hooks each panel's show and hide to paintTabs, so the shown section's tab turns
 * crimson whichever way it was switched. The sheet's Description, set through describe, drives
 * saveChecks, firstField and the RTF tag.
 */
#include "sheetwindow.h"

#include "common/routines.h"
#include "common/texts.h"
#include "platform/art.h"
#include "training/frmcreartf.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Calls back whenever the panel is shown or hidden, even inside a hidden window.
class VisibilityHook : public QObject {
public:
    // Parented to the watched widget, so the hook is deleted with it; the filter is installed on
    // that same widget.
    VisibilityHook(QWidget *w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
            m_fn();
        // Returning false lets the panel still receive its show or hide event.
        return false;
    }

private:
    std::function<void()> m_fn;
};

}  // namespace

SheetWindow::SheetWindow(QWidget *parent) : ArchiveWindow(parent) {}

// The sheet-wide settings overwrite whatever the caller put in these Config fields; participants
// and hints are kept for finishSections.
void SheetWindow::setupSheet(Config c, const QString &participants, const QStringList &sectionHints,
                             const QString &activeHint, const std::array<int, 3> &pairs) {
    m_participants = participants;
    m_sectionHints = sectionHints;
    c.readyHint = utf8("Pronto per archiviare una nuova scheda...");
    c.saveFailure = msg::Kind::Plain;
    c.yearly = true;
    c.flagsOnlyFromYesNo = true;
    c.panelSize = QSize(1000, 590);
    setupArchive(c, {Nuovo, Duplica, Salva, Trova, File, Primo, Indietro, Avanti, Ultimo, Esporta, Guida, Esci});
    cmdRTF = addToolbarButton(QStringLiteral("cmdRTF"), QStringLiteral("RTF"), QIcon(art::icon(art::Icon::Print, 32)),
                              utf8("Esporta la scheda corrente in formato RTF."), cmdPrimo);
    cmdAttivi = addToolbarButton(QStringLiteral("cmdAttivi"), QStringLiteral("Attivi"),
                                 QIcon(art::icon(art::Icon::Calendar, 32)), activeHint, cmdGuida);
    connect(cmdRTF, &QToolButton::clicked, this, &SheetWindow::cmdRTFClick);
    connect(cmdAttivi, &QToolButton::clicked, this, &SheetWindow::cmdAttiviClick);

    lblAnno = new QLabel(body());
    lblAnno->setObjectName(QStringLiteral("lblAnno"));
    lblAnno->hide();
    showsYear(lblAnno);

    const QString names[3] = {QStringLiteral("Programma"), QStringLiteral("Partecipanti"), QStringLiteral("Attivita")};
    QFrame **panels[3] = {&panProgramma, &panPartecipanti, &panAttivita};
    // Section titles are hidden because the tab buttons caption the sections; the pan* fields
    // alias the panels so paintTabs and showSection can name them.
    for (int i = 0; i < 3; ++i) {
        m_sections[i] = &addPanel(names[i], QString(), pairs[std::size_t(i)]);
        m_sections[i]->title->hide();
        *panels[i] = static_cast<QFrame *>(m_sections[i]->panel);
    }
}

// Dereferences m_sections, so setupSheet must have run; calling it twice would try to give body()
// a second layout.
void SheetWindow::finishSections(QWidget *programmaFirst, QWidget *partecipantiFirst, QWidget *attivitaFirst) {
    const QString names[3] = {QStringLiteral("Programma"), QStringLiteral("Partecipanti"), QStringLiteral("Attivita")};
    const QString captions[3] = {QStringLiteral("Programma"), m_participants, utf8("Attività")};
    const art::Icon pictures[3] = {art::Icon::Calendar, art::Icon::New, art::Icon::Sheet};
    QWidget *firsts[3] = {programmaFirst, partecipantiFirst, attivitaFirst};
    QPushButton **buttons[3] = {&btnProgramma, &btnPartecipanti, &btnAttivita};
    ClickableLabel **icons[3] = {&icoProgramma, &icoPartecipanti, &icoAttivita};
    QFrame **tabs[3] = {&bkgProgramma, &bkgPartecipanti, &bkgAttivita};

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(10);
    // m_sectionHints.value(i) yields an empty hint when fewer than three hints were given.
    for (int i = 0; i < 3; ++i) {
        *buttons[i] = sectionButton(*m_sections[i], names[i], captions[i], art::icon(pictures[i], 24),
                                    m_sectionHints.value(i), firsts[i], icons[i]);
        auto *tab = new QFrame(body());
        tab->setObjectName(QStringLiteral("bkg") + names[i]);
        auto *inside = new QHBoxLayout(tab);
        inside->setContentsMargins(6, 3, 6, 3);
        inside->addWidget(*icons[i]);
        inside->addWidget(*buttons[i], 1);
        *tabs[i] = tab;
        clearsHint(tab);
        tabRow->addWidget(tab, 1);
        // Any show or hide of a section panel repaints all three tabs, keeping the crimson one in
        // step with showSection.
        new VisibilityHook(m_sections[i]->panel, [this] { paintTabs(); });
    }
    column->addLayout(tabRow);
    // The stretch keeps each section's fields at the top; every panel takes an equal share of the
    // column.
    for (form::Section *s : m_sections) {
        s->column->addStretch(1);
        column->addWidget(s->panel, 1);
    }
    showSection(panProgramma);
    paintTabs();
}

void SheetWindow::paintTabs() {
    const std::pair<QFrame *, QWidget *> tabs[] = {
        {bkgProgramma, panProgramma}, {bkgPartecipanti, panPartecipanti}, {bkgAttivita, panAttivita}};
    for (const auto &[tab, panel] : tabs) {
        // Skips tabs not yet built, since a visibility hook can fire before finishSections has
        // assigned all three.
        if (!tab)
            continue;
        // Crimson (ARGB FFDC143C) for the section shown, white for the others.
        const QColor fill = panel->isVisibleTo(this) ? art::crimson : QColor(Qt::white);
        tab->setProperty("fill", fill.name());
        tab->setStyleSheet(art::palette::panelStyle(tab->objectName(), fill, 6));
    }
}

// click() emits clicked, so the section is shown by the same path as a mouse press.
void SheetWindow::btnProgrammaClick() { btnProgramma->click(); }

void SheetWindow::btnPartecipantiClick() { btnPartecipanti->click(); }

void SheetWindow::btnAttivitaClick() { btnAttivita->click(); }

// setArchiveFile takes the path first and the year second, the reverse of this override.
void SheetWindow::openYear(const QString &year, const QString &filePath) { setArchiveFile(filePath, year); }

int SheetWindow::memoLength(const QPlainTextEdit *memo) { return int(memoText(memo).size()); }

// Checks in order and stops at the first failure: name, start, end, the archive year, then each
// required field. Example: start "15/03/2024" passes in the 2024 archive; in 2023 the warning is
// shown and focus goes to the start field.
bool SheetWindow::saveChecks() {
    const Description &d = m_description;
    if (!requireText(d.name, d.nameWarning) || !requireText(d.start, d.startWarning) ||
        !requireText(d.end, d.endWarning))
        return false;
    const QString year = state().year;
    if (rtl::RightStr(textOf(d.start), 4) != year)
        return fail(msg::Kind::Warning,
                    utf8("Attenzione: si sta lavorando nell'archivio dell'anno ") + year + QLatin1Char('.') +
                        texts::LFCR + texts::LFCR + d.yearClosing,
                    d.start);
    for (const auto &[field, warning] : d.required)
        if (!requireText(field, warning))
            return false;
    // Over-long memos are reported one by one; the save goes on and the
    // record keeps each memo's first characters.
    for (const Memo &m : d.memos) {
        const int length = memoLength(m.memo);
        if (length <= m.limit)
            continue;
        fail(msg::Kind::Warning,
             utf8("Attenzione: hai superato la capienza massima del campo di testo ") + m.label +
                 utf8(" che consente di memorizzare non più di ") + QString::number(m.limit) + utf8(" caratteri.") +
                 texts::LFCR + texts::LFCR + utf8("Attualmente hai inserito ") + QString::number(length) +
                 utf8(" caratteri. Quelli in eccesso non saranno salvati."),
             m.memo);
    }
    // Runs only when every check passed, just before true is returned.
    if (d.beforeWrite)
        d.beforeWrite();
    return true;
}

void SheetWindow::duplicateClears() {
    // A duplicate starts without attachments and on the first section.
    setAttachments({});
    showSection(panProgramma);
}

void SheetWindow::cmdRTFClick() { TfrmCreaRTF::Open(this, m_description.tag); }
