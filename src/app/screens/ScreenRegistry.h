#pragma once

#include <string>

#include "framework/Function.h"

class UIController;

// How the screens reach the UI manager: registration, look-up by name, activation and the back
// action. Until the manager is part of this build a small table of its own stands in, with the
// manager's rules (a later registration under a name replaces the earlier one; a controller is
// in the active list at most once; activating or deactivating an unknown name does nothing).
class ScreenRegistry {
 public:
  // The controller is activated when it is auto-active, otherwise hidden.
  static void Register(UIController& controller);
  // The registered controller of that name as a T, or null.
  template <typename T>
  static T* Controller(const std::string& name) {
    return dynamic_cast<T*>(Find(name));
  }
  static UIController* Find(const std::string& name);
  static void Activate(const std::string& name);
  static void Deactivate(const std::string& name);
  static bool IsActive(const std::string& name);
  // One frame of the manager: OnUpdate of every active controller in activation order.
  static void UpdateActive();

  // The back action (the on-screen back buttons call Back).
  static void SetBackCallback(Tessel::Function<> callback);
  static void Back();

  // Forgets every controller and the back action (tests).
  static void Clear();
};
