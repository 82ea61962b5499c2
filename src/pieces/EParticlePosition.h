#pragma once

#include <glm/vec2.hpp>

// The kind of tool under the finger: it sets which point of the tool's picture sits under the
// finger. Potion also turns on the potion's tilt and the water tint.
enum class EParticlePosition : int {
  AirGun = 0,
  Cup = 1,
  Brush = 2,
  BrushLittle = 3,
  Awl = 4,
  Tweezers = 5,
  WaterGun = 6,
  Potion = 7,
  Unknown = 268435455,
};

// The point under the finger, as fractions of the picture from its bottom-left corner: the tool's
// working end in our art (content/art/stages/clean/README.md), so the dirt is cleaned where the
// bristles, the point or the nozzle touch it; the centre for Unknown and any value that names no
// tool.
inline glm::vec2 PivotOf(EParticlePosition position) {
  switch (position) {
    case EParticlePosition::AirGun:
    case EParticlePosition::WaterGun:
      return {0.04f, 0.54f};  // the nozzle's mouth
    case EParticlePosition::Cup:
      return {0.47f, 0.69f};  // the water's surface
    case EParticlePosition::Brush:
      return {0.16f, 0.81f};  // the bristle tips
    case EParticlePosition::BrushLittle:
      return {0.23f, 0.73f};  // the tuft
    case EParticlePosition::Awl:
      return {0.12f, 0.88f};  // the point
    case EParticlePosition::Tweezers:
      return {0.22f, 0.16f};  // between the tips
    case EParticlePosition::Potion:
      return {0.5f, 0.92f};  // the flask's mouth
    default:
      return {0.5f, 0.5f};
  }
}
