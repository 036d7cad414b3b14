#pragma once
#include "archive/store/record.h"

#include <QString>

#include <random>

// A year of receipts that looks like a real gym's: the generated members as
// customers, one to six priced lines, advances and stamp duty on some, the
// sums of the lines and the amounts due, about one in five unpaid. The
// same seed gives the same file.
namespace benchdata {

rec::Record receipt(std::mt19937 &rng, int number, int year);

// Writes `count` receipts of `year` to `path`, replacing any file there.
bool writeReceipts(const QString &path, int count, int year = 2015, unsigned seed = 2015);

}  // namespace benchdata
