/*
 * Moves the player between the title, the road map, the settings page, a level and the museum as a
 * state machine. The Begin methods open screens or create a game mode and hand them callbacks;
 * those callbacks record _mode and _culturalRelic and switch state, and the next Begin reads both.
 * A mode that ends through one of its callbacks is uninitialised, moved to the retired list and
 * destroyed later, because its own code may still be running. Screens are looked up by name at
 * each use and may be absent, so their pointers are tested first.
 */
#include "app/GameFlow.h"

#include <string>

#include "modes/CulturalRelic.h"
#include "modes/GameMode.h"
#include "shell/GamePlayStatics.h"
#include "shell/ILevelScreen.h"
#include "shell/MuseumScreen.h"
#include "shell/IRoadmapCar.h"
#include "shell/UIManager.h"
#include "app/screens/ParentLock.h"
#include "app/screens/StartScreen.h"
#include "engine/assets/AssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PreparePictures.h"
#include "engine/platform/Device.h"
#include "persistence/GameDataManager.h"
#include "persistence/User.h"
#include "persistence/UserSerializedData.h"
#include "services/SoundManager.h"

namespace {

constexpr const char* kStartScreen = "StartScreen";
constexpr const char* kLevelScreen = "LevelScreen";
constexpr const char* kSettingScreen = "SettingScreen";
constexpr const char* kMuseumScene = "MuseumGamePlayScene";
constexpr const char* kParentLock = "ParentLock";

UIManager* UI() { return Tessel::MonoSingleton<UIManager>::Instance(); }

// The sound manager is optional for the flow: without one, the flow is silent.
SoundManager* Sound() { return Tessel::MonoSingleton<SoundManager>::IfExists(); }

// Null when there is no UI manager, so one test by the caller covers both a missing manager and a
// missing screen.
template <typename T>
T* Screen(const char* name) {
  UIManager* ui = UI();
  return ui ? ui->Controller<T>(name) : nullptr;
}

void Activate(const char* name) {
  if (UIManager* ui = UI()) ui->ActiveController(name);
}

void Deactivate(const char* name) {
  if (UIManager* ui = UI()) ui->DeactiveController(name);
}

}  // namespace

GameFlow::GameFlow() = default;
// Defined here because the header only forward-declares GameMode, and destroying the unique_ptr
// members needs the complete class.
GameFlow::~GameFlow() = default;

const Tessel::StateTable& GameFlow::GetStateTable() const {
  // Built once, on the first call, and shared by later ones. The game state has no End method:
  // OnGameBack and OnCulturalRelicRepaired uninitialise and retire its mode before they switch.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<GameFlow>()
          .States({{"checkscreen", &GameFlow::checkscreen},
                   {"startscreen", &GameFlow::startscreen},
                   {"levelscreen", &GameFlow::levelscreen},
                   {"settingscreen", &GameFlow::settingscreen},
                   {"museumscreen", &GameFlow::museumscreen},
                   {"game", &GameFlow::game}})
          .Methods({{"State_CheckScreenBegin", &GameFlow::State_CheckScreenBegin},
                    {"State_StartScreenBegin", &GameFlow::State_StartScreenBegin},
                    {"State_StartScreenUpdate", &GameFlow::State_StartScreenUpdate},
                    {"State_StartScreenEnd", &GameFlow::State_StartScreenEnd},
                    {"State_LevelScreenBegin", &GameFlow::State_LevelScreenBegin},
                    {"State_LevelScreenEnd", &GameFlow::State_LevelScreenEnd},
                    {"State_SettingScreenBegin", &GameFlow::State_SettingScreenBegin},
                    {"State_SettingScreenUpdate", &GameFlow::State_SettingScreenUpdate},
                    {"State_SettingScreenEnd", &GameFlow::State_SettingScreenEnd},
                    {"State_MuseumScreenBegin", &GameFlow::State_MuseumScreenBegin},
                    {"State_MuseumScreenUpdate", &GameFlow::State_MuseumScreenUpdate},
                    {"State_MuseumScreenEnd", &GameFlow::State_MuseumScreenEnd},
                    {"State_GameBegin", &GameFlow::State_GameBegin},
                    {"State_GameUpdate", &GameFlow::State_GameUpdate}});
  return table;
}

// --- checkscreen ---

