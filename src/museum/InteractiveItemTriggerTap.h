#pragma once

#include "engine/core/Object.h"
#include "museum/InteractiveItemTrigger.h"

// A water tap: while it runs it fills an empty vessel held under it; while it is off it empties
// a full one. Open means running.
class InteractiveItemTriggerTap : public InteractiveItemTrigger {
 public:
  static constexpr const char* kTypeName = "InteractiveItemTriggerTap";
  static void Describe(engine::TypeBuilder<InteractiveItemTriggerTap>& type) {
    type.Inherit<InteractiveItemTrigger>().Field("_particlePosition",
                                                 &InteractiveItemTriggerTap::_particlePosition);
  }

  bool IsActive() const override { return _isActive; }
  void Trigger(ITriggerMethods& target) override;
  void Init() override;
  void OnOpened() override;
  void ReadyToClose() override;

 private:
  engine::Ref<engine::Object> _particlePosition;
  bool _isActive = false;
};
