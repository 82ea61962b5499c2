#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

// The walk both the sound and the particle manager make over their running copies each frame:
// every copy is ticked; one that has ended is dropped from the list and handed to retire, and
// the walk goes on with the copy that moved into its place. Copies already gone are dropped.
template <typename Controller, typename Retire>
void TickActiveCopies(std::vector<engine::Ref<Controller>>& copies, Retire retire) {
  size_t i = 0;
  while (i < copies.size()) {
    Controller* controller = copies[i].Get();
    if (controller) controller->OnUpdate();
    if (!controller || controller->NeedDestroy()) {
      copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
      if (controller) retire(*controller);
      continue;
    }
    ++i;
  }
}

// The same walk, destroying each copy that has ended.
template <typename Controller>
void TickActiveCopies(std::vector<engine::Ref<Controller>>& copies) {
  TickActiveCopies(copies, [](Controller& ended) { engine::Destroy(&ended.GetObject()); });
}

// Copies that ended, waiting inactive under their manager for the next play of their type: a new
// copy clones a whole object tree, and effects and sounds start on every touch. A waiting copy
// that went with the scene is forgotten.
template <typename Controller>
class ParkedCopies {
 public:
  void Park(Controller& copy, engine::Object& manager) {
    engine::Object& object = copy.GetObject();
    object.SetActive(false);
    object.SetParent(&manager, false);
    _copies.emplace_back(&copy);
  }

  // A waiting copy of original's type, back where a fresh copy of original starts (beside it,
  // with its place, turn and scale) and active; null when none waits.
  template <typename SameType>
  Controller* Unpark(const Controller& original, SameType sameType) {
    for (size_t i = 0; i < _copies.size(); ++i) {
      Controller* copy = _copies[i].Get();
      if (!copy || !sameType(*copy, original)) continue;
      _copies.erase(_copies.begin() + static_cast<std::ptrdiff_t>(i));
      engine::Object& object = copy->GetObject();
      const engine::Transform& from = original.GetTransform();
      object.SetParent(original.GetObject().Parent(), false);
      object.GetTransform().SetLocalPosition(from.LocalPosition());
      object.GetTransform().SetLocalRotation(from.LocalRotation());
      object.GetTransform().SetLocalScale(from.LocalScale());
      object.SetActive(true);
      return copy;
    }
    std::erase_if(_copies, [](const auto& entry) { return !entry.Get(); });
    return nullptr;
  }

 private:
  std::vector<engine::Ref<Controller>> _copies;
};
