/*
 * Builds, sorts and searches result lists from a record file read in one pass. A Needle turns
 * typed text into folded code-page bytes once, then tests stored field bytes folded with the same
 * table; Criteria joins needles so that a record matches only when each criterion's field holds
 * its needle. LineFormat appends a record's trimmed fields, literals and fitted groups as bytes,
 * and Lines packs those lines into one byte block with a row table of offset, length and record
 * position. Lines sorts that block case-insensitively and finds keys in a lower-cased copy that is
 * built on demand and dropped by every add or sort. collect drives the pass, and readRecord
 * fetches one record back by its 1-based position.
 */
#include "resultlist.h"

#include "archive/recordfile.h"
#include "common/routines.h"
#include "platform/cp1252.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace resultlist {
namespace {

// The folding tables: every letter, or A to Z only.
const std::array<unsigned char, 256> &foldTable(Fold fold) {
    // Built once, on first use: only the bytes 'A' to 'Z' move by 32 to 'a' to 'z', and every
    // other byte, including code-page letters above 127, maps to itself.
    static const std::array<unsigned char, 256> aToZ = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[std::size_t(b)] = static_cast<unsigned char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
        return t;
    }();
    // Fold::Letters uses the code page's own lower-case table; any other fold uses the A-to-Z
    // table, so both sides of a match must be folded with the same choice.
    return fold == Fold::Letters ? cp1252::lowerTable() : aToZ;
}

}  // namespace

// ---- Needle ----------------------------------------------------------------

Needle::Needle(const QString &typed, Fold fold) : m_fold(fold) {
    // Stays empty when the text cannot be encoded; the needle is then impossible and matches no
    // field.
    std::optional<QByteArray> bytes;
    if (fold == Fold::Letters) {
        bytes = cp1252::encodeLower(typed);
    } else {
        // Only A-Z are lowered here, the same as the aToZ table does to stored bytes, so other
        // capitals must match exactly as typed.
        QString lowered = typed;
        for (QChar &c : lowered)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + 32);
        if (cp1252::representable(lowered))
            bytes = cp1252::encode(lowered);
    }
    // The needle keeps the folded bytes as a std::string so that in() can use string_view::find on
    // them directly.
    if (bytes)
        m_bytes.assign(bytes->constData(), std::size_t(bytes->size()));
    else
        m_impossible = true;
}

bool Needle::in(std::string_view stored) const {
    if (m_impossible)
        return false;
    // An empty needle occurs in every field, including an empty one.
    if (m_bytes.empty())
        return true;
    // A needle longer than the field cannot occur in it, and this check also avoids folding the
    // field for nothing.
    if (m_bytes.size() > stored.size())
        return false;
    // Fields hold at most a few thousand bytes: fold them on the stack.
    char local[4096];
    // Only fields longer than 4096 bytes are folded into a heap string; every shorter field uses
    // the stack buffer.
    std::string heap;
    char *folded = local;
    if (stored.size() > sizeof local) {
        heap.resize(stored.size());
        folded = heap.data();
    }
    const std::array<unsigned char, 256> &table = foldTable(m_fold);
    // The stored bytes pass through the same table that produced the needle, so the find is
    // case-insensitive in exactly the chosen way.
    for (std::size_t i = 0; i < stored.size(); ++i)
        folded[i] = char(table[static_cast<unsigned char>(stored[i])]);
    return std::string_view(folded, stored.size()).find(m_bytes) != std::string_view::npos;
}

// ---- LineFormat ------------------------------------------------------------

LineFormat &LineFormat::text(const QString &literal) {
    Q_ASSERT_X(cp1252::representable(literal), "LineFormat::text", qPrintable(literal));
    // Literals are encoded once, here, so building a line later only copies their bytes.
    Part p;
    p.kind = Part::Kind::Literal;
    p.literal = cp1252::encode(literal);
    m_parts.push_back(std::move(p));
    return *this;
}

// A width of 0 or less appends the trimmed field at its own length; a positive width pads or cuts
// it.
LineFormat &LineFormat::field(int field, int width) {
    Part p;
    p.kind = Part::Kind::Field;
    p.field = field;
    p.width = width;
    m_parts.push_back(std::move(p));
    return *this;
}

// The group copies the current parts of `parts`; later additions to that format do not reach this
// one.
LineFormat &LineFormat::group(int width, const LineFormat &parts) {
    Part p;
    p.kind = Part::Kind::Group;
    p.width = width;
    p.parts = parts.m_parts;
    m_parts.push_back(std::move(p));
    return *this;
}

namespace {

// The text from `start` on, filled with blanks or cut to `width` bytes.
void fit(QByteArray &out, qsizetype start, int width) {
    // Only bytes after `start` are measured, so earlier parts of the line stay as they are. With
    // width 5, "abc" gets two blanks, and "abcdefg" is cut to "abcde".
    const qsizetype have = out.size() - start;
    if (have > width)
        out.truncate(start + width);
    else
        out.append(width - have, ' ');
}

}  // namespace

