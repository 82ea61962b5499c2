#include "museum/MuseumItem.h"

#include "engine/core/Object.h"
#include "museum/RelicPlace.h"

void MuseumItem::CheckUnlocked() { relic_place::CheckUnlocked(*this, _culturalRelic.Get()); }

void MuseumItem::Unlocked() { relic_place::Unlocked(*this, _culturalRelic.Get()); }

void MuseumItem::OnRelease() {
  InteractiveItem::OnRelease();
  if (!_overlapContainer && GetObject().Parent() == HomeParent())
    relic_place::StorePosition(*this, _culturalRelic.Get());
}

void MuseumItemWaterContainer::Init() {
  MuseumItem::Init();
  water::Show(_waterImage, false);
}

void MuseumItemWaterContainer::CheckTrigger() {
  water::OfferToTriggers(*this, Rect(), _itemTriggerList, true);
}
