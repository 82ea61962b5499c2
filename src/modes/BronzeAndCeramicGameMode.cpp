/*
 * Carries one relic through discovery, dig, clean and repair as a state machine. Init finds the
 * stage hosts, hands each its copy and the shared OnFinish, freezes them all and enters discovery.
 * From then on OnFinish picks the next state from the current one, while the begin and end methods
 * show and hide the screens, unfreeze the stage's host and tell its transition what follows.
 * OnBack leaves from whichever stage is current, and Uninit unhooks the callbacks that point here.
 */
#include "modes/BronzeAndCeramicGameMode.h"

#include "framework/StateTable.h"
#include "modes/CulturalRelic.h"
#include "modes/GameScene.h"
#include "modes/ITiboScene.h"
#include "modes/TransitionScene.h"
#include "services/SoundManager.h"
#include "shell/UIManager.h"

namespace {

// Can be null, so callers test the result before using it.
UIManager* UI() { return Tessel::MonoSingleton<UIManager>::Instance(); }

}  // namespace

const Tessel::StateTable& BronzeAndCeramicGameMode::GetStateTable() const {
  using Mode = BronzeAndCeramicGameMode;
  // Built on the first call and shared by all instances of the mode, which works because it holds
  // pointers to members rather than to one object's data.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<Mode>()
          .States({{"discovery", &Mode::discovery},
                   {"dig", &Mode::dig},
                   {"clean", &Mode::clean},
                   {"repair", &Mode::repair}})
          .Methods({{"State_DiscoveryBegin", &Mode::State_DiscoveryBegin},
                    {"State_DiscoveryEnd", &Mode::State_DiscoveryEnd},
                    {"State_DigBegin", &Mode::State_DigBegin},
                    {"State_DigEnd", &Mode::State_DigEnd},
                    {"State_CleanBegin", &Mode::State_CleanBegin},
                    {"State_CleanEnd", &Mode::State_CleanEnd},
                    {"State_RepairBegin", &Mode::State_RepairBegin},
                    {"State_RepairEnd", &Mode::State_RepairEnd}});
  return table;
}

// The numbering must match the copies array in Init, which pairs getter and host by index. A host
// that was not found gives null just as an index outside 0 to 3 does, so callers need one check.
GameScene* BronzeAndCeramicGameMode::Host(int index) const {
  switch (index) {
    case 0:
      return _discoveryGamePlayScene.Get();
    case 1:
      return _digGamePlayScene.Get();
    case 2:
      return _cleanGamePlayScene.Get();
    case 3:
      return _repairGamePlayScene.Get();
    default:
      return nullptr;
  }
}

// Does nothing when the host or its transition is missing. A null next is still passed on,
// replacing whatever screen was set before.
void BronzeAndCeramicGameMode::LeadsTo(GameScene* from, UIController* next) const {
  if (TransitionScene* transition = from ? from->Transition() : nullptr)
    transition->SetNextScreen(next);
}

void BronzeAndCeramicGameMode::Activate(const char* name) const {
  if (UIManager* ui = UI()) ui->ActiveController(name);
}

void BronzeAndCeramicGameMode::Deactivate(const char* name) const {
  if (UIManager* ui = UI()) ui->DeactiveController(name);
}

void BronzeAndCeramicGameMode::Init(CulturalRelic* culturalRelic) {
  GameMode::Init(culturalRelic);
  UIManager* ui = UI();
  // OnBack is virtual, so a call through the base's member pointer still reaches the override in
  // this class. Uninit has to name the same object and method to take the callback off.
  if (ui) ui->SetOnBackCallback(Tessel::Function<>(this, &GameMode::OnBack));
  if (ui) {
    _discoveryGamePlayScene = ui->Controller<GameScene>(DISCOVERY_SCENE_NAME);
    _digGamePlayScene = ui->Controller<GameScene>(DIG_SCENE_NAME);
    _cleanGamePlayScene = ui->Controller<GameScene>(CLEAN_SCENE_NAME);
    _repairGamePlayScene = ui->Controller<GameScene>(REPAIR_SCENE_NAME);
    _tiboScene = ui->Controller<ITiboScene>(TIBO_SCENE_NAME);
  }
  using Copy = GamePlayScene* (CulturalRelic::*)() const;
  // In the order of Host: copies[1] makes the dig stage and Host(1) is the host that receives it.
  const Copy copies[] = {&CulturalRelic::GetDiscoveryScene, &CulturalRelic::GetDigScene,
                         &CulturalRelic::GetCleanScene, &CulturalRelic::GetRepairScene};
  for (int i = 0; i < 4; ++i) {
    GameScene* host = Host(i);
    // Tested before the getter runs, because each getter puts a new copy in the scene that its
    // caller owns; without a host nobody would take it.
    if (!host || !culturalRelic) continue;
    host->SetScene((culturalRelic->*copies[i])(), culturalRelic);
    host->SetFinishCallback(Tessel::Function<>(this, &BronzeAndCeramicGameMode::OnFinish));
  }
  for (int i = 0; i < 4; ++i) {
    if (GameScene* host = Host(i)) host->SetCantPlay();
  }
  // Must come after the freezing loop: State_DiscoveryBegin calls CanPlay on the first host, and a
  // later SetCantPlay would freeze it again.
  SwitchState(discovery);
}

