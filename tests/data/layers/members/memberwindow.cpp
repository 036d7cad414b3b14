// Sees a widget through its own header, and opens a record file itself.
#include "memberwindow.h"
#include "archive/store/recordfile.h"

void save() { rec::RecordFile f; }
