#pragma once
#include <QString>

#include <string>
#include <utility>
#include <vector>

// Hand-written passes over a year of gym entries that give the same bytes
// as the program's entry search with no criterion and its year export,
// with nothing but plain reads, writes and a sort: where the output is
// far larger than the file, the floor the program's passes are measured
// against besides the raw read.
namespace minimal {

// The search's lines in the order shown: rows are (offset, length) in
// `bytes`.
struct Lines {
    std::string bytes;
    std::vector<std::pair<unsigned, unsigned>> rows;
};
bool entrySearch(const QString &path, Lines &out);

// The year's export written to `target` as the program writes it: through
// a temporary file in the same folder, synced, renamed over the target,
// and the folder synced. `head` and `tail` are the document's constant
// start (to the header row included) and end.
bool entriesExport(const QString &path, const QString &target, const std::string &head, const std::string &tail);

}  // namespace minimal
