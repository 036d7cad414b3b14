#include "resultlist.h"

#include "archive/store/recordfile.h"
#include "archive/store/scanparts.h"
#include "common/routines.h"
#include "platform/cp1252.h"

#include <QByteArrayView>
#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace resultlist {
namespace {

// A hint that `at` is read soon; never faults, whatever the address.
void prefetch(const void *at) {
#if defined(__GNUC__)
    __builtin_prefetch(at);
#else
    Q_UNUSED(at);
#endif
}

// The folding tables: every letter, or A to Z only.
const std::array<unsigned char, 256> &foldTable(Fold fold) {
    static const std::array<unsigned char, 256> aToZ = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
        return t;
    }();
    return fold == Fold::Letters ? cp1252::lowerTable() : aToZ;
}

}  // namespace

// ---- Needle ----------------------------------------------------------------

Needle::Needle(const QString &typed, Fold fold) : m_table(&foldTable(fold)) {
    std::optional<QByteArray> bytes;
    if (fold == Fold::Letters) {
        bytes = cp1252::encodeLower(typed);
    } else {
        QString lowered = typed;
        for (QChar &c : lowered)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 32);
        if (cp1252::representable(lowered))
            bytes = cp1252::encode(lowered);
    }
    if (bytes)
        m_bytes.assign(bytes->constData(), std::size_t(bytes->size()));
    else
        m_impossible = true;
    if (m_bytes.empty())
        return;
    // The stored bytes each end of the text can be found as.
    const auto foldingTo = [this](unsigned char wanted, std::array<unsigned char, 2> &into) {
        int found = 0;
        for (int b = 0; b < 256; ++b) {
            if ((*m_table)[std::size_t(b)] != wanted)
                continue;
            if (found == 2)
                return false;
            into[std::size_t(found++)] = static_cast<unsigned char>(b);
        }
        if (found == 1)
            into[1] = into[0];
        return found > 0;
    };
    m_pairs = foldingTo(static_cast<unsigned char>(m_bytes.front()), m_first) &&
              foldingTo(static_cast<unsigned char>(m_bytes.back()), m_last);
}

bool Needle::at(const unsigned char *at) const {
    const std::array<unsigned char, 256> &table = *m_table;
    for (std::size_t k = 0; k < m_bytes.size(); ++k)
        if (table[at[k]] != static_cast<unsigned char>(m_bytes[k]))
            return false;
    return true;
}

bool Needle::in(std::string_view stored) const {
    if (m_impossible)
        return false;
    if (m_bytes.empty())
        return true;
    const std::size_t m = m_bytes.size();
    if (m > stored.size())
        return false;
    // Looked for in place, nothing copied: sixteen starts at a time, where
    // both the first and the last byte of the text could be, then each
    // such start in full; the few starts left one by one.
    const auto *p = reinterpret_cast<const unsigned char *>(stored.data());
    const std::size_t last = stored.size() - m;  // the last start
    std::size_t i = 0;
#if defined(__SSE2__)
    if (m_pairs) {
        const auto byte = [](unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); };
        const __m128i f0 = byte(m_first[0]), f1 = byte(m_first[1]);
        const __m128i l0 = byte(m_last[0]), l1 = byte(m_last[1]);
        for (; i + 16 <= last + 1; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + m - 1));
            const __m128i first = _mm_or_si128(_mm_cmpeq_epi8(a, f0), _mm_cmpeq_epi8(a, f1));
            const __m128i end = _mm_or_si128(_mm_cmpeq_epi8(b, l0), _mm_cmpeq_epi8(b, l1));
            for (unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(first, end))); mask; mask &= mask - 1)
                if (at(p + i + unsigned(qCountTrailingZeroBits(mask))))
                    return true;
        }
    }
#endif
    if (m_pairs) {
        for (; i <= last; ++i)
            if ((p[i] == m_first[0] || p[i] == m_first[1]) && at(p + i))
                return true;
        return false;
    }
    for (; i <= last; ++i)
        if (at(p + i))
            return true;
    return false;
}

// ---- LineFormat ------------------------------------------------------------

LineFormat &LineFormat::text(const QString &literal) {
    m_mostOf = nullptr;
    Q_ASSERT_X(cp1252::representable(literal), "LineFormat::text", qPrintable(literal));
    Part p;
    p.kind = Part::Kind::Literal;
    p.literal = cp1252::encode(literal);
    m_parts.push_back(std::move(p));
    return *this;
}

