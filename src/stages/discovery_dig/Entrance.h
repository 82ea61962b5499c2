#pragma once

#include "engine/assets/AssetFields.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"

namespace engine {
class Button;
}

// One possible way down to the relic, behind the barriers; a tap on it calls the stage. Once
// uncovered it may light up with a picture of its own.
class Entrance : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Entrance";
  static void Describe(engine::TypeBuilder<Entrance>& type) {
    type.Field("_foundPicture", &Entrance::_foundPicture);
  }

  void Init();
  // An empty one is ignored.
  void SetOnClickCallBack(Tessel::Function<> callback);
  engine::Button* GetButton() const;
  // The entrance is uncovered: it shows its found look, when it has one.
  void ShowFound();

 private:
  engine::SpritePtr _foundPicture;
  Tessel::Function<> _onClickCallBack;
  bool _listening = false;
};
