#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Function.h"

namespace engine {
class Image;
}

// A button that acts only when one finger holds it down for a while (two seconds by default):
// its bar fills while it is held and empties when the finger lifts, slides off, or a second
// finger comes down on it. A tap or a brush never sets it off. Ticked by the screen that
// carries it.
class HoldButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
 public:
  static constexpr const char* kTypeName = "HoldButton";
  static void Describe(engine::TypeBuilder<HoldButton>& type);

  // Called once each time the hold is complete; an empty callback is ignored.
  void SetHeldCallback(Tessel::Function<> callback);
  // Moves the hold on by the frame's time.
  void Tick(float deltaTime);
  // Lets go of a hold in progress (the page was left).
  void Cancel();

  bool IsHeld() const { return _finger != kNoFinger; }
  // How far the hold is, from 0 to 1.
  float Progress() const;
  float HoldSeconds() const { return _holdSeconds; }

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;

 protected:
  void OnDisable() override { Cancel(); }

 private:
  static constexpr int kNoFinger = -1000000;
  void ShowProgress();

  float _holdSeconds = 2.0f;
  // The bar that fills, from its left edge (its scale in x follows the hold).
  engine::Ref<engine::Image> _fill;
  Tessel::Function<> _heldCallback;
  int _finger = kNoFinger;
  float _held = 0.0f;
};
