#pragma once

#include "app/UIController.h"

// The settings page, reached through the parental gate. Its buttons come with the page itself.
class SettingScreen : public UIController {
 public:
  static constexpr const char* kTypeName = "SettingScreen";
  static void Describe(engine::TypeBuilder<SettingScreen>& type) { type.Inherit<UIController>(); }

  void OnUpdate() override {}
};
