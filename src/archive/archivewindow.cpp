/*
 * Serves as the base of the record-editing windows: setupArchive builds a centred, fixed-width
 * panel holding the toolbar, a scrolling body and the hint line, and wires the standard buttons to
 * virtual slots. Controls are bound to layout fields, and plain QString values are bound to hidden
 * labels. buildRecord copies both over the last-read record buffer, and showRecord copies a record
 * back the other way. ArchiveStore does all file work; navigation and saving turn its outcomes
 * into messages. A proposed record number is kept together with the count it came from until the
 * record on screen changes. Closing only hides the window and brings back the start menu.
 */
#include "archivewindow.h"

#include "archive/nextnumber.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/dialogkit.h"
#include "dialogs/frmallegacartella.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/cp1252.h"
#include "platform/environment.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"
#include "platform/wiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The scrolling frame of an archive window's body: no frame, no focus of
// its own (the tab order stays the fields'), the window's panel showing
// through, and asking for the whole body, so a body that fits never scrolls.
class BodyScroller : public QScrollArea {
public:
    // widgetResizable lets the body follow the viewport's width, while the body's fixed height
    // decides whether a vertical bar appears.
    explicit BodyScroller(QWidget *parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        // Without this the viewport would paint its own background over the panel's.
        viewport()->setAutoFillBackground(false);
    }
    QSize sizeHint() const override {
        const QWidget *w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        // Example: a body hinting 900x600 with a fixed height of 600 asks for 900x600, so a layout
        // with that much room shows no bars.
        return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    }
};

}  // namespace

// The layout and bindings come from setupArchive, which derived windows call; the constructor only
// arranges what happens at each show.
ArchiveWindow::ArchiveWindow(QWidget *parent) : QWidget(parent) {
    ui::showStartOfText();
    // Runs on every show, not only the first, since closing hides the window and the next opening
    // reuses it.
    hooks::onShow(this, [this] {
        // Tab follows the screen, whatever order the controls were made in.
        a11y::orderTabs(this);
        // Each opening starts from the ready text, which stays until the
        // pointer moves.
        m_hintLine.restart(m_config.readyHint);
        FormShow();
    });
}

ArchiveWindow::~ArchiveWindow() = default;

// Must be called once, before any bind: it sets the layout that bindings are checked against and
// creates the record buffer. config.layout is dereferenced here, so it must point to a layout.
void ArchiveWindow::setupArchive(const Config &config, std::initializer_list<Button> buttons) {
    m_config = config;
    m_store.setLayout(*config.layout);
    m_buffer.emplace(*config.layout);
    setWindowTitle(ui::caption(config.title));
    setMinimumSize(1016, 713);
    art::setGradientBackground(this, art::palette::windowTop);

    // The content is one panel of fixed size centred in the window.
    auto *outer = new QGridLayout(this);
    // Only the width is fixed; the height follows the column, so in a short window the body
    // scroller gives way.
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedWidth(config.panelSize.width());
    panContainer->setStyleSheet(art::palette::panelStyle(QStringLiteral("panContainer"), Qt::white, 8));
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(panContainer);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    m_toolbar = std::make_unique<ArchiveToolbar>(panContainer, m_hintLine);
    panToolbar = m_toolbar->widget();
    lblPosizione = m_toolbar->positionLabel();
    // addStandard returns each created button with its Button value, and connectButton stores it
    // in the matching cmd member and connects its click.
    for (const auto &[b, btn] : m_toolbar->addStandard(buttons, config.hints))
        connectButton(b, btn);
    column->addWidget(panToolbar);

    // The body keeps its height; where the window leaves it less room it
    // scrolls instead of running under the hint line. One that fits shows
    // no bars and looks as if it were placed directly.
    auto *scroller = new BodyScroller(panContainer);
    scroller->setObjectName(QStringLiteral("panScorrimento"));
    m_body = new QWidget(panContainer);
    m_body->setObjectName(QStringLiteral("panCorpo"));
    // The body's height is taken from the configured panel size; its width follows the scroller.
    m_body->setFixedHeight(config.panelSize.height());
    scroller->setWidget(m_body);
    m_body->setAutoFillBackground(false);
    column->addWidget(scroller, 1);
    // FormBuilder gets callbacks instead of the window, so the fields it builds are recorded
    // through addBinding, the caption map and keepOnNew just like fields made by hand.
    m_form = std::make_unique<FormBuilder>(
        this, m_body, *config.layout, m_hintLine, m_entry,
        FormBuilder::Binder{[this](QWidget *w, int field, Entry entry) { return addBinding(w, field, entry); },
                            [this](QWidget *w, const QString &caption) { m_captions.insert(w, caption); },
                            [this](QWidget *w) { keepOnNew(w); }});
    // Moving on with Tab or Enter brings the field into view.
    connect(qApp, &QApplication::focusChanged, scroller, [this, scroller](QWidget *, QWidget *now) {
        // Only focus landing inside this window's body scrolls; focus changes in other windows are
        // ignored.
        if (now && m_body->isAncestorOf(now))
            scroller->ensureWidgetVisible(now);
    });

    panInfo = ui::hintLine(panContainer, config.readyHint);
    m_hintLine.setLine(panInfo);
    column->addWidget(panInfo);

    clearsHint(this);
    clearsHint(panContainer);
    clearsHint(m_body);
    clearsHint(panToolbar);
    // Only yearly archives get lblFile. It stays hidden and just mirrors the path set by
    // setArchiveFile, which checks it for null.
    if (config.yearly) {
        lblFile = new QLabel(m_body);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
    }
    setWindowState(Qt::WindowMaximized);
}

