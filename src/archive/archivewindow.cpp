#include "archivewindow.h"

#include "archive/nextnumber.h"
#include "common/frmguida.h"
#include "common/routines.h"
#include "common/texts.h"
#include "dialogs/callertags.h"
#include "dialogs/dialogkit.h"
#include "dialogs/frmallegacartella.h"
#include "dialogs/frmcalendario.h"
#include "platform/accessibility.h"
#include "platform/art.h"
#include "platform/cp1252.h"
#include "platform/environment.h"
#include "platform/keyrules.h"
#include "platform/ui.h"
#include "platform/windowregistry.h"
#include "platform/wiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct ButtonDef {
    const char *name;
    const char *caption;
    const char *hint;
};

// Standard buttons: component name, caption under the picture, hint.
const ButtonDef kButtons[] = {
    {"cmdNuovo", "Nuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica", "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva", "Salva la scheda corrente in archivio."},
    {"cmdPrimo", "Primo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Indietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Avanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Ultimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdTrova", "Trova", "Trova una scheda in archivio."},
    {"cmdStampa", "Stampa", "Stampa la scheda corrente."},
    {"cmdAnteprima", "Anteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
    {"cmdEsporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdFile", "Allegati", "Allega file alla scheda corrente."},
    {"cmdEmail", "E-mail", "Invia una e-mail all'indirizzo indicato."},
    {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
};

QIcon iconFor(ArchiveWindow::Button b) {
    QStyle *s = QApplication::style();
    switch (b) {
    case ArchiveWindow::Nuovo: return QIcon(art::icon(art::Icon::New, 32));
    case ArchiveWindow::Duplica: return s->standardIcon(QStyle::SP_FileDialogNewFolder);
    case ArchiveWindow::Salva: return QIcon(art::icon(art::Icon::Save, 32));
    case ArchiveWindow::Primo: return s->standardIcon(QStyle::SP_MediaSkipBackward);
    case ArchiveWindow::Indietro: return s->standardIcon(QStyle::SP_MediaSeekBackward);
    case ArchiveWindow::Avanti: return s->standardIcon(QStyle::SP_MediaSeekForward);
    case ArchiveWindow::Ultimo: return s->standardIcon(QStyle::SP_MediaSkipForward);
    case ArchiveWindow::Trova: return QIcon(art::icon(art::Icon::Search, 32));
    case ArchiveWindow::Stampa: return QIcon(art::icon(art::Icon::Print, 32));
    case ArchiveWindow::Anteprima: return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case ArchiveWindow::Esporta: return QIcon(art::icon(art::Icon::Sheet, 32));
    case ArchiveWindow::File: return QIcon(art::icon(art::Icon::Attach, 32));
    case ArchiveWindow::Email: return QIcon(art::icon(art::Icon::Envelope, 32));
    case ArchiveWindow::Guida: return QIcon(art::icon(art::Icon::Help, 32));
    case ArchiveWindow::Esci: return QIcon(art::icon(art::Icon::Exit, 32));
    }
    return {};
}

// Typing and pasting into a memo the form made stop at `limit` stored
// characters; false for a memo made elsewhere.
bool limitMemo(QPlainTextEdit *memo, int limit);

// Focus leaving a control for another control of the same window.
class ExitHook : public QObject {
public:
    ExitHook(QWidget *w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_fn();
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

// The scrolling frame of an archive window's body: no frame, no focus of
// its own (the tab order stays the fields'), the window's panel showing
// through, and asking for the whole body, so a body that fits never scrolls.
class BodyScroller : public QScrollArea {
public:
    explicit BodyScroller(QWidget *parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
    }
    QSize sizeHint() const override {
        const QWidget *w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
    }
};

}  // namespace

ArchiveWindow::ArchiveWindow(QWidget *parent) : QWidget(parent) {
    ui::showStartOfText();
    hooks::onShow(this, [this] {
        // Tab follows the screen, whatever order the controls were made in.
        a11y::orderTabs(this);
        // Each opening starts from the ready text, which stays until the
        // pointer moves.
        if (panInfo)
            panInfo->setText(m_config.readyHint);
        m_openedAt = QCursor::pos();
        m_pointerMoved = false;
        FormShow();
    });
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::setupArchive(const Config &config, std::initializer_list<Button> buttons) {
    m_config = config;
    m_store.setLayout(*config.layout);
    m_buffer.emplace(*config.layout);
    setWindowTitle(ui::caption(config.title));
    setMinimumSize(1016, 713);
    art::setGradientBackground(this, art::palette::windowTop);

    // The content is one panel of fixed size centred in the window.
    auto *outer = new QGridLayout(this);
    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setFixedWidth(config.panelSize.width());
    panContainer->setStyleSheet(art::palette::panelStyle(QStringLiteral("panContainer"), Qt::white, 8));
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    auto *column = new QVBoxLayout(panContainer);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);

    panToolbar = new QWidget(panContainer);
    panToolbar->setObjectName(QStringLiteral("panToolbar"));
    m_toolbarLayout = new QHBoxLayout(panToolbar);
    m_toolbarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolbarLayout->setSpacing(2);
    lblPosizione = new QLabel(panToolbar);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    QFont bold = lblPosizione->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblPosizione->setFont(bold);
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(54);
    lblPosizione->setFrameShape(QFrame::StyledPanel);
    for (Button b : buttons) {
        QToolButton *btn = addButton(b);
        m_toolbarLayout->addWidget(btn);
        if (b == Indietro)
            m_toolbarLayout->addWidget(lblPosizione);
    }
    m_toolbarLayout->addStretch(1);
    column->addWidget(panToolbar);

    // The body keeps its height; where the window leaves it less room it
    // scrolls instead of running under the hint line. One that fits shows
    // no bars and looks as if it were placed directly.
    auto *scroller = new BodyScroller(panContainer);
    scroller->setObjectName(QStringLiteral("panScorrimento"));
    m_body = new QWidget(panContainer);
    m_body->setObjectName(QStringLiteral("panCorpo"));
    m_body->setFixedHeight(config.panelSize.height());
    scroller->setWidget(m_body);
    m_body->setAutoFillBackground(false);
    column->addWidget(scroller, 1);
    // Moving on with Tab or Enter brings the field into view.
    connect(qApp, &QApplication::focusChanged, scroller, [this, scroller](QWidget *, QWidget *now) {
        if (now && m_body->isAncestorOf(now))
            scroller->ensureWidgetVisible(now);
    });

    panInfo = ui::hintLine(panContainer, config.readyHint);
    column->addWidget(panInfo);

    clearsHint(this);
    clearsHint(panContainer);
    clearsHint(m_body);
    clearsHint(panToolbar);
    if (config.yearly) {
        lblFile = new QLabel(m_body);
        lblFile->setObjectName(QStringLiteral("lblFile"));
        lblFile->hide();
    }
    setWindowState(Qt::WindowMaximized);
}

QToolButton *ArchiveWindow::addButton(Button b) {
    const ButtonDef &def = kButtons[b];
    QToolButton *btn = makeToolButton(QString::fromLatin1(def.name), QString::fromLatin1(def.caption), iconFor(b),
                                      m_config.hints.value(b, QString::fromUtf8(def.hint)));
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
    return btn;
}

QToolButton *ArchiveWindow::makeToolButton(const QString &name, const QString &caption, const QIcon &icon,
                                           const QString &hint) {
    auto *btn = new QToolButton(panToolbar);
    btn->setObjectName(name);
    btn->setText(caption);
    btn->setIcon(icon);
    // Compact, so that the eighteen buttons of the busiest window fit the
    // 1000-pixel panel of a 1024 x 768 screen.
    btn->setIconSize(QSize(24, 24));
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btn->setAutoRaise(true);
    btn->setMinimumWidth(48);
    QFont f = btn->font();
    f.setPointSize(8);
    btn->setFont(f);
    // Reachable by Tab; a click leaves the focus in the field being edited.
    btn->setFocusPolicy(Qt::TabFocus);
    // A caption of one letter ("G", "M", "A") says nothing: the hint names it.
    if (caption.size() < 2)
        btn->setAccessibleName(hint);
    setHint(btn, hint);
    return btn;
}

QToolButton *ArchiveWindow::addToolbarButton(const QString &name, const QString &caption, const QIcon &icon,
                                             const QString &hint, QWidget *before) {
    QToolButton *btn = makeToolButton(name, caption, icon, hint);
    const int at = before ? m_toolbarLayout->indexOf(before) : -1;
    // The last item of the toolbar is its stretch.
    m_toolbarLayout->insertWidget(at >= 0 ? at : m_toolbarLayout->count() - 1, btn);
    return btn;
}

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

void ArchiveWindow::keepOnNew(QWidget *control) { m_kept.insert(control); }

void ArchiveWindow::onExit(QWidget *control, std::function<void()> handler) {
    new ExitHook(control, std::move(handler));
}

// ---- field entry -------------------------------------------------------

void ArchiveWindow::bind(QWidget *control, const QString &field, Entry entry, const QString &pickerTag) {
    const int index = layout().indexOf(field);
    if (index < 0) {
        wiring::report(QStringLiteral("%1: %2 bound to \"%3\", a field %4 does not have")
                           .arg(objectName(), control->objectName(), field, layout().typeName()));
        return;
    }
    bind(control, index, entry, pickerTag);
}

void ArchiveWindow::bind(QWidget *control, int index, Entry entry, const QString &pickerTag) {
    if (addBinding(control, index, entry))
        applyEntry(control, entry, layout().field(index).width, pickerTag);
}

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

void ArchiveWindow::applyEntry(QWidget *control, Entry entry, int width, const QString &pickerTag) {
    m_entries.insert(control, entry);
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    auto *combo = qobject_cast<QComboBox *>(control);
    if (combo)
        edit = combo->lineEdit();
    if (edit) {
        if (width > 0)
            edit->setMaxLength(width);
        // A code or number box outside a form table: its kind's longest value.
        if (!control->property("longestValue").isValid())
            ui::showWhole(control, form::longestOf(entry, width));
        // Key filters do not stop pasted text: the validator does.
        if (entry == Entry::Digits)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        else if (entry == Entry::Amount)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), edit));
        if (entry == Entry::DatePicker) {
            edit->setReadOnly(true);
            edit->setAlignment(Qt::AlignCenter);
            m_pickerTags.insert(control, pickerTag);
            setHint(control, QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
            // The picker writes the chosen date straight into this field.
            callertags::addDateField(pickerTag, edit);
        }
        if (entry == Entry::Upper || entry == Entry::Email)
            connect(edit, &QLineEdit::textEdited, this, [this, control] { onEdited(control); });
        auto filter = [this, control](QKeyEvent *e) { return filterKey(control, e); };
        hooks::onKeyPress(edit, filter);
        // Typed keys and the focus reach an editable combo itself, which
        // hands keys on to its edit directly, past the edit's filters.
        if (combo)
            hooks::onKeyPress(combo, filter);
        if (combo && entry == Entry::Choice)
            onExit(combo, [combo] {
                if (combo->findText(rtl::Trim(combo->currentText()), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    setTextOf(combo, QString());
            });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (width > 0 && !limitMemo(memo, width))
            wiring::report(QStringLiteral("%1: memo %2 was not made by the form and takes more than its %3 characters")
                               .arg(objectName(), control->objectName())
                               .arg(width));
        hooks::onKeyPress(control, [this, control](QKeyEvent *e) { return filterKey(control, e); });
        hooks::passTab(control);
    }

    // Focus highlight, "eff" + the control's name without "txt".
    if (!qobject_cast<QLabel *>(control) && !qobject_cast<QCheckBox *>(control)) {
        QString name = control->objectName();
        if (name.startsWith(QStringLiteral("txt")) || name.startsWith(QStringLiteral("lbl")))
            name = name.mid(3);
        m_highlights.insert(control, ui::focusFrame(control, QStringLiteral("eff") + name));
    }
}

void ArchiveWindow::onEdited(QWidget *field) {
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        edit = combo->lineEdit();
    if (!edit)
        return;
    const QString shaped =
        m_entries.value(field) == Entry::Upper ? rtl::Trim(rtl::UpperCase(edit->text())) : rtl::Trim(edit->text());
    if (shaped != edit->text())
        edit->setText(shaped);
}

bool ArchiveWindow::filterKey(QWidget *field, const QKeyEvent *e) {
    const int key = e->key();
    const Entry entry = m_entries.value(field, Entry::Free);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (entry == Entry::DatePicker) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            setTextOf(field, QString());
            return true;
        }
        // Moving on (Tab, the arrows) or a modifier alone does not open the picker.
        if (keyrules::passes(key))
            return false;
        openDatePicker(field);
        return true;
    }
    if (entry == Entry::Choice && !enter) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            setTextOf(field, QString());
            return true;
        }
        // The value comes from the drop-down list only (Up and Down walk it).
        return !keyrules::passes(key);
    }
    if (enter && !qobject_cast<QPlainTextEdit *>(field)) {
        // As Tab does: the next field's text comes selected, so what is
        // typed replaces a shown default instead of joining it.
        if (QWidget *next = m_chain.value(field))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (entry == Entry::Digits || entry == Entry::Amount)
        return keyrules::digitKey(key, e->text(), entry == Entry::Amount, e->modifiers()) == keyrules::Digit::Drop;
    return false;
}

