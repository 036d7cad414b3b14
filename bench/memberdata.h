#pragma once
#include "archive/store/record.h"

#include <QString>

#include <functional>
#include <random>

// Members files that look like a real gym's: Italian names and places,
// consistent fiscal codes, card dates, contacts, some notes and payments,
// and about one card in twelve cancelled. The same seed gives the same file.
namespace benchdata {

rec::Record member(std::mt19937 &rng);

// Writes `count` records made by `make` to `path`, replacing any file there.
bool writeRecords(const QString &path, const rec::Layout &layout, int count, unsigned seed,
                  const std::function<rec::Record(std::mt19937 &)> &make);

// Writes `count` members to `path`, replacing any file there.
bool writeMembers(const QString &path, int count, unsigned seed = 2015);

}  // namespace benchdata
