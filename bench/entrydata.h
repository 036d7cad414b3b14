#pragma once
#include <QString>

// A year of gym entries that looks like a real gym's: a few thousand
// members coming back on most days, from morning to late evening, each
// entry with its activity, equipment, remaining entries and the person in
// charge, in the order they were recorded. The same seed gives the same file.
namespace benchdata {

// Writes `count` entries of `year` to `path`, replacing any file there.
bool writeEntries(const QString &path, int count, int year = 2015, unsigned seed = 2015);

}  // namespace benchdata