void ArchiveWindow::openDatePicker(QWidget *field) { TfrmCalendario::Pick(this, m_pickerTags.value(field)); }

void ArchiveWindow::chain(std::initializer_list<QWidget *> order, QWidget *wrapTo) {
    const std::vector<QWidget *> list(order);
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        m_chain.insert(list[i], list[i + 1]);
    if (wrapTo && !list.empty())
        m_chain.insert(list.back(), wrapTo);
    for (QWidget *w : list)
        if (!m_entries.contains(w))
            hooks::onKeyPress(w, [this, w](QKeyEvent *e) { return filterKey(w, e); });
}

// ---- hints and sections -------------------------------------------------

void ArchiveWindow::setHint(QWidget *w, const QString &sentence) {
    const bool known = m_hints.contains(w);
    m_hints.insert(w, sentence);
    // What the mouse shows in the hint line, a screen reader reads.
    w->setAccessibleDescription(sentence);
    if (!known)
        hooks::onMouseEnter(w, [this, w] {
            if (pointerMoved())
                panInfo->setText(m_hints.value(w));
        });
}

void ArchiveWindow::clearsHint(QWidget *w) {
    hooks::onMouseEnter(w, [this] {
        if (panInfo && pointerMoved())
            panInfo->clear();
    });
}

