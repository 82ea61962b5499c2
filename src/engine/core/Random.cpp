#include "engine/core/Random.h"

namespace engine {
namespace {

// splitmix64: small, fast and the same on every platform,
// unlike the standard library's distributions.
struct Generator {
  uint64_t state = 0x9E3779B97F4A7C15ULL;

  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);  // splitmix64
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { TheGenerator().state = seed; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do {
    draw = TheGenerator().Next();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  uint32_t bits = static_cast<uint32_t>(TheGenerator().Next() >> 40);
  return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float t = Value();
  return t >= 1.0f ? max : min + (max - min) * t;  // the upper bound is reached exactly
}

}  // namespace engine