// Maps a Button to its member pointer and slot through a table indexed by the enum's value, so
// kSlots must match Button's order entry for entry.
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
    // b must be one of the fifteen values in that order, since it indexes kSlots directly.
    this->*kSlots[b].member = btn;
    // The slots are virtual: the window's own override answers.
    connect(btn, &QToolButton::clicked, this, kSlots[b].handler);
}

// Built once on first call by splitting the string at single spaces, so a doubled space would add
// an empty entry.
const QStringList &ArchiveWindow::provinceCodes() {
    static const QStringList codes =
        QStringLiteral(
            "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC "
            "FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA "
            "PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS "
            "TV UD VA VB VC VE VI VR VT VV")
            .split(QLatin1Char(' '));
    return codes;
}

// Controls listed here keep their text or check state when subNuovoRecord clears the form.
void ArchiveWindow::keepOnNew(QWidget *control) { m_kept.insert(control); }

// ---- binding -----------------------------------------------------------

void ArchiveWindow::bind(QWidget *control, const QString &field, Entry entry, const QString &pickerTag) {
    // An unknown field name is reported through wiring::report, and the control stays unbound: it
    // is never filled from a record nor saved.
    const int index = layout().indexOf(field);
    if (index < 0) {
        wiring::report(QStringLiteral("%1: %2 bound to \"%3\", a field %4 does not have")
                           .arg(objectName(), control->objectName(), field, layout().typeName()));
        return;
    }
    bind(control, index, entry, pickerTag);
}

void ArchiveWindow::bind(QWidget *control, int index, Entry entry, const QString &pickerTag) {
    // The entry rules and width are applied only when the binding was accepted, so a rejected
    // index leaves the control as it was made.
    if (addBinding(control, index, entry))
        applyEntry(control, entry, layout().field(index).width, pickerTag);
}

// The index is checked against the layout before the binding is recorded; nothing prevents the
// same control being bound twice, in which case buildRecord writes each binding in turn.
bool ArchiveWindow::addBinding(QWidget *control, int index, Entry entry) {
    if (index < 0 || index >= layout().fieldCount()) {
        wiring::report(QStringLiteral("%1: %2 bound to field %3 of %4, which has %5")
                           .arg(objectName(), control->objectName())
                           .arg(index)
                           .arg(layout().typeName())
                           .arg(layout().fieldCount()));
        return false;
    }
    m_bindings.push_back({control, index, entry});
    return true;
}

// ---- attachments and small builders -----------------------------------------