bool ArchiveWindow::pointerMoved() {
    // A window shown under a pointer that stays still gets Enter events
    // too: they are no movement.
    if (!m_pointerMoved && QCursor::pos() != m_openedAt)
        m_pointerMoved = true;
    return m_pointerMoved;
}

void ArchiveWindow::addSection(QAbstractButton *button, QWidget *icon, QWidget *panel, QWidget *firstField) {
    m_sections.push_back({panel, firstField});
    a11y::markPage(panel, QStringLiteral("sections"));
    clearsHint(panel);
    auto show = [this, panel, firstField] {
        showSection(panel);
        if (firstField)
            firstField->setFocus();
    };
    connect(button, &QAbstractButton::clicked, this, show);
    if (auto *c = qobject_cast<ClickableLabel *>(icon)) {
        connect(c, &ClickableLabel::clicked, this, show);
        // The button is the keyboard's way to the section; the icon is its picture.
        c->setFocusPolicy(Qt::NoFocus);
        c->setAccessibleName(button->text());
    }
    if (icon)
        setHint(icon, m_hints.value(button));
}

void ArchiveWindow::showSection(QWidget *panel) {
    for (const Section &s : m_sections)
        s.panel->setVisible(s.panel == panel);
}

QWidget *ArchiveWindow::sectionOf(QWidget *field) const {
    for (const Section &s : m_sections)
        if (s.panel->isAncestorOf(field))
            return s.panel;
    return nullptr;
}

