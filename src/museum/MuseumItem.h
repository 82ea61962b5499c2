#pragma once

#include "engine/core/Ref.h"
#include "modes/CulturalRelic.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemWaterContainer.h"
#include "pieces/IMuseumItem.h"

// A restored relic's place in the room: hidden until the relic is restored, then an item like
// any other. Where the child last put it down is saved, so the room is found as it was left.
class MuseumItem : public InteractiveItem, public IMuseumItem {
 public:
  static constexpr const char* kTypeName = "MuseumItem";
  static void Describe(engine::TypeBuilder<MuseumItem>& type) {
    type.Inherit<InteractiveItem>().Field("_culturalRelic", &MuseumItem::_culturalRelic);
  }

  CulturalRelic* GetCulturalRelic() const override { return _culturalRelic.Get(); }
  engine::RectTransform* SceneTransform() const override { return Rect(); }
  bool IsLocked() const override { return InteractiveItem::IsLocked(); }
  void CheckUnlocked() override;
  void Unlocked() override;
  void OnRelease() override;

 protected:
  engine::Ref<CulturalRelic> _culturalRelic;
};

// A relic vessel that holds water. Only a running tap is offered it, so a full relic vessel is
// never emptied by a tap that is off.
class MuseumItemWaterContainer : public MuseumItem, public IWaterContainer {
 public:
  static constexpr const char* kTypeName = "MuseumItemWaterContainer";
  static void Describe(engine::TypeBuilder<MuseumItemWaterContainer>& type) {
    type.Inherit<MuseumItem>().Field("_waterImage", &MuseumItemWaterContainer::_waterImage);
  }

  void Init() override;
  void FillWater() override { ShowWater(true); }
  void PourWater() override { ShowWater(false); }
  bool IsFull() const override { return _waterImage && _waterImage->GetObject().ActiveSelf(); }
  bool IsEmpty() const override { return _waterImage && !_waterImage->GetObject().ActiveSelf(); }
  void CheckTrigger() override;

 private:
  void ShowWater(bool shown);

  engine::Ref<engine::Image> _waterImage;
};