LineFormat &LineFormat::field(int field, int width) {
    m_mostOf = nullptr;
    Part p;
    p.kind = Part::Kind::Field;
    p.field = field;
    p.width = width;
    m_parts.push_back(std::move(p));
    return *this;
}

LineFormat &LineFormat::group(int width, const LineFormat &parts) {
    m_mostOf = nullptr;
    Part p;
    p.kind = Part::Kind::Group;
    p.width = width;
    p.parts = parts.m_parts;
    m_parts.push_back(std::move(p));
    return *this;
}

namespace {

// The line from `start` to `end`, filled with blanks or cut to `width`
// bytes; answers the new end.
char *fit(char *start, char *end, int width) {
    const std::ptrdiff_t have = end - start;
    if (have >= width)
        return start + width;
    std::memset(end, ' ', std::size_t(width - have));
    return start + width;
}

}  // namespace

qsizetype LineFormat::mostOf(const std::vector<Part> &parts, const rec::Layout &layout) {
    qsizetype most = 0;
    for (const Part &p : parts) {
        switch (p.kind) {
        case Part::Kind::Literal: most += p.literal.size(); break;
        case Part::Kind::Field: most += std::max(p.width, layout.field(p.field).width); break;
        case Part::Kind::Group: most += std::max<qsizetype>(p.width, mostOf(p.parts, layout)); break;
        }
    }
    return most;
}

char *LineFormat::writeParts(const std::vector<Part> &parts, const rec::View &record, char *to) {
    for (const Part &p : parts) {
        switch (p.kind) {
        case Part::Kind::Literal:
            std::memcpy(to, p.literal.constData(), std::size_t(p.literal.size()));
            to += p.literal.size();
            break;
        case Part::Kind::Field: {
            const std::string_view t = record.trimmed(p.field);
            const std::size_t n = p.width > 0 ? std::min(t.size(), std::size_t(p.width)) : t.size();
            std::memcpy(to, t.data(), n);
            to = p.width > 0 ? fit(to, to + n, p.width) : to + n;
            break;
        }
        case Part::Kind::Group: {
            char *const start = to;
            char *end = writeParts(p.parts, record, start);
            // Trimmed as a whole, then fitted.
            const std::string_view t = rec::trim(std::string_view(start, std::size_t(end - start)));
            std::memmove(start, t.data(), t.size());
            to = fit(start, start + t.size(), p.width);
            break;
        }
        }
    }
    return to;
}

void LineFormat::append(const rec::View &record, QByteArray &out) const {
    const qsizetype start = out.size();
    out.resize(start + most(record.layout()));
    char *const at = out.data() + start;
    out.truncate(start + (write(record, at) - at));
}

QString LineFormat::line(const rec::View &record) const {
    QByteArray bytes;
    append(record, bytes);
    return cp1252::decode(bytes);
}

// ---- Lines -----------------------------------------------------------------

Lines::Lines(const QStringList &texts) {
    for (int i = 0; i < texts.size(); ++i)
        add(i + 1, texts[i]);
}

QString Lines::text(std::size_t row) const {
    const Row &r = shown(row);
    return cp1252::decode(m_bytes.constData() + r.offset, r.length);
}

