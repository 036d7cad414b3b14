#pragma once
#include "archive/store/record.h"

#include <QString>

#include <random>

// Deadlines files of one year that look like a gym's: payments and
// appointments spread over the year at office hours, warning days from 0
// to 30, members from the members generator, about a third paid and one in
// six to confirm. The same seed gives the same file.
namespace benchdata {

rec::Record deadline(std::mt19937 &rng, int year);

// Writes `count` deadlines of `year` to `path`, replacing any file there.
bool writeDeadlines(const QString &path, int count, int year = 2015, unsigned seed = 2015);

}  // namespace benchdata
