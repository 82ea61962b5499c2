/*
 * Keeps one process-wide table: controllers by name, the active ones in activation order, and the
 * back callback. Register stores a controller, then either activates it or tells it that it is
 * inactive. Activate and Deactivate move it in and out of the active list, which UpdateActive
 * ticks by index so that the list may grow during the pass.
 */
#include "app/screens/ScreenRegistry.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/UIController.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace {

struct Table {
  std::map<std::string, engine::Ref<UIController>> controllers;
  std::vector<engine::Ref<UIController>> active;
  Tessel::Function<> back;
};

// Built on first use, so it is ready even for a call made during static initialisation.
Table& Shared() {
  static Table table;
  return table;
}

}  // namespace

void ScreenRegistry::Register(UIController& controller) {
  Shared().controllers[controller.Name()] = &controller;
  if (controller.isAutoActive()) {
    Activate(controller.Name());
  } else {
    controller.OnDeactive();
  }
}

UIController* ScreenRegistry::Find(const std::string& name) {
  auto found = Shared().controllers.find(name);
  return found == Shared().controllers.end() ? nullptr : found->second.Get();
}

void ScreenRegistry::Activate(const std::string& name) {
  UIController* controller = Find(name);
  if (!controller) return;
  auto& active = Shared().active;
  // A controller already in the list returns here, so OnActive is not called again for it.
  if (std::find(active.begin(), active.end(), controller) != active.end()) return;
  active.emplace_back(controller);
  controller->OnActive();
}

void ScreenRegistry::Deactivate(const std::string& name) {
  auto& active = Shared().active;
  for (size_t i = 0; i < active.size();) {
    UIController* controller = active[i].Get();
    if (controller && controller->Name() == name) {
      // Erased before OnDeactive, so the callback sees a list without this controller. The index
      // stays put because the next entry has slid into this slot.
      active.erase(active.begin() + static_cast<long>(i));
      controller->OnDeactive();
    } else {
      ++i;
    }
  }
}

bool ScreenRegistry::IsActive(const std::string& name) {
  for (const auto& controller : Shared().active) {
    if (controller && controller->Name() == name) return true;
  }
  return false;
}

void ScreenRegistry::UpdateActive() {
  auto& active = Shared().active;
  // The size is read again after each call: a controller activated in the pass is ticked too.
  for (size_t i = 0; i < active.size(); ++i) {
    if (UIController* controller = active[i].Get()) controller->OnUpdate();
  }
}

void ScreenRegistry::SetBackCallback(Tessel::Function<> callback) {
  // An empty callback is ignored and the earlier one stays in force.
  if (callback) Shared().back = std::move(callback);
}

void ScreenRegistry::Back() {
  if (Shared().back) Shared().back();
}

void ScreenRegistry::Clear() { Shared() = Table{}; }