QPushButton *ArchiveWindow::sectionButton(const form::Section &section, const QString &name, const QString &caption,
                                          const QPixmap &pictureOf, const QString &hint, QWidget *firstField,
                                          ClickableLabel **icon) {
    auto *ico = new ClickableLabel(m_body);
    ico->setObjectName(QStringLiteral("ico") + name);
    ico->setPixmap(pictureOf);
    ico->setFixedSize(pictureOf.size());
    auto *b = new QPushButton(caption, m_body);
    b->setObjectName(QStringLiteral("btn") + name);
    b->setMinimumHeight(32);
    b->setFocusPolicy(Qt::TabFocus);
    setHint(b, hint);
    addSection(b, ico, section.panel, firstField);
    if (icon)
        *icon = ico;
    return b;
}

// ---- the form -----------------------------------------------------------

form::Section &ArchiveWindow::newSection(QWidget *panel, QLabel *title, int pairs) {
    auto section = std::make_unique<form::Section>();
    section->panel = panel;
    section->title = title;
    section->pairs = qMax(1, pairs);
    section->column = new QVBoxLayout(panel);
    section->column->setContentsMargins(10, 8, 10, 8);
    section->column->setSpacing(8);
    if (title)
        section->column->addWidget(title);
    section->grid = new QGridLayout;
    section->grid->setHorizontalSpacing(8);
    section->grid->setVerticalSpacing(9);
    for (int p = 0; p < section->pairs; ++p)
        section->grid->setColumnStretch(2 * p + 1, 1);
    section->column->addLayout(section->grid);
    clearsHint(panel);
    m_panels.push_back(std::move(section));
    return *m_panels.back();
}

