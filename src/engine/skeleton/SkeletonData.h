#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Skin.h"

namespace engine {

// A bone's setup pose, relative to its parent (y up, degrees counter-clockwise).
struct BoneData {
  std::string name;
  int index = 0;
  int parent = -1;  // index of the parent bone; parents come before their children
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot: a place on a bone where one attachment at a time is drawn. Slots draw in their order.
struct SlotData {
  std::string name;
  int index = 0;
  int bone = 0;
  std::string attachment;  // setup attachment's placeholder name; empty for none
  glm::vec4 color{1.0f};
};

// Everything loaded from one skeleton file. Built once and then shared read-only by every
// Skeleton and AnimationState made from it.
class SkeletonData {
 public:
  explicit SkeletonData(std::string name = {}) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }

  // Building (loader, tests). A bone's parent must already be there. A second bone, slot or
  // animation of a name is kept, but lookups by name find the first.
  BoneData& AddBone(std::string name, int parent);
  SlotData& AddSlot(std::string name, int bone);
  // Adds a skin; one named "default" becomes the default skin.
  void AddSkin(std::shared_ptr<Skin> skin);
  const Animation& AddAnimation(Animation animation);

  const std::vector<BoneData>& Bones() const { return _bones; }
  const std::vector<SlotData>& Slots() const { return _slots; }
  const std::vector<std::shared_ptr<Skin>>& Skins() const { return _skins; }
  const std::vector<std::unique_ptr<Animation>>& Animations() const { return _animations; }

  int FindBoneIndex(std::string_view name) const;
  const BoneData* FindBone(std::string_view name) const;
  // -1 when there is no such slot.
  int FindSlotIndex(std::string_view name) const;
  const SlotData* FindSlot(std::string_view name) const;
  std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
  // The skin named "default", or null.
  std::shared_ptr<const Skin> DefaultSkin() const { return _defaultSkin; }
  const Animation* FindAnimation(std::string_view name) const;

 private:
  // Names to indexes, so a skeleton of n bones loads in time proportional to n.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

  std::string _name;
  NameIndex _boneIndex, _slotIndex, _animationIndex;
  std::vector<BoneData> _bones;
  std::vector<SlotData> _slots;
  std::vector<std::shared_ptr<Skin>> _skins;
  std::shared_ptr<const Skin> _defaultSkin;
  std::vector<std::unique_ptr<Animation>> _animations;
};

}  // namespace engine
