#pragma once
#include "archive/store/archivestore.h"
#include "archive/window/archivetoolbar.h"
#include "archive/window/controltext.h"
#include "archive/window/fieldentry.h"
#include "archive/window/form.h"
#include "archive/window/formbinding.h"
#include "archive/window/formbuilder.h"
#include "archive/window/hintline.h"
#include "archive/store/record.h"
#include "archive/window/recordnavigation.h"
#include "archive/window/recordnumbering.h"
#include "archive/window/recordsave.h"
#include "archive/window/sections.h"
#include "dialogs/callertags.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nextnumber {
class Numbering;
}

// What every archive window shares: one record of one record file on
// screen, the window's archive store (archive/store/archivestore.h: the file, its
// year, position and count, and every step taken on the file), the
// toolbar's standard buttons as virtual slots and the hooks a window
// overrides, new and duplicate, attachments, help and close. It wires the
// parts that do one job each, and forwards to them:
//   archive/window/formbinding.h     record <-> controls: bound controls and typed
//                             values, the record buffer, building, showing
//                             and emptying the record, the attachments;
//   archive/window/recordsave.h      the save: storable checks, the windows' check
//                             helpers and captions, writing with the
//                             taken-number question, which message a save
//                             gives;
//   archive/window/recordnavigation.h  the position, first/previous/next/last,
//                             reading a record;
//   archive/window/recordnumbering.h the numbering of a numbered archive: its
//                             proposals and the free number a save takes;
//   archive/window/archivetoolbar.h  the toolbar, its buttons and lblPosizione;
//   archive/window/formbuilder.h     panels, frames and the form built from a
//                             table (archive/window/form.h);
//   archive/window/fieldentry.h      entry rules, key filters, the Enter chain,
//                             exit handlers;
//   archive/window/hintline.h        the hint line and each control's sentence;
//   archive/window/sections.h        the switchable sections;
//   archive/window/controltext.h     a control's text, the memo and its breaks.
//
// A new archive window:
//   1. setupArchive(config, {buttons}) in its constructor; setArchiveFile()
//      for a master file (a yearly one gets it from its year menu through
//      openArchiveYear());
//   2. its sections (addPanel / addFrame, addSection for switchable ones)
//      and its form (form::Table + buildForm), addAttachments(tag) if it has
//      attachments;
//   3. overrides the toolbar slots it has buttons for (cmdTrovaClick,
//      cmdStampaClick ...) and the hooks (saveChecks, newRecordDefaults,
//      afterRead, afterSave, duplicatePrepare, duplicateClears, firstField);
//   4. registers the caller tags it answers (archive/window/pickers.h).
class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    // How typed text is filtered and shaped (form::Kind).
    using Entry = form::Kind;

    // The standard toolbar buttons: Nuovo, Duplica, Salva ... Esci.
    using Button = ArchiveToolbar::Button;
    using enum ArchiveToolbar::Button;

    struct Config {
        const rec::Layout *layout = nullptr;
        QString title;      // caption " Trivanta 3.0 - " + title
        QString readyHint;  // panInfo text at start
        QString helpTitle;
        QStringList helpText;
        // "La scheda corrente è stata inserita in archivio." or "... salvata ...".
        QString appendMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
        // How a file failure is shown: on save, on the first-record button,
        // and on the other navigation buttons.
        msg::Kind saveFailure = msg::Kind::Error;
        msg::Kind firstFailure = msg::Kind::Error;
        msg::Kind navigationFailure = msg::Kind::Error;
        bool newRecordOnShow = true;
        // A yearly archive: the hidden label lblFile shows its file.
        bool yearly = false;
        // A stored flag that is neither "Sì" nor "No" unticks its box
        // (false: the box keeps its state).
        bool flagsOnlyFromYesNo = false;
        // Hint sentences that differ from the standard ones.
        QHash<Button, QString> hints;
        // The panel's width and the body's height: 1000 x 590 at most fits
        // the program's minimum window (a taller body scrolls).
        QSize panelSize{1000, 590};
    };

    explicit ArchiveWindow(QWidget *parent = nullptr);
    ~ArchiveWindow() override;

    // The toolbar, the position label, the central panel and the hint line.
    QFrame *panContainer = nullptr;
    QWidget *panToolbar = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdNuovo = nullptr, *cmdDuplica = nullptr, *cmdSalva = nullptr, *cmdPrimo = nullptr,
                *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr, *cmdTrova = nullptr,
                *cmdStampa = nullptr, *cmdAnteprima = nullptr, *cmdEsporta = nullptr, *cmdFile = nullptr,
                *cmdEmail = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;
    // Hidden: the year file of a yearly archive.
    QLabel *lblFile = nullptr;
    // Hidden: they show the attachments, where the window has them
    // (addAttachments); the window keeps them in attachments().
    QLabel *lblFile01 = nullptr, *lblFile02 = nullptr, *lblFile03 = nullptr, *lblDesc01 = nullptr, *lblDesc02 = nullptr,
           *lblDesc03 = nullptr;
    // The body under the toolbar, where a window puts its sections.
    QWidget *body() const { return m_body; }

    const ArchiveState &state() const { return m_store.state(); }
    // Full path of the record file this window edits.
    QString filePath() const { return m_store.file(); }
    const rec::Layout &layout() const { return *m_config.layout; }

    // 1-based position on screen; nullopt for a new record. The store never
    // holds one beyond what an int shows.
    std::optional<int> position() const {
        const auto p = m_store.position();
        return p ? std::optional<int>(int(*p)) : std::nullopt;
    }
    // Sets it, shown by lblPosizione (the recall of a search does so).
    void setPosition(std::optional<int> position) { m_navigation->setPosition(position); }

    // The record built from the controls and the typed values (what Save
    // writes).
    rec::Record buildRecord() const { return m_binding.build(); }
    // The attachments of the record on screen (addAttachments); the dialog
    // sets them, the next save stores them.
    const callertags::Attachments &attachments() const { return m_binding.attachments(); }
    void setAttachments(const callertags::Attachments &attachments) { m_binding.setAttachments(attachments); }
    // What a print of the record on screen shows, by component name: the
    // built record's field of each bound control and typed value.
    QHash<QString, QString> printValues() const { return m_binding.printValues(); }
    // The record field a control is bound to; -1 for none.
    int fieldOf(const QWidget *control) const { return m_binding.fieldOf(control); }
    // Copies a record into the controls and sets the position (navigation
    // and the recall of result lists and pickers).
    void showRecord(int position, const rec::Record &record);
    // Reads record `position` (1-based) from the file into the window;
    // false (with the access error shown) on a file failure.
    bool loadRecord(int position) { return m_navigation->load(position, m_config.navigationFailure); }

    // The hint sentence of a control, as the mouse would show it.
    QString hintOf(QWidget *w) const { return m_hintLine.hintOf(w); }
    // The next control of the Enter chain.
    QWidget *nextInChain(QWidget *w) const { return m_entry.next(w); }
    // Key filter of a field: true when the key is swallowed.
    bool filterKey(QWidget *field, const QKeyEvent *e) { return m_entry.filterKey(field, e); }
    // Text of a line edit, combo edit, label or memo (the one-record sheets
    // read controls by name through it).
    static QString textOf(const QWidget *control) { return controltext::textOf(control); }
    // Sets it (the pickers fill callers' controls through it).
    static void setTextOf(QWidget *control, const QString &text) { controltext::setTextOf(control, text); }
    // A memo's text with its line breaks as they were given (a memo shows
    // "\n\r", "\r\n" and "\n" alike).
    static QString memoText(const QPlainTextEdit *memo) { return controltext::memoText(memo); }
    static void setMemoText(QPlainTextEdit *memo, const QString &text) { controltext::setMemoText(memo, text); }
    // The two-letter province codes of the province combos, in list order.
    static const QStringList &provinceCodes() { return form::provinceCodes(); }

