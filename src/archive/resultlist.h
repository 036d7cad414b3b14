#pragma once
#include "archive/record.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The plain logic of the result lists (searches, status lists, summaries):
// lines built from records in one pass, the sorted order, find-next and
// the search criteria. No widgets here.
namespace resultlist {

// One line of a list and the 1-based number of the record it was built
// from, so a double-click loads exactly that record.
struct Line {
    QString text;
    int position = 0;
};

// A fixed-width column: the trimmed text, filled with blanks or cut to
// `width` characters.
QString pad(const QString &text, int width);

// The order of the sorted lists: the whole line, letters a-z taken as A-Z,
// every other character by its Windows-1252 code. Equal lines keep their
// file order.
bool lessThan(const QString &a, const QString &b);
void sortLines(std::vector<Line> &lines);

// Find-next over the lines shown. `selected` is the selected row (-1 for
// none, which selects the first row); `key` is the lower-cased find text
// and `previousKey` the one of the last find. A new key is looked for from
// the first row on, the same key from the row after the selected one,
// wrapping round once. An empty key never matches.
struct FindResult {
    int selected = -1;  // the row to select afterwards
    bool found = false;
};
FindResult findNext(const std::vector<Line> &lines, int selected, const QString &key, const QString &previousKey);

// The criteria of a search: each is a typed text and the record field it
// is looked for in, lower-cased on both sides, the text as typed (blanks
// included). A criterion of blanks only is not in use and matches nothing:
// a record is listed when every criterion in use occurs in its field, so
// with no criterion in use every record is.
class Criteria {
public:
    struct Criterion {
        QString text;
        int field;
    };
    explicit Criteria(std::vector<Criterion> criteria);

    int active() const { return m_active; }
    bool matches(const rec::Record &record) const;
    // The fields the criteria read.
    std::vector<int> fields() const;

private:
    std::vector<Criterion> m_criteria;  // in use only, lower-cased
    int m_active = 0;
};

// One sequential pass over a record file: every record the rule accepts
// gives its line, in file order. A missing file is created empty.
struct Source {
    QString path;
    const rec::Layout *layout = nullptr;
    std::vector<int> fields;  // the only fields decoded
    // null: every record. A record whose dates or numbers cannot be
    // converted is simply not accepted; the pass goes on.
    std::function<bool(const rec::Record &)> accept;
    std::function<QString(const rec::Record &)> line;
    // Called for each accepted record after its line (running totals).
    std::function<void(const rec::Record &)> listed;
};
struct Collected {
    std::vector<Line> lines;  // what was read before any failure
    bool ok = false;
};
Collected collect(const Source &source);

// The whole record number `position` (1-based); nullopt on any failure.
std::optional<rec::Record> readRecord(const QString &path, const rec::Layout &layout, int position);

}  // namespace resultlist