void ArchiveWindow::addAttachments(const QString &tag) {
    // Index i from 0 to 2 makes the File01 to File03 path labels and 3 to 5 makes the Desc labels,
    // each tied to m_attachments[i % 3]; for example, i 4 is Desc02, the description of the second
    // attachment. The attachment dialog reaches these values through callertags under the tag,
    // reading and writing them through the two lambdas.
    QLabel **labels[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *fields[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(m_body);
        l->setObjectName(QStringLiteral("lbl") + QLatin1String(fields[i]));
        l->hide();
        *labels[i] = l;
        callertags::Attachment &a = m_attachments[std::size_t(i % 3)];
        bindValue(i < 3 ? a.path : a.description, QLatin1String(fields[i]), l);
        m_captions.insert(l, (i < 3 ? QStringLiteral("Allegato ") : QStringLiteral("Descrizione allegato ")) +
                                 QString::number(i % 3 + 1));
    }
    m_attachmentTag = tag;
    const int desc = layout().indexOf(QStringLiteral("Desc01"));
    callertags::AttachmentTarget target;
    // A layout without Desc01 gives a description width of 0.
    target.descriptionWidth = desc >= 0 ? layout().field(desc).width : 0;
    target.read = [this] { return m_attachments; };
    target.write = [this](const callertags::Attachments &a) { setAttachments(a); };
    callertags::attachments().add(tag, this, std::move(target));
}

// Goes through setValue so the hidden labels follow the new values.
void ArchiveWindow::setAttachments(const callertags::Attachments &attachments) {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        setValue(m_attachments[i].path, attachments[i].path);
        setValue(m_attachments[i].description, attachments[i].description);
    }
}

// The value is kept by address, so it must live as long as the window; here it is always a member.
void ArchiveWindow::bindValue(QString &value, const QString &field, QLabel *shows) {
    const int index = layout().indexOf(field);
    if (index < 0) {
        wiring::report(QStringLiteral("%1: %2 bound to \"%3\", a field %4 does not have")
                           .arg(objectName(), shows->objectName(), field, layout().typeName()));
        return;
    }
    m_values.push_back({&value, index, shows});
}

// Matches bindings by the address of the QString, not by field, and updates every label bound to
// it.
void ArchiveWindow::setValue(QString &value, const QString &text) {
    value = text;
    for (const ValueBinding &v : m_values)
        if (v.value == &value)
            v.label->setText(text);
}

void ArchiveWindow::cmdFileClick() {
    // Does nothing in windows that never called addAttachments.
    if (!m_attachmentTag.isEmpty())
        TfrmAllegaCartella::Edit(this, m_attachmentTag);
}

ClickableLabel *ArchiveWindow::picture(const QString &name, const QPixmap &pm, const QString &hint) {
    auto *l = new ClickableLabel(m_body);
    l->setObjectName(name);
    l->setPixmap(pm);
    l->setFixedSize(pm.size());
    setHint(l, hint);
    return l;
}

QPushButton *ArchiveWindow::button(const QString &name, const QString &text, const QIcon &icon, const QString &hint) {
    auto *b = new QPushButton(text, m_body);
    b->setObjectName(name);
    b->setIcon(icon);
    setHint(b, hint);
    return b;
}

// ---- controls and records -----------------------------------------------

QString ArchiveWindow::textOf(const QWidget *control) { return controltext::textOf(control); }

void ArchiveWindow::setTextOf(QWidget *control, const QString &text) { controltext::setTextOf(control, text); }

// Every position change goes through here so that the store, the label and the proposed-number
// state agree.
void ArchiveWindow::setPosition(std::optional<int> position) {
    // Another record, or the record on screen made new: its number, if any,
    // is no longer the one proposed.
    m_numberCounted.reset();
    m_store.setPosition(position);
    lblPosizione->setText(position ? QString::number(*position) : QString());
}

void ArchiveWindow::setArchiveFile(const QString &path, const QString &year) {
    m_numberCounted.reset();
    m_store.setFile(path, year);
    // lblFile exists only in yearly archives and m_yearLabel may be null too, hence the checks.
    if (lblFile)
        lblFile->setText(path);
    if (m_yearLabel)
        m_yearLabel->setText(year);
}

// Starts from the buffer, which is the record last read or a blank one, so fields without a
// control keep their stored content. Checkbox bindings write flags and other controls write text,
// and value bindings are written last.
rec::Record ArchiveWindow::buildRecord() const {
    rec::Record r = *m_buffer;
    for (const Binding &b : m_bindings) {
        if (auto *chk = qobject_cast<const QCheckBox *>(b.control))
            r.setFlag(b.field, chk->isChecked());
        else
            r.setText(b.field, textOf(b.control));
    }
    for (const ValueBinding &v : m_values)
        r.setText(v.field, *v.value);
    return r;
}

