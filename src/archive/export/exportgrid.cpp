/*
 * Keeps an export grid as a list of row references (file position and shown number) instead of the
 * cells themselves. build fills that list from the record count alone, or, when there is a
 * selection or a sort, by scanning parts of the file in parallel. Cells are read on demand in
 * blocks of 64 rows; at most 32 blocks are cached. Typed edits sit in a map keyed by row and
 * column and take precedence in both cell() and the export. write re-reads the file in runs of
 * consecutive records and streams them to the spreadsheet writer, but refuses when the build
 * failed.
 */
#include "exportgrid.h"

#include "archive/store/recordfile.h"
#include "archive/store/scanparts.h"
#include "common/routines.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <iterator>

namespace exportgrid {
namespace {

// Rows read together for the cells a view shows, and blocks kept.
constexpr int kBlockRows = 64;
// Blocks are inserted with the cache's default cost of 1, so at most 32 blocks, or 2048 rows, stay
// in memory.
constexpr int kBlocksKept = 32;
// Records read in one go by the export.
constexpr int kRunBytes = 1 << 20;

}  // namespace

// One part naming only the field, so compose takes its whole trimmed value.
Column Column::field(const QString &header, int width, int field) {
    Column c;
    c.header = header;
    c.width = width;
    c.parts = {{field}};
    return c;
}

// Each field becomes one part, and the parts are joined with the column's default separator.
Column Column::joined(const QString &header, int width, const std::vector<int> &fields) {
    Column c;
    c.header = header;
    c.width = width;
    for (int f : fields)
        c.parts.push_back({f});
    return c;
}

Column Column::concat(const QString &header, int width, std::vector<Part> parts) {
    Column c;
    c.header = header;
    c.width = width;
    c.parts = std::move(parts);
    // With the separator cleared, the parts are concatenated directly.
    c.separator.clear();
    return c;
}

Table::Table(const rec::Layout &layout, std::vector<Column> columns) : m_layout(layout), m_columns(std::move(columns)) {
    m_blocks.setMaxCost(kBlocksKept);
}

// Each part is its field's trimmed bytes, cut when count is positive to count bytes from the
// 1-based `from`, with `from` below 1 counted as 1. From 3 with count 2 turns "ABCDEF" into "CD";
// a start past the end gives nothing. The separator goes only between parts.
void Table::compose(const Column &column, const rec::View &record, std::string &out) const {
    out.clear();
    for (std::size_t i = 0; i < column.parts.size(); ++i) {
        const Part &p = column.parts[i];
        if (i > 0)
            out.append(column.separator.constData(), std::size_t(column.separator.size()));
        std::string_view t = record.trimmed(p.field);
        if (p.count > 0) {
            const std::size_t start = std::size_t(std::max(p.from, 1)) - 1;
            t = start < t.size() ? t.substr(start, std::size_t(p.count)) : std::string_view();
        }
        out.append(t);
    }
}

// Design rows have position -1 and number 0, so they show empty cells with no number. Edits and
// cached blocks are dropped because their keys refer to the previous rows.
void Table::clear(int designRows) {
    m_path.clear();
    m_edits.clear();
    m_blocks.clear();
    m_rows.assign(std::size_t(std::max(designRows, 0)), RowRef{-1, 0});
    m_fill = Fill::NoRecords;
}

Fill Table::build(const QString &path, int designRows, const Select &select, int sortColumn) {
    clear(designRows);
    m_path = path;
    const auto design = [&](Fill fill) {
        m_fill = fill;
        return fill;
    };

    rec::RecordFile file(path, m_layout);
    if (!file.open())
        return design(Fill::Failed);
    // A grid keeps its rows' positions as ints.
    const std::optional<int> count = rec::fitInt(file.count());
    // A count too large for an int fails the build, and the design rows stay.
    if (!count)
        return design(Fill::Failed);
    // An empty file keeps the design rows and reports NoRecords.
    if (*count == 0) {
        file.close();
        return design(Fill::NoRecords);
    }
    m_rows.clear();
    if (!select && sortColumn < 0) {
        // Every record in file order: the count is all the grid needs now.
        m_rows.reserve(std::size_t(*count));
        // Position i gets number i+1, so 3 records give {0,1}, {1,2} and {2,3}.
        for (int i = 0; i < *count; ++i)
            m_rows.push_back({i, i + 1});
        file.close();
        m_fill = Fill::Rows;
        return m_fill;
    }

    // Each part of a large file gathers its rows and sort keys on a thread
    // of its own; the parts are then joined in file order.
    struct Part {
        qint64 first = 0, end = 0;
        std::vector<int> positions;
        std::vector<QString> keys;
        bool ok = false;
    };
    // The number of parts follows the file's size in bytes; part i covers records first(i) up to
    // first(i+1).
    const int parts = scanparts::count(qint64(*count) * m_layout.size());
    std::vector<Part> part(static_cast<std::size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        part[std::size_t(i)].first = scanparts::first(*count, parts, i);
        part[std::size_t(i)].end = scanparts::first(*count, parts, i + 1);
    }
    // Each worker writes only its own Part entry.
    scanparts::read(parts, [&](int i) {
        Part &p = part[std::size_t(i)];
        std::string scratch;
        p.ok = file.scanPart(p.first, p.end, [&](qint64 index, const rec::View &r) {
            if (select && !select(r))
                return;
            // Below the count, which fits an int.
            p.positions.push_back(int(index));
            if (sortColumn >= 0) {
                // The sort key is the column's cell built exactly as it is shown, decoded from
                // cp1252.
                compose(m_columns[std::size_t(sortColumn)], r, scratch);
                p.keys.push_back(cp1252::decode(scratch.data(), qsizetype(scratch.size())));
            }
        });
    });
    file.close();

    // What was read before a failure: the parts up to the first that failed.
    std::size_t joined = 1;
    // The join includes the first failed part, whose rows were read before the failure. Parts ok,
    // ok, failed, ok join parts 0 to 2.
    while (joined < part.size() && part[joined - 1].ok)
        ++joined;
    std::size_t rows = 0;
    for (std::size_t i = 0; i < joined; ++i)
        rows += part[i].positions.size();
    m_rows.reserve(rows);
    std::vector<QString> keys;
    keys.reserve(sortColumn >= 0 ? rows : 0);
    for (std::size_t i = 0; i < joined; ++i) {
        for (int position : part[i].positions)
            m_rows.push_back({position, int(m_rows.size()) + 1});
        std::move(part[i].keys.begin(), part[i].keys.end(), std::back_inserter(keys));
    }
    const bool ok = std::all_of(part.begin(), part.end(), [](const Part &p) { return p.ok; });
    // A failed pass keeps the rows read so far, unsorted.
    if (ok && sortColumn >= 0) {
        // Keys were pushed in the same order as m_rows, so StringGridOrder's indices address
        // m_rows directly.
        const std::vector<int> order = rtl::StringGridOrder(keys);
        std::vector<RowRef> sorted;
        sorted.reserve(m_rows.size());
        for (int i : order)
            sorted.push_back(m_rows[std::size_t(i)]);
        m_rows = std::move(sorted);
    }
    // A Failed grid still shows the rows it read, but write refuses to export it.
    m_fill = ok ? Fill::Rows : Fill::Failed;
    return m_fill;
}

// Row r lives in block r/64 at slot r%64, so row 130 is block 2, slot 2. A cache miss opens the
// file and reads the block's records one at a time.
const Table::Block *Table::block(int index) const {
    if (const Block *b = m_blocks.object(index))
        return b;
    auto b = std::make_unique<Block>();
    const int first = index * kBlockRows;
    const int last = std::min(first + kBlockRows, rowCount());
    rec::RecordFile file(m_path, m_layout);
    const bool open = file.open();
    QByteArray bytes;
    std::string scratch;
    for (int r = first; r < last; ++r) {
        const RowRef &row = m_rows[std::size_t(r)];
        QStringList cells;
        cells.reserve(columnCount());
        // Column 0 is the number; design rows leave it empty.
        cells << (row.number > 0 ? QString::number(row.number) : QString());
        // A record that cannot be read shows empty cells; the export will
        // not go ahead without it.
        const bool read = row.position >= 0 && open && file.readRun(row.position, 1, bytes);
        const rec::View view(m_layout, bytes.constData());
        for (const Column &c : m_columns) {
            if (read) {
                compose(c, view, scratch);
                cells << cp1252::decode(scratch.data(), qsizetype(scratch.size()));
            } else {
                cells << QString();
            }
        }
        b->push_back(std::move(cells));
    }
    file.close();
    const Block *kept = b.get();
    // The cache takes ownership; `kept` was taken before release so the block can still be
    // returned.
    m_blocks.insert(index, b.release());
    return kept;
}

QString Table::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    // A typed edit replaces the file's value; the isEmpty test skips the lookup while nothing has
    // been typed.
    if (!m_edits.isEmpty()) {
        const auto it = m_edits.constFind(key(row, column));
        if (it != m_edits.constEnd())
            return *it;
    }
    return (*block(row / kBlockRows))[std::size_t(row % kBlockRows)].at(column);
}

