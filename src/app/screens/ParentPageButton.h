#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "framework/Function.h"

// One answer button of the parental gate: it answers the digit set in the scene. Its picture is
// the first image under its child named "Text". It also tells when a finger comes down on it, so
// the gate can see an answer given with more than one finger.
class ParentPageButton : public engine::Component, public engine::IPointerDownHandler {
 public:
  static constexpr const char* kTypeName = "ParentPageButton";
  static void Describe(engine::TypeBuilder<ParentPageButton>& type) {
    type.Field("_number", &ParentPageButton::_number);
  }

  // The button's click calls the click callback with the digit.
  void Init();
  // An empty callback is ignored.
  void SetClickCallback(Tessel::Function<int> callback);
  // Called when a finger comes down on the button; an empty callback is ignored.
  void SetPressCallback(Tessel::Function<> callback);
  void OnPointerDown(engine::PointerEventData& event) override;
  void SetNumberSprite(engine::SpritePtr sprite);
  int Number() const { return _number; }

 private:
  int _number = -1;
  Tessel::Function<int> _clickCallback;
  Tessel::Function<> _pressCallback;
  bool _listening = false;
};
