/*
 * Keeps a vessel's water state in the active flag of its picture, with no separate variable, and
 * hands the vessel to the triggers it overlaps.
 */
#include "museum/WaterPicture.h"

#include "engine/core/Object.h"
#include "framework/RectUtility.h"
#include "museum/IWaterContainer.h"
#include "museum/InteractiveItemTrigger.h"

namespace water {

void Show(const engine::Ref<engine::Image>& water, bool shown) {
  if (water) water->GetObject().SetActive(shown);
}

bool IsFull(const engine::Ref<engine::Image>& water) {
  return water && water->GetObject().ActiveSelf();
}

// Not the opposite of IsFull: both are false without a picture, so test the one you need.
bool IsEmpty(const engine::Ref<engine::Image>& water) {
  return water && !water->GetObject().ActiveSelf();
}

void OfferToTriggers(IWaterContainer& vessel, const engine::RectTransform* rect,
                     const std::vector<engine::Ref<InteractiveItemTrigger>>& triggers,
                     bool onlyActive) {
  if (!rect) return;
  // The loop goes on after a hit, so one call can set off several triggers.
  for (const auto& trigger : triggers) {
    if (!trigger || (onlyActive && !trigger->IsActive())) continue;
    engine::RectTransform* area = trigger->GetRectTransform();
    if (area && Tessel::RectUtility::Contains(*rect, *area)) trigger->Trigger(vessel);
  }
}

}  // namespace water
