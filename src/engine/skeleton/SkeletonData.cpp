/*
 * Fills the tables of one skeleton and looks things up in them by name. Bones, slots and
 * animations are each appended to a vector, and their names go into a hash index that stores
 * positions rather than pointers, so growing a vector leaves the index correct. Skins have no
 * index and are searched in order.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The returned reference lasts only until the next AddBone, which may move the vector's storage.
BoneData& SkeletonData::AddBone(std::string name, int parent) {
  BoneData& bone = _bones.emplace_back();
  bone.name = std::move(name);
  bone.index = static_cast<int>(_bones.size()) - 1;
  // Parents must come before children: for the bone at index 2, parent 1 is kept, while 2 or 5
  // becomes -1.
  bone.parent = parent < bone.index ? parent : -1;
  _boneIndex.emplace(bone.name, bone.index);
  return bone;
}

SlotData& SkeletonData::AddSlot(std::string name, int bone) {
  SlotData& slot = _slots.emplace_back();
  slot.name = std::move(name);
  slot.index = static_cast<int>(_slots.size()) - 1;
  slot.bone = bone;
  _slotIndex.emplace(slot.name, slot.index);
  return slot;
}

void SkeletonData::AddSkin(std::shared_ptr<Skin> skin) {
  if (!skin) return;
  // The name is read before the move below, which leaves skin null.
  if (skin->Name() == "default") _defaultSkin = skin;
  _skins.push_back(std::move(skin));
}

const Animation& SkeletonData::AddAnimation(Animation animation) {
  // Each animation has its own heap allocation, so pointers to it, such as the mix keys in
  // AnimationStateData, survive growth of the vector.
  _animations.push_back(std::make_unique<Animation>(std::move(animation)));
  _animationIndex.emplace(_animations.back()->Name(), static_cast<int>(_animations.size()) - 1);
  return *_animations.back();
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
  auto found = _boneIndex.find(name);
  return found == _boneIndex.end() ? -1 : found->second;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
  const int index = FindBoneIndex(name);
  return index < 0 ? nullptr : &_bones[static_cast<size_t>(index)];
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
  auto found = _slotIndex.find(name);
  return found == _slotIndex.end() ? -1 : found->second;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
  const int index = FindSlotIndex(name);
  return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& skin : _skins) {
    if (skin->Name() == name) return skin;
  }
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  auto found = _animationIndex.find(name);
  return found == _animationIndex.end() ? nullptr
                                         : _animations[static_cast<size_t>(found->second)].get();
}

}  // namespace engine
