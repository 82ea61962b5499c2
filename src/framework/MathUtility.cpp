#include "framework/MathUtility.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Tessel {

float MathUtility::DistanceLine(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  glm::vec3 v = b - a;
  glm::vec3 w = c - a;
  float d = glm::dot(v, w);
  if (d < 0) return glm::length(c - a);
  float e = glm::dot(v, v);
  if (d > e) return glm::length(c - b);
  // A segment of no length is its one point (d / e would be undefined).
  if (e == 0) return glm::length(c - a);
  glm::vec3 p = a + (d / e) * v;
  return glm::length(c - p);
}

float MathUtility::fmod(float a, float b) {
  if (a < b) return a;
  return a - std::floor(a / b) * b;
}

}  // namespace Tessel
