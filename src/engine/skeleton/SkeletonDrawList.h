#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/skeleton/Skeleton.h"

namespace engine {

// One picture to draw: the attachment's image on a quad, tinted.
struct SkeletonDrawItem {
  const Attachment* attachment = nullptr;  // valid while the skeleton shows it
  int slotIndex = 0;
  // Bottom-left, bottom-right, top-right, top-left of the picture (texture v grows downward,
  // so these take texture coordinates (0,1), (1,1), (1,0), (0,0)).
  std::array<glm::vec2, 4> corners{};
  glm::vec4 color{1.0f};  // skeleton colour × slot colour

  const std::string& Image() const { return attachment->Image(); }
};

// The posed skeleton as a list of quads in draw order (slot order), for a renderer. Slots
// without an attachment or fully transparent are left out. Rebuilding reuses the storage.
class SkeletonDrawList {
 public:
  // Corners in the skeleton's space, then through toWorld (e.g. the owning object's matrix).
  void Build(const Skeleton& skeleton, const glm::mat4& toWorld = glm::mat4(1.0f));

  const std::vector<SkeletonDrawItem>& Items() const { return _items; }

 private:
  std::vector<SkeletonDrawItem> _items;
};

}  // namespace engine
