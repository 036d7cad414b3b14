#include "archivestore.h"

#include "archive/store/recordfile.h"
#include "platform/cp1252.h"

#include <QSet>

namespace {

// The count of an open file; one the record layer cannot give whole (below
// zero) is a failure like any other.
std::optional<qint64> countOpen(rec::RecordFile &f) {
    const std::optional<qint64> n = f.count();
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

bool showable(qint64 position) { return position >= 1 && position <= ArchiveStore::kLastPosition; }

// A number as the file holds it, trimmed as lists compare it.
QByteArray storedNumber(const QString &text) {
    const QByteArray bytes = cp1252::encode(text);
    const std::string_view t = rec::trim(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return QByteArray(t.data(), qsizetype(t.size()));
}

// When a record of the open file (`count` records) holds `number`: the
// first number the rule gives from that count on that none holds. Empty
// when the number is free (or empty), nullopt when the file cannot be read.
std::optional<QString> nextFree(rec::RecordFile &f, const ArchiveStore::Numbered &numbered, const QString &number,
                                qint64 count) {
    const QByteArray wanted = storedNumber(number);
    if (wanted.isEmpty())
        return QString();
    QSet<QByteArray> held;
    const bool read = f.scan([&](qint64, const rec::View &v) {
        const std::string_view t = v.trimmed(numbered.field);
        held.insert(QByteArray(t.data(), qsizetype(t.size())));
    });
    if (!read)
        return std::nullopt;
    if (!held.contains(wanted))
        return QString();
    // Each further count gives a further number, so one of the next
    // held.size() + 1 is free.
    for (qint64 k = count; k <= count + held.size(); ++k) {
        const QString next = numbered.numberAt(k);
        if (!held.contains(storedNumber(next)))
            return next;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ArchiveStore::journalInTheWay() const { return rec::journalInTheWay(m_state.file); }

void ArchiveStore::setFile(const QString &path, const QString &year) {
    m_state.file = path;
    m_state.year = year;
    m_state.count.reset();
}

bool ArchiveStore::touch() {
    rec::RecordFile f(m_state.file, layout());
    const bool opened = f.open();
    return f.close() && opened;
}

std::optional<qint64> ArchiveStore::countRecords(const QString &path, const rec::Layout &layout) {
    rec::RecordFile f(path, layout);
    const bool opened = f.open();
    const std::optional<qint64> n = opened ? countOpen(f) : std::nullopt;
    if (!f.close() || !n)
        return std::nullopt;
    return n;
}

std::optional<qint64> ArchiveStore::countRecords() { return countRecords(m_state.file, layout()); }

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
    const qint64 cur = m_state.position.value_or(0);
    switch (step) {
    case Step::First: return browse([](qint64) { return std::optional<qint64>(1); });
    case Step::Previous:
        // The first record is on screen: the file is opened and left alone.
        if (cur == 1)
            return {touch() ? Browse::Stay : Browse::Failed, 0, std::nullopt};
        return browse([cur](qint64) { return std::optional<qint64>(cur ? cur - 1 : 1); });
    case Step::Next:
        return browse([cur](qint64 n) { return cur >= n ? std::nullopt : std::optional<qint64>(cur + 1); });
    case Step::Last: return browse([](qint64 n) { return std::optional<qint64>(n); });
    }
    return {};
}

ArchiveStore::Browse ArchiveStore::browse(const std::function<std::optional<qint64>(qint64)> &pick) {
    rec::RecordFile f(m_state.file, layout());
    const auto n = f.open() ? countOpen(f) : std::nullopt;
    if (!n) {
        f.close();
        return {};
    }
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
    if (!showable(*target)) {
        f.close();
        return {};
    }
    rec::Record r(layout());
    const bool ok = f.read(*target - 1, r);
    if (!f.close() || !ok)
        return {};
    return {Browse::Read, *target, std::move(r)};
}

ArchiveStore::Saved ArchiveStore::save(const rec::Record &record, const std::optional<Numbered> &numbered) {
    rec::RecordFile f(m_state.file, layout());
    if (!f.open())
        return Saved::Failed;
    if (const auto pos = m_state.position) {
        const bool ok = showable(*pos) && f.overwrite(*pos - 1, record);
        if (!f.close() || !ok)
            return Saved::Failed;
        return Saved::Overwritten;
    }
    // The number is looked for, and the record appended, under one lock: no
    // other copy can take the number in between.
    if (numbered && !f.holdAppends())
        return Saved::Failed;
    // A record that would land where the window cannot show it is refused
    // before anything is written.
    const auto n = countOpen(f);
    if (!n || !showable(*n + 1)) {
        f.close();
        return Saved::Failed;
    }
    if (numbered && *n > numbered->counted) {
        const auto free = nextFree(f, *numbered, record.text(numbered->field), *n);
        if (!free) {
            f.close();
            return Saved::Failed;
        }
        if (!free->isEmpty()) {
            m_free = {*free, *n};
            f.close();
            return Saved::NumberTaken;
        }
    }
    const auto index = f.append(record);
    if (!f.close() || !index)
        return Saved::Failed;
    // Another copy may have appended since the count: its position is
    // refused all the same.
    const qint64 position = qint64(*index) + 1;
    if (!showable(position))
        return Saved::Failed;
    m_state.count = position;
    m_state.position = position;
    return Saved::Appended;
}
