#pragma once
#include "archive/store/record.h"
#include "dialogs/callertags.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QObject;
class QWidget;

// Record <-> controls of an archive window: which control or typed value
// stands for which record field, and the record the screen is built on.
//
// Owns: the bound controls and typed values (a value is shown by a hidden
// label, never read back from it), the attachments value, the controls the
// new-record routine leaves as they are, and the record buffer: the record
// last read or saved, whose fields bound to nothing are written back as the
// file had them.
// Does not own: the controls themselves, what typing does in them
// (archive/window/fieldentry.h), their captions in messages (archive/window/recordsave.h),
// the position of the record on screen (archive/window/recordnavigation.h) nor the
// hooks a window runs around a read or a new record (ArchiveWindow).
// ArchiveWindow keeps one, gives it the layout in setupArchive, and
// forwards bind, bindValue, setValue, keepOnNew, buildRecord, fieldOf,
// printValues and the attachments here; its showRecord and new-record
// routine copy a record in (show) and empty the form (clear) through it.
class FormBinding {
public:
    // `owner` names the window in wiring reports.
    explicit FormBinding(const QObject *owner) : m_owner(owner) {}

    // A stored flag that is neither "Sì" nor "No" unticks its box when
    // `flagsOnlyFromYesNo` (else the box keeps its state).
    void setLayout(const rec::Layout &layout, bool flagsOnlyFromYesNo);
    const rec::Layout &layout() const { return *m_layout; }

    // The index of the record field `name`; -1, reported as a wiring fault
    // of `control`, for a field the layout does not have.
    int field(const QObject *control, const QString &name) const;
    // Binds a control to a record field; false (reported) for an index out
    // of the layout.
    bool bind(QWidget *control, int field);
    // A typed value stored in record `field` and shown by `shows`.
    void bindValue(QString &value, const QString &field, QLabel *shows);
    // Sets a bound value, and its label with it.
    void setValue(QString &value, const QString &text);
    // clear() leaves this bound control as it is.
    void keepOnNew(QWidget *control) { m_kept.insert(control); }

    // The buffer with every bound control and value written into it.
    rec::Record build() const;
    // Copies `record` into the controls and values and keeps it as the
    // buffer; fields read trimmed are trimmed.
    void show(const rec::Record &record);
    // A new record: every bound control but the kept ones and every value
    // emptied, an empty buffer.
    void clear();
    // The record just saved becomes the buffer.
    void stored(const rec::Record &record) { m_buffer = record; }

    // The record field a control (or the label of a value) is bound to; -1
    // for none.
    int fieldOf(const QWidget *control) const;
    // The built record's field of each bound control and value, by the
    // component's name.
    QHash<QString, QString> printValues() const;
    // The bound controls that hold text (every one but the check boxes).
    std::vector<QWidget *> textControls() const;
    // The first typed value the files cannot hold: the label that shows it,
    // the control the user changes it with (the label itself for a value
    // the window derives) and the first character refused.
    struct Unstorable {
        QLabel *label;
        QWidget *editedIn;
        QString character;
    };
    std::optional<Unstorable> firstUnstorableValue() const;

    // The attachments: `labels` (File01..File03, then Desc01..Desc03) show
    // the paths and descriptions, bound to those fields; the user changes
    // them with `editedIn` (the attachments' button), or the labels when
    // there is none.
    void bindAttachments(const std::array<QLabel *, 6> &labels, QWidget *editedIn);
    const callertags::Attachments &attachments() const { return m_attachments; }
    void setAttachments(const callertags::Attachments &attachments);

private:
    struct Binding {
        QWidget *control;
        int field;
    };
    struct ValueBinding {
        QString *value;
        int field;
        QLabel *label;
        QWidget *editedIn;
    };
    void bindValue(QString &value, const QString &field, QLabel *shows, QWidget *editedIn);
    QString readText(const rec::Record &record, int field) const;

    const QObject *m_owner;
    const rec::Layout *m_layout = nullptr;
    bool m_flagsOnlyFromYesNo = false;
    std::vector<Binding> m_bindings;
    std::vector<ValueBinding> m_values;
    QSet<QWidget *> m_kept;
    callertags::Attachments m_attachments;
    std::optional<rec::Record> m_buffer;
};