form::Section &ArchiveWindow::addPanel(const QString &name, const QString &title, int pairs) {
    auto *pan = new QFrame(m_body);
    pan->setObjectName(QStringLiteral("pan") + name);
    pan->setStyleSheet(art::palette::panelStyle(pan->objectName(), art::palette::panel, 6));
    auto *titleLabel = new QLabel(title, pan);
    titleLabel->setObjectName(QStringLiteral("lblTitolo") + name);
    titleLabel->setFont(QFont(QStringLiteral("Tahoma"), 10, QFont::Bold));
    titleLabel->setStyleSheet(art::palette::titleStyle());
    // A long title must not widen the panel: it wraps instead.
    titleLabel->setWordWrap(true);
    titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    clearsHint(titleLabel);
    return newSection(pan, titleLabel, pairs);
}

form::Section &ArchiveWindow::addFrame(const QString &name, const QString &title, int pairs) {
    auto *frame = new QGroupBox(title, m_body);
    frame->setObjectName(QStringLiteral("grp") + name);
    frame->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    form::Section &section = newSection(frame, nullptr, pairs);
    section.column->setContentsMargins(12, 8, 12, 8);
    return section;
}

void ArchiveWindow::buildRows(const rec::Layout &recordType,
                              const std::vector<std::pair<form::Section *, FormRow>> &rows) {
    if (&recordType != m_config.layout) {
        wiring::report(QStringLiteral("%1: a form of %2 on a window of %3")
                           .arg(objectName(), recordType.typeName(), layout().typeName()));
        return;
    }
    std::vector<std::pair<QWidget *, const FormRow *>> built;
    for (const auto &[section, row] : rows) {
        QWidget *w = createRow(*section, row);
        if (!w)
            continue;
        placeRow(*section, row, w);
        built.push_back({w, &row});
    }
    // Successors last: a row may lead to a component of a later row.
    for (const auto &[w, row] : built) {
        if (!row->next.isSet())
            continue;
        if (QWidget *next = row->next.widget())
            m_chain.insert(w, next);
        else
            wiring::report(QStringLiteral("%1: Enter after %2 leads to a component that was never created")
                               .arg(objectName(), row->component.name));
    }
}

QWidget *ArchiveWindow::createRow(form::Section &section, const FormRow &row) {
    const form::Rule &rule = row.rule;
    QWidget *w = row.component.get ? row.component.get() : nullptr;
    if (rule.kind == Entry::Widget) {
        if (!w)
            wiring::report(QStringLiteral("%1: %2 is placed before it was made").arg(objectName(), row.component.name));
        return w;
    }
    if (w) {
        wiring::report(QStringLiteral("%1: %2 is made twice").arg(objectName(), row.component.name));
        return nullptr;
    }
    w = row.component.make(section.panel);
    w->setObjectName(row.component.name);
    row.component.set(w);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setEditable(true);
        combo->addItems(rule.items);
        // Nothing typed is added to the list or completed from it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->setCurrentIndex(-1);
    } else if (auto *check = qobject_cast<QCheckBox *>(w)) {
        check->setText(row.caption);
    }
    if (!row.caption.isEmpty())
        m_captions.insert(w, row.caption);
    const bool hasField = row.field >= 0 && row.field < layout().fieldCount();
    // A box takes no more than its field stores, nor more than its rule
    // allows where that is less.
    int width = hasField ? layout().field(row.field).width : 0;
    if (rule.maxLength >= 0)
        width = hasField ? std::min(width, rule.maxLength) : rule.maxLength;
    const QString longest = rule.longest.isEmpty() ? form::longestOf(rule.kind, width) : rule.longest;
    if (!longest.isEmpty() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)))
        ui::showWhole(w, longest, row.width);
    else if (row.width > 0)
        w->setFixedWidth(row.width);
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        Qt::Alignment align = rule.align;
        if (!align && rule.kind == Entry::Amount)
            align = Qt::AlignRight | Qt::AlignVCenter;
        if (align)
            edit->setAlignment(align);
    }
    if (row.place == form::Place::Hidden)
        w->hide();
    if (rule.keep)
        keepOnNew(w);

    if (row.field >= 0 && !addBinding(w, row.field, rule.kind))
        return w;
    applyEntry(w, rule.kind, width, rule.tag);
    return w;
}

