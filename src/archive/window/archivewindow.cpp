/*
 * Implements the shared archive window. setupArchive lays out a fixed-width panel holding the
 * toolbar, a scrolling body and the hint line. It then creates the navigation, save and form
 * helpers, and from then on the standard buttons' virtual slots forward to them. The store,
 * binding, numbering, hint line and entry rules are plain members that the helpers get by
 * reference. They are declared before the helper pointers, so they are destroyed after them. New,
 * duplicate and save call the subclass hooks at fixed points; closing only hides the window and
 * brings back the start menu.
 */
#include "archivewindow.h"

#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/frmallegacartella.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/environment.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QVBoxLayout>

// Runs before the subclass constructor calls setupArchive; the show hook reads m_config only when
// the window is shown, by which time it is configured.
ArchiveWindow::ArchiveWindow(QWidget *parent) : QWidget(parent) {
    ui::showStartOfText();
    hooks::onShow(this, [this] {
        // Tab follows the screen, whatever order the controls were made in.
        a11y::orderTabs(this);
        // Each opening starts from the ready text, which stays until the
        // pointer moves.
        m_hintLine.restart(m_config.readyHint);
        // FormShow is virtual and runs last, after the tab order and the hint text have been
        // reset.
        FormShow();
    });
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::setupArchive(const Config &config, std::initializer_list<Button> buttons) {
    m_config = config;
    m_store.setLayout(*config.layout);
    m_binding.setLayout(*config.layout, config.flagsOnlyFromYesNo);
    setWindowTitle(ui::caption(config.title));
    setMinimumSize(1016, 713);
    art::setGradientBackground(this, art::palette::windowTop);

    // The content is one panel of fixed size centred in the window.
    auto *outer = new QGridLayout(this);
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // Only the width is fixed; the height follows the column, where the scrolling body takes the
    // extra space.
    panContainer->setFixedWidth(config.panelSize.width());
    panContainer->setStyleSheet(art::palette::panelStyle(QStringLiteral("panContainer"), Qt::white, 8));
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(panContainer);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    // The toolbar comes first: connectButton fills cmdFile and the other cmd members here, and
    // addAttachments later hands cmdFile to the binding.
    m_toolbar = std::make_unique<ArchiveToolbar>(panContainer, m_hintLine);
    panToolbar = m_toolbar->widget();
    lblPosizione = m_toolbar->positionLabel();
    for (const auto &[b, btn] : m_toolbar->addStandard(buttons, config.hints))
        connectButton(b, btn);
    column->addWidget(panToolbar);
    // Navigation is created before the save, which keeps a reference to it; each record that
    // navigation reads comes back through showRecord.
    m_navigation =
        std::make_unique<RecordNavigation>(this, m_store, m_numbering, lblPosizione,
                                           [this](int position, const rec::Record &r) { showRecord(position, r); });
    // A failing save check brings its field on show through the virtual revealField.
    m_save = std::make_unique<RecordSave>(this, m_binding, m_store, m_numbering, *m_navigation,
                                          recordsave::Texts{config.appendMessage, config.saveFailure},
                                          [this](QWidget *field) { revealField(field); });

    QWidget *scroller = nullptr;
    // The scroller gets stretch factor 1, so the body takes the panel height left over by the
    // toolbar and the hint line.
    std::tie(scroller, m_body) = FormBuilder::makeBody(panContainer, config.panelSize.height());
    column->addWidget(scroller, 1);
    // The binder sends each row's binding, caption and keep-on-new choice back to this window; the
    // Entry argument is not used by this binder.
    m_form = std::make_unique<FormBuilder>(
        this, m_body, *config.layout, m_hintLine, m_entry,
        FormBuilder::Binder{[this](QWidget *w, int field, Entry) { return m_binding.bind(w, field); },
                            [this](QWidget *w, const QString &caption) { setCaption(w, caption); },
                            [this](QWidget *w) { keepOnNew(w); }});

    panInfo = ui::hintLine(panContainer, config.readyHint);
    // The hint line was handed to the toolbar and the form before it had a label; it gets one
    // here.
    m_hintLine.setLine(panInfo);
    column->addWidget(panInfo);

    // Moving the pointer over these background areas, rather than over a control, empties the hint
    // line.
    clearsHint(this);
    clearsHint(panContainer);
    clearsHint(m_body);
    clearsHint(panToolbar);
    if (config.yearly) {
        // Exists only for a yearly archive; setArchiveFile checks for null.
        lblFile = new QLabel(m_body);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
    }
    setWindowState(Qt::WindowMaximized);
}

// Each Button is paired, through member pointers, with the member that keeps its button and the
// slot its click calls. Row b is picked by the enum value, so kSlots must stay in Button order.
// Example: Salva (2) stores btn in cmdSalva and connects it to cmdSalvaClick.
void ArchiveWindow::connectButton(Button b, QToolButton *btn) {
    struct Slot {
        QToolButton *ArchiveWindow::*member;
        void (ArchiveWindow::*handler)();
    };
    // In the order of Button.
    static const Slot kSlots[] = {
        {&ArchiveWindow::cmdNuovo, &ArchiveWindow::cmdNuovoClick},
        {&ArchiveWindow::cmdDuplica, &ArchiveWindow::cmdDuplicaClick},
        {&ArchiveWindow::cmdSalva, &ArchiveWindow::cmdSalvaClick},
        {&ArchiveWindow::cmdPrimo, &ArchiveWindow::cmdPrimoClick},
        {&ArchiveWindow::cmdIndietro, &ArchiveWindow::cmdIndietroClick},
        {&ArchiveWindow::cmdAvanti, &ArchiveWindow::cmdAvantiClick},
        {&ArchiveWindow::cmdUltimo, &ArchiveWindow::cmdUltimoClick},
        {&ArchiveWindow::cmdTrova, &ArchiveWindow::cmdTrovaClick},
        {&ArchiveWindow::cmdStampa, &ArchiveWindow::cmdStampaClick},
        {&ArchiveWindow::cmdAnteprima, &ArchiveWindow::cmdAnteprimaClick},
        {&ArchiveWindow::cmdEsporta, &ArchiveWindow::cmdEsportaClick},
        {&ArchiveWindow::cmdFile, &ArchiveWindow::cmdFileClick},
        {&ArchiveWindow::cmdEmail, &ArchiveWindow::cmdEmailClick},
        {&ArchiveWindow::cmdGuida, &ArchiveWindow::cmdGuidaClick},
        {&ArchiveWindow::cmdEsci, &ArchiveWindow::cmdEsciClick},
    };
    this->*kSlots[b].member = btn;
    // The slots are virtual: the window's own override answers.
    connect(btn, &QToolButton::clicked, this, kSlots[b].handler);
}

// ---- binding -----------------------------------------------------------

void ArchiveWindow::bind(QWidget *control, const QString &field, Entry entry, const QString &pickerTag) {
    // A negative index means the name is unknown, and nothing is bound.
    const int index = m_binding.field(control, field);
    if (index >= 0)
        bind(control, index, entry, pickerTag);
}

void ArchiveWindow::bind(QWidget *control, int index, Entry entry, const QString &pickerTag) {
    // The entry rule is applied only when the binding accepts the control, with the field's width
    // as the maximum length.
    if (m_binding.bind(control, index))
        applyEntry(control, entry, layout().field(index).width, pickerTag);
}

// ---- attachments and small builders -----------------------------------------

void ArchiveWindow::addAttachments(const QString &tag) {
    // The three file labels come first and the three description labels after them. So i < 3 picks
    // the file caption, and i % 3 + 1 numbers each group from 1 to 3: i = 4 gives "Descrizione
    // allegato 2".
    QLabel **labels[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *fields[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    std::array<QLabel *, 6> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto *l = new QLabel(m_body);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(fields[i]));
        l->hide();
        *labels[i] = shown[i] = l;
        setCaption(l, (i < 3 ? QStringLiteral("Allegato ") : QStringLiteral("Descrizione allegato ")) +
                          QString::number(i % 3 + 1));
    }
    // A description the files cannot hold is changed in the attachments
    // dialog: its button gets the focus.
    m_binding.bindAttachments(shown, cmdFile);
    m_attachmentTag = tag;
    const int desc = layout().indexOf(QStringLiteral("Desc01"));
    callertags::AttachmentTarget target;
    // A layout without Desc01 gives a width of 0.
    target.descriptionWidth = desc >= 0 ? layout().field(desc).width : 0;
    // The attachments dialog reads and writes this window's attachments under `tag` through these
    // two callbacks; the next save stores what it wrote.
    target.read = [this] { return attachments(); };
    target.write = [this](const callertags::Attachments &a) { setAttachments(a); };
    callertags::attachments().add(tag, this, std::move(target));
}

void ArchiveWindow::cmdFileClick() {
    // Without addAttachments the tag is empty, and the button does nothing.
    if (!m_attachmentTag.isEmpty())
        TfrmAllegaCartella::Edit(this, m_attachmentTag);
}

// ---- controls and records -----------------------------------------------

void ArchiveWindow::setArchiveFile(const QString &path, const QString &year) {
    m_navigation->setFile(path, year);
    // lblFile exists only for a yearly archive, and m_yearLabel only after showsYear.
    if (lblFile)
        lblFile->setText(path);
    if (m_yearLabel)
        m_yearLabel->setText(year);
}

void ArchiveWindow::showRecord(int pos, const rec::Record &record) {
    // The controls are filled first, then the position, then afterRead, so the hook sees both the
    // record's values and its position.
    m_binding.show(record);
    setPosition(pos);
    afterRead();
}

// ---- navigation ---------------------------------------------------------

void ArchiveWindow::cmdPrimoClick() { m_navigation->navigate(m_config.firstFailure, ArchiveStore::Step::First); }

void ArchiveWindow::cmdIndietroClick() {
    // Previous, Next and Last all report a failure as navigationFailure; only First uses
    // firstFailure.
    m_navigation->navigate(m_config.navigationFailure, ArchiveStore::Step::Previous);
}

void ArchiveWindow::cmdAvantiClick() {
    m_navigation->navigate(m_config.navigationFailure, ArchiveStore::Step::Next, true);
}

void ArchiveWindow::cmdUltimoClick() { m_navigation->navigate(m_config.navigationFailure, ArchiveStore::Step::Last); }

// ---- new, duplicate, save ---------------------------------------------------

void ArchiveWindow::subNuovoRecord() {
    // Clears the bound controls, except those kept by keepOnNew, and empties the position, which
    // marks the record as new.
    m_binding.clear();
    setPosition(std::nullopt);
    // The defaults run after the clearing, so they are not wiped out.
    newRecordDefaults();
    // The first section is shown before the focus is set, so the focused field is on show.
    if (QWidget *first = firstSection())
        showSection(first);
    if (QWidget *f = firstField())
        f->setFocus();
}

void ArchiveWindow::newNumberedRecord(QLineEdit *dateField, QWidget *first) {
    // The number is asked for before anything is cleared; without one, the screen stays as it was.
    const std::optional<QString> number = proposeNumber();
    if (!number)
        return;
    subNuovoRecord();
    m_numbering.take(*number);
    // The date is set after newRecordDefaults has run, so today's date replaces any default.
    dateField->setText(rtl::DateToStr(sysclock::today()));
    first->setFocus();
}

void ArchiveWindow::cmdNuovoClick() { subNuovoRecord(); }

void ArchiveWindow::cmdDuplicaClick() {
    // A record never saved has no position and cannot be duplicated.
    if (!position()) {
        msg::warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                    "stata inserita in archivio."),
                     this);
        return;
    }
    // A copy that cannot be prepared (the file cannot be read) leaves the
    // record on screen as it was, still the stored one.
    const auto stored = position();
    // The position is emptied before the hook, so duplicatePrepare already sees a new record; on
    // refusal, the stored position is put back.
    setPosition(std::nullopt);
    if (!duplicatePrepare()) {
        setPosition(stored);
        return;
    }
    duplicateClears();
    if (QWidget *f = firstField())
        f->setFocus();
    msg::information(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") +
                         texts::LFCR + texts::LFCR +
                         QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."),
                     this);
}