public slots:
    // The toolbar's standard buttons, each connected once to its slot. A
    // window overrides those it needs; Trova, Stampa, Anteprima, Esporta
    // and Email do nothing until it does, File opens the attachments dialog
    // on the window's attachments (addAttachments).
    virtual void cmdNuovoClick();
    virtual void cmdDuplicaClick();
    virtual void cmdSalvaClick();
    virtual void cmdPrimoClick();
    virtual void cmdIndietroClick();
    virtual void cmdAvantiClick();
    virtual void cmdUltimoClick();
    virtual void cmdTrovaClick() {}
    virtual void cmdStampaClick() {}
    virtual void cmdAnteprimaClick() {}
    virtual void cmdEsportaClick() {}
    virtual void cmdFileClick();
    virtual void cmdEmailClick() {}
    virtual void cmdGuidaClick();
    virtual void cmdEsciClick();
    virtual void FormShow();
    // The window's new-record routine.
    void subNuovoRecord();
    // "Nuovo" of a numbered archive (subscriptions, quotes, receipts): a new
    // record with the proposed number, dated today, the focus on `first`;
    // nothing changes without a number (its failure was reported).
    void newNumberedRecord(QLineEdit *dateField, QWidget *first);
    // The number a new record of a numbered archive proposes, with the
    // settings behind it shown in the window's numbering labels.
    std::optional<QString> proposeNumber() { return m_numbering.propose(); }
    // The proposed number into the number field of the record on screen
    // (a duplicate); false once a failure has been reported.
    bool renumber() { return m_numbering.renumber(); }

