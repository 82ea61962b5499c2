#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "shell/UIController.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "framework/Function.h"
#include "framework/MonoSingleton.h"

// The registry of the screens on the one UI canvas: registers them by name, keeps the ordered
// list of the active ones and ticks them, and holds the single back action that the back button
// and the back key trigger.
class UIManager : public Tessel::MonoSingleton<UIManager> {
 public:
  static constexpr const char* kTypeName = "UIManager";

  ~UIManager() override;

  // Takes the canvas on this object, then initialises every controller of this object's tree
  // that is active now, in tree order (each registers itself and is shown or hidden).
  virtual void Init();

  // A later registration under the same name replaces the earlier one. An auto-active controller
  // is activated; any other is hidden without touching the active list.
  void Regist(const std::string& name, UIController* controller);

  // The registered controller of that name as a T; null when the name is not registered, and an
  // error when the registered controller is not a T.
  template <typename T>
  T* Controller(const std::string& name) const {
    UIController* controller = Find(name);
    if (!controller) return nullptr;
    T* typed = dynamic_cast<T*>(controller);
    if (!typed)
      engine::Log::Error("The UI controller \"" + name + "\" is not of the type asked for.");
    return typed;
  }
  UIController* Find(const std::string& name) const;

  // Appends the controller to the active list and shows it; nothing for an unregistered name or
  // a controller that is active already.
  void ActiveController(const std::string& name);
  // Hides and drops every active controller whose object has that name.
  void DeactiveController(const std::string& name);
  void DeactiveAllController();
  bool IsActive(const std::string& name) const;
  // The active controllers in activation order.
  std::vector<UIController*> ActiveControllers() const;

  // Ticks every active controller in activation order, each once; one activated during the pass
  // is ticked in the same pass, one deactivated before its turn is not.
  virtual void OnUpdate();

  // An empty callback is ignored and the current one stays.
  void SetOnBackCallback(Tessel::Function<> callback);
  // Empties the back action only when it is this same callback.
  void UnsetOnBackCallback(const Tessel::Function<>& callback);
  const Tessel::Function<>& OnBackCallback() const { return _onBackCallback; }
  void OnBack();

  // A screen point (pixels) in canvas units, from the canvas's bottom-left corner (the
  // letterbox around a canvas that does not fill the screen left out).
  glm::vec2 TransformScreenToUI(const glm::vec2& screenPosition) const;
  // The canvas's size in its own units, the units every layout is authored in; the same in a
  // window of any size.
  float Width() const;
  float Height() const;
  glm::vec2 Size() const;
  // Screen pixels per canvas unit.
  float PixelsPerUnit() const;
  // The reference resolution of the canvas scaler on this object (1920 x 1080 without one).
  glm::vec2 ReferenceSize() const;

 private:
  std::map<std::string, engine::Ref<UIController>> _controllers;
  std::vector<engine::Ref<UIController>> _activateList;
  std::vector<const UIController*> _tickedInPass;  // kept between frames: no allocation a pass
  engine::Ref<engine::Canvas> _canvas;
  Tessel::Function<> _onBackCallback;
};
