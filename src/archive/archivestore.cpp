/*
 * Does the file work of an archive window on the file named in its ArchiveState, opening a
 * rec::RecordFile for each operation and closing it before returning. Between calls only the state
 * (file, year, position, count) is kept. Positions are 1-based and limited to kLastPosition, while
 * the record layer counts from 0, so every access subtracts one. browse counts, picks a target
 * from the count and reads it. save either overwrites the current position or appends and makes
 * the new record current. A failed open, count, read, write or close each turns into a failure
 * outcome.
 */
#include "archivestore.h"

#include "archive/recordfile.h"

namespace {

// The count of an open file; one the record layer cannot give whole (below
// zero) is a failure like any other.
std::optional<qint64> countOpen(rec::RecordFile &f) {
    const std::optional<qint64> n = f.count();
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

// Accepts 1 to kLastPosition inclusive; 0, negatives and anything past the limit are refused.
bool showable(qint64 position) { return position >= 1 && position <= ArchiveStore::kLastPosition; }

}  // namespace

// The cached count belonged to the previous file, so it is dropped; the position is left as it
// stands for the caller to set.
void ArchiveStore::setFile(const QString &path, const QString &year) {
    m_state.file = path;
    m_state.year = year;
    m_state.count.reset();
}

// close is evaluated first, so it runs even when open failed; success needs both.
bool ArchiveStore::touch() {
    rec::RecordFile f(m_state.file, layout());
    const bool opened = f.open();
    return f.close() && opened;
}

std::optional<qint64> ArchiveStore::countRecords(const QString &path, const rec::Layout &layout) {
    rec::RecordFile f(path, layout);
    // As in touch, close runs whether or not open worked, and a good count followed by a failed
    // close is still reported as a failure.
    const bool opened = f.open();
    const std::optional<qint64> n = opened ? countOpen(f) : std::nullopt;
    if (!f.close() || !n)
        return std::nullopt;
    return n;
}

std::optional<qint64> ArchiveStore::countRecords() { return countRecords(m_state.file, layout()); }

// Reads into a scratch record so that into is left unchanged on any failure. The conditions run in
// order, so a bad position is only noticed after the file is open, and it is still closed.
bool ArchiveStore::read(qint64 position, rec::Record &into) {
    rec::RecordFile f(m_state.file, layout());
    rec::Record r(layout());
    if (!f.open() || !showable(position) || !f.read(position - 1, r)) {
        f.close();
        return false;
    }
    f.close();
    into = r;
    return true;
}

ArchiveStore::Browse ArchiveStore::browse(Step step) {
    // cur is 0 when no record is on screen, that is for a new record.
    const qint64 cur = m_state.position.value_or(0);
    switch (step) {
    case Step::First: return browse([](qint64) { return std::optional<qint64>(1); });
    case Step::Previous:
        // The first record is on screen: the file is opened and left alone.
        if (cur == 1)
            return {touch() ? Browse::Stay : Browse::Failed, 0, std::nullopt};
        // With no record on screen (cur 0), Previous goes to the first record; from record 3 it
        // goes to 2.
        return browse([cur](qint64) { return std::optional<qint64>(cur ? cur - 1 : 1); });
    case Step::Next:
        // From a new record (cur 0) Next goes to record 1. At or past the last record, for example
        // cur 5 of 5, no record is read and the outcome is Stay.
        return browse([cur](qint64 n) { return cur >= n ? std::nullopt : std::optional<qint64>(cur + 1); });
    case Step::Last: return browse([](qint64 n) { return std::optional<qint64>(n); });
    }
    // Only reached with a value outside Step; it is the same empty Browse the other failure paths
    // return.
    return {};
}

ArchiveStore::Browse ArchiveStore::browse(const std::function<std::optional<qint64>(qint64)> &pick) {
    rec::RecordFile f(m_state.file, layout());
    const auto n = f.open() ? countOpen(f) : std::nullopt;
    if (!n) {
        f.close();
        return {};
    }
    // The count is stored before the pick, so it is refreshed on Empty and Stay outcomes as well
    // as on reads.
    m_state.count = *n;
    if (*n == 0) {
        f.close();
        return {Browse::Empty, 0, std::nullopt};
    }
    const auto target = pick(*n);
    if (!target) {
        f.close();
        return {Browse::Stay, 0, std::nullopt};
    }
    // A target past kLastPosition, such as Last on a file holding more records than the window can
    // number, is a failure, not clamped to the limit.
    if (!showable(*target)) {
        f.close();
        return {};
    }
    rec::Record r(layout());
    const bool ok = f.read(*target - 1, r);
    // A read that worked is still discarded when the close fails.
    if (!f.close() || !ok)
        return {};
    return {Browse::Read, *target, std::move(r)};
}

// With a position the record is overwritten in place. Without one it is appended, and the new
// record becomes the current one.
ArchiveStore::Saved ArchiveStore::save(const rec::Record &record) {
    rec::RecordFile f(m_state.file, layout());
    if (!f.open())
        return Saved::Failed;
    if (const auto pos = m_state.position) {
        const bool ok = showable(*pos) && f.overwrite(*pos - 1, record);
        if (!f.close() || !ok)
            return Saved::Failed;
        return Saved::Overwritten;
    }
    // A record that would land where the window cannot show it is refused
    // before anything is written.
    const auto n = countOpen(f);
    // For example, with kLastPosition records already in the file, n + 1 is past the limit and
    // nothing is appended.
    if (!n || !showable(*n + 1)) {
        f.close();
        return Saved::Failed;
    }
    const auto index = f.append(record);
    if (!f.close() || !index)
        return Saved::Failed;
    // Another copy may have appended since the count: its position is
    // refused all the same.
    const qint64 position = qint64(*index) + 1;
    if (!showable(position))
        return Saved::Failed;
    // The count and position are set only after the append and close both worked.
    m_state.count = position;
    m_state.position = position;
    return Saved::Appended;
}
