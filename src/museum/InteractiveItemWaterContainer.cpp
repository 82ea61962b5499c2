#include "museum/InteractiveItemWaterContainer.h"

void InteractiveItemWaterContainer::Init() {
  InteractiveItem::Init();
  water::Show(_waterImage, false);
}

void InteractiveItemWaterContainer::CheckTrigger() {
  water::OfferToTriggers(*this, _rectTransform.Get(), _itemTriggerList, false);
}