void ArchiveWindow::placeRow(form::Section &section, const FormRow &row, QWidget *w) {
    using form::Place;
    if (row.place == Place::Hidden)
        return;
    QGridLayout *grid = section.grid;
    auto captionLabel = [&](const QString &text) {
        auto *l = new QLabel(text, section.panel);
        // A long caption takes two lines rather than widening its column.
        l->setWordWrap(text.size() > 26);
        // The caption names the component for screen readers.
        if (!qobject_cast<QLabel *>(w))
            l->setBuddy(w);
        clearsHint(l);
        return l;
    };
    const bool free = row.width == 0 && !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w);
    if (row.place == Place::Beside && section.lastCell) {
        // Before the cell's closing stretch.
        QHBoxLayout *cell = section.lastCell;
        if (!row.caption.isEmpty() && !qobject_cast<QCheckBox *>(w))
            cell->insertWidget(cell->count() - 1, captionLabel(row.caption));
        cell->insertWidget(cell->count() - 1, w, free ? 1 : 0);
        return;
    }
    if ((row.place == Place::Line || row.place == Place::Wide) && section.pair != 0) {
        ++section.line;
        section.pair = 0;
    }
    const int col = 2 * section.pair;
    const bool wide = row.place == Place::Wide;
    const bool check = qobject_cast<QCheckBox *>(w) != nullptr;
    if (!row.caption.isEmpty() && !check)
        grid->addWidget(captionLabel(row.caption), section.line, col);
    auto *cell = new QHBoxLayout;
    cell->setSpacing(6);
    cell->addWidget(w, free ? 1 : 0);
    // Fixed-width components keep to the left; a free one takes the room.
    cell->addStretch(0);
    // A check box has no caption of its own: it starts at the caption column.
    const int first = check ? col : col + 1;
    const int span = wide ? 2 * section.pairs - first : col + 2 - first;
    grid->addLayout(cell, section.line, first, 1, span);
    section.lastCell = cell;
    if (wide || ++section.pair == section.pairs) {
        ++section.line;
        section.pair = 0;
    }
}

// ---- attachments and small builders -----------------------------------------

void ArchiveWindow::addAttachments(const QString &tag) {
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
    target.descriptionWidth = desc >= 0 ? layout().field(desc).width : 0;
    target.read = [this] { return m_attachments; };
    target.write = [this](const callertags::Attachments &a) { setAttachments(a); };
    callertags::attachments().add(tag, this, std::move(target));
}

void ArchiveWindow::setAttachments(const callertags::Attachments &attachments) {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        setValue(m_attachments[i].path, attachments[i].path);
        setValue(m_attachments[i].description, attachments[i].description);
    }
}

void ArchiveWindow::bindValue(QString &value, const QString &field, QLabel *shows) {
    const int index = layout().indexOf(field);
    if (index < 0) {
        wiring::report(QStringLiteral("%1: %2 bound to \"%3\", a field %4 does not have")
                           .arg(objectName(), shows->objectName(), field, layout().typeName()));
        return;
    }
    m_values.push_back({&value, index, shows});
}

void ArchiveWindow::setValue(QString &value, const QString &text) {
    value = text;
    for (const ValueBinding &v : m_values)
        if (v.value == &value)
            v.label->setText(text);
}

