/*
 * Shows or hides a vessel's water and offers the vessel to the triggers it overlaps.
 */
#include "museum/InteractiveItemWaterContainer.h"

#include "engine/core/Object.h"
#include "framework/RectUtility.h"
#include "museum/InteractiveItemTrigger.h"

void InteractiveItemWaterContainer::Init() {
  InteractiveItem::Init();
  ShowWater(false);
}

void InteractiveItemWaterContainer::ShowWater(bool shown) {
  // Without a picture, IsFull and IsEmpty are both false, so a tap neither fills nor empties the
  // vessel.
  if (_waterImage) _waterImage->GetObject().SetActive(shown);
}

// Idle triggers are included because a tap that is off is what empties a full vessel.
void InteractiveItemWaterContainer::CheckTrigger() { OfferToTriggers(false); }

void InteractiveItemWaterContainer::OfferToTriggers(bool onlyActive) {
  engine::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  for (const auto& trigger : _itemTriggerList) {
    if (!trigger || (onlyActive && !trigger->IsActive())) continue;
    engine::RectTransform* area = trigger->GetRectTransform();
    if (area && Tessel::RectUtility::Contains(*rect, *area)) trigger->Trigger(*this);
  }
}
