#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

// The car on the road map as the flow and the level screen read it: its place on its path, in
// seconds of path time. The path and the drive come with the road map; without a path the
// position reads -1 and writing it does nothing.
class RoadmapCar : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RoadmapCar";

  virtual float Position() const { return -1.0f; }
  virtual void SetPosition(float position) { (void)position; }
};
