#pragma once
#include "archive/store/archivestore.h"
#include "platform/messages.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QWidget;
class RecordNumbering;

// The record on screen of an archive window and the ways to another one.
//
// Owns: setting the position (kept by the store, shown by lblPosizione;
// every change of it, an append's too, goes through setPosition), the four
// navigation steps and their messages (the empty archive, the access error
// of the configured kind), and reading one record for the window.
// Does not own: the file and its steps (archive/store/archivestore.h), copying a
// record into the controls and the afterRead hook (the `show` it is given:
// ArchiveWindow::showRecord), nor the numbering (archive/window/recordnumbering.h),
// which it tells when the record on screen or the file changes.
// ArchiveWindow makes one over its store in setupArchive; its setPosition,
// setArchiveFile, loadRecord and the four navigation slots forward here,
// and a save that appends sets the position here.
class RecordNavigation {
public:
    // Copies a record read at a position into the window.
    using Show = std::function<void(int position, const rec::Record &record)>;

    // `owner` is the parent of the messages; `positionLabel` shows the
    // position.
    RecordNavigation(QWidget *owner, ArchiveStore &store, RecordNumbering &numbering, QLabel *positionLabel, Show show);

    // Another record, or the record on screen made new: its number, if
    // any, is no longer a proposal.
    void setPosition(std::optional<int> position);
    // Another file: a proposal counted on the old one no longer holds.
    void setFile(const QString &path, const QString &year);

    // One navigation step: the store's step, then the record it read shown;
    // an empty file gives the empty-archive message (and with
    // `clearWhenEmpty` makes the record on screen new).
    void navigate(msg::Kind failure, ArchiveStore::Step step, bool clearWhenEmpty = false);
    // Reads record `position` into the window; false (with the access error
    // of `failure`'s kind shown) on a file failure.
    bool load(int position, msg::Kind failure);

private:
    QWidget *m_owner;
    ArchiveStore &m_store;
    RecordNumbering &m_numbering;
    QLabel *m_positionLabel;
    Show m_show;
};
