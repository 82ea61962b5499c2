/*
 * Lets an item rest on an anchor instead of hopping to a surface. OnRelease offers the item to its
 * triggers, and one of them can answer through Anchor, which sets _triggerAnchor. That reference
 * decides whether the base class's landing runs, and OnSelect clears it and sends the item home.
 */
#include "museum/AnchoredInteractiveItem.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/InteractiveItemTriggerAnchor.h"
#include "services/RenderLayerController.h"

void AnchoredInteractiveItem::Init() {
  InteractiveItem::Init();
  _triggerAnchor = nullptr;
}

bool AnchoredInteractiveItem::CheckDistance(const glm::vec3& worldPoint) const {
  engine::Object* parent = GetObject().Parent();
  // The range counts in the parent's units: under a parent scaled by 2, the default 30 reaches 60
  // world units.
  glm::vec3 point = parent ? parent->GetTransform().InverseTransformPoint(worldPoint) : worldPoint;
  return glm::length(GetTransform().LocalPosition() - point) <= _detectionRange;
}

void AnchoredInteractiveItem::Anchor(const glm::vec3& worldPoint,
                                     InteractiveItemTriggerAnchor& anchor) {
  engine::Object* parent = GetObject().Parent();
  GetTransform().SetLocalPosition(
      parent ? parent->GetTransform().InverseTransformPoint(worldPoint) : worldPoint);
  _triggerAnchor = &anchor;
  if (engine::Object* holder = anchor.GetObject().Parent()) GetObject().SetParent(holder, true);
  // Read last, after the change of parent, so the resting place is in the holder's space.
  _initPosition = GetTransform().LocalPosition();
}

void AnchoredInteractiveItem::OnSelect() {
  InteractiveItem::OnSelect();
  if (InteractiveItemTriggerAnchor* anchor = _triggerAnchor.Get()) {
    anchor->OnReset();
    _triggerAnchor = nullptr;
    if (engine::Object* home = _parent.Get()) GetObject().SetParent(home, true);
  }
}

void AnchoredInteractiveItem::OnRelease() {
  if (IsAnchored()) return;
  for (const auto& trigger : _itemTriggerList) {
    if (trigger && trigger->IsActive()) trigger->Trigger(*this);
    // Stops at the first anchor taken, so a later trigger cannot claim the item too.
    if (IsAnchored()) break;
  }
  if (!IsAnchored()) {
    InteractiveItem::OnRelease();
    return;
  }
  // The base release is skipped for an anchored item, so its closing steps are repeated here.
  if (TouchCount() <= 1) SetScrolling(true);
  _timer.Reset();
  _clickOffset = glm::vec3(0.0f);
  if (RenderLayerController* layer = LayerController()) layer->SetControlState(false);
}