void ArchiveWindow::cmdFileClick() {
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

namespace {
// A memo shows every line break as one paragraph ("\n\r" would show as two,
// "\r\n" comes back as "\n"), so it keeps the text it was given and the
// break that text uses: unchanged, it answers that text byte for byte;
// edited, its lines are joined again with that break (the program's line
// feed and carriage return when the text had none).
const char *const kStored = "storedText";
const char *const kShown = "shownText";
const char *const kBreak = "lineBreak";

// The break of the text's first line, as it is written.
QString breakOf(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        const QChar other = c == QLatin1Char('\n') ? QLatin1Char('\r') : QLatin1Char('\n');
        return i + 1 < text.size() && text.at(i + 1) == other ? text.mid(i, 2) : QString(c);
    }
    return texts::LFCR;
}

// A memo whose text the user types, pastes or drops stops at its limit,
// counted as the text is stored (memoText: each line break as the
// characters of the memo's break). What an edit adds beyond it is taken off
// the edit's end at once, in the same undo step: a key typed at the limit
// does nothing and a paste is cut there, as a one-line box does. Text the
// program sets (a stored record, a picker's lines) is never cut here: the
// window's own checks see it.
class LimitedMemo : public QPlainTextEdit {
public:
    explicit LimitedMemo(QWidget *parent) : QPlainTextEdit(parent) {
        connect(document(), &QTextDocument::contentsChange, this, &LimitedMemo::changed);
    }
    void setLimit(int limit) { m_limit = limit; }

protected:
    void keyPressEvent(QKeyEvent *e) override {
        const Typing typing(m_typing);
        QPlainTextEdit::keyPressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent *e) override {
        const Typing typing(m_typing);
        QPlainTextEdit::inputMethodEvent(e);
    }
    // Pasting (keys, menu, middle button) and dropping.
    void insertFromMimeData(const QMimeData *source) override {
        const Typing typing(m_typing);
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    struct Typing {
        explicit Typing(bool &flag) : m_flag(flag), m_was(flag) { flag = true; }
        ~Typing() { m_flag = m_was; }
        bool &m_flag;
        bool m_was;
    };

    void changed(int position, int, int added) {
        if (!m_typing || m_limit <= 0 || added <= 0)
            return;
        const QString shown = toPlainText();
        const QString lineBreak = property(kBreak).toString();
        const qsizetype breakSize = lineBreak.isEmpty() ? texts::LFCR.size() : lineBreak.size();
        const auto size = [breakSize](QChar c) { return c == QLatin1Char('\n') ? breakSize : qsizetype(1); };
        qsizetype excess = -m_limit;
        for (const QChar c : shown)
            excess += size(c);
        if (excess <= 0)
            return;
        const int end = int(std::min<qsizetype>(position + added, shown.size()));
        int from = end;
        while (from > position && excess > 0)
            excess -= size(shown.at(--from));
        QTextCursor cut(document());
        cut.joinPreviousEditBlock();
        cut.setPosition(from);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        m_typing = false;
        cut.removeSelectedText();
        m_typing = true;
        cut.endEditBlock();
    }

    int m_limit = 0;
    bool m_typing = false;
};

bool limitMemo(QPlainTextEdit *memo, int limit) {
    auto *limited = dynamic_cast<LimitedMemo *>(memo);
    if (limited)
        limited->setLimit(limit);
    return limited != nullptr;
}
}  // namespace

QWidget *form::makeMemo(QWidget *parent) { return new LimitedMemo(parent); }

QString ArchiveWindow::memoText(const QPlainTextEdit *memo) {
    const QString shown = memo->toPlainText();
    if (memo->property(kShown).isValid() && shown == memo->property(kShown).toString())
        return memo->property(kStored).toString();
    QString lineBreak = memo->property(kBreak).toString();
    if (lineBreak.isEmpty())
        lineBreak = texts::LFCR;
    return QString(shown).replace(QLatin1Char('\n'), lineBreak);
}

void ArchiveWindow::setMemoText(QPlainTextEdit *memo, const QString &text) {
    // Shown one paragraph per break: a "\n\r" shown as it is would become
    // two, and an edit would then store every break twice.
    const QString lineBreak = breakOf(text);
    QString shown = text;
    shown.replace(lineBreak, QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    memo->setPlainText(shown);
    memo->setProperty(kStored, text);
    memo->setProperty(kShown, memo->toPlainText());
    memo->setProperty(kBreak, lineBreak);
}

QString ArchiveWindow::textOf(const QWidget *control) {
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return memoText(m);
    return dialogkit::textOf(control);
}

void ArchiveWindow::setTextOf(QWidget *control, const QString &text) {
    if (auto *c = qobject_cast<QComboBox *>(control)) {
        // An emptied combo has no list item selected either.
        if (text.isEmpty())
            c->setCurrentIndex(-1);
        c->setEditText(text);
    } else if (auto *e = qobject_cast<QLineEdit *>(control))
        e->setText(text);
    else if (auto *l = qobject_cast<QLabel *>(control))
        l->setText(text);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(control))
        setMemoText(m, text);
}

void ArchiveWindow::setPosition(std::optional<int> position) {
    m_store.setPosition(position);
    lblPosizione->setText(position ? QString::number(*position) : QString());
}

void ArchiveWindow::setArchiveFile(const QString &path, const QString &year) {
    m_store.setFile(path, year);
    if (lblFile)
        lblFile->setText(path);
    if (m_yearLabel)
        m_yearLabel->setText(year);
}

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

QHash<QString, QString> ArchiveWindow::printValues() const {
    const rec::Record r = buildRecord();
    QHash<QString, QString> values;
    for (const Binding &b : m_bindings)
        values.insert(b.control->objectName(), r.text(b.field));
    for (const ValueBinding &v : m_values)
        values.insert(v.label->objectName(), r.text(v.field));
    return values;
}

int ArchiveWindow::fieldOf(const QWidget *control) const {
    for (const Binding &b : m_bindings)
        if (b.control == control)
            return b.field;
    for (const ValueBinding &v : m_values)
        if (v.label == control)
            return v.field;
    return -1;
}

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
    m_buffer.emplace(layout());
    setPosition(std::nullopt);
    newRecordDefaults();
    if (QWidget *first = firstSection())
        showSection(first);
    if (QWidget *f = firstField())
        f->setFocus();
}