// Every part, nested groups included, is appended into the one `out` buffer, so a line is built
// without a separate string for each part.
void LineFormat::appendParts(const std::vector<Part> &parts, const rec::View &record, QByteArray &out) {
    for (const Part &p : parts) {
        switch (p.kind) {
        case Part::Kind::Literal:
            out.append(p.literal);
            break;
        case Part::Kind::Field: {
            const std::string_view t = record.trimmed(p.field);
            const qsizetype start = out.size();
            out.append(t.data(), qsizetype(t.size()));
            if (p.width > 0)
                fit(out, start, p.width);
            break;
        }
        case Part::Kind::Group: {
            const qsizetype start = out.size();
            appendParts(p.parts, record, out);
            // Trimmed as a whole, then fitted.
            const std::string_view whole(out.constData() + start, std::size_t(out.size() - start));
            const std::string_view t = rec::trim(whole);
            // lead counts the blanks the trim dropped at the front. For " ab " at start: lead is 1
            // and t has 2 bytes, truncate keeps " ab", and remove leaves "ab".
            const qsizetype lead = qsizetype(t.data() - whole.data());
            out.truncate(start + lead + qsizetype(t.size()));
            out.remove(start, lead);
            fit(out, start, p.width);
            break;
        }
        }
    }
}

void LineFormat::append(const rec::View &record, QByteArray &out) const { appendParts(m_parts, record, out); }

// The line is built as code-page bytes and decoded to a QString once, at the end.
QString LineFormat::line(const rec::View &record) const {
    QByteArray bytes;
    append(record, bytes);
    return cp1252::decode(bytes);
}

// ---- Lines -----------------------------------------------------------------

Lines::Lines(const QStringList &texts) {
    // Plain texts are numbered from 1 in list order, the same way record positions are numbered.
    for (int i = 0; i < texts.size(); ++i)
        add(i + 1, texts[i]);
}

// `row` must be below the row count; the index is not checked here.
QString Lines::text(std::size_t row) const {
    const Row &r = m_rows[row];
    return cp1252::decode(m_bytes.constData() + r.offset, r.length);
}

