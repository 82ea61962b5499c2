#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Clips the elements under its object to the screen bounds of its rectangle, for drawing and
// for hits alike (a scroll area's viewport). The object's own picture is not clipped.
class RectMask : public Component {
 public:
  static constexpr const char* kTypeName = "RectMask";
  static void Describe(TypeBuilder<RectMask>&) {}
};

}  // namespace engine
