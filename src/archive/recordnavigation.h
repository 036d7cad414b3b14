#pragma once
#include "archive/archivestore.h"
#include "platform/messages.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;
namespace nextnumber {
class Numbering;
}

// The record on screen of an archive window and the ways to another one.
//
// Owns: setting the position (kept by the store, shown by lblPosizione),
// the four navigation steps and their messages (the empty archive, the
// access error of the configured kind), reading one record for the window,
// and the numbering of a numbered archive: its proposals, the hidden labels
// that show the settings behind the last one, and whether the number on
// screen is a proposal a save must check (numberCheck).
// Does not own: the file and its steps (archive/archivestore.h), copying a
// record into the controls and the afterRead hook (the `show` it is given:
// ArchiveWindow::showRecord), nor the question a taken number asks
// (archive/recordsave.h).
// ArchiveWindow makes one over its store in setupArchive; its setPosition,
// setArchiveFile, loadRecord, the four navigation slots, numberedBy,
// proposeNumber and renumber forward here.
class RecordNavigation {
public:
    // Copies a record read at a position into the window.
    using Show = std::function<void(int position, const rec::Record &record)>;

    // `owner` is the parent of the messages; `positionLabel` shows the
    // position.
    RecordNavigation(QWidget *owner, ArchiveStore &store, QLabel *positionLabel, Show show);

    // Another record, or the record on screen made new: its number, if
    // any, is no longer a proposal.
    void setPosition(std::optional<int> position);
    // The store made the record it appended the one on screen.
    void appended();
    // Another file: a proposal counted on the old one no longer holds.
    void setFile(const QString &path, const QString &year);

    // One navigation step: the store's step, then the record it read shown;
    // an empty file gives the empty-archive message (and with
    // `clearWhenEmpty` makes the record on screen new).
    void navigate(msg::Kind failure, ArchiveStore::Step step, bool clearWhenEmpty = false);
    // Reads record `position` into the window; false (with the access error
    // of `failure`'s kind shown) on a file failure.
    bool load(int position, msg::Kind failure);

    // A numbered archive: its numbering, the field that shows a record's
    // number, and the labels that show the settings of the last proposal.
    void numberedBy(nextnumber::Numbering &numbering, QLineEdit *numberField, QLabel *inizio, QLabel *solare);
    // The number a new record proposes (none once its failure is shown).
    std::optional<QString> proposeNumber();
    // The proposed number into the number field of the record on screen
    // (a duplicate); false once a failure has been reported.
    bool renumber();
    // The number field := `number`, proposed from a file of `counted`
    // records (the numbering's own count when none is given).
    void takeNumber(const QString &number, std::optional<qint64> counted = std::nullopt);
    // The number on screen, trimmed.
    QString numberOnScreen() const;
    // What the store checks of a new record's proposed number; none for
    // any other record.
    std::optional<ArchiveStore::Numbered> numberCheck(int numberField) const;
    QLineEdit *numberField() const { return m_numbered ? m_numbered->field : nullptr; }

private:
    QWidget *m_owner;
    ArchiveStore &m_store;
    QLabel *m_positionLabel;
    Show m_show;
    struct Numbered {
        nextnumber::Numbering *numbering = nullptr;
        QLineEdit *field = nullptr;
        QLabel *inizio = nullptr, *solare = nullptr;
    };
    std::optional<Numbered> m_numbered;
    // The records counted for the number on screen, while it is a proposed
    // number of a new record.
    std::optional<qint64> m_numberCounted;
};