QStringList Lines::texts() const {
    QStringList out;
    out.reserve(qsizetype(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        out << text(i);
    return out;
}

void Lines::added() {
    // A line added after a sort is shown last.
    if (!m_order.empty())
        m_order.push_back(quint32(m_rows.size() - 1));
    if (!m_lower.isEmpty())
        m_lower.clear();
    m_holding.clear();
}

char *Lines::room(qsizetype bytes) {
    // Grown in large steps: one line is small, the lines are many.
    if (m_bytes.size() < m_used + bytes)
        m_bytes.resize(std::max<qsizetype>(2 * m_bytes.size(), m_used + bytes + 4096));
    return m_bytes.data() + m_used;
}

void Lines::add(int position, const LineFormat &format, const rec::View &record) {
    char *const at = room(format.most(record.layout()));
    const qsizetype length = format.write(record, at) - at;
    m_rows.push_back({m_used, length, position});
    m_used += length;
    added();
}

void Lines::append(const Lines &more) {
    std::memcpy(room(more.m_used), more.m_bytes.constData(), std::size_t(more.m_used));
    m_rows.reserve(m_rows.size() + more.m_rows.size());
    for (Row r : more.m_rows) {
        r.offset += m_used;
        m_rows.push_back(r);
        if (!m_order.empty())
            m_order.push_back(quint32(m_rows.size() - 1));
    }
    m_used += more.m_used;
    m_lower.clear();
    m_holding.clear();
}

void Lines::reserve(qsizetype bytes, std::size_t rows) {
    if (m_bytes.size() < m_used + bytes)
        m_bytes.resize(m_used + bytes);
    m_rows.reserve(m_rows.size() + rows);
}

void Lines::add(int position, const QString &text) {
    const QByteArray bytes = cp1252::encode(text);
    std::memcpy(room(bytes.size()), bytes.constData(), std::size_t(bytes.size()));
    m_rows.push_back({m_used, bytes.size(), position});
    m_used += bytes.size();
    added();
}

namespace {

// Eight bytes of a line from `from` on as one number, the first byte
// highest, a-z taken as A-Z; past the end of the line, 0 bytes. Lines hold
// no 0 byte, so a line that ends in these eight bytes is below every line
// that goes on from them, and two equal numbers are either both ends of
// equally long lines or both go on.
quint64 keyAt(const char *line, qsizetype length, qsizetype from) {
    quint64 v = 0;
    if (from + 8 <= length) {
        std::memcpy(&v, line + from, 8);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            v = qbswap(v);
    } else {
        for (qsizetype i = from; i < from + 8; ++i)
            v = (v << 8) | (i < length ? static_cast<unsigned char>(line[i]) : 0u);
    }
    // a-z (0x61..0x7A) less 0x20, eight bytes at once; bytes from 0x80 up
    // are left as they are.
    constexpr quint64 ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    const quint64 low7 = v & ~high;
    const quint64 atLeastA = low7 + ones * (0x80 - 'a');
    const quint64 aboveZ = low7 + ones * (0x80 - 'z' - 1);
    const quint64 lower = atLeastA & ~aboveZ & ~v & high;
    return v - (lower >> 2);
}

}  // namespace

void Lines::sort() {
    // Row numbers sorted on a prepared key: sixteen bytes of each line,
    // read once into an array beside its row number. A run of rows is split
    // by counting on the first key byte that differs within it (found in
    // one pass, so bytes the whole run shares cost nothing), which keeps
    // the rows' order in each part; small runs are sorted by comparison
    // with the row number last. Rows whose keys are all equal take the next
    // sixteen bytes of their lines only, so no pass goes back over a shared
    // start, however long. Equal lines keep their order.
    constexpr int kWords = 2;
    constexpr qsizetype kKeyBytes = 8 * kWords;
    struct Entry {
        std::array<quint64, kWords> key;
        quint32 row;
    };
    const std::size_t n = m_rows.size();
    if (n < 2)
        return;
    const auto keys = [this](Entry &e, qsizetype from) {
        const Row &r = m_rows[e.row];
        const char *line = m_bytes.constData() + r.offset;
        for (int w = 0; w < kWords; ++w)
            e.key[std::size_t(w)] = keyAt(line, r.length, from + 8 * w);
    };
    std::vector<Entry> order(n), spare(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n)
            prefetch(m_bytes.constData() + m_rows[i + 8].offset);
        order[i].row = quint32(i);
        keys(order[i], 0);
    }
    const auto less = [](const Entry &x, const Entry &y) {
        if (x.key != y.key)
            return x.key < y.key;
        return x.row < y.row;
    };
    // Below this many rows a comparison sort beats counting.
    constexpr std::size_t kSmall = 48;
    // A run's rows lie in `order`, or in `spare` where the last split put
    // them; a row is in `order` once it is in its place.
    struct Run {
        std::size_t first, last;
        qsizetype depth;
        bool inSpare;
    };
    std::vector<Run> runs{{0, n, 0, false}};
    // Rows first..last of `order` whose keys are all equal: equal lines
    // when none goes on past the key, or else ordered on the next bytes of
    // their lines.
    const auto deeper = [&](std::size_t first, std::size_t last, qsizetype depth) {
        const qsizetype next = depth + kKeyBytes;
        bool goOn = false;
        for (std::size_t k = first; k < last; ++k) {
            // The lines of a run lie far apart: each is asked for ahead.
            if (k + 8 < last) {
                const Row &ahead = m_rows[order[k + 8].row];
                if (ahead.length > next)
                    prefetch(m_bytes.constData() + ahead.offset + next);
            }
            if (k + 16 < last)
                prefetch(&m_rows[order[k + 16].row]);
            goOn = goOn || m_rows[order[k].row].length > next;
            keys(order[k], next);
        }
        if (goOn)
            runs.push_back({first, last, next, false});
    };
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const std::size_t size = run.last - run.first;
        Entry *const from = (run.inSpare ? spare : order).data() + run.first;
        Entry *const into = (run.inSpare ? order : spare).data() + run.first;
        Entry *const begin = order.data() + run.first;
        if (size <= kSmall) {
            if (run.inSpare)
                std::copy(from, from + size, begin);
            std::sort(begin, begin + size, less);
            for (std::size_t i = 0; i < size;) {
                std::size_t j = i + 1;
                while (j < size && begin[j].key == begin[i].key)
                    ++j;
                if (j - i > 1)
                    deeper(run.first + i, run.first + j, run.depth);
                i = j;
            }
            continue;
        }
        // The bits where any key differs from the first, word by word.
        std::array<quint64, kWords> differ{};
        for (std::size_t i = 1; i < size; ++i)
            for (int w = 0; w < kWords; ++w)
                differ[std::size_t(w)] |= from[i].key[std::size_t(w)] ^ from[0].key[std::size_t(w)];
        int word = 0;
        while (word < kWords && differ[std::size_t(word)] == 0)
            ++word;
        if (word == kWords) {
            // Still in the order the rows were stored.
            if (run.inSpare)
                std::copy(from, from + size, begin);
            deeper(run.first, run.last, run.depth);
            continue;
        }
        // Counted on the first byte that differs into the other array, the
        // rows' order kept.
        const int shift = 56 - (qCountLeadingZeroBits(differ[std::size_t(word)]) & ~7);
        const auto digit = [word, shift](const Entry &e) {
            return std::size_t((e.key[std::size_t(word)] >> shift) & 0xFF);
        };
        std::array<std::size_t, 257> start{};
        for (std::size_t i = 0; i < size; ++i)
            ++start[digit(from[i]) + 1];
        for (std::size_t d = 0; d < 256; ++d)
            start[d + 1] += start[d];
        std::array<std::size_t, 256> at;
        std::copy(start.begin(), start.end() - 1, at.begin());
        for (std::size_t i = 0; i < size; ++i)
            into[at[digit(from[i])]++] = from[i];
        for (std::size_t d = 0; d < 256; ++d) {
            const std::size_t count = start[d + 1] - start[d];
            if (count > 1)
                runs.push_back({run.first + start[d], run.first + start[d + 1], run.depth, !run.inSpare});
            else if (count == 1 && !run.inSpare)
                begin[start[d]] = into[start[d]];
        }
    }
    m_order.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        m_order[i] = order[i].row;
}

