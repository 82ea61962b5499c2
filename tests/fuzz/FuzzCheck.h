#pragma once

#include <cstdio>

// A fuzz target's own check: a failed one is a crash that libFuzzer keeps the input of.
#define FUZZ_CHECK(condition)                                      \
  do {                                                             \
    if (!(condition)) {                                            \
      std::fprintf(stderr, "fuzz check failed: %s\n", #condition); \
      __builtin_trap();                                            \
    }                                                              \
  } while (false)
