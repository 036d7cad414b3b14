#pragma once
#include <QString>

// Course and training-sheet files of one year that look like a real gym's:
// names, types, dates through the year (some courses over, some active, a
// few with no end date), participant and exercise memos of several lines,
// ticked muscle groups. The same seed gives the same file.
namespace benchdata {

bool writeCourses(const QString &path, int count, unsigned seed = 2015);
bool writeTrainingSheets(const QString &path, int count, unsigned seed = 2015);

}  // namespace benchdata
