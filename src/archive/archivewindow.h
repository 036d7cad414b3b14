#pragma once
#include "archive/record.h"
#include "platform/eventhooks.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QVBoxLayout;

// What every archive window shares: one record of one record file on
// screen, the position label, first/previous/next/last, new, duplicate and
// save with their messages, field entry (Enter chain, key filters,
// upper-casing, focus highlights, date-picker fields), hints, sections,
// help and close. A window configures it with field bindings and a few
// hooks; its own Part-specific buttons are its own slots.
class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    // How typed text is filtered and shaped. Choice: a combo edit whose
    // value comes from its drop-down list only (no typing; Backspace and
    // Delete empty it; on exit it is emptied unless it holds a list item).
    enum class Entry { Free, Digits, Amount, DatePicker, Upper, Email, Choice };

    enum Button {
        Nuovo, Duplica, Salva, Primo, Indietro, Avanti, Ultimo, Trova, Stampa, Anteprima, Esporta, File, Email,
        Guida, Esci
    };

    struct Config {
        const rec::Layout *layout = nullptr;
        QString title;        // caption " Trivanta 3.0 - " + title
        QString readyHint;    // panInfo text at start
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
        // Hint sentences that differ from the standard ones.
        QHash<Button, QString> hints;
        QSize panelSize{1000, 600};
    };

    explicit ArchiveWindow(QWidget *parent = nullptr);

    // The toolbar, the position label, the central panel and the hint line.
    QFrame *panContainer = nullptr;
    QWidget *panToolbar = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdNuovo = nullptr, *cmdDuplica = nullptr, *cmdSalva = nullptr, *cmdPrimo = nullptr,
                *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr, *cmdTrova = nullptr,
                *cmdStampa = nullptr, *cmdAnteprima = nullptr, *cmdEsporta = nullptr, *cmdFile = nullptr,
                *cmdEmail = nullptr, *cmdGuida = nullptr, *cmdEsci = nullptr;
    // The body under the toolbar, where a window puts its panels.
    QWidget *body() const { return m_body; }

    // Full path of the record file this window edits.
    virtual QString filePath() const = 0;
    const rec::Layout &layout() const { return *m_config.layout; }

    // 1-based position on screen; nullopt for a new record.
    std::optional<int> position() const;

    // The record built from the controls (what Save writes).
    rec::Record buildRecord() const;
    // Copies a record into the controls and sets the position label
    // (navigation and the recall of result lists).
    void showRecord(int position, const rec::Record &record);
    // Reads record `position` (1-based) from the file into the window;
    // false (with the access error shown) on a file failure.
    bool loadRecord(int position);

    // The hint sentence of a control, as the mouse would show it.
    QString hintOf(QWidget *w) const { return m_hints.value(w); }
    // The next control of the Enter chain.
    QWidget *nextInChain(QWidget *w) const { return m_chain.value(w); }
    // Key filter of a field: true when the key is swallowed.
    bool filterKey(QWidget *field, int key, const QString &text);
    // Text of a line edit, combo edit, label or memo (the one-record sheets
    // read controls by name through it).
    static QString textOf(const QWidget *control);
    // Sets it (the member picker fills callers' controls through it).
    static void setTextOf(QWidget *control, const QString &text);

public slots:
    // Windows that number their records or read the file for a new record
    // do their own action around subNuovoRecord().
    virtual void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    virtual void FormShow();
    // The window's new-record routine.
    void subNuovoRecord();