const std::vector<unsigned char> &Lines::rowsHolding(const QByteArray &key) const {
    if (!m_holding.empty() && key == m_heldKey)
        return m_holding;
    if (m_lower.size() != m_used) {
        const std::array<unsigned char, 256> &table = cp1252::lowerTable();
        m_lower.resize(m_used);
        const char *from = m_bytes.constData();
        char *to = m_lower.data();
        for (qsizetype i = 0; i < m_used; ++i)
            to[i] = char(table[static_cast<unsigned char>(from[i])]);
    }
    m_holding.assign(m_rows.size(), 0);
    m_heldKey = key;
    // One search over every line, in the order stored.
    const QByteArrayView haystack(m_lower);
    qsizetype at = 0;
    while (at < haystack.size()) {
        const qsizetype hit = haystack.indexOf(key, at);
        if (hit < 0)
            break;
        // The row the hit starts in; a hit running into the next row is none.
        const auto it =
            std::upper_bound(m_rows.begin(), m_rows.end(), hit, [](qsizetype h, const Row &r) { return h < r.offset; });
        const std::size_t row = std::size_t(it - m_rows.begin()) - 1;
        const Row &r = m_rows[row];
        if (hit + key.size() <= r.offset + r.length)
            m_holding[row] = 1;
        if (row + 1 >= m_rows.size())
            break;
        at = m_rows[row + 1].offset;
    }
    return m_holding;
}

