#pragma once
#include <cstddef>
#include <random>

// The two draws every generated file uses.
namespace benchdata {

// One entry of a fixed list.
template <class T, std::size_t N>
const T &pick(std::mt19937 &rng, const T (&list)[N]) {
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng)];
}

// A whole number from `low` to `high`, both included.
inline int between(std::mt19937 &rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

}  // namespace benchdata
