#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "framework/Function.h"

// One answer button of the parental gate: it answers the digit set in the scene. Its picture is
// the first image under its child named "Text".
class ParentPageButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ParentPageButton";
  static void Describe(engine::TypeBuilder<ParentPageButton>& type) {
    type.Field("_number", &ParentPageButton::_number);
  }

  // The button's click calls the click callback with the digit.
  void Init();
  // An empty callback is ignored.
  void SetClickCallback(Tessel::Function<int> callback);
  void SetNumberSprite(engine::SpritePtr sprite);
  int Number() const { return _number; }

 private:
  int _number = -1;
  Tessel::Function<int> _clickCallback;
  bool _listening = false;
};
