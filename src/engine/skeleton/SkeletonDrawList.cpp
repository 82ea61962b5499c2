/*
 * Turns a posed skeleton into tinted quads by carrying the attachment's four local corners through
 * the slot's bone and then, if needed, through the caller's matrix. Items borrow the attachment by
 * raw pointer.
 */
#include "engine/skeleton/SkeletonDrawList.h"

namespace engine {

void SkeletonDrawList::Build(const Skeleton& skeleton, const glm::mat4& toWorld) {
  _items.clear();
  // An exact comparison; the default argument passes it and spares a matrix product per corner.
  const bool identity = toWorld == glm::mat4(1.0f);
  const auto& slots = skeleton.Slots();
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    if (!slot.attachment) continue;
    const glm::vec4 color = skeleton.Color() * slot.color;
    if (color.a <= 0) continue;
    const Bone& bone = skeleton.Bones()[static_cast<size_t>(slot.BoneIndex())];
    SkeletonDrawItem& item = _items.emplace_back();
    item.attachment = slot.attachment.get();
    item.slotIndex = static_cast<int>(i);
    item.color = color;
    const auto& local = slot.attachment->LocalCorners();
    for (size_t c = 0; c < 4; ++c) {
      const glm::vec2 inSkeleton = bone.LocalToWorld(local[c]);
      item.corners[c] =
          identity ? inSkeleton : glm::vec2(toWorld * glm::vec4(inSkeleton, 0.0f, 1.0f));
    }
  }
}

}  // namespace engine
