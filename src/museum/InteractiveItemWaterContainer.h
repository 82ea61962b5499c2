#pragma once

#include "museum/IWaterContainer.h"
#include "museum/InteractiveItem.h"
#include "museum/WaterPicture.h"

// A water vessel of the work room: a running tap fills it when empty, a tap that is off
// empties it when full. Its water picture shown means full.
class InteractiveItemWaterContainer : public InteractiveItem, public IWaterContainer {
 public:
  static constexpr const char* kTypeName = "InteractiveItemWaterContainer";
  static void Describe(engine::TypeBuilder<InteractiveItemWaterContainer>& type) {
    type.Inherit<InteractiveItem>().Field("_waterImage", &InteractiveItemWaterContainer::_waterImage);
  }

  void Init() override;
  void FillWater() override { water::Show(_waterImage, true); }
  void PourWater() override { water::Show(_waterImage, false); }
  bool IsFull() const override { return water::IsFull(_waterImage); }
  bool IsEmpty() const override { return water::IsEmpty(_waterImage); }
  // Every trigger it overlaps is offered the vessel.
  void CheckTrigger() override;

 private:
  engine::Ref<engine::Image> _waterImage;
};
