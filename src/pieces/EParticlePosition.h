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

// The point under the finger, as fractions of the picture from its bottom-left corner; the
// centre for Unknown and any value that names no tool.
inline glm::vec2 PivotOf(EParticlePosition position) {
  switch (position) {
    case EParticlePosition::AirGun:
    case EParticlePosition::WaterGun:
      return {0.0f, 0.8f};
    case EParticlePosition::Cup:
      return {0.5f, 0.5f};
    case EParticlePosition::Brush:
    case EParticlePosition::Awl:
    case EParticlePosition::Tweezers:
      return {0.0f, 0.0f};
    case EParticlePosition::BrushLittle:
      return {0.0f, 0.5f};
    case EParticlePosition::Potion:
      return {0.5f, 0.95f};
    default:
      return {0.5f, 0.5f};
  }
}
