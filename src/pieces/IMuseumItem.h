#pragma once

class CulturalRelic;

namespace engine {
class RectTransform;
}

// What the museum and the mascot see of a relic's place in the museum room: which relic it
// shows, where it is, and whether the child has restored it yet.
class IMuseumItem {
 public:
  virtual ~IMuseumItem() = default;
  virtual CulturalRelic* GetCulturalRelic() const = 0;
  // The item's rectangle in the room; also what shows or hides it.
  virtual engine::RectTransform* SceneTransform() const = 0;
  // Hidden until the relic is restored.
  virtual bool IsLocked() const = 0;
  // Shows the item if the player's progress says it is restored.
  virtual void CheckUnlocked() = 0;
  // The relic has just been delivered: show it and remember its place.
  virtual void Unlocked() = 0;
};