QStringList Lines::texts() const {
    QStringList out;
    out.reserve(qsizetype(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        out << text(i);
    return out;
}

void Lines::add(int position, const LineFormat &format, const rec::View &record) {
    // The line goes straight into the shared block; the row records its start, its length and its
    // record position. The lower-cased copy is cleared so that the next find rebuilds it with this
    // line.
    const qsizetype start = m_bytes.size();
    format.append(record, m_bytes);
    m_rows.push_back({start, m_bytes.size() - start, position});
    m_lower.clear();
}

void Lines::add(int position, const QString &text) {
    const qsizetype start = m_bytes.size();
    m_bytes.append(cp1252::encode(text));
    m_rows.push_back({start, m_bytes.size() - start, position});
    m_lower.clear();
}

void Lines::sort() {
    // The keys once, in one block beside the lines: a-z as A-Z.
    QByteArray keys = m_bytes;
    for (char &c : keys)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    const auto key = [&keys](const Row &r) {
        return std::string_view(keys.constData() + r.offset, std::size_t(r.length));
    };
    // Most comparisons are settled by the first 16 bytes, compared as two
    // numbers; only lines that share them compare the rest. A line shorter
    // than 16 bytes is filled with 0 bytes, so a tie sends it to the full
    // comparison, which also knows the shorter line comes first.
    struct Entry {
        quint64 high, low;
        std::size_t row;
    };
    // Packs 8 key bytes from `from` on, with the first byte highest, so numeric order equals byte
    // order. For example, "AB" gives 0x4142000000000000.
    const auto head = [&key](const Row &r, std::size_t from) {
        const std::string_view k = key(r);
        quint64 v = 0;
        for (std::size_t i = from; i < from + 8; ++i)
            v = (v << 8) | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0u);
        return v;
    };
    std::vector<Entry> order;
    order.reserve(m_rows.size());
    // The sort moves only these small entries; the line bytes are copied into their new order
    // once, afterwards.
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        order.push_back({head(m_rows[i], 0), head(m_rows[i], 8), i});
    // string_view compares as unsigned bytes (char_traits<char> uses memcmp);
    // equal lines keep their order.
    std::sort(order.begin(), order.end(), [&](const Entry &x, const Entry &y) {
        if (x.high != y.high)
            return x.high < y.high;
        if (x.low != y.low)
            return x.low < y.low;
        const int c = key(m_rows[x.row]).compare(key(m_rows[y.row]));
        // Ties are broken by the row index, which keeps equal lines in their earlier order even
        // though std::sort is not stable.
        return c != 0 ? c < 0 : x.row < y.row;
    });
    // Lay the lines out again in the order shown.
    QByteArray bytes;
    bytes.reserve(m_bytes.size());
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (const Entry &e : order) {
        const Row &r = m_rows[e.row];
        // The new offsets run back to back in the new block, which search relies on.
        rows.push_back({bytes.size(), r.length, r.position});
        bytes.append(m_bytes.constData() + r.offset, r.length);
    }
    m_bytes = std::move(bytes);
    m_rows = std::move(rows);
    // The lower-cased copy still has the old order, so it is dropped.
    m_lower.clear();
}

// Returns the first row in [from, to) that holds the whole key, or -1. It needs m_lower to be
// built and the rows to lie back to back in block order, which add and sort keep.
int Lines::search(const QByteArray &key, int from, int to) const {
    if (from >= to)
        return -1;
    // The haystack ends where row to-1 ends, so the search never sees a hit in a later row.
    const qsizetype end = m_rows[std::size_t(to - 1)].offset + m_rows[std::size_t(to - 1)].length;
    const QByteArrayView haystack(m_lower.constData(), end);
    qsizetype at = m_rows[std::size_t(from)].offset;
    while (at < end) {
        const qsizetype hit = haystack.indexOf(key, at);
        if (hit < 0)
            return -1;
        // The row the hit starts in; a hit running into the next row is none.
        const auto it = std::upper_bound(m_rows.begin() + from, m_rows.begin() + to, hit,
                                         [](qsizetype h, const Row &r) { return h < r.offset; });
        const std::size_t row = std::size_t(it - m_rows.begin()) - 1;
        const Row &r = m_rows[row];
        if (hit + key.size() <= r.offset + r.length)
            return int(row);
        // A hit that crosses into the next row restarts the search at that row's start, so every
        // pass moves forward and the loop ends.
        if (int(row) + 1 >= to)
            return -1;
        at = m_rows[row + 1].offset;
    }
    return -1;
}

FindResult Lines::find(int selected, const QString &key, const QString &previousKey) const {
    const int n = int(m_rows.size());
    if (n == 0)
        return {-1, false};
    // An out-of-range selection counts as row 0, and that row is also what a failed find returns.
    const int sel = (selected < 0 || selected >= n) ? 0 : selected;
    // Lines hold only characters of the code page, whose lower-case forms
    // stay in it: a key outside it is in no line.
    if (key.isEmpty() || !cp1252::representable(key))
        return {sel, false};
    const QByteArray bytes = cp1252::encode(key);
    // m_lower is built on the first find after any change and then reused; because the method is
    // const, the member must be mutable.
    if (m_lower.isEmpty()) {
        const std::array<unsigned char, 256> &table = cp1252::lowerTable();
        m_lower.resize(m_bytes.size());
        const char *from = m_bytes.constData();
        char *to = m_lower.data();
        for (qsizetype i = 0; i < m_bytes.size(); ++i)
            to[i] = char(table[static_cast<unsigned char>(from[i])]);
    }
    // A new key tests the first row first; the same key starts after the
    // selected row. Either way every row is tested once.
    const int first = key == previousKey ? (sel + 1) % n : 0;
    int row = search(bytes, first, n);
    if (row < 0)
        row = search(bytes, 0, first);
    return row < 0 ? FindResult{sel, false} : FindResult{row, true};
}

// ---- criteria and the pass -------------------------------------------------

Criteria::Criteria(const std::vector<Criterion> &criteria, Fold fold) {
    // A criterion whose text is only blanks is dropped; the others keep their text untrimmed, so
    // their blanks must match as well.
    for (const Criterion &c : criteria)
        if (!rtl::Trim(c.text).isEmpty())
            m_criteria.emplace_back(Needle(c.text, fold), c.field);
}

bool Criteria::matches(const rec::View &record) const {
    // With no criteria left, all_of is true, so every record matches.
    return std::all_of(m_criteria.begin(), m_criteria.end(),
                       [&record](const auto &c) { return c.first.in(record.bytes(c.second)); });
}

// A file that does not open gives an empty result with ok false. Each record is tested by the
// criteria first and then by accept; a listed record gets its line, then the listed callback.
Collected collect(const Source &source) {
    Collected out;
    rec::RecordFile file(source.path, *source.layout);
    if (!file.open())
        return out;
    bool beyond = false;
    out.ok = file.scan([&](qint64 index, const rec::View &r) {
        if (source.criteria && !source.criteria->matches(r))
            return;
        if (source.accept && !source.accept(r))
            return;
        // A list line keeps its record's position as an int.
        const std::optional<int> position = rec::fitInt(index + 1);
        // A record whose 1-based position does not fit an int is skipped, the scan goes on, and
        // the whole result is marked not ok.
        if (!position) {
            beyond = true;
            return;
        }
        out.lines.add(*position, *source.line, r);
        if (source.listed)
            source.listed(r);
    });
    file.close();
    // ok is true only when the scan succeeded and no matching record was skipped for its position.
    out.ok = out.ok && !beyond;
    return out;
}

std::optional<rec::Record> readRecord(const QString &path, const rec::Layout &layout, int position) {
    rec::RecordFile file(path, layout);
    rec::Record r(layout);
    // The file indexes records from 0, so position 1 reads the first record.
    if (!file.open() || !file.read(position - 1, r))
        return std::nullopt;
    file.close();
    return r;
}

}  // namespace resultlist