QStringList Table::row(int row) const {
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << cell(row, c);
    return out;
}

bool Table::isEditable(int column) const {
    // Column 0 is never editable; grid column c reads m_columns[c-1].
    return column >= 1 && column < columnCount() && m_columns[std::size_t(column - 1)].canEdit;
}

bool Table::setCell(int row, int column, const QString &text) {
    // Design rows fall within rowCount, so they can be edited too, and their edits are exported.
    if (row < 0 || row >= rowCount() || !isEditable(column))
        return false;
    m_edits.insert(key(row, column), text);
    return true;
}

spreadsheet::Sheet Table::sheet(const QString &fileName, const QString &sheetName) const {
    // Only `header`, `width` and `cell` go to the sheet; the grid's own header and width do not.
    spreadsheet::Sheet s{fileName, sheetName, {}};
    for (const Column &c : m_columns)
        s.columns.push_back({c.header, c.width, c.cell});
    return s;
}

bool Table::streamRows(spreadsheet::Stream &stream) const {
    // A grid made only of design rows never opens the file.
    const bool needsFile = std::any_of(m_rows.begin(), m_rows.end(), [](const RowRef &r) { return r.position >= 0; });
    rec::RecordFile file(m_path, m_layout);
    if (needsFile && !file.open())
        return false;
    const int size = m_layout.size();
    // A run holds at most 1 MiB of records: 2048 records of 512 bytes, or always at least one
    // record.
    const int perRun = std::max(1, kRunBytes / size);
    QByteArray run;
    int runFirst = 0, runCount = 0;
    std::string scratch;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const int position = m_rows[r].position;
        // The next records in one read: as many as follow each other in the
        // grid's order (the whole file, block by block, in file order).
        if (position >= 0 && (position < runFirst || position >= runFirst + runCount)) {
            int k = 1;
            while (k < perRun && r + std::size_t(k) < m_rows.size() &&
                   m_rows[r + std::size_t(k)].position == position + k)
                ++k;
            if (!file.readRun(position, k, run))
                return false;
            runFirst = position;
            runCount = k;
        }
        stream.beginRow();
        const rec::View view(m_layout,
                             position >= 0 ? run.constData() + qsizetype(position - runFirst) * size : nullptr);
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            if (!m_edits.isEmpty()) {
                // Edits are keyed by grid column, which is c+1 because column 0 holds the number;
                // the number itself is not streamed.
                const auto it = m_edits.constFind(key(int(r), int(c) + 1));
                if (it != m_edits.constEnd()) {
                    stream.cell(*it);
                    continue;
                }
            }
            if (position < 0) {
                // Design rows stream an empty cell for each column that has no edit.
                stream.cell(std::string_view());
                continue;
            }
            const Column &column = m_columns[c];
            // Most cells are one whole field: its stored bytes as they are.
            if (column.parts.size() == 1 && column.parts.front().count == 0) {
                // The stored bytes go to the stream as they are, without decoding.
                stream.cell(view.trimmed(column.parts.front().field));
                continue;
            }
            compose(column, view, scratch);
            stream.cell(std::string_view(scratch));
        }
        stream.endRow();
    }
    if (needsFile)
        file.close();
    return true;
}

spreadsheet::Outcome Table::write(const QString &target, const spreadsheet::Sheet &sheet) const {
    // A grid that was not read whole would be announced as a complete export.
    if (m_fill == Fill::Failed)
        return spreadsheet::Outcome::SourceFailed;
    // streamRows returns false when the file cannot be opened or a run cannot be read, and that
    // result goes back to spreadsheet::save through the callback.
    return spreadsheet::save(target, sheet, [this](spreadsheet::Stream &s) { return streamRows(s); });
}

}  // namespace exportgrid
