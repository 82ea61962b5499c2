#pragma once

#include <cstdint>

namespace engine {

// How a key's value travels to the next key's value.
enum class CurveType : uint8_t { Linear, Stepped, Bezier };

// The shape of the stretch from one key to the next. A Bezier curve is given like a CSS
// cubic-bezier: control points (cx1, cy1) and (cx2, cy2) between (0, 0) and (1, 1), x being the
// fraction of the time between the keys and y the fraction of the value change.
struct Curve {
  CurveType type = CurveType::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

  // The fraction of the value change at a fraction (0..1) of the time between two keys.
  float Evaluate(float timeFraction) const;
};

}  // namespace engine