// By default reveals only the field's switchable section, if it has one; a window with pages of
// its own overrides this.
void ArchiveWindow::revealField(QWidget *field) {
    if (QWidget *panel = sectionOf(field))
        showSection(panel);
}

void ArchiveWindow::cmdSalvaClick() {
    // Nothing the files cannot hold and nothing the window refuses is
    // written; the message follows the window's afterSave.
    if (!m_save->storableRecord() || !saveChecks())
        return;
    // With no written result, the method returns without showing anything more here.
    const std::optional<recordsave::Written> written = m_save->write();
    if (!written)
        return;
    // A failed write skips afterSave, but tell still gives its message.
    if (*written != recordsave::Written::Failed)
        afterSave();
    m_save->tell(*written);
}

// ---- help, show, close ------------------------------------------------------

void ArchiveWindow::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

// Goes through closeEvent.
void ArchiveWindow::cmdEsciClick() { close(); }

void ArchiveWindow::FormShow() {
    // With newRecordOnShow set, each showing starts from an empty new record.
    if (m_config.newRecordOnShow)
        subNuovoRecord();
}

void ArchiveWindow::closeEvent(QCloseEvent *e) {
    // The close is accepted and the window is only hidden, then the start menu is shown.
    e->accept();
    hide();
    windows::showStartMenu();
}