bool BronzeAndCeramicGameMode::CanPlay(const CulturalRelic* culturalRelic) const {
  return culturalRelic && culturalRelic->HasAllScenes();
}

void BronzeAndCeramicGameMode::Uninit() {
  if (UIManager* ui = UI()) ui->UnsetOnBackCallback(Tessel::Function<>(this, &GameMode::OnBack));
  // The shared transition must not keep actions that point into this mode or its stages.
  for (int i = 0; i < 4; ++i) {
    GameScene* host = Host(i);
    if (TransitionScene* transition = host ? host->Transition() : nullptr) {
      transition->ClearCallbacks();
      // One clear is enough since the hosts share the transition; the loop only goes on past hosts
      // that are missing or have none.
      break;
    }
  }
}

void BronzeAndCeramicGameMode::ClearScenes() {
  for (int i = 0; i < 4; ++i) {
    if (GameScene* host = Host(i)) host->ClearScene();
  }
}

// The else-if chain keeps one finish to one step. With separate ifs, the switch to dig could
// satisfy the next test at once, and a single call could run through to the end.
void BronzeAndCeramicGameMode::OnFinish() {
  if (IsState(discovery)) {
    SwitchState(dig);
  } else if (IsState(dig)) {
    SwitchState(clean);
  } else if (IsState(clean)) {
    SwitchState(repair);
  } else if (IsState(repair)) {
    // Repair has no successor, so the machine is left without a state before the relic is reported
    // and the stage copies are cleared.
    SwitchState(nullptr);
    OnCulturalRelicRepaired();
    ClearScenes();
    Deactivate(REPAIR_SCENE_NAME);
    // The mascot's overlay spans the stages and none of the end methods deactivates it, so it is
    // taken down here.
    Deactivate(TIBO_SCENE_NAME);
  }
}

void BronzeAndCeramicGameMode::OnBack() {
  // The flow's handler runs first; it keeps this mode alive until the call has returned.
  GameMode::OnBack();
  ClearScenes();
  if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->Stop(ESoundType::SFX_BGM_Game);
  Deactivate(TIBO_SCENE_NAME);
  // No state switch is made here, so the current stage's screen is deactivated by name instead of
  // through its end method.
  if (IsState(discovery)) Deactivate(DISCOVERY_SCENE_NAME);
  if (IsState(dig)) Deactivate(DIG_SCENE_NAME);
  if (IsState(clean)) Deactivate(CLEAN_SCENE_NAME);
  if (IsState(repair)) Deactivate(REPAIR_SCENE_NAME);
}

// Music and the mascot's overlay start here once for the whole run; the later begin methods rely
// on both being up already.
void BronzeAndCeramicGameMode::State_DiscoveryBegin() {
  if (SoundManager* sound = Tessel::MonoSingleton<SoundManager>::IfExists())
    sound->Play(ESoundType::SFX_BGM_Game);
  Activate(DISCOVERY_SCENE_NAME);
  Activate(TIBO_SCENE_NAME);
  if (GameScene* host = _discoveryGamePlayScene.Get()) host->CanPlay(ETiboTool::Pickaxe);
  LeadsTo(_discoveryGamePlayScene.Get(), _digGamePlayScene.Get());
}

void BronzeAndCeramicGameMode::State_DiscoveryEnd() { Deactivate(DISCOVERY_SCENE_NAME); }

void BronzeAndCeramicGameMode::State_DigBegin() {
  Activate(DIG_SCENE_NAME);
  if (ITiboScene* tibo = _tiboScene.Get()) tibo->ShowDray(true);
  if (GameScene* host = _digGamePlayScene.Get()) host->CanPlay(ETiboTool::Shovel);
  LeadsTo(_digGamePlayScene.Get(), _cleanGamePlayScene.Get());
}

// Hides the mascot and its tray but leaves the overlay active, because the hand that brings the
// cleaning tools belongs to the same overlay.
void BronzeAndCeramicGameMode::State_DigEnd() {
  Deactivate(DIG_SCENE_NAME);
  if (ITiboScene* tibo = _tiboScene.Get()) {
    tibo->ShowDray(false);
    tibo->ShowTibo(false);
  }
}

void BronzeAndCeramicGameMode::State_CleanBegin() {
  Activate(CLEAN_SCENE_NAME);
  if (GameScene* host = _cleanGamePlayScene.Get()) host->CanPlay(ETiboTool::Unknown);
  LeadsTo(_cleanGamePlayScene.Get(), _repairGamePlayScene.Get());
}

void BronzeAndCeramicGameMode::State_CleanEnd() { Deactivate(CLEAN_SCENE_NAME); }

void BronzeAndCeramicGameMode::State_RepairBegin() {
  Activate(REPAIR_SCENE_NAME);
  if (GameScene* host = _repairGamePlayScene.Get()) host->CanPlay(ETiboTool::Unknown);
  // The restored relic goes to the museum.
  UIManager* ui = UI();
  // Without a UI manager the next screen is null, which LeadsTo passes on as it is.
  LeadsTo(_repairGamePlayScene.Get(), ui ? ui->Controller<UIController>(kMuseumScreen) : nullptr);
}

void BronzeAndCeramicGameMode::State_RepairEnd() { Deactivate(REPAIR_SCENE_NAME); }