void GameFlow::State_CheckScreenBegin() {
  auto* manager = Tessel::MonoSingleton<Tessel::GameDataManager>::Instance();
  UserSerializedData* users = manager ? manager->Data<UserSerializedData>() : nullptr;
  // Without a user block no current user is set here, yet the flow still goes on to the title;
  // OnCulturalRelicRepaired therefore tests the user before recording anything.
  if (!users) {
    engine::Log::Error("The save data carries no user block; the game cannot pick a player.");
  } else {
    // The first user is the player; an empty list gets one added, so index 0 is only read when the
    // count is at least 1.
    User* user = users->GetUserCount() == 0 ? &users->AddUser() : users->GetUser(0);
    GamePlayStatics::SetCurrentUser(user);
  }
  // This is the flow's standing back action. The callbacks that end a mode install it again, since
  // a mode may have put its own in its place.
  if (UIManager* ui = UI()) ui->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnBack));
  SwitchState(startscreen);
}

// --- startscreen ---

void GameFlow::State_StartScreenBegin() {
  if (SoundManager* sound = Sound()) sound->Play(ESoundType::SFX_BGM_Title);
  // The road map lies ready behind the title screen, its pictures made while the title shows.
  Activate(kLevelScreen);
  Activate(kStartScreen);
  if (auto* map = Screen<UIController>(kLevelScreen)) engine::PreparePicturesUnder(map->GetObject());
  if (auto* start = Screen<StartScreen>(kStartScreen)) {
    start->SetSettingButtonCallback(Tessel::Function<>(this, &GameFlow::OnClickSetting));
    start->SetClickCallback(Tessel::Function<>(this, &GameFlow::OnClickStartGame));
    start->SetStartCallback(Tessel::Function<>(this, &GameFlow::OnStartGame));
    start->ReadyEnterGame();
  }
  if (auto* level = Screen<ILevelScreen>(kLevelScreen)) {
    // The map is visible but locked behind the title; State_LevelScreenBegin unlocks it with
    // CanPlay. Refreshing it here lets that method skip the same work when the player comes from
    // the title.
    level->SetCantPlay();
    level->ButtonSlideOut();
    level->UnlockedFromData();
    level->UnlockButtonFromData();
    level->InitCarPosition();
  }
  // Cleared on each entry, or the cross-promotion button would stay hidden after a return from the
  // map.
  _isClickStartGame = false;
  // Remembers the frame only if a back release is being reported right now. If the title opens on
  // such a release in frame 500, the update ignores it in frame 500 and accepts a new one from
  // frame 501; -1 matches no frame.
  _backKeyOpenedStartScreen = engine::Input::BackKeyReleased() ? engine::Time::FrameCount() : -1;
}

void GameFlow::State_StartScreenUpdate() {
  if (auto* start = Screen<StartScreen>(kStartScreen)) {
    // Checked every frame, so the button follows the network as it comes and goes, until the start
    // button is clicked and it stays hidden.
    if (_isClickStartGame) {
      start->HideCrossPromotionButton();
    } else if (engine::Device::Reachability() != engine::InternetReachability::NotReachable) {
      start->ShowCrossPromotionButton();
    } else {
      start->HideCrossPromotionButton();
    }
  }
  // With the parental gate open, the back key is the gate's: it closes the gate. The release that
  // brought the child here (the map's back button takes it first, in the same frame) is not a
  // second press.
  auto* gate = Screen<ParentLock>(kParentLock);
  const bool pressThatOpened = engine::Time::FrameCount() == _backKeyOpenedStartScreen;
  if (engine::Input::BackKeyReleased() && !pressThatOpened && !(gate && gate->IsOpen())) {
    // With a store bridge the answer arrives later through ExitState, and the title keeps running
    // meanwhile.
    if (StoreExit::Exists()) {
      StoreExit::CheckExit(Tessel::Function<ECheckExitResult>(this, &GameFlow::ExitState));
    } else {
      engine::Device::Quit();
    }
  }
}

void GameFlow::State_StartScreenEnd() {
  Deactivate(kStartScreen);
  // The title can no longer call OnStartGame once its state has ended. The next
  // State_StartScreenBegin sets the callback again.
  if (auto* start = Screen<StartScreen>(kStartScreen)) start->SetStartCallback(nullptr);
}

// --- levelscreen ---

void GameFlow::State_LevelScreenBegin() {
  engine::UnloadUnusedAssets();
  // OnClickStartGame has already started the map music for a player coming from the title; the
  // test keeps it from starting over. On other ways in, it starts here.
  if (SoundManager* sound = Sound(); sound && !sound->IsPlaying(ESoundType::SFX_BGM_Map)) {
    sound->Play(ESoundType::SFX_BGM_Map);
  }
  Activate(kLevelScreen);
  auto* level = Screen<ILevelScreen>(kLevelScreen);
  if (!level) return;
  level->SetSelectLevelCallback(Tessel::Function<CulturalRelic*>(this, &GameFlow::OnSelectLevel));
  level->SetSelectMuseumCallback(Tessel::Function<>(this, &GameFlow::OnSelectMuseum));
  // Lifts the lock that State_StartScreenBegin put on the map.
  level->CanPlay();
  // Coming from the start screen, the map was refreshed when the title screen opened.
  if (PreviousState() != startscreen) {
    level->UnlockedFromData();
    level->UnlockButtonFromData();
    level->InitCarPosition();
  }
  level->ButtonSlideIn();
}

