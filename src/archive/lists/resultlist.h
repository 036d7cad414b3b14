#pragma once
#include "archive/store/record.h"
#include "archive/store/recordview.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The plain logic of the result lists (searches, status lists, summaries):
// one pass over the record file that tests the stored bytes, builds each
// accepted record's line once, straight from its bytes, and keeps the lines
// in the code page the file uses; the sorted order; find-next. No widgets.
namespace resultlist {

// One line as shown, and the 1-based number of the record it was built from.
struct Line {
    QString text;
    int position = 0;
};

// How letters are folded when a typed text is looked for in stored text.
enum class Fold {
    Letters,  // every letter, as QString::toLower() does ("À" finds "à")
    AToZ,     // only the letters A to Z
};

// A typed text looked for in stored fields without regard to case: both
// sides lower-cased, the typed text as typed (blanks included). An empty
// text occurs in everything.
class Needle {
public:
    explicit Needle(const QString &typed, Fold fold = Fold::Letters);
    bool isEmpty() const { return m_bytes.empty(); }
    // True when the text occurs in `stored` (Windows-1252 bytes).
    bool in(std::string_view stored) const;

private:
    // True when the text starts at `at` (room for it is known).
    bool at(const unsigned char *at) const;

    std::string m_bytes;        // lower-cased, in the code page
    bool m_impossible = false;  // a character the code page lacks
    const std::array<unsigned char, 256> *m_table;
    // The stored bytes that fold to the first and to the last byte of the
    // text (two each: a letter and its capital, or the byte twice).
    std::array<unsigned char, 2> m_first{}, m_last{};
    bool m_pairs = false;  // each end folds from at most two bytes
};

// The line of a record: literal texts and fields, each field trimmed and,
// when it has a width, filled with blanks or cut to that many characters.
// Fields are named by index, checked while compiling:
//
//   using M = rec::TSchedaIscritto;
//   LineFormat()
//       .field(M::field("Tesserato"), 30).text("  Tessera n. ")
//       .field(M::field("NumTessera"), 20).text("  ")
//       .field(M::field("Note"));                       // last: unpadded
//
// A group pads several parts as one (trimmed as a whole first):
//   .group(26, LineFormat().text("Abb. n. ").field(A::field("NumRic"))
//                          .text(" del ").field(A::field("Data")))
//
// Literals must be texts of the code page ("€" is).
class LineFormat {
public:
    LineFormat &text(const QString &literal);
    LineFormat &field(int field, int width = 0);
    LineFormat &group(int width, const LineFormat &parts);

    // Appends the record's line, in the code page, to `out`.
    void append(const rec::View &record, QByteArray &out) const;
    // The most bytes the line of a record of `layout` can take while it is
    // made (a group's parts before it is trimmed and fitted).
    qsizetype most(const rec::Layout &layout) const {
        // Asked once per line: worked out once per layout.
        if (m_mostOf != &layout) {
            m_most = mostOf(m_parts, layout);
            m_mostOf = &layout;
        }
        return m_most;
    }
    // Writes the record's line at `to`, which has room for most() bytes;
    // answers the end of the line.
    char *write(const rec::View &record, char *to) const { return writeParts(m_parts, record, to); }
    // The record's line as text.
    QString line(const rec::View &record) const;

private:
    struct Part {
        enum class Kind { Literal, Field, Group } kind = Kind::Literal;
        QByteArray literal;
        int field = -1;
        int width = 0;
        std::vector<Part> parts;
    };
    static qsizetype mostOf(const std::vector<Part> &parts, const rec::Layout &layout);
    static char *writeParts(const std::vector<Part> &parts, const rec::View &record, char *to);
    std::vector<Part> m_parts;
    mutable const rec::Layout *m_mostOf = nullptr;
    mutable qsizetype m_most = 0;
};

// Find-next: the row to select and whether the key was found.
struct FindResult {
    int selected = -1;
    bool found = false;
};

// The lines of a list in the order shown, with their record numbers. The
// text is kept once, as code-page bytes in one block in the order the lines
// were added; a sort orders row numbers, never the bytes. A lower-cased copy
// is made for the first find-next, and the rows holding the last key found
// are kept for the next ones.
class Lines {
public:
    Lines() = default;
    // Lines given as texts, numbered 1, 2, ... (texts must be in the code page).
    explicit Lines(const QStringList &texts);

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    Line operator[](std::size_t row) const { return {text(row), position(row)}; }
    QString text(std::size_t row) const;
    int position(std::size_t row) const { return shown(row).position; }
    QStringList texts() const;

