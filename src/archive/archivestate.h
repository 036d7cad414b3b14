#pragma once
#include <QString>

#include <optional>

// Which file an archive window edits and where it is in it. The window owns
// one; its labels (lblPosizione, lblFile, the year label) show it and are
// never read to learn it.
struct ArchiveState {
    QString file;                  // full path of the record file
    QString year;                  // four digits for a yearly archive; empty for a master file
    std::optional<int> position;   // 1-based record on screen; none for a new, unsaved record
    std::optional<int> count;      // records in the file when it was last opened
};
