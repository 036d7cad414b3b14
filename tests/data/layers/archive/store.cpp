// A core file may open a record file.
#include "archive/recordfile.h"

void count() { rec::RecordFile f; }
