#pragma once
#include "archive/store/recordlayout.h"
#include "archive/store/recordview.h"
#include "archive/export/spreadsheet.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// The rows of an export grid and their way to the spreadsheet file, with no
// widgets. A grid is a list of record positions, not a copy of the archive:
// the cells a view shows are read from the file when it asks for them, and
// the export streams from the record bytes to the file, decoding nothing
// but what it writes. Cells typed into editable columns are kept here and
// written in place of the stored text; the data file is never touched.
namespace exportgrid {

// Part of a cell: the field's trimmed text, or `count` characters of it
// from the 1-based position `from` on (as MidStr does).
struct Part {
    int field;
    int from = 1;
    int count = 0;  // 0: the whole text
};

// One column of an export grid and of the spreadsheet written from it. The
// cell is its parts joined by `separator` (a blank unless said otherwise);
// the grid shows it as it is, the spreadsheet gets it trimmed.
//
//   using A = rec::TSchedaAbbonamento;
//   using C = exportgrid::Column;
//   C::field("Abbonamento n.", 200, A::field("NumRic")).editable(),
//   C::field("Importo in euro", 150, A::field("Importo")).number(),
//   C::field("Data emissione", 150, A::field("Data")).date(),
//   C::field("Codice fiscale", 200, A::field("CodFisc")).grid(180),
//   C::joined("Comune di nascita", 250, {M::field("ComuneNasc"), M::field("ProvNasc")}),
//   C::concat("Codice Univoco", 150, {{A::field("DataRit"), 4, 2}, {A::field("GiornoRit")}}),
struct Column {
    QString header;  // the spreadsheet's header cell; the grid's too unless gridHeader is set
    int width = 0;   // the spreadsheet's column width
    std::vector<Part> parts;
    QByteArray separator = " ";
    bool canEdit = false;
    spreadsheet::Cell cell = spreadsheet::Cell::Text;
    QString gridHeader;
    int gridWidth = 0;  // 0: the spreadsheet width

    static Column field(const QString &header, int width, int field);
    // Trimmed fields joined by single blanks.
    static Column joined(const QString &header, int width, const std::vector<int> &fields);
    // Parts written one after the other, nothing between them.
    static Column concat(const QString &header, int width, std::vector<Part> parts);

    // The user may type into its cells; the text goes to the spreadsheet.
    Column &editable() {
        canEdit = true;
        return *this;
    }
    // Amounts, counts and measures: read by a spreadsheet as numbers, dates
    // and times as such, where the cell holds one (see spreadsheet::Cell).
    Column &number() {
        cell = spreadsheet::Cell::Number;
        return *this;
    }
    Column &date() {
        cell = spreadsheet::Cell::Date;
        return *this;
    }
    Column &time() {
        cell = spreadsheet::Cell::Time;
        return *this;
    }
    // What the grid shows where it differs from the spreadsheet.
    Column &grid(const QString &header, int width = 0) {
        gridHeader = header;
        gridWidth = width;
        return *this;
    }
    Column &grid(int width) {
        gridWidth = width;
        return *this;
    }
};

// How a build went.
enum class Fill {
    Rows,       // the file was read whole (the selection may still be empty)
    NoRecords,  // the file holds no record: the empty design rows are shown
    Failed,     // the file could not be read (whole or in part); silent,
                // but an export from such a grid is refused
};

// The grid's rows: column 0 is the running number "N." of the selected
// records (1 for the first, carried along by a sort), then one cell per
// column. Rows are record positions; the file is read again for the cells
// shown (a few blocks are kept) and for the export.
class Table {
public:
    Table(const rec::Layout &layout, std::vector<Column> columns);

    const rec::Layout &layout() const { return m_layout; }
    const std::vector<Column> &columns() const { return m_columns; }
    // With the "N." column.
    int columnCount() const { return int(m_columns.size()) + 1; }
    int rowCount() const { return int(m_rows.size()); }

    // One pass over the record file at `path` (created empty when missing):
    // a row per record that `select` accepts (null: every record; then the
    // file is not read at all, only counted), in file order or, with
    // `sortColumn` (an index into columns()), ordered by that column's text
    // as the grid sort of the program does. A file without records shows
    // `designRows` empty rows. Typed cells are dropped. A large file is read
    // in parts on several threads at once (see scanparts), so `select` may
    // only read the record and what it captured.
    using Select = std::function<bool(const rec::View &)>;
    Fill build(const QString &path, int designRows, const Select &select = {}, int sortColumn = -1);
    // The grid as designed: `designRows` empty rows, before any build.
    void clear(int designRows);
    Fill lastFill() const { return m_fill; }

    // The text of a cell, with what was typed into it; empty when the
    // record can no longer be read.
    QString cell(int row, int column) const;
    QStringList row(int row) const;
    bool isEditable(int column) const;
    // Keeps a typed text (editable columns only); false otherwise.
    bool setCell(int row, int column, const QString &text);

    // The spreadsheet's header cells and kinds.
    spreadsheet::Sheet sheet(const QString &fileName, const QString &sheetName) const;
    // Writes every row to `target` in the grid's order, reading the records
    // again in large blocks. SourceFailed, and nothing written, when the
    // grid was not read whole or a record cannot be read now.
    spreadsheet::Outcome write(const QString &target, const spreadsheet::Sheet &sheet) const;

private:
    struct RowRef {
        int position;  // 0-based record index; -1 for an empty design row
        int number;    // "N."; 0 for a design row
    };
    using Block = std::vector<QStringList>;

    void compose(const Column &column, const rec::View &record, std::string &out) const;
    const Block *block(int index) const;
    bool streamRows(spreadsheet::Stream &stream) const;
    static quint64 key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    const rec::Layout &m_layout;
    std::vector<Column> m_columns;
    QString m_path;
    std::vector<RowRef> m_rows;
    QHash<quint64, QString> m_edits;
    Fill m_fill = Fill::NoRecords;
    mutable QCache<int, Block> m_blocks;
};

}  // namespace exportgrid
