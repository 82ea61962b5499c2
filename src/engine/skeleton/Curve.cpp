#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of a cubic Bezier from 0 to 1 with inner control values p1, p2, at parameter s.
float Bezier(float p1, float p2, float s) {
  const float inverse = 1 - s;
  return 3 * inverse * inverse * s * p1 + 3 * inverse * s * s * p2 + s * s * s;
}

float BezierSlope(float p1, float p2, float s) {
  const float inverse = 1 - s;
  return 3 * inverse * inverse * p1 + 6 * inverse * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

float Curve::Evaluate(float timeFraction) const {
  const float x = std::clamp(timeFraction, 0.0f, 1.0f);
  switch (type) {
    case CurveType::Stepped:
      return x >= 1 ? 1.0f : 0.0f;
    case CurveType::Linear:
      return x;
    case CurveType::Bezier:
      break;
  }
  // x(s) rises monotonically because the control x values lie in [0, 1]: Newton's method from
  // s = x, falling back to halving the bracket when a step leaves it or the slope vanishes.
  float low = 0, high = 1, s = x;
  for (int i = 0; i < 12; ++i) {
    const float error = Bezier(cx1, cx2, s) - x;
    if (std::fabs(error) < 1e-6f) break;
    if (error > 0)
      high = s;
    else
      low = s;
    const float slope = BezierSlope(cx1, cx2, s);
    float next = slope > 1e-6f ? s - error / slope : -1.0f;
    if (next <= low || next >= high) next = (low + high) * 0.5f;
    s = next;
  }
  return Bezier(cy1, cy2, s);
}

}  // namespace engine