void GameFlow::State_LevelScreenEnd() {
  if (SoundManager* sound = Sound()) sound->Stop(ESoundType::SFX_BGM_Map);
  Deactivate(kLevelScreen);
  if (auto* level = Screen<ILevelScreen>(kLevelScreen)) {
    // Drops the level and museum choices, so the closed map cannot switch the flow;
    // State_LevelScreenBegin hands them out anew.
    level->ClearCallbacks();
    level->ButtonSlideOut();
    level->ClearScene();
  }
}

// --- settingscreen ---

void GameFlow::State_SettingScreenBegin() { Activate(kSettingScreen); }

// The back key goes back, as the page's arrow does.
void GameFlow::State_SettingScreenUpdate() {
  if (engine::Input::BackKeyReleased()) OnBack();
}

void GameFlow::State_SettingScreenEnd() { Deactivate(kSettingScreen); }

// --- museumscreen ---

void GameFlow::State_MuseumScreenBegin() {
  if (SoundManager* sound = Sound()) {
    // The game music plays at 0.3 in the museum, and State_MuseumScreenEnd puts it back to 0.6.
    // Music that is already playing only changes volume and is not restarted.
    sound->SetVolume(ESoundType::SFX_BGM_Game, 0.3f);
    if (!sound->IsPlaying(ESoundType::SFX_BGM_Game)) sound->Play(ESoundType::SFX_BGM_Game);
  }
  // On failure CreateMode has already asked for the road map, so nothing more may be set up here.
  if (!CreateMode()) return;
  // The relic is null when the museum was opened from the map, and the relic just restored when it
  // follows a level.
  _gamemode->Init(_culturalRelic.Get());
  // The two ways out differ: the mode's back action leads to the title through OnMuseumBack, the
  // screen's own callback to the road map through OnGameBack.
  _gamemode->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnMuseumBack));
  if (auto* museum = Screen<MuseumScreen>(kMuseumScene)) {
    museum->SetBackToLevelCallback(Tessel::Function<>(this, &GameFlow::OnGameBack));
    museum->UnlockedFromData(_culturalRelic.Get());
  }
}

void GameFlow::State_MuseumScreenUpdate() {
  // Null once a callback has retired the mode, or when none could be created.
  if (_gamemode) _gamemode->Update();
}

void GameFlow::State_MuseumScreenEnd() {
  if (SoundManager* sound = Sound()) {
    sound->Stop(ESoundType::SFX_BGM_Game);
    sound->SetVolume(ESoundType::SFX_BGM_Game, 0.6f);
  }
  Deactivate(kMuseumScene);
  if (auto* museum = Screen<MuseumScreen>(kMuseumScene))
    museum->SetBackToLevelCallback(nullptr);
}

// --- game ---

void GameFlow::State_GameBegin() {
  if (!CreateMode()) return;
  // A relic the mode cannot play (a stage template is missing) would strand the child in a
  // broken level: the map stays.
  if (!_gamemode->CanPlay(_culturalRelic.Get())) {
    engine::Log::Warning("The chosen level cannot be played; back to the road map.");
    _gamemode.reset();
    SwitchState(levelscreen);
    return;
  }
  _gamemode->Init(_culturalRelic.Get());
  _gamemode->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnGameBack));
  _gamemode->SetOnCulturalRelicRepairedCallback(
      Tessel::Function<CulturalRelic*>(this, &GameFlow::OnCulturalRelicRepaired));
}

void GameFlow::State_GameUpdate() {
  if (_gamemode) _gamemode->Update();
}

bool GameFlow::CreateMode() {
  // The assignment destroys a mode still held here immediately. A mode leaving through its own
  // callback must therefore have gone through RetireGameMode first.
  _gamemode = GameMode::CreateGameMode(_mode);
  if (_gamemode) return true;
  // A mode that is not built yet would leave the player on an empty screen with no way back.
  engine::Log::Warning("No game mode " + std::to_string(static_cast<int>(_mode)) +
                       " is built; back to the road map.");
  SwitchState(levelscreen);
  return false;
}

