#pragma once

#include <glm/vec2.hpp>

#include "engine/core/TypeRegistry.h"
#include "pieces/Dragable.h"

// A picture that can be carried away and put back where it rests: a relic fragment of the
// repair stage, or the relic picture the mascot carries to its place in the museum.
class ImageFragment : public Dragable {
 public:
  static constexpr const char* kTypeName = "ImageFragment";
  static void Describe(engine::TypeBuilder<ImageFragment>& type) {
    type.Inherit<Dragable>().Field("_localScale", &ImageFragment::_localScale);
  }

  // Picked up: where it is now becomes its resting place, and it keeps its held size.
  void OnSelect() override;
  // Let go without a place to land on: back to rest.
  void OnRelease() override { ResetPosition(); }
  // Back to the resting place at its own size.
  void ResetPosition();
  // The size while held.
  void SetLocalScale(const glm::vec2& scale) { _localScale = scale; }

 private:
  glm::vec2 _localScale{1.0f, 1.0f};
};
