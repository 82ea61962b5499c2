#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A slot of a posed skeleton: the attachment it shows now (or none) and its colour.
struct Slot {
  const SlotData* data = nullptr;
  glm::vec4 color{1.0f};
  std::shared_ptr<const Attachment> attachment;

  int BoneIndex() const { return data->bone; }
};

}  // namespace engine
