#pragma once

#include "shell/ITouchGoals.h"
#include "shell/UIController.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ParentsCorner;

// The settings page, reached through the parental gate: two buttons that open the privacy-policy
// page and the support page in the device's browser, a back button, and the parents' corner
// (sound, language, starting again, the kept paintings).
class SettingScreen : public UIController, public ITouchGoals {
 public:
  static constexpr const char* kTypeName = "SettingScreen";
  static void Describe(engine::TypeBuilder<SettingScreen>& type);

  void Init() override;
  // Moves the corner's holds on.
  void OnUpdate() override;
  // The labels in the game's current language.
  void ShowLanguage();

  // A child has nothing to do here: the back button.
  bool NextTouchGoal(TouchGoal& goal) const override;

 private:
  engine::Ref<engine::Button> _privacyPolicyButton;
  engine::Ref<engine::Button> _supportButton;
  engine::Ref<engine::Text> _privacyPolicyButtonText;
  engine::Ref<engine::Text> _supportButtonText;
  // Takes the game's back action (back to the start screen), like the device back key.
  engine::Ref<engine::Button> _backButton;
  engine::Ref<ParentsCorner> _corner;
};