protected:
    // Builds the frame from the configuration; call once from the
    // window's constructor, before adding controls.
    void setupArchive(const Config &config, std::initializer_list<Button> buttons);
    const Config &config() const { return m_config; }
    // The window's record file: every step on it goes through the store.
    ArchiveStore &store() { return m_store; }
    // A numbered archive: its numbering, the field that shows a record's
    // number, and the hidden labels that show the settings of the last
    // proposal. A new record saved with a proposed number another copy
    // has taken since is offered the next free one.
    void numberedBy(nextnumber::Numbering &numbering, QLineEdit *numberField, QLabel *inizio, QLabel *solare) {
        m_numbering.numberedBy(numbering, numberField, m_binding.fieldOf(numberField), inizio, solare);
    }

    // The file this window edits, and for a yearly archive its year: the
    // state, lblFile and the year label follow.
    void setArchiveFile(const QString &path, const QString &year = {});
    // The label that shows the archive's year (yearly archives).
    void showsYear(QLabel *label) { m_yearLabel = label; }

    // The form: creates, places, binds, filters and chains every row.
    template <class R>
    void buildForm(const form::Table<R> &table) {
        m_form->build(table);
    }

    // A titled panel of the body (QFrame "pan" + name, its title in
    // "lblTitolo" + name) or a frame (QGroupBox "grp" + name) with `pairs`
    // caption-and-component pairs per line. The window places it.
    form::Section &addPanel(const QString &name, const QString &title, int pairs = 1) {
        return m_form->addPanel(name, title, pairs);
    }
    form::Section &addFrame(const QString &name, const QString &title, int pairs = 1) {
        return m_form->addFrame(name, title, pairs);
    }
    // A switchable section: its button (and the picture beside it) shows
    // `panel`, hides the other sections' panels and focuses `firstField`.
    void addSection(QAbstractButton *button, QWidget *icon, QWidget *panel, QWidget *firstField) {
        m_sections.add(button, icon, panel, firstField);
    }
    // A section button "btn" + name with its picture "ico" + name, both
    // wired to the section; the window places them.
    QPushButton *sectionButton(const form::Section &section, const QString &name, const QString &caption,
                               const QPixmap &picture, const QString &hint, QWidget *firstField,
                               ClickableLabel **icon) {
        return m_sections.makeButton(m_body, section, name, caption, picture, hint, firstField, icon);
    }
    void showSection(QWidget *panel) { m_sections.show(panel); }
    QWidget *sectionOf(QWidget *field) const { return m_sections.of(field); }
    QWidget *firstSection() const { return m_sections.first(); }

    // The six hidden attachment labels, bound to File01..File03 and
    // Desc01..Desc03, answering the attachments dialog under `tag`.
    void addAttachments(const QString &tag);

    // A picture acting as a button, with its hint.
    ClickableLabel *picture(const QString &name, const QPixmap &pm, const QString &hint) {
        return m_form->picture(name, pm, hint);
    }
    // A button with its hint.
    QPushButton *button(const QString &name, const QString &text, const QIcon &icon, const QString &hint) {
        return m_form->button(name, text, icon, hint);
    }
    // A window's own toolbar button, placed before `before` (or at the end).
    QToolButton *addToolbarButton(const QString &name, const QString &caption, const QIcon &icon, const QString &hint,
                                  QWidget *before = nullptr) {
        return m_toolbar->addOwn(name, caption, icon, hint, before);
    }

    // Lower-level pieces the form is made of, for a control outside a form.
    // Binds a control to a record field; sets its maximum length to the
    // field's width and gives it a focus highlight. An unknown field is
    // reported.
    void bind(QWidget *control, const QString &field, Entry entry = Entry::Free, const QString &pickerTag = {});
    void bind(QWidget *control, int field, Entry entry = Entry::Free, const QString &pickerTag = {});
    // A typed value the window keeps in `value`, stored in record `field`
    // and shown by the hidden label `shows`: the record is built from it, a
    // record read sets it, a new record empties it.
    void bindValue(QString &value, const QString &field, QLabel *shows) { m_binding.bindValue(value, field, shows); }
    // Sets a bound value, and its label with it.
    void setValue(QString &value, const QString &text) { m_binding.setValue(value, text); }
    // The entry rule of a control without a record field of its own (key
    // filter, maximum length, focus highlight, date picker).
    void applyEntry(QWidget *control, Entry entry, int maxLength, const QString &pickerTag = {}) {
        m_entry.apply(control, entry, maxLength, pickerTag);
    }
    // The new-record routine leaves this bound control as it is.
    void keepOnNew(QWidget *control) { m_binding.keepOnNew(control); }
    // Runs when the focus moves from the control to another one of the
    // window (not when the window itself loses the focus or a drop-down
    // opens): the windows' own exit handlers.
    void onExit(QWidget *control, std::function<void()> handler) { FieldEntry::onExit(control, std::move(handler)); }
    // Enter moves along the list; the last one leads to `wrapTo` if given.
    void chain(std::initializer_list<QWidget *> order, QWidget *wrapTo = nullptr) { m_entry.chain(order, wrapTo); }
    void setHint(QWidget *w, const QString &sentence) { m_hintLine.setHint(w, sentence); }
    // Moving the mouse over these empties the hint line.
    void clearsHint(QWidget *w) { m_hintLine.clearsHint(w); }

    // Brings the field on show before it gets the focus: its section, and
    // the page of a window that has pages of its own (which adds them).
    virtual void revealField(QWidget *field);
    // Save-check helpers: show the message, bring the field on show
    // (revealField), focus it (none for null), and answer false.
    bool fail(msg::Kind kind, const QString &text, QWidget *focus) { return m_save->fail(kind, text, focus); }
    bool requireText(QWidget *field, const QString &warning) { return m_save->requireText(field, warning); }
    // A date check: "dd/mm/yyyy" that exists.
    bool requireDate(QWidget *field, const QString &messageStart, const QString &after) {
        return m_save->requireDate(field, messageStart, after);
    }
    // Every text of these controls can be stored in Windows-1252; on the
    // first that cannot, the warning names the field by its caption and the
    // character, and the field gets the focus with its text as typed. Save
    // runs it over every bound field before it writes; a window that writes
    // controls elsewhere (settings on close) runs it over those.
    bool storable(const std::vector<QWidget *> &controls) { return m_save->storable(controls); }
    // The caption that names a control to the user: its form caption, the
    // label that names it, its accessible name or else its record field.
    QString captionOf(QWidget *control) const { return m_save->captionOf(control); }
    // Names a control in messages where its form caption says too little.
    void setCaption(QWidget *control, const QString &caption) { m_save->setCaption(control, caption); }

    // Hooks.
    virtual void newRecordDefaults() {}
    virtual bool saveChecks() { return true; }
    virtual void afterRead() {}
    virtual void afterSave() {}
    // Runs when Duplicate has emptied the position, before
    // duplicateClears(); false stops the action (the hook has said why).
    virtual bool duplicatePrepare() { return true; }
    virtual void duplicateClears() {}
    virtual QWidget *firstField() const = 0;

    void closeEvent(QCloseEvent *e) override;

private:
    // Keeps a standard button and connects it to its slot.
    void connectButton(Button b, QToolButton *btn);

    Config m_config;
    ArchiveStore m_store;
    QLabel *m_yearLabel = nullptr;
    QString m_attachmentTag;
    QWidget *m_body = nullptr;
    FormBinding m_binding{this};
    RecordNumbering m_numbering{this, m_store};
    HintLine m_hintLine;
    FieldEntry m_entry{this, m_hintLine};
    Sections m_sections{this, m_hintLine};
    std::unique_ptr<ArchiveToolbar> m_toolbar;
    std::unique_ptr<RecordNavigation> m_navigation;
    std::unique_ptr<RecordSave> m_save;
    std::unique_ptr<FormBuilder> m_form;
};
