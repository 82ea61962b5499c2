/*
 * Holds the live pose of a skeleton and turns it into world transforms. Construction ties each
 * bone and slot to its shared data, takes the setup pose and derives the transforms once. After
 * that, changes to local poses, position or scale show in the world values only after the next
 * UpdateWorldTransform. Attachment lookups by name go through the current skin first, and the
 * slots hold the result, so a skin change has to rewrite the slots itself.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}

// The first matrix column (a, c) is where the bone's x axis points; a = 0, c = 1 gives 90 degrees.
float Bone::WorldRotationX() const { return std::atan2(c, a) * kDegrees; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
  // Null data becomes an empty skeleton, so the methods below can use _data unchecked.
  if (!_data) _data = std::make_shared<const SkeletonData>();
  _bones.resize(_data->Bones().size());
  // The pointer leads into the shared data, which _data keeps alive as long as the bones.
  for (size_t i = 0; i < _bones.size(); ++i) _bones[i].data = &_data->Bones()[i];
  _slots.resize(_data->Slots().size());
  for (size_t i = 0; i < _slots.size(); ++i) _slots[i].data = &_data->Slots()[i];
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const int index = _data->FindBoneIndex(name);
  return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = _data->FindSlotIndex(name);
  return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  if (skin == _skin) return;
  if (skin) {
    if (_skin) {
      _skin->ForEach([&](int slotIndex, const std::string& name,
                         const std::shared_ptr<const Attachment>& old) {
        if (static_cast<size_t>(slotIndex) >= _slots.size()) return;
        Slot& slot = _slots[static_cast<size_t>(slotIndex)];
        // A slot showing something other than the old skin's attachment keeps it, and so does one
        // for which the new skin has no replacement.
        if (slot.attachment != old) return;
        if (auto replacement = skin->GetAttachment(slotIndex, name))
          slot.attachment = std::move(replacement);
      });
    } else {
      for (size_t i = 0; i < _slots.size(); ++i) {
        const std::string& setupName = _slots[i].data->attachment;
        if (setupName.empty()) continue;
        if (auto attachment = skin->GetAttachment(static_cast<int>(i), setupName)) {
          _slots[i].attachment = std::move(attachment);
        }
      }
    }
  }
  // Assigned last because the loop above still walks the old skin. A null skin gets here with the
  // slots untouched.
  _skin = std::move(skin);
}

bool Skeleton::SetSkin(std::string_view skinName) {
  auto skin = _data->FindSkin(skinName);
  if (!skin) {
    Log::Error("Skeleton: skin not found: \"" + std::string(skinName) + "\" in \"" + _data->Name() +
               "\"");
    return false;
  }
  SetSkin(std::move(skin));
  return true;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex,
                                                          std::string_view name) const {
  if (_skin) {
    if (auto attachment = _skin->GetAttachment(slotIndex, name)) return attachment;
  }
  if (const auto& fallback = _data->DefaultSkin()) return fallback->GetAttachment(slotIndex, name);
  return nullptr;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(std::string_view slotName,
                                                          std::string_view name) const {
  const int index = _data->FindSlotIndex(slotName);
  return index < 0 ? nullptr : GetAttachment(index, name);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const int index = _data->FindSlotIndex(slotName);
  if (index < 0) {
    Log::Error("Skeleton: slot not found: \"" + std::string(slotName) + "\" in \"" + _data->Name() +
               "\"");
    return false;
  }
  Slot& slot = _slots[static_cast<size_t>(index)];
  if (attachmentName.empty()) {
    slot.attachment = nullptr;
    return true;
  }
  auto attachment = GetAttachment(index, attachmentName);
  if (!attachment) {
    Log::Error("Skeleton: attachment not found: \"" + std::string(attachmentName) +
               "\" for slot \"" + std::string(slotName) + "\" in \"" + _data->Name() + "\"");
    return false;
  }
  slot.attachment = std::move(attachment);
  return true;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : _bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < _slots.size(); ++i) {
    Slot& slot = _slots[i];
    slot.color = slot.data->color;
    // A name that no skin has leaves the slot empty without logging.
    slot.attachment = slot.data->attachment.empty()
                          ? nullptr
                          : GetAttachment(static_cast<int>(i), slot.data->attachment);
  }
}

void Skeleton::UpdateWorldTransform() {
  // One forward pass works only if each parent stands before its children; otherwise a child would
  // use its parent's previous transform.
  for (Bone& bone : _bones) {
    const float radians = bone.rotation / kDegrees;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
    const float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
    // Only roots take in the skeleton's position and scale; children inherit both through the
    // parent's matrix.
    if (bone.data->parent < 0) {
      bone.a = _scale.x * la;
      bone.b = _scale.x * lb;
      bone.c = _scale.y * lc;
      bone.d = _scale.y * ld;
      bone.worldX = _position.x + _scale.x * bone.x;
      bone.worldY = _position.y + _scale.y * bone.y;
      continue;
    }
    const Bone& parent = _bones[static_cast<size_t>(bone.data->parent)];
    bone.a = parent.a * la + parent.b * lc;
    bone.b = parent.a * lb + parent.b * ld;
    bone.c = parent.c * la + parent.d * lc;
    bone.d = parent.c * lb + parent.d * ld;
    // With a parent at (5, 0) turned by 90 degrees (a = 0, b = -1, c = 1, d = 0), a child at local
    // (2, 0) lands at (5, 2).
    bone.worldX = parent.a * bone.x + parent.b * bone.y + parent.worldX;
    bone.worldY = parent.c * bone.x + parent.d * bone.y + parent.worldY;
  }
}

}  // namespace engine
