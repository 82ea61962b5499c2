#pragma once

#include <memory>
#include <vector>

#include "modes/CulturalRelic.h"
#include "modes/EGameMode.h"
#include "app/StoreExit.h"
#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "framework/StateMachine.h"

class GameMode;

// The flow between the game's screens: the profile pick at start, the title screen, the road
// map, the settings page, the museum and a running restoration. The states' callbacks below run
// the screens; the On... callbacks are what the screens and game modes report back. It is
// trackable, so the callbacks it hands out read as empty once it is gone.
class GameFlow : public Tessel::StateMachine, public engine::Trackable {
 public:
  GameFlow();
  ~GameFlow() override;

  void Init() { InitStates(); }
  void OnUpdate() { UpdateState(); }
  void OnEnterGame() { SwitchState(checkscreen); }

  // The running game mode and the relic being played (or just restored), for the screens.
  GameMode* CurrentGameMode() const { return _gamemode.get(); }
  CulturalRelic* CurrentCulturalRelic() const { return _culturalRelic.Get(); }
  EGameMode Mode() const { return _mode; }
  bool IsClickStartGame() const { return _isClickStartGame; }

  // Game modes are let go here rather than inside their own callbacks, which still run on them.
  void ReleaseRetiredGameModes();

  // --- callbacks handed to the screens and game modes ---
  void OnClickSetting();
  void OnClickStartGame();
  void OnStartGame();
  void OnSelectLevel(CulturalRelic* culturalRelic);
  void OnSelectMuseum();
  void OnBack();
  void OnMuseumBack();
  void OnGameBack();
  void OnCulturalRelicRepaired(CulturalRelic* culturalRelic);
  void ExitState(ECheckExitResult result);
  // The parental gate's answer-correctly action.
  void OnAnswerCorrectly();

  Tessel::StateMember checkscreen;
  Tessel::StateMember startscreen;
  Tessel::StateMember levelscreen;
  Tessel::StateMember settingscreen;
  Tessel::StateMember museumscreen;
  Tessel::StateMember game;

 protected:
  const Tessel::StateTable& GetStateTable() const override;

 private:
  void State_CheckScreenBegin();
  void State_StartScreenBegin();
  void State_StartScreenUpdate();
  void State_StartScreenEnd();
  void State_LevelScreenBegin();
  void State_LevelScreenEnd();
  void State_SettingScreenBegin();
  void State_SettingScreenUpdate();
  void State_SettingScreenEnd();
  void State_MuseumScreenBegin();
  void State_MuseumScreenUpdate();
  void State_MuseumScreenEnd();
  void State_GameBegin();
  void State_GameUpdate();

  // Creates the mode for _mode; false, with a warning, when no such mode is built.
  bool CreateMode();
  // Uninit is the caller's; the mode is kept until ReleaseRetiredGameModes.
  void RetireGameMode();

  EGameMode _mode = EGameMode::Unknown;
  std::unique_ptr<GameMode> _gamemode;
  std::vector<std::unique_ptr<GameMode>> _retiredGameModes;
  engine::Ref<CulturalRelic> _culturalRelic;
  bool _isClickStartGame = false;
  // The frame whose back-key release opened the start screen, or -1.
  long long _backKeyOpenedStartScreen = -1;
};
