#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Function.h"

namespace engine {
class Button;
}

// One possible way down to the relic, behind the barriers; a tap on it calls the stage.
class Entrance : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Entrance";
  static void Describe(engine::TypeBuilder<Entrance>&) {}

  void Init();
  // An empty one is ignored.
  void SetOnClickCallBack(Tessel::Function<> callback);
  engine::Button* GetButton() const;

 private:
  Tessel::Function<> _onClickCallBack;
  bool _listening = false;
};
