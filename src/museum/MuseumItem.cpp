/*
 * Ties a relic's room item to the shared relic_place helpers, and lets the water-holding variant
 * switch its water picture and offer itself to triggers.
 */
#include "museum/MuseumItem.h"

#include "engine/core/Object.h"
#include "framework/RectUtility.h"
#include "museum/InteractiveItemTrigger.h"
#include "museum/RelicPlace.h"

void MuseumItem::CheckUnlocked() { relic_place::CheckUnlocked(*this, _culturalRelic.Get()); }

void MuseumItem::Unlocked() { relic_place::Unlocked(*this, _culturalRelic.Get()); }

void MuseumItem::OnRelease() {
  InteractiveItem::OnRelease();
  // Positions are saved in the home parent's space, so a release into a container or under another
  // parent must not overwrite the stored place.
  if (!_overlapContainer && GetObject().Parent() == HomeParent())
    relic_place::StorePosition(*this, _culturalRelic.Get());
}

void MuseumItemWaterContainer::Init() {
  MuseumItem::Init();
  // A vessel starts without water, whatever state the picture was authored in.
  ShowWater(false);
}

void MuseumItemWaterContainer::ShowWater(bool shown) {
  if (_waterImage) _waterImage->GetObject().SetActive(shown);
}

void MuseumItemWaterContainer::CheckTrigger() {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  for (const auto& trigger : _itemTriggerList) {
    if (!trigger || !trigger->IsActive()) continue;
    engine::RectTransform* area = trigger->GetRectTransform();
    if (area && Tessel::RectUtility::Contains(*rect, *area)) trigger->Trigger(*this);
  }
}
