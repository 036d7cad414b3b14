#pragma once
#include <QString>

// The year of receipts the summaries' tests share, written as `name` in
// the program folder.
namespace receiptyear {

void write(const QString &name);

}  // namespace receiptyear
