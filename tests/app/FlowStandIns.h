/*
 * Surrounds the game flow with pieces a test can press and inspect. Input goes in through small
 * methods such as PressStart or OnSelectedLevel, which call whatever callback the flow has
 * installed. What the flow asks for comes out as strings in one journal, or as plain fields where
 * the latest value is enough. Since screens, modes and sound write to the same journal, the order
 * of events across them can be compared by position. The journal outlives a test, so it has to be
 * cleared at the start of the next.
 */
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screens/ParentLock.h"
#include "app/screens/SettingScreen.h"
#include "app/screens/StartScreen.h"
#include "modes/GameMode.h"
#include "persistence/User.h"
#include "services/SoundManager.h"
#include "shell/GamePlayStatics.h"
#include "shell/ILevelScreen.h"
#include "shell/IRoadmapCar.h"
#include "shell/MuseumScreen.h"
#include "shell/UIController.h"

// Stand-ins for the screens, game modes and sound manager the flow drives; each writes what it
// is asked into a shared journal so a test can read the order of events.
using Journal = std::vector<std::string>;
Journal& TheJournal();

class StandInStartScreen : public StartScreen {
 public:
  void ReadyEnterGame() override { TheJournal().push_back("start.ReadyEnterGame"); }
  void ShowCrossPromotionButton() override { crossPromotionShown = true; }
  void HideCrossPromotionButton() override { crossPromotionShown = false; }
  // Like the other press methods here, this checks the callback first, so pressing a button that
  // nobody listens to does nothing.
  void PressSettings() {
    if (_settingButtonCallback) _settingButtonCallback();
  }
  void PressStart() {
    if (_clickCallback) _clickCallback();
  }
  // Kept apart from PressStart so a test can look at the flow between the press and the end of the
  // leaving animation.
  void FinishLeaving() {
    if (_startCallback) _startCallback();
  }
  bool HasStartCallback() const { return static_cast<bool>(_startCallback); }
  bool crossPromotionShown = false;
};

class StandInCar : public engine::Component, public IRoadmapCar {
 public:
  float Position() const override { return position; }
  void SetPosition(float value) override { position = value; }
  float position = 0;
};

class StandInLevelScreen : public UIController, public ILevelScreen {
 public:
  void OnUpdate() override {}
  IRoadmapCar* Car() const override { return _car.Get(); }
  // An empty callback leaves the installed one in place; ClearCallbacks is the way to remove it.
  void SetSelectLevelCallback(Tessel::Function<CulturalRelic*> callback) override {
    if (callback) _selectLevelCallback = std::move(callback);
  }
  void SetSelectMuseumCallback(Tessel::Function<> callback) override {
    if (callback) _selectMuseumCallback = std::move(callback);
  }
  void ClearCallbacks() override {
    _selectLevelCallback = nullptr;
    _selectMuseumCallback = nullptr;
  }
  void CanPlay() override { TheJournal().push_back("level.CanPlay"); }
  void SetCantPlay() override { TheJournal().push_back("level.SetCantPlay"); }
  void ClearScene() override { TheJournal().push_back("level.ClearScene"); }
  void UnlockedFromData() override { TheJournal().push_back("level.UnlockedFromData"); }
  void UnlockButtonFromData() override { TheJournal().push_back("level.UnlockButtonFromData"); }
  // Besides noting the call, this moves the car to the position stored for the current user, so a
  // test can check the progress through the car. Without a car or a user just the note is made.
  void InitCarPosition() override {
    TheJournal().push_back("level.InitCarPosition");
    User* user = GamePlayStatics::CurrentUser();
    if (StandInCar* car = _car.Get(); car && user) car->SetPosition(user->GetRoadmapCarPosition());
  }
  void ButtonSlideOut() override { TheJournal().push_back("level.ButtonSlideOut"); }
  void ButtonSlideIn() override { TheJournal().push_back("level.ButtonSlideIn"); }
  void SetCar(StandInCar* car) { _car = car; }
  // The map's two choices, as its level buttons and museum button report them.
  void OnSelectedLevel(CulturalRelic* relic) {
    if (_selectLevelCallback) _selectLevelCallback(relic);
  }
  void OnClickMuseum() {
    if (_selectMuseumCallback) _selectMuseumCallback();
  }

 private:
  engine::Ref<StandInCar> _car;
  Tessel::Function<CulturalRelic*> _selectLevelCallback;
  Tessel::Function<> _selectMuseumCallback;
};

class StandInParentLock : public ParentLock {
 public:
  void Ready() override { TheJournal().push_back("gate.Ready"); }
  void AnswerCorrectly() {
    if (_answerCorrectlyCallback) _answerCorrectlyCallback();
  }
};

class StandInSettingScreen : public SettingScreen {};

class StandInMuseum : public MuseumScreen {
 public:
  // The relic's number is part of the entry: relic 3 gives "museum.UnlockedFromData 3", and no
  // relic gives "museum.UnlockedFromData none".
  void UnlockedFromData(CulturalRelic* relic) override {
    TheJournal().push_back("museum.UnlockedFromData " +
                           std::string(relic ? std::to_string(relic->GetID()) : "none"));
  }
};

// A game mode that only reports; the test finishes it or takes its back action.
class StandInGameMode : public GameMode {
 public:
  explicit StandInGameMode(std::string name) : _name(std::move(name)) {}
  // Marks the moment the mode is really freed, so a test can tell being uninitialised from being
  // destroyed.
  ~StandInGameMode() override { TheJournal().push_back(_name + ".destroyed"); }
  void Init(CulturalRelic* relic) override;
  void Uninit() override { TheJournal().push_back(_name + ".Uninit"); }
  void OnBack() override {
    GameMode::OnBack();
    // Still alive after the flow has let it go: its own clean-up runs here.
    TheJournal().push_back(_name + ".OnBack done");
  }
  void Update() override { ++updates; }
  // Reporting the repair can make the flow move on to another mode before the call returns. The
  // entry after it reads _name, so the flow has to keep this object alive until then.
  void Restore() {
    OnCulturalRelicRepaired();
    TheJournal().push_back(_name + ".after repaired");
  }
  int updates = 0;

  // Called at the museum mode's Init: what the save file on disk says at that moment.
  static std::function<void()>& OnMuseumInit();

 private:
  std::string _name;
};

// Remembers the shared sounds the flow plays, stops and sets.
class StandInSoundManager : public SoundManager {
 public:
  using SoundManager::IsPlaying;
  using SoundManager::Play;
  using SoundManager::SetVolume;
  using SoundManager::Stop;
  // Neither this nor Stop calls the base class, so no sound template or clip is needed. The set
  // holds a type once however often it is played, so one Stop silences it; repeated plays show up
  // in the journal instead.
  void Play(ESoundType type) override {
    playing.insert(type);
    TheJournal().push_back("sound.Play " + std::string(ESoundTypeName(type)));
  }
  void Stop(ESoundType type) override {
    playing.erase(type);
    TheJournal().push_back("sound.Stop " + std::string(ESoundTypeName(type)));
  }
  bool IsPlaying(ESoundType type) const override { return playing.count(type) > 0; }
  // Kept by type number and not journaled: the last volume set replaces the earlier one, and
  // playing or stopping the sound leaves it alone.
  void SetVolume(ESoundType type, float volume) override {
    volumes[static_cast<int>(type)] = volume;
  }
  std::set<ESoundType> playing;
  std::map<int, float> volumes;
};
