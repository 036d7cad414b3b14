#pragma once
#include "archive/store/record.h"

#include <QString>

#include <random>

// Instructors files that look like a real gym's: the personal data of the
// generated members, with qualifications, bank details and contracts whose
// next expiry falls between 2014 and 2016. The same seed gives the same file.
namespace benchdata {

rec::Record instructor(std::mt19937 &rng);

// Writes `count` instructors to `path`, replacing any file there.
bool writeInstructors(const QString &path, int count, unsigned seed = 2016);

}  // namespace benchdata
