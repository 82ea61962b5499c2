#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

// The base of every full-screen or overlay piece of the interface. A controller is known to the
// UI manager by its scene object's name; while active it is shown and ticked every frame.
class UIController : public engine::Component {
 public:
  static constexpr const char* kTypeName = "UIController";
  static void Describe(engine::TypeBuilder<UIController>& type) {
    type.Field("_autoActive", &UIController::_autoActive);
  }

  // Registers the controller under its object's name. Subclasses extend it and call it first.
  virtual void Init();
  // Called every frame while the controller is active.
  virtual void OnUpdate() = 0;
  // Shows the controller's object.
  virtual void OnActive();
  // Hides the controller's object.
  virtual void OnDeactive();

  bool isAutoActive() const { return _autoActive; }
  bool isInit() const { return _isInit; }

 protected:
  void isInit(bool value) { _isInit = value; }

  // Activated as soon as it registers; otherwise hidden at registration.
  bool _autoActive = false;
  bool _isInit = false;
};