void ArchiveWindow::newNumberedRecord(const std::optional<QString> &number, QLineEdit *numberField,
                                      QLineEdit *dateField, QWidget *first) {
    if (!number)
        return;
    subNuovoRecord();
    numberField->setText(*number);
    dateField->setText(rtl::DateToStr(sysclock::today()));
    first->setFocus();
}

std::optional<QString> ArchiveWindow::proposeNumber(nextnumber::Numbering &numbering, QLabel *inizio, QLabel *solare) {
    const std::optional<QString> number = numbering.propose(this, filePath(), layout());
    inizio->setText(numbering.settings().inizio);
    solare->setText(numbering.settings().annoSolare);
    return number;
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
    if (!rtl::Trim(textOf(field)).isEmpty())
        return true;
    return fail(msg::Kind::Warning, warning, field);
}

bool ArchiveWindow::requireDate(QWidget *field, const QString &messageStart, const QString &after) {
    const QString t = rtl::Trim(textOf(field));
    if (rtl::IsDate(t))
        return true;
    return fail(msg::Kind::Plain, messageStart + t + after, field);
}

bool ArchiveWindow::storable(const std::vector<QWidget *> &controls) {
    // The dialogs' check; the caption is looked up for the refused field only.
    std::vector<dialogkit::Field> fields;
    fields.reserve(controls.size());
    for (QWidget *c : controls)
        fields.push_back({c, {}});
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

QString ArchiveWindow::captionOf(QWidget *control) const {
    QString caption = m_captions.value(control);
    if (caption.isEmpty())
        caption = dialogkit::captionOf(control);
    if (caption.isEmpty())
        if (const int field = fieldOf(control); field >= 0)
            caption = layout().field(field).name;
    caption = caption.trimmed();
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
    if (!storable(fields) || !storableValues())
        return;
    if (!saveChecks())
        return;
    const rec::Record r = buildRecord();
    switch (m_store.save(r)) {
    case ArchiveStore::Saved::Failed: return accessError(m_config.saveFailure);
    case ArchiveStore::Saved::Overwritten:
        m_buffer = r;
        afterSave();
        msg::information(QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."),
                         this);
        return;
    case ArchiveStore::Saved::Appended:
        // The store has made the new record the one on screen.
        m_buffer = r;
        lblPosizione->setText(QString::number(*position()));
        afterSave();
        msg::information(m_config.appendMessage, this);
        return;
    }
}

// ---- help, show, close ------------------------------------------------------

void ArchiveWindow::cmdGuidaClick() { TfrmGuida::showHelp(this, m_config.helpTitle, m_config.helpText); }

void ArchiveWindow::cmdEsciClick() { close(); }

void ArchiveWindow::FormShow() {
    if (m_config.newRecordOnShow)
        subNuovoRecord();
}

void ArchiveWindow::closeEvent(QCloseEvent *e) {
    e->accept();
    hide();
    windows::showStartMenu();
}