// Keys are object names, and values go through buildRecord, so they are what saving would store,
// not raw control text.
QHash<QString, QString> ArchiveWindow::printValues() const {
    const rec::Record r = buildRecord();
    QHash<QString, QString> values;
    for (const Binding &b : m_bindings)
        values.insert(b.control->objectName(), r.text(b.field));
    for (const ValueBinding &v : m_values)
        values.insert(v.label->objectName(), r.text(v.field));
    return values;
}

// Returns the first binding that matches, checking controls before value labels; -1 means the
// control is not bound.
int ArchiveWindow::fieldOf(const QWidget *control) const {
    for (const Binding &b : m_bindings)
        if (b.control == control)
            return b.field;
    for (const ValueBinding &v : m_values)
        if (v.label == control)
            return v.field;
    return -1;
}

// Example: a flag field holding neither yes nor no leaves its checkbox as it was, unless
// flagsOnlyFromYesNo is set, which clears it. setPosition runs only after every field is filled,
// and afterRead runs last.
void ArchiveWindow::showRecord(int pos, const rec::Record &record) {
    m_buffer = record;
    for (const Binding &b : m_bindings) {
        if (auto *chk = qobject_cast<QCheckBox *>(b.control)) {
            if (const auto on = record.flag(b.field))
                chk->setChecked(*on);
            else if (m_config.flagsOnlyFromYesNo)
                chk->setChecked(false);
            continue;
        }
        const bool trim = layout().field(b.field).trimOnRead;
        const QString &t = record.text(b.field);
        setTextOf(b.control, trim ? rtl::Trim(t) : t);
    }
    for (const ValueBinding &v : m_values) {
        const QString &t = record.text(v.field);
        setValue(*v.value, layout().field(v.field).trimOnRead ? rtl::Trim(t) : t);
    }
    setPosition(pos);
    afterRead();
}

// The store checks the position; on failure the screen and the buffer stay as they were.
bool ArchiveWindow::loadRecord(int pos) {
    rec::Record r(layout());
    if (!m_store.read(pos, r)) {
        accessError(m_config.navigationFailure);
        return false;
    }
    showRecord(pos, r);
    return true;
}

void ArchiveWindow::accessError(msg::Kind kind) {
    // Any kind other than Warning and Plain shows the error box.
    switch (kind) {
    case msg::Kind::Warning: msg::warning(texts::accessError(), this); break;
    case msg::Kind::Plain: msg::message(texts::accessError(), this); break;
    default: msg::error(texts::accessError(), this); break;
    }
}

// ---- navigation ---------------------------------------------------------

void ArchiveWindow::navigate(msg::Kind failure, ArchiveStore::Step how, bool clearWhenEmpty) {
    const ArchiveStore::Browse step = m_store.browse(how);
    switch (step.outcome) {
    case ArchiveStore::Browse::Failed: return accessError(failure);
    case ArchiveStore::Browse::Empty:
        if (clearWhenEmpty)
            setPosition(std::nullopt);
        msg::information(texts::emptyArchive(), this);
        return;
    case ArchiveStore::Browse::Stay: return;
    case ArchiveStore::Browse::Read: showRecord(int(step.position), *step.record); return;
    }
}

void ArchiveWindow::cmdPrimoClick() { navigate(m_config.firstFailure, ArchiveStore::Step::First); }

void ArchiveWindow::cmdIndietroClick() { navigate(m_config.navigationFailure, ArchiveStore::Step::Previous); }

// Only Next drops the position when the file turns out to be empty.
void ArchiveWindow::cmdAvantiClick() { navigate(m_config.navigationFailure, ArchiveStore::Step::Next, true); }

void ArchiveWindow::cmdUltimoClick() { navigate(m_config.navigationFailure, ArchiveStore::Step::Last); }

// ---- new, duplicate, save ---------------------------------------------------

void ArchiveWindow::subNuovoRecord() {
    for (const Binding &b : m_bindings) {
        if (m_kept.contains(b.control))
            continue;
        if (auto *chk = qobject_cast<QCheckBox *>(b.control))
            chk->setChecked(false);
        else
            setTextOf(b.control, QString());
    }
    for (const ValueBinding &v : m_values)
        setValue(*v.value, QString());
    // With a blank buffer, fields that have no control are saved empty instead of copied from the
    // last record shown.
    m_buffer.emplace(layout());
    setPosition(std::nullopt);
    newRecordDefaults();
    if (QWidget *first = firstSection())
        showSection(first);
    if (QWidget *f = firstField())
        f->setFocus();
}