void GameFlow::RetireGameMode() {
  // The move leaves _gamemode null: the update methods then skip it, CurrentGameMode answers null,
  // and a second call adds nothing to the list.
  if (_gamemode) _retiredGameModes.push_back(std::move(_gamemode));
}

// Destroys the retired modes, so it must run while none of their callbacks is on the stack; the
// root calls it before it updates the flow.
void GameFlow::ReleaseRetiredGameModes() { _retiredGameModes.clear(); }

// --- callbacks ---

void GameFlow::OnClickSetting() {
  auto* gate = Screen<ParentLock>(kParentLock);
  if (!gate) return;
  // The settings open only through OnAnswerCorrectly. Without a gate the click does nothing, so
  // the page stays closed to the child.
  gate->SetAnswerCorrectlyCallback(Tessel::Function<>(this, &GameFlow::OnAnswerCorrectly));
  gate->Ready();
}

void GameFlow::OnAnswerCorrectly() { SwitchState(settingscreen); }

void GameFlow::OnClickStartGame() {
  // The music changes at the click, while the switch to the map waits for the title screen to call
  // OnStartGame.
  if (SoundManager* sound = Sound()) {
    sound->Stop(ESoundType::SFX_BGM_Title);
    sound->Play(ESoundType::SFX_BGM_Map);
  }
  _isClickStartGame = true;
}

void GameFlow::OnStartGame() { SwitchState(levelscreen); }

void GameFlow::OnSelectLevel(CulturalRelic* culturalRelic) {
  // State_GameBegin reads both the mode and the relic, so they are set before the switch. A null
  // relic gives the Unknown mode.
  _mode = culturalRelic ? culturalRelic->GetData()._gameMode : EGameMode::Unknown;
  _culturalRelic = culturalRelic;
  SwitchState(game);
}

void GameFlow::OnSelectMuseum() {
  if (SoundManager* sound = Sound()) sound->Play(ESoundType::SFX_Map_ToHome);
  _mode = EGameMode::Museum;
  // Clears the relic of an earlier level, or the museum would be told that it had just been
  // restored.
  _culturalRelic = nullptr;
  SwitchState(museumscreen);
}

void GameFlow::OnBack() {
  // Ignored in the other states: the title handles the back key in its own update, and levels and
  // the museum leave through their modes' callbacks.
  if (IsState(levelscreen) || IsState(settingscreen)) SwitchState(startscreen);
}

void GameFlow::OnMuseumBack() {
  // Uninit comes first, while _gamemode still points to the mode; after RetireGameMode it is null
  // and Uninit would be skipped.
  if (_gamemode) _gamemode->Uninit();
  RetireGameMode();
  if (UIManager* ui = UI()) ui->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnBack));
  SwitchState(startscreen);
}

void GameFlow::OnGameBack() {
  // Serves both a level's back action and the museum screen's way back to the map, so the mode
  // ended here may be of either kind.
  if (_gamemode) _gamemode->Uninit();
  RetireGameMode();
  if (UIManager* ui = UI()) ui->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnBack));
  SwitchState(levelscreen);
}

void GameFlow::OnCulturalRelicRepaired(CulturalRelic* culturalRelic) {
  if (_gamemode) _gamemode->Uninit();
  // CreateMode picks the next mode from this value, so it must be Museum before the switch below.
  _mode = EGameMode::Museum;
  RetireGameMode();
  // The retired mode's back action goes with it; the museum mode installs its own.
  if (UIManager* ui = UI()) ui->SetOnBackCallback(Tessel::Function<>(this, &GameFlow::OnBack));
  _culturalRelic = culturalRelic;
  User* user = GamePlayStatics::CurrentUser();
  if (user && culturalRelic) {
    // The unlock is recorded even when the map has no car; only the car's position is then left
    // out.
    int id = culturalRelic->GetID();
    user->CulturalRelicUnlocked(id);
    auto* level = Screen<ILevelScreen>(kLevelScreen);
    if (IRoadmapCar* car = level ? level->Car() : nullptr) {
      user->RoadmapCarPositionChanged(id, car->Position());
    } else {
      engine::Log::Warning("The level screen has no car; the car's position is not recorded.");
    }
  }
  // Saved before the museum opens, so the restored relic does not depend on a later save.
  if (auto* manager = Tessel::MonoSingleton<Tessel::GameDataManager>::Instance()) manager->Save();
  SwitchState(museumscreen);
}

void GameFlow::ExitState(ECheckExitResult result) {
  // Any other answer leaves the player on the title screen.
  if (result == ECheckExitResult::EXIT) engine::Device::Quit();
}