FindResult Lines::find(int selected, const QString &key, const QString &previousKey) const {
    const int n = int(m_rows.size());
    if (n == 0)
        return {-1, false};
    const int sel = (selected < 0 || selected >= n) ? 0 : selected;
    // Lines hold only characters of the code page, whose lower-case forms
    // stay in it: a key outside it is in no line.
    if (key.isEmpty() || !cp1252::representable(key))
        return {sel, false};
    const std::vector<unsigned char> &holding = rowsHolding(cp1252::encode(key));
    const auto holds = [&](int row) {
        return holding[m_order.empty() ? std::size_t(row) : m_order[std::size_t(row)]] != 0;
    };
    // A new key tests the first row first; the same key starts after the
    // selected row. Either way every row is tested once.
    const int first = key == previousKey ? (sel + 1) % n : 0;
    for (int i = 0; i < n; ++i) {
        const int row = (first + i) % n;
        if (holds(row))
            return {row, true};
    }
    return {sel, false};
}

// ---- criteria and the pass -------------------------------------------------

Criteria::Criteria(const std::vector<Criterion> &criteria, Fold fold) {
    for (const Criterion &c : criteria)
        if (!rtl::Trim(c.text).isEmpty())
            m_criteria.emplace_back(Needle(c.text, fold), c.field);
}

bool Criteria::matches(const rec::View &record) const {
    return std::all_of(m_criteria.begin(), m_criteria.end(),
                       [&record](const auto &c) { return c.first.in(record.bytes(c.second)); });
}

namespace {

struct Part {
    qint64 first = 0, end = 0;
    Lines lines;
    bool ok = false;
    bool beyond = false;  // a position beyond an int
};

void collectPart(const Source &source, const rec::RecordFile &file, Part &part) {
    part.ok = file.scanPart(part.first, part.end, [&](qint64 index, const rec::View &r) {
        if (source.criteria && !source.criteria->matches(r))
            return;
        if (source.accept && !source.accept(r))
            return;
        // A list line keeps its record's position as an int.
        const std::optional<int> position = rec::fitInt(index + 1);
        if (!position) {
            part.beyond = true;
            return;
        }
        part.lines.add(*position, *source.line, r);
        if (source.listed)
            source.listed(r);
    });
}

int partsFor(const Source &source, qint64 bytes) {
    if (source.listed || (source.accept && !source.acceptOnlyReads))
        return 1;
    return scanparts::count(bytes);
}

}  // namespace

Collected collect(const Source &source) {
    Collected out;
    rec::RecordFile file(source.path, *source.layout);
    if (!file.open())
        return out;
    const std::optional<qint64> n = file.count();
    if (!n)
        return out;
    // Each part reads its own stretch of the file into lines of its own, in
    // the cache of the core that goes on to look at them; the lines are then
    // joined in file order.
    const int parts = partsFor(source, *n * source.layout->size());
    std::vector<Part> part(static_cast<std::size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        part[std::size_t(i)].first = scanparts::first(*n, parts, i);
        part[std::size_t(i)].end = scanparts::first(*n, parts, i + 1);
    }
    // Worked out here once, so the threads only read it.
    (void)source.line->most(*source.layout);
    scanparts::read(parts, [&](int i) { collectPart(source, file, part[std::size_t(i)]); });
    file.close();

    // What was read before a failure: the parts up to the first that failed.
    std::size_t joined = 1;
    while (joined < part.size() && part[joined - 1].ok)
        ++joined;
    out.lines = std::move(part[0].lines);
    qsizetype bytes = 0;
    std::size_t rows = 0;
    for (std::size_t i = 1; i < joined; ++i) {
        bytes += part[i].lines.bytes();
        rows += part[i].lines.size();
    }
    out.lines.reserve(bytes, rows);
    for (std::size_t i = 1; i < joined; ++i)
        out.lines.append(part[i].lines);
    out.ok = std::all_of(part.begin(), part.end(), [](const Part &p) { return p.ok && !p.beyond; });
    return out;
}

std::optional<rec::Record> readRecord(const QString &path, const rec::Layout &layout, int position) {
    rec::RecordFile file(path, layout);
    rec::Record r(layout);
    if (!file.open() || !file.read(position - 1, r))
        return std::nullopt;
    file.close();
    return r;
}

}  // namespace resultlist