// Must run before newNumberedRecord, proposeNumber or renumber, which all dereference m_numbered.
void ArchiveWindow::numberedBy(nextnumber::Numbering &numbering, QLineEdit *numberField, QLabel *inizio,
                               QLabel *solare) {
    m_numbered = Numbered{&numbering, numberField, inizio, solare};
    inizio->setText(numbering.settings().inizio);
    solare->setText(numbering.settings().annoSolare);
}

// When no number can be proposed the form is left untouched. Otherwise the form is cleared first
// and then the number and today's date are filled in, so the clearing cannot erase them.
void ArchiveWindow::newNumberedRecord(QLineEdit *dateField, QWidget *first) {
    const std::optional<QString> number = proposeNumber();
    if (!number)
        return;
    subNuovoRecord();
    // takeNumber comes after subNuovoRecord because its setPosition resets m_numberCounted.
    takeNumber(*number, m_numbered->numbering->counted());
    dateField->setText(rtl::DateToStr(sysclock::today()));
    first->setFocus();
}

// The two labels are refreshed after every proposal, whatever its result.
std::optional<QString> ArchiveWindow::proposeNumber() {
    nextnumber::Numbering &numbering = *m_numbered->numbering;
    const std::optional<QString> number = numbering.propose(this, filePath(), layout());
    m_numbered->inizio->setText(numbering.settings().inizio);
    m_numbered->solare->setText(numbering.settings().annoSolare);
    return number;
}

bool ArchiveWindow::renumber() {
    const std::optional<QString> number = proposeNumber();
    if (number)
        takeNumber(*number, m_numbered->numbering->counted());
    return number.has_value();
}

// Setting m_numberCounted is what makes numberCheck active; any later setPosition or
// setArchiveFile clears it again.
void ArchiveWindow::takeNumber(const QString &number, qint64 counted) {
    m_numbered->field->setText(number);
    m_numberCounted = counted;
}

std::optional<ArchiveStore::Numbered> ArchiveWindow::numberCheck() const {
    // Only a new record whose number came from a proposal is checked; a stored record is never
    // checked.
    if (!m_numbered || !m_numberCounted || m_store.position())
        return std::nullopt;
    const nextnumber::Numbering *numbering = m_numbered->numbering;
    // The lambda keeps the Numbering by pointer, so that object must outlive the save.
    return ArchiveStore::Numbered{fieldOf(m_numbered->field), *m_numberCounted,
                                  [numbering](qint64 count) { return numbering->numberAt(count); }};
}

// Offers the free number the store found during its last save; yes takes that number with its
// count, and no ends the save.
bool ArchiveWindow::offerFreeNumber() {
    const ArchiveStore::FreeNumber &free = m_store.freeNumber();
    const QString question = QStringLiteral("Attenzione: il numero ") + rtl::Trim(m_numbered->field->text()) +
                             QStringLiteral(" è già stato assegnato a un'altra scheda in archivio.") + texts::LFCR +
                             texts::LFCR + QStringLiteral("Salvare la scheda corrente con il numero ") + free.number +
                             QStringLiteral("?");
    if (!msg::question(question, this))
        return false;
    takeNumber(free.number, free.counted);
    return true;
}

void ArchiveWindow::cmdNuovoClick() { subNuovoRecord(); }

void ArchiveWindow::cmdDuplicaClick() {
    if (!position()) {
        msg::warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è "
                                    "stata inserita in archivio."),
                     this);
        return;
    }
    // A copy that cannot be prepared (the file cannot be read) leaves the
    // record on screen as it was, still the stored one.
    const auto stored = position();
    // The position is dropped before duplicatePrepare, so the derived window already prepares a
    // new record; on failure setPosition puts the stored position back.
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

// Always returns false so that checks can end with return fail(...). The field's section is
// revealed before focus moves to it.
bool ArchiveWindow::fail(msg::Kind kind, const QString &text, QWidget *focus) {
    switch (kind) {
    case msg::Kind::Warning: msg::warning(text, this); break;
    case msg::Kind::Information: msg::information(text, this); break;
    case msg::Kind::Error: msg::error(text, this); break;
    default: msg::message(text, this); break;
    }
    if (focus) {
        revealField(focus);
        focus->setFocus();
    }
    return false;
}

void ArchiveWindow::revealField(QWidget *field) {
    if (QWidget *panel = sectionOf(field))
        showSection(panel);
}