    // Adds the record's line at the end.
    void add(int position, const LineFormat &format, const rec::View &record);
    void add(int position, const QString &text);
    // Adds the lines of `more` at the end, in their order.
    void append(const Lines &more);
    // Room for `bytes` more bytes of lines and `rows` more lines.
    void reserve(qsizetype bytes, std::size_t rows);
    qsizetype bytes() const { return m_used; }

    // The order of the sorted lists: ascending by the whole line, letters
    // a-z taken as A-Z, every other character by its Windows-1252 byte
    // ("€" 0x80 before "’" 0x92 before "À" 0xC0); a line that is the start
    // of another comes first. Equal lines keep their order.
    void sort();

    // Find-next from the `selected` row (-1: none, which selects the first
    // row) for `key`, the lower-cased find text; `previousKey` is the key of
    // the last find. A new key is looked for from the first row on, the same
    // key from the row after the selected one, wrapping round once; a line
    // holds the key when its lower-cased text contains it. An empty key
    // never matches.
    FindResult find(int selected, const QString &key, const QString &previousKey) const;

private:
    struct Row {
        qsizetype offset;
        qsizetype length;
        int position;
    };
    // The stored row shown at `row`.
    const Row &shown(std::size_t row) const { return m_rows[m_order.empty() ? row : m_order[row]]; }
    void added();
    // Room for `bytes` more bytes after the lines; answers where it starts.
    char *room(qsizetype bytes);
    // For each stored row, whether its lower-cased text holds `key`.
    const std::vector<unsigned char> &rowsHolding(const QByteArray &key) const;

    // Stored row i is the bytes [offset, offset + length) of m_bytes; the
    // rows follow each other in the order added, so one search runs over
    // all of them. The first m_used bytes are the lines; the rest is room
    // for the next.
    QByteArray m_bytes;
    qsizetype m_used = 0;
    std::vector<Row> m_rows;
    // The stored rows in the order shown; empty: the order added.
    std::vector<quint32> m_order;
    mutable QByteArray m_lower;
    mutable QByteArray m_heldKey;
    mutable std::vector<unsigned char> m_holding;
};

// The criteria of a search: each is a typed text and the record field it is
// looked for in (trimmed when the layout reads the field trimmed). A
// criterion of blanks only is not in use and matches nothing: a record is
// listed when every criterion in use occurs in its field, so with no
// criterion in use every record is.
class Criteria {
public:
    struct Criterion {
        QString text;
        int field;
    };
    explicit Criteria(const std::vector<Criterion> &criteria, Fold fold = Fold::Letters);

    int active() const { return int(m_criteria.size()); }
    bool matches(const rec::View &record) const;

private:
    std::vector<std::pair<Needle, int>> m_criteria;  // in use only
};

// One pass over a record file: every record the criteria and the rule
// accept gives its line, in file order. A large file is read in parts on
// several threads (see scanparts) when nothing but the lines comes out of
// the pass (see acceptOnlyReads). A missing file is created empty.
struct Source {
    QString path;
    const rec::Layout *layout = nullptr;
    const Criteria *criteria = nullptr;  // null: none
    // Beyond the criteria; null: every record. A record whose dates or
    // numbers cannot be converted is simply not accepted; the pass goes on.
    std::function<bool(const rec::View &)> accept;
    const LineFormat *line = nullptr;
    // Called for each accepted record after its line (running totals).
    std::function<void(const rec::View &)> listed;
    // accept only reads the record and what stays as it is during the pass
    // (no running totals), so with no `listed` either, the parts of a large
    // file may be looked at on several threads at once.
    bool acceptOnlyReads = false;
};
struct Collected {
    Lines lines;  // what was read before any failure
    bool ok = false;
};
Collected collect(const Source &source);

// The whole record number `position` (1-based); nullopt on any failure.
std::optional<rec::Record> readRecord(const QString &path, const rec::Layout &layout, int position);

}  // namespace resultlist
