#pragma once
#include "archive/store/record.h"
#include "archive/store/recordlayout.h"

#include <QString>
#include <QtGlobal>

#include <climits>
#include <functional>
#include <optional>

// Which file an archive window edits and where it is in it. The store owns
// one; the window's labels (lblPosizione, lblFile, the year label) show it
// and are never read to learn it.
struct ArchiveState {
    QString file;                    // full path of the record file
    QString year;                    // four digits for a yearly archive; empty for a master file
    std::optional<qint64> position;  // 1-based record on screen; none for a new, unsaved record
    std::optional<qint64> count;     // records in the file when it was last opened
};

// The file side of an archive window: its record file (a master file or one
// year's file) and layout, the record on screen, and the steps the toolbar
// takes on the file. Each step opens the file, does its work and closes it
// again, as the window's handlers always have; a step that fails answers so
// and the window shows its access message. A position the window cannot
// show (it shows an int) is refused the same way, never wrapped.
class ArchiveStore {
public:
    // The last position a window can show.
    static constexpr qint64 kLastPosition = INT_MAX;

    ArchiveStore() = default;
    explicit ArchiveStore(const rec::Layout &layout) : m_layout(&layout) {}

    void setLayout(const rec::Layout &layout) { m_layout = &layout; }
    const rec::Layout &layout() const { return *m_layout; }
    const ArchiveState &state() const { return m_state; }

    // The file, and for a yearly archive its year; the count is forgotten.
    void setFile(const QString &path, const QString &year = {});
    const QString &file() const { return m_state.file; }
    std::optional<qint64> position() const { return m_state.position; }
    void setPosition(std::optional<qint64> position) { m_state.position = position; }
    // A folder or a link at the name of the file's save journal, which
    // stops every overwrite until it is moved.
    std::optional<QString> journalInTheWay() const;

    // Opens the file (creating a missing one) and closes it again.
    [[nodiscard]] bool touch();
    // The records in the file now; none when it cannot be counted.
    [[nodiscard]] std::optional<qint64> countRecords();
    // Record `position` (1-based); `into` changes only on success.
    [[nodiscard]] bool read(qint64 position, rec::Record &into);

    // One step of the navigation buttons: the file is opened and counted,
    // and the record the step leads to is read; an empty file reads none,
    // and so does Next on the last record. Previous on the first record
    // only opens the file. The position is the window's to set, once it
    // shows the record.
    enum class Step { First, Previous, Next, Last };
    struct Browse {
        enum Outcome { Failed, Empty, Stay, Read } outcome = Failed;
        qint64 position = 0;
        std::optional<rec::Record> record;
    };
    [[nodiscard]] Browse browse(Step step);

    // The number of a new record of a numbered archive (subscriptions,
    // quotes, receipts), proposed from a count of the file.
    struct Numbered {
        int field = -1;      // the record field that holds it
        qint64 counted = 0;  // the records the proposal counted
        // The number the proposal rule gives for a file of `count` records.
        std::function<QString(qint64 count)> numberAt;
    };
    // Writes over the record on screen, or appends a new record and makes
    // it the one on screen. A new numbered record whose number another
    // record of the file already holds is not written (NumberTaken), and
    // freeNumber() offers the next one nobody holds. Only a file that grew
    // since the proposal counted it (another copy saved) is searched.
    enum class Saved { Failed, Overwritten, Appended, NumberTaken };
    [[nodiscard]] Saved save(const rec::Record &record, const std::optional<Numbered> &numbered = std::nullopt);
    // After NumberTaken: the next free number, and the records counted when
    // it was found (the count a save with it is checked against).
    struct FreeNumber {
        QString number;
        qint64 counted = 0;
    };
    const FreeNumber &freeNumber() const { return m_free; }

    // The records in `path` now; none when it cannot be counted.
    static std::optional<qint64> countRecords(const QString &path, const rec::Layout &layout);

private:
    // Opens and counts the file, then reads the record `pick` chooses from
    // the count (none: nothing to do).
    Browse browse(const std::function<std::optional<qint64>(qint64 count)> &pick);

    const rec::Layout *m_layout = nullptr;
    ArchiveState m_state;
    FreeNumber m_free;
};
