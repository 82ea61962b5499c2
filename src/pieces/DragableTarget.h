#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class RectTransform;
}

// A drop zone: its own rectangle is the place a dragged object may land on.
class DragableTarget : public engine::Component {
 public:
  static constexpr const char* kTypeName = "DragableTarget";
  static void Describe(engine::TypeBuilder<DragableTarget>&) {}

  // Whether src's world-space box overlaps the zone's (x and y only); boxes that only touch at
  // an edge count. False when either is no rectangle.
  bool Contains(const engine::RectTransform* src) const;
};
