#pragma once

#include <QtGlobal>

#include <cstddef>
#include <functional>

// A pass over a large record file is read in parts, each on a thread of its
// own with positioned reads, and the parts' results are joined in file
// order. Only a pass whose per-record work reads the record (and what it
// captured) may be split so.
namespace scanparts {

// A file of fewer than two parts' bytes is read whole on one thread. Each
// part is at least kPartBytes, a few milliseconds of reading, so a thread
// costs far less than it saves.
inline constexpr qint64 kPartBytes = qint64(4) << 20;
inline constexpr int kMaxParts = 4;

// How many parts a pass over `bytes` of records is read in: one per
// kPartBytes, never more than kMaxParts or the processor's cores.
int count(qint64 bytes);
// The first record of part `i` of `parts` over `records` records; part i
// ends where part i + 1 begins.
inline qint64 first(qint64 records, int parts, int i) { return records * i / parts; }
// Calls read(i) for every part i: part 0 on this thread, the others on
// threads of their own, joined before returning. Where no thread can be
// started the parts left are read here.
void read(int parts, const std::function<void(int)> &read);

// For tests: parts of `partBytes`, at most `maxParts` of them.
void setSplit(qint64 partBytes = kPartBytes, int maxParts = kMaxParts);

}  // namespace scanparts
