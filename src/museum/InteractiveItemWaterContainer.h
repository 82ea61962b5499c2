#pragma once

#include "museum/IWaterContainer.h"
#include "museum/InteractiveItem.h"

// A water vessel of the work room: a running tap fills it when empty, a tap that is off
// empties it when full. Its water picture shown means full.
class InteractiveItemWaterContainer : public InteractiveItem, public IWaterContainer {
 public:
  static constexpr const char* kTypeName = "InteractiveItemWaterContainer";
  static void Describe(engine::TypeBuilder<InteractiveItemWaterContainer>& type) {
    type.Inherit<InteractiveItem>().Field("_waterImage", &InteractiveItemWaterContainer::_waterImage);
  }

  void Init() override;
  void FillWater() override { ShowWater(true); }
  void PourWater() override { ShowWater(false); }
  bool IsFull() const override { return _waterImage && _waterImage->GetObject().ActiveSelf(); }
  bool IsEmpty() const override { return _waterImage && !_waterImage->GetObject().ActiveSelf(); }
  // Every trigger it overlaps is offered the vessel.
  void CheckTrigger() override;

 protected:
  void ShowWater(bool shown);
  // The triggers of the list whose area overlaps the vessel's, offered the vessel; with
  // onlyActive, only running ones.
  void OfferToTriggers(bool onlyActive);

  engine::Ref<engine::Image> _waterImage;
};
