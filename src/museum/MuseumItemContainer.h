#pragma once

#include "engine/core/Ref.h"
#include "modes/CulturalRelic.h"
#include "museum/InteractiveItemContainer.h"
#include "pieces/IMuseumItem.h"

// A relic that is also a container, such as a vase the flowers go in: a flower always fits and
// stands upright in it; other items need to fit by width and height.
class MuseumItemContainer : public InteractiveItemContainer, public IMuseumItem {
 public:
  static constexpr const char* kTypeName = "MuseumItemContainer";
  static void Describe(engine::TypeBuilder<MuseumItemContainer>& type) {
    type.Inherit<InteractiveItemContainer>().Field("_culturalRelic",
                                                   &MuseumItemContainer::_culturalRelic);
  }

  void Init() override;
  bool IsCheckWidthAndHeightMethodFailed(const InteractiveItem& item) const override;
  glm::vec3 GenerateHorizonOffset(const InteractiveItem& item) const override;
  void OnRelease() override;

  CulturalRelic* GetCulturalRelic() const override { return _culturalRelic.Get(); }
  engine::RectTransform* SceneTransform() const override { return Rect(); }
  bool IsLocked() const override { return InteractiveItem::IsLocked(); }
  void CheckUnlocked() override;
  void Unlocked() override;

 private:
  engine::Ref<CulturalRelic> _culturalRelic;
};
