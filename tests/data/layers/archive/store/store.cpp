// A core file may open a record file.
#include "archive/store/recordfile.h"

void count() { rec::RecordFile f; }
