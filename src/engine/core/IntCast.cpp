#include "engine/core/IntCast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<int> FloorToInt(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double whole = std::floor(static_cast<double>(value));
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(whole);
}

int ClampToInt(float value, int low, int high) {
  if (std::isnan(value)) return low;
  // In double, where every int is exact: float(INT_MAX) would round past it.
  return static_cast<int>(std::clamp(static_cast<double>(value), static_cast<double>(low),
                                     static_cast<double>(high)));
}

}  // namespace engine
