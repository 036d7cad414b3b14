/*
 * Splits a pass over a record file into parts. count picks how many from the byte size and the two
 * limits that setSplit changes, and read runs each part: part 0 on the calling thread, the rest on
 * helper threads that are joined before it returns.
 */
#include "scanparts.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace scanparts {

namespace {
qint64 g_partBytes = kPartBytes;
int g_maxParts = kMaxParts;
}  // namespace

int count(qint64 bytes) {
    const qint64 cores = std::max(1u, std::thread::hardware_concurrency());
    // With the defaults and at least two cores, 10 MiB gives 10 / 4 = 2 parts, and anything under
    // 8 MiB gives 1 part.
    return int(std::clamp<qint64>(bytes / g_partBytes, 1, std::min<qint64>(g_maxParts, cores)));
}

void read(int parts, const std::function<void(int)> &read) {
    std::vector<std::thread> helpers;
    for (int i = 1; i < parts; ++i) {
        try {
            helpers.emplace_back([&read, i] { read(i); });
        } catch (const std::system_error &) {
            // No more threads to be had: the parts left are read here.
            for (int j = i; j < parts; ++j)
                read(j);
            break;
        }
    }
    // Zero parts reads nothing.
    if (parts > 0)
        read(0);
    for (std::thread &t : helpers)
        t.join();
}

void setSplit(qint64 partBytes, int maxParts) {
    g_partBytes = std::max<qint64>(1, partBytes);
    g_maxParts = std::max(1, maxParts);
}

}  // namespace scanparts
