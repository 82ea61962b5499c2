#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"
#include "persistence/ParentSettings.h"
#include "persistence/User.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class HoldButton;

// The parents' part of the settings page: music and sounds on or off, the language, starting
// the relics again (the old progress is set aside and can be brought back from the same page
// once), and the kept paintings. Starting again and deleting the paintings want a two-second
// hold. Every choice is applied at once and kept in the settings file.
class ParentsCorner : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ParentsCorner";
  static void Describe(engine::TypeBuilder<ParentsCorner>& type);

  // The language chips, in their order on the page: the device's own, then the three.
  static constexpr int kLanguageChoices = 4;
  static std::optional<engine::SystemLanguage> LanguageOfChoice(int choice);

  // Wires the buttons (once).
  void Init();
  // Reads the settings file and the paintings folder and shows them (each time the page opens).
  void Refresh();
  // Moves the holds on.
  void OnUpdate(float deltaTime);
  // The texts made here (the count of paintings) in the game's current language.
  void ShowLanguage() { ShowPaintings(); }

  const ParentSettings& Settings() const { return _settings; }
  bool CanUndoStartAgain() const { return _undo.has_value(); }

  // What the buttons do (also reachable for tests).
  void ToggleMusic();
  void ToggleSounds();
  void ChooseLanguage(int choice);
  void StartAgain();
  void UndoStartAgain();
  void DeletePaintings();

  // Puts the settings to work: the sound manager's music and sounds, the game's language.
  static void Apply(const ParentSettings& settings);
  // Every text and title picture shown in the given language.
  static void ApplyLanguage(engine::SystemLanguage language);

 protected:
  // Opening the page shows what the files hold; leaving it ends the chance to undo.
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  void Changed();
  void ShowSettings();
  void ShowPaintings();

  engine::Ref<engine::Button> _musicButton;
  engine::Ref<engine::Button> _soundsButton;
  engine::SpritePtr _musicOnSprite;
  engine::SpritePtr _musicOffSprite;
  engine::SpritePtr _soundsOnSprite;
  engine::SpritePtr _soundsOffSprite;
  engine::Ref<engine::Button> _languageDevice;
  engine::Ref<engine::Button> _languageSimplified;
  engine::Ref<engine::Button> _languageTraditional;
  engine::Ref<engine::Button> _languageEnglish;
  engine::SpritePtr _chipSprite;
  engine::SpritePtr _chipChosenSprite;
  engine::Ref<HoldButton> _startAgainButton;
  engine::Ref<engine::Button> _undoButton;
  engine::Ref<engine::Text> _paintingsLabel;
  engine::Ref<HoldButton> _deletePaintingsButton;

  ParentSettings _settings;
  // The progress as it was before starting again, while it can be brought back.
  std::optional<std::vector<User>> _undo;
  bool _wired = false;
};
