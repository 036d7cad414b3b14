#pragma once
#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test is a finding: libFuzzer keeps the
// input that caused it and the run fails.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)
