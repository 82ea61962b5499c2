#pragma once

#include <cstdint>

namespace engine {

// The game's random numbers: one seedable stream so a run can be replayed from its seed.
// Integer draws exclude the upper bound; float draws include it.
class Random {
 public:
  static void Seed(uint64_t seed);
  // An integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max].
  static float Range(float min, float max);
  // A float in [0, 1].
  static float Value();
};

}  // namespace engine
