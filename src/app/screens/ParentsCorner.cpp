/*
 * Runs the parents' page: sound and language settings, starting the progress again, and deleting
 * kept paintings. Init wires the buttons once, Refresh loads the stored settings, and each change
 * is saved, applied to the running game and then drawn. The two destructive actions sit on hold
 * buttons, which advance only through OnUpdate. Starting again keeps copies of the users in _undo,
 * and whether that is set decides which of the two buttons, start again or undo, is shown.
 */
#include "app/screens/ParentsCorner.h"

#include "app/screens/HoldButton.h"
#include "app/screens/ParentLock.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/GameDataManager.h"
#include "persistence/Localization.h"
#include "persistence/UserSerializedData.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"
#include "stages/colouring/PaintingStore.h"

namespace {

// Null when there is no data manager; starting again and its undo then do nothing.
UserSerializedData* Progress() {
  if (!Tessel::GameDataManager::Exist()) return nullptr;
  return Tessel::GameDataManager::Instance()->Data<UserSerializedData>();
}

void ShowSprite(engine::Button* button, const engine::SpritePtr& sprite) {
  // A missing sprite leaves the button's present picture in place.
  if (!button || !sprite) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

}  // namespace

void ParentsCorner::Describe(engine::TypeBuilder<ParentsCorner>& type) {
  type.Field("_musicButton", &ParentsCorner::_musicButton)
      .Field("_soundsButton", &ParentsCorner::_soundsButton)
      .Field("_musicOnSprite", &ParentsCorner::_musicOnSprite)
      .Field("_musicOffSprite", &ParentsCorner::_musicOffSprite)
      .Field("_soundsOnSprite", &ParentsCorner::_soundsOnSprite)
      .Field("_soundsOffSprite", &ParentsCorner::_soundsOffSprite)
      .Field("_languageDevice", &ParentsCorner::_languageDevice)
      .Field("_languageSimplified", &ParentsCorner::_languageSimplified)
      .Field("_languageTraditional", &ParentsCorner::_languageTraditional)
      .Field("_languageEnglish", &ParentsCorner::_languageEnglish)
      .Field("_chipSprite", &ParentsCorner::_chipSprite)
      .Field("_chipChosenSprite", &ParentsCorner::_chipChosenSprite)
      .Field("_startAgainButton", &ParentsCorner::_startAgainButton)
      .Field("_undoButton", &ParentsCorner::_undoButton)
      .Field("_paintingsLabel", &ParentsCorner::_paintingsLabel)
      .Field("_deletePaintingsButton", &ParentsCorner::_deletePaintingsButton);
}

// Choice 0, the device's language, is stored as no language at all, and so is any number outside 1
// to 3.
std::optional<engine::SystemLanguage> ParentsCorner::LanguageOfChoice(int choice) {
  switch (choice) {
    case 1:
      return engine::SystemLanguage::ChineseSimplified;
    case 2:
      return engine::SystemLanguage::ChineseTraditional;
    case 3:
      return engine::SystemLanguage::English;
    default:
      return std::nullopt;
  }
}

void ParentsCorner::Init() {
  // A second Init must not add the listeners again: two toggles per click would cancel each other
  // out.
  if (_wired) return;
  _wired = true;
  engine::Ref<ParentsCorner> self(this);
  // Wraps a member function in a callback that first checks that this component still exists, as
  // the buttons may hold the callback longer.
  auto on = [self](void (ParentsCorner::*action)()) {
    return [self, action] {
      if (self) (self.Get()->*action)();
    };
  };
  if (_musicButton) _musicButton->OnClick().AddListener(on(&ParentsCorner::ToggleMusic));
  if (_soundsButton) _soundsButton->OnClick().AddListener(on(&ParentsCorner::ToggleSounds));
  engine::Button* chips[kLanguageChoices] = {_languageDevice.Get(), _languageSimplified.Get(),
                                             _languageTraditional.Get(), _languageEnglish.Get()};
  for (int choice = 0; choice < kLanguageChoices; ++choice) {
    if (!chips[choice]) continue;
    chips[choice]->OnClick().AddListener([self, choice] {
      if (self) self->ChooseLanguage(choice);
    });
  }
  if (_startAgainButton) _startAgainButton->SetHeldCallback(on(&ParentsCorner::StartAgain));
  if (_undoButton) _undoButton->OnClick().AddListener(on(&ParentsCorner::UndoStartAgain));
  if (_deletePaintingsButton)
    _deletePaintingsButton->SetHeldCallback(on(&ParentsCorner::DeletePaintings));
}

// Loads and draws only; the settings are not applied to the sound or the language here.
void ParentsCorner::Refresh() {
  _settings = ParentSettings::Load();
  ShowSettings();
  ShowPaintings();
}

void ParentsCorner::OnUpdate(float deltaTime) {
  // Completing a hold calls StartAgain or DeletePaintings from inside Tick.
  if (_startAgainButton) _startAgainButton->Tick(deltaTime);
  if (_deletePaintingsButton) _deletePaintingsButton->Tick(deltaTime);
}

void ParentsCorner::OnDisable() {
  // The undo lasts only while the page stays enabled. Once it is left, the copies are gone and the
  // start again button is back in its place.
  _undo.reset();
  ShowSettings();
}

void ParentsCorner::ToggleMusic() {
  _settings.music = !_settings.music;
  Changed();
}

void ParentsCorner::ToggleSounds() {
  _settings.sounds = !_settings.sounds;
  Changed();
}

void ParentsCorner::ChooseLanguage(int choice) {
  if (choice < 0 || choice >= kLanguageChoices) return;
  _settings.language = LanguageOfChoice(choice);
  Changed();
}

// Saves first, then applies and redraws. The paintings line is redrawn too because its text
// depends on the language.
void ParentsCorner::Changed() {
  _settings.Save();
  Apply(_settings);
  ShowSettings();
  ShowPaintings();
}

void ParentsCorner::StartAgain() {
  UserSerializedData* progress = Progress();
  if (!progress) return;
  std::vector<User> before;
  // Copies by value, taken before Reset empties the users; pointers would only show the emptied
  // ones afterwards.
  for (int i = 0; i < progress->GetUserCount(); ++i) before.push_back(*progress->GetUser(i));
  auto* manager = Tessel::GameDataManager::Instance();
  // The old file is kept whole under its own name; the live users are emptied in place, so
  // every screen that holds the current user sees the fresh start.
  manager->SetSaveAside();
  progress->Reset();
  manager->Save();
  _undo = std::move(before);
  // With _undo now set, this hides the start again button and shows undo in its place. Hiding it
  // disables the hold button, whose own state was already cleared before this callback ran.
  ShowSettings();
}

void ParentsCorner::UndoStartAgain() {
  UserSerializedData* progress = Progress();
  if (!_undo || !progress) return;
  // Stops at the shorter of the two lists: with three copies and two live users, users 0 and 1 are
  // restored. Assigning in place keeps pointers to the live users valid.
  for (int i = 0; i < progress->GetUserCount() && i < static_cast<int>(_undo->size()); ++i) {
    *progress->GetUser(i) = (*_undo)[static_cast<size_t>(i)];
  }
  // Cleared before ShowSettings, which reads it to choose the button to show.
  _undo.reset();
  auto* manager = Tessel::GameDataManager::Instance();
  // The file set aside is the progress just brought back; without it, write it anew.
  if (!manager->BringBackSetAsideSave()) manager->Save();
  ShowSettings();
}

void ParentsCorner::DeletePaintings() {
  PaintingStore::DeleteAll();
  ShowPaintings();
}

void ParentsCorner::Apply(const ParentSettings& settings) {
  // Without a sound manager only the language part is applied.
  if (SoundManager::Exist()) {
    SoundManager::Instance()->SetMusicOn(settings.music);
    SoundManager::Instance()->SetSoundsOn(settings.sounds);
  }
  const engine::SystemLanguage language = settings.LanguageFor(engine::Device::Language());
  // Every change passes through here, so a music toggle that leaves the language alone does not
  // relabel the screens.
  if (language != GamePlayStatics::_language) ApplyLanguage(language);
}

void ParentsCorner::ApplyLanguage(engine::SystemLanguage language) {
  // The language and locale are set before the screens are told, so that their ShowLanguage works
  // from the new values. Without a UI manager the language still changes, but no screen is
  // redrawn.
  GamePlayStatics::_language = language;
  Tessel::Localization::SetLocale(language);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  if (auto* start = ui->Controller<StartScreen>("StartScreen")) start->ShowLanguage();
  if (auto* gate = ui->Controller<ParentLock>("ParentLock")) gate->ShowLanguage();
  if (auto* settings = ui->Controller<SettingScreen>("SettingScreen")) settings->ShowLanguage();
}

void ParentsCorner::ShowSettings() {
  ShowSprite(_musicButton.Get(), _settings.music ? _musicOnSprite : _musicOffSprite);
  ShowSprite(_soundsButton.Get(), _settings.sounds ? _soundsOnSprite : _soundsOffSprite);
  engine::Button* chips[kLanguageChoices] = {_languageDevice.Get(), _languageSimplified.Get(),
                                             _languageTraditional.Get(), _languageEnglish.Get()};
  for (int choice = 0; choice < kLanguageChoices; ++choice) {
    // With no language stored, choice 0 matches because two empty optionals are equal, so the
    // device chip is lit.
    const bool chosen = LanguageOfChoice(choice) == _settings.language;
    ShowSprite(chips[choice], chosen ? _chipChosenSprite : _chipSprite);
  }
  // In the same place: start again, or, right after it, bring the old progress back.
  if (_startAgainButton) _startAgainButton->GetObject().SetActive(!_undo);
  // The opposite condition to the line above, so the two buttons are never both set active.
  if (_undoButton) _undoButton->GetObject().SetActive(_undo.has_value());
}

void ParentsCorner::ShowPaintings() {
  if (!_paintingsLabel) return;
  std::string text = Tessel::Localization::GetText("SETTINGS_PAINTINGS_KEPT");
  const size_t slot = text.find("{0}");
  // Replaces the three characters of "{0}": with 4 paintings kept, they become "4". A text without
  // that mark is shown unchanged.
  if (slot != std::string::npos) text.replace(slot, 3, std::to_string(PaintingStore::Count()));
  _paintingsLabel->SetText(text);
}
