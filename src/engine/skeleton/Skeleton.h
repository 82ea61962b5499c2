#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace engine {

// One posed instance of a SkeletonData: bones, slots, the current skin, and a placement of the
// whole skeleton (position, scale, colour) in the space it is drawn in.
class Skeleton {
 public:
  // Starts in the setup pose with no skin (attachments come from the default skin).
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *_data; }
  const std::shared_ptr<const SkeletonData>& DataPointer() const { return _data; }

  std::vector<Bone>& Bones() { return _bones; }
  const std::vector<Bone>& Bones() const { return _bones; }
  std::vector<Slot>& Slots() { return _slots; }
  const std::vector<Slot>& Slots() const { return _slots; }
  Bone* FindBone(std::string_view name);
  // -1 when there is no such slot.
  int FindSlotIndex(std::string_view name) const { return _data->FindSlotIndex(name); }
  Slot* FindSlot(std::string_view name);

  // --- skins and attachments ---
  const std::shared_ptr<const Skin>& GetSkin() const { return _skin; }
  // Makes skin the current one (null allowed). The same skin again does nothing. Attachments
  // that the old skin put in slots and that the new skin also has (same slot, same placeholder
  // name) are swapped; without an old skin, slots with a setup attachment take the new skin's.
  void SetSkin(std::shared_ptr<const Skin> skin);
  // By name; an unknown name logs an error and changes nothing. Returns whether it was found.
  bool SetSkin(std::string_view skinName);
  // Looks in the current skin, then in the default skin; null when neither has it.
  std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
  std::shared_ptr<const Attachment> GetAttachment(std::string_view slotName,
                                                  std::string_view name) const;
  // Shows the named attachment in the slot; an empty name clears the slot. An unknown slot or
  // attachment logs an error and changes nothing. Returns whether it was done.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  // --- pose ---
  void SetToSetupPose();
  void SetBonesToSetupPose();
  // Setup colour and setup attachment (looked up through the skins) of every slot.
  void SetSlotsToSetupPose();
  // Derives every bone's world transform from the local poses, parents first.
  void UpdateWorldTransform();

  // --- placement of the whole skeleton ---
  glm::vec2 Position() const { return _position; }
  void SetPosition(glm::vec2 position) { _position = position; }
  glm::vec2 Scale() const { return _scale; }
  // A negative scale mirrors the skeleton.
  void SetScale(glm::vec2 scale) { _scale = scale; }
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }

 private:
  std::shared_ptr<const SkeletonData> _data;
  std::vector<Bone> _bones;
  std::vector<Slot> _slots;
  std::shared_ptr<const Skin> _skin;
  glm::vec2 _position{0.0f};
  glm::vec2 _scale{1.0f};
  glm::vec4 _color{1.0f};
};

}  // namespace engine
