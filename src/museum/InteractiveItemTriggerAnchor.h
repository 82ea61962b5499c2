#pragma once

#include "museum/InteractiveItemTrigger.h"

// A free place an anchored item snaps onto (a candle holder). Open means free. The child cannot
// tap it; the item that takes it or leaves it flips it.
class InteractiveItemTriggerAnchor : public InteractiveItemTrigger {
 public:
  static constexpr const char* kTypeName = "InteractiveItemTriggerAnchor";
  static void Describe(engine::TypeBuilder<InteractiveItemTriggerAnchor>& type) {
    type.Inherit<InteractiveItemTrigger>();
  }

  bool IsActive() const override { return _isActive; }
  // An anchor item within reach snaps on; the anchor is taken at once, so a second item let go
  // in the same frame does not snap onto it too.
  void Trigger(ITriggerMethods& target) override;
  void Init() override;
  void OnOpened() override { _isActive = true; }
  void OnClosed() override { _isActive = false; }
  // The item has been picked up again: the anchor is free.
  void OnReset();

 private:
  bool _isActive = false;
};
