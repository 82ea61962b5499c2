#pragma once

#include <concepts>

#include <glm/vec3.hpp>

namespace Tessel {

class MathUtility {
 public:
  // Distance from c to the segment from a to b (to a itself when a and b coincide).
  static float DistanceLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);

  // a when a < b (negative a included); otherwise a less as many whole b as fit.
  static float fmod(float a, float b);

  static float Max(float a, float b) { return a >= b ? a : b; }
  static float Min(float a, float b) { return a < b ? a : b; }

  // Three to eight numbers, folded from the right: Max(a, Max(b, ...)).
  template <std::convertible_to<float>... Rest>
    requires(sizeof...(Rest) >= 1 && sizeof...(Rest) <= 6)
  static float Max(float a, float b, Rest... rest) {
    return Max(a, Max(b, static_cast<float>(rest)...));
  }
  template <std::convertible_to<float>... Rest>
    requires(sizeof...(Rest) >= 1 && sizeof...(Rest) <= 6)
  static float Min(float a, float b, Rest... rest) {
    return Min(a, Min(b, static_cast<float>(rest)...));
  }
};

}  // namespace Tessel
