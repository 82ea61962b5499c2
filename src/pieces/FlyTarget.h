#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class RectTransform;
}

// Marks the area that something flying or gliding must reach: the tray that dug pieces fly
// into, the places the mascot's helping hand slides between.
class FlyTarget : public engine::Component {
 public:
  static constexpr const char* kTypeName = "FlyTarget";
  static void Describe(engine::TypeBuilder<FlyTarget>&) {}

  // Whether src's world bounds overlap this target's (touching edges count). A target without a
  // layout rectangle is never reached.
  bool IsArrived(const engine::RectTransform& src) const;
};