bool ArchiveWindow::requireText(QWidget *field, const QString &warning) {
    // Text made only of blanks counts as empty.
    if (!rtl::Trim(textOf(field)).isEmpty())
        return true;
    return fail(msg::Kind::Warning, warning, field);
}

bool ArchiveWindow::requireDate(QWidget *field, const QString &messageStart, const QString &after) {
    const QString t = rtl::Trim(textOf(field));
    if (rtl::IsDate(t))
        return true;
    // The message is messageStart, then the trimmed text, then after.
    return fail(msg::Kind::Plain, messageStart + t + after, field);
}

bool ArchiveWindow::storable(const std::vector<QWidget *> &controls) {
    // The dialogs' check; the caption is looked up for the refused field only.
    std::vector<dialogkit::Field> fields;
    fields.reserve(controls.size());
    for (QWidget *c : controls)
        fields.push_back({c, {}});
    // Only the first field that cannot be stored is reported.
    const auto bad = dialogkit::firstUnstorable(fields);
    if (!bad)
        return true;
    QWidget *field = bad->field.control;
    return fail(msg::Kind::Warning, texts::unstorable(captionOf(field), bad->character), field);
}

bool ArchiveWindow::storableValues() {
    for (const ValueBinding &v : m_values) {
        const QString bad = cp1252::firstUnstorable(*v.value);
        if (!bad.isEmpty())
            return fail(msg::Kind::Warning, texts::unstorable(captionOf(v.label), bad), v.label);
    }
    return true;
}

// The caption comes from the window's own map, then from dialogkit, then from the field's name.
// Example: "Nome: " becomes "Nome".
QString ArchiveWindow::captionOf(QWidget *control) const {
    QString caption = m_captions.value(control);
    if (caption.isEmpty())
        caption = dialogkit::captionOf(control);
    if (caption.isEmpty())
        if (const int field = fieldOf(control); field >= 0)
            caption = layout().field(field).name;
    caption = caption.trimmed();
    // The loop removes repeated colons too, so "Data::" becomes "Data".
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

void ArchiveWindow::cmdSalvaClick() {
    // Text the files cannot hold is never stored as "?": nothing is written
    // until it is replaced.
    std::vector<QWidget *> fields;
    for (const Binding &b : m_bindings)
        if (!qobject_cast<QCheckBox *>(b.control))
            fields.push_back(b.control);
    // Checks run in order: control text, then bound values, then the derived window's saveChecks;
    // the first one that fails stops the save.
    if (!storable(fields) || !storableValues())
        return;
    if (!saveChecks())
        return;
    // A proposed number another copy has taken since is offered again as
    // the next free one, until it is free or the user keeps the record.
    ArchiveStore::Saved saved;
    rec::Record r = buildRecord();
    while ((saved = m_store.save(r, numberCheck())) == ArchiveStore::Saved::NumberTaken) {
        if (!offerFreeNumber())
            return;
        // The record is rebuilt because the number field now holds the newly taken number.
        r = buildRecord();
    }
    switch (saved) {
    // Listed only so the switch covers every value; the loop never ends with it.
    case ArchiveStore::Saved::NumberTaken:
    case ArchiveStore::Saved::Failed: return accessError(m_config.saveFailure);
    case ArchiveStore::Saved::Overwritten:
        // The buffer becomes the saved record, so the next buildRecord starts from what is stored.
        m_buffer = r;
        afterSave();
        msg::information(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."),
                         this);
        return;
    case ArchiveStore::Saved::Appended:
        // The store has made the new record the one on screen.
        m_numberCounted.reset();
        m_buffer = r;
        // The store already holds the new position, so only the label is updated here.
        lblPosizione->setText(QString::number(*position()));
        afterSave();
        msg::information(m_config.appendMessage, this);
        return;
    }
}

// ---- help, show, close ------------------------------------------------------

void ArchiveWindow::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

// Goes through closeEvent like any other close.
void ArchiveWindow::cmdEsciClick() { close(); }

void ArchiveWindow::FormShow() {
    // Runs on every show, from the hook set in the constructor.
    if (m_config.newRecordOnShow)
        subNuovoRecord();
}

void ArchiveWindow::closeEvent(QCloseEvent *e) {
    // Every close is accepted but turned into hiding, so the window and its fields survive until
    // the next opening, and the start menu is shown again.
    e->accept();
    hide();
    windows::showStartMenu();
}
