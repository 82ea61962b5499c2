#pragma once

#include <glm/glm.hpp>

namespace engine {

// Something with a colour that tweens can drive: images, texts and materials implement it so
// Tweens::Color and Tweens::Fade reach them. A component that implements it is also the
// tween's target, so destroying it kills the tween.
class ColorTarget {
 public:
  virtual ~ColorTarget() = default;
  virtual glm::vec4 TweenColor() const = 0;
  virtual void SetTweenColor(const glm::vec4& color) = 0;
};

}  // namespace engine
