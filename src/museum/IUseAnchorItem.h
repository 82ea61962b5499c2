#pragma once

#include <glm/vec3.hpp>

#include "museum/ITriggerMethods.h"

class InteractiveItemTriggerAnchor;

// An item that snaps onto an anchor (a candle onto its holder).
class IUseAnchorItem : public virtual ITriggerMethods {
 public:
  // Whether the item was let go close enough to the anchor's world position.
  virtual bool CheckDistance(const glm::vec3& worldPoint) const = 0;
  // Sits the item on the anchor at the world position.
  virtual void Anchor(const glm::vec3& worldPoint, InteractiveItemTriggerAnchor& anchor) = 0;
};
