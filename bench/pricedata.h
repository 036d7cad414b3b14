#pragma once
#include "archive/store/record.h"

#include <QString>

#include <random>

// Price lists that look like a real gym's: services and goods with prices,
// suppliers and stock, a tenth of the goods at or under their warning
// level. The same seed gives the same file.
namespace benchdata {

rec::Record priceCard(std::mt19937 &rng);

// Writes `count` cards to `path`, replacing any file there.
bool writePriceList(const QString &path, int count, unsigned seed = 2017);

}  // namespace benchdata
