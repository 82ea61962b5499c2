#pragma once

#include "museum/IUseAnchorItem.h"
#include "museum/InteractiveItem.h"
#include "museum/InteractiveItemTriggerAnchor.h"


// An item that snaps onto a free anchor it is let go near, without a hop, keeping the size it
// had in the hand; picked up again, it frees the anchor.
class AnchoredInteractiveItem : public InteractiveItem, public IUseAnchorItem {
 public:
  static constexpr const char* kTypeName = "AnchoredInteractiveItem";
  static void Describe(engine::TypeBuilder<AnchoredInteractiveItem>& type) {
    type.Inherit<InteractiveItem>().Field("_detectionRange",
                                          &AnchoredInteractiveItem::_detectionRange);
  }

  void Init() override;
  void OnSelect() override;
  void OnRelease() override;
  bool CheckDistance(const glm::vec3& worldPoint) const override;
  void Anchor(const glm::vec3& worldPoint, InteractiveItemTriggerAnchor& anchor) override;

  bool IsAnchored() const { return static_cast<bool>(_triggerAnchor); }
  InteractiveItemTriggerAnchor* GetAnchor() const { return _triggerAnchor.Get(); }

 protected:
  float _detectionRange = 30.0f;
  engine::Ref<InteractiveItemTriggerAnchor> _triggerAnchor;
};