protected:
    // Builds the frame from the configuration; call once from the
    // window's constructor, before adding controls.
    void setupArchive(const Config &config, std::initializer_list<Button> buttons);
    const Config &config() const { return m_config; }

    // Binds a control to a record field by the field's name; sets its
    // maximum length to the field's width and gives it a focus highlight.
    void bind(QWidget *control, const QString &field, Entry entry = Entry::Free, const QString &pickerTag = {});
    // The entry rule of a control without a record field of its own (key
    // filter, maximum length, focus highlight, date picker); bind() uses it too.
    void applyEntry(QWidget *control, Entry entry, int maxLength, const QString &pickerTag = {});
    // A window's own toolbar button, placed before `before` (or at the end).
    QToolButton *addToolbarButton(const QString &name, const QString &caption, const QIcon &icon,
                                  const QString &hint, QWidget *before = nullptr);
    // The province combo edit shared by several archives: editable, with the
    // two-letter codes as its drop-down list; bind it with Entry::Upper.
    static QComboBox *provinceCombo(QWidget *parent, const QString &name);
    static const QStringList &provinceCodes();
    // An editable combo with `items` as its drop-down list and nothing
    // selected; bind it with Entry::Choice for a list-only value.
    static QComboBox *choiceCombo(QWidget *parent, const QString &name, const QStringList &items);
    // The new-record routine leaves this bound control as it is (the year
    // labels of the yearly archives).
    void keepOnNew(QWidget *control);
    // Runs when the focus moves from the control to another one of the
    // window (not when the window itself loses the focus or a drop-down
    // opens): the windows' own exit handlers.
    void onExit(QWidget *control, std::function<void()> handler);
    // Enter moves along the list; the last one leads to `wrapTo` if given.
    void chain(std::initializer_list<QWidget *> order, QWidget *wrapTo = nullptr);
    void setHint(QWidget *w, const QString &sentence);
    // Moving the mouse over these empties the hint line.
    void clearsHint(QWidget *w);
    // A section: the button (and its picture) shows `panel` and hides the
    // other sections' panels.
    void addSection(QAbstractButton *button, QWidget *icon, QWidget *panel, QWidget *firstField);
    void showSection(QWidget *panel);
    QWidget *sectionOf(QWidget *field) const;
    QWidget *firstSection() const { return m_sections.empty() ? nullptr : m_sections.front().panel; }

    // Save-check helpers: show the message, bring the field's section to the
    // front, focus the field (none for null), and answer false.
    bool fail(msg::Kind kind, const QString &text, QWidget *focus);
    bool requireText(QWidget *field, const QString &warning);
    // A date check: "dd/mm/yyyy" that exists.
    bool requireDate(QWidget *field, const QString &messageStart, const QString &after);

    // Hooks.
    virtual void newRecordDefaults() {}
    virtual bool saveChecks() { return true; }
    virtual void afterRead() {}
    virtual void afterSave() {}
    // Runs when Duplicate has emptied the position label, before
    // duplicateClears(); false stops the action (the hook has said why).
    virtual bool duplicatePrepare() { return true; }
    virtual void duplicateClears() {}
    virtual QWidget *firstField() const = 0;

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    struct Binding {
        QWidget *control;
        int field;
        Entry entry;
    };
    struct Section {
        QWidget *panel;
        QWidget *firstField;
    };
    QToolButton *addButton(Button b);
    QToolButton *makeToolButton(const QString &name, const QString &caption, const QIcon &icon, const QString &hint);
    void accessError(msg::Kind kind);
    // The shape of the four navigation buttons: open, count, then read and
    // show the record that `pick` chooses from the count (none: nothing to
    // do); an empty file gives the empty-archive message.
    void navigate(msg::Kind failure, const std::function<std::optional<int>(int count)> &pick, bool clearWhenEmpty = false);
    void openDatePicker(QWidget *field);
    void onEdited(QWidget *field);

    Config m_config;
    QWidget *m_body = nullptr;
    QHBoxLayout *m_toolbarLayout = nullptr;
    std::vector<Binding> m_bindings;
    QHash<QWidget *, QString> m_pickerTags;
    QHash<QWidget *, Entry> m_entries;
    QHash<QWidget *, QWidget *> m_chain;
    QHash<QWidget *, QString> m_hints;
    QHash<QWidget *, QFrame *> m_highlights;
    QSet<QWidget *> m_kept;
    std::vector<Section> m_sections;
    std::optional<rec::Record> m_buffer;
};
