/*
 * Starts the managers and then ticks them and the game flow each frame. Its single state, idle, is
 * the link to the flow: entering it starts the flow, and updating it first clears retired game
 * modes, then updates the flow.
 */
#include "app/MainGameStateMachine.h"

#include "modes/CulturalRelicCenter.h"
#include "app/GameFlow.h"
#include "shell/GamePlayStatics.h"
#include "shell/UIManager.h"
#include "engine/platform/Device.h"
#include "persistence/Localization.h"
#include "persistence/ParentSettings.h"
#include "services/ParticleManager.h"
#include "services/RenderLayerManager.h"
#include "services/SoundManager.h"

namespace Wayfarer {

// The flow exists from construction, so Flow() can be used before Start has run.
MainGameStateMachine::MainGameStateMachine()
    : Tessel::MonoStateMachine(engine::Tick::Update), _flow(std::make_unique<GameFlow>()) {}

// Defined here, where GameFlow is a complete type, as destroying the unique_ptr requires.
MainGameStateMachine::~MainGameStateMachine() = default;

const Tessel::StateTable& MainGameStateMachine::GetStateTable() const {
  static const Tessel::StateTable table =
      Tessel::StateTable::For<MainGameStateMachine>()
          .States({{"idle", &MainGameStateMachine::idle}})
          .Methods({{"State_IdleBegin", &MainGameStateMachine::State_IdleBegin},
                    {"State_IdleUpdate", &MainGameStateMachine::State_IdleUpdate}});
  return table;
}

void MainGameStateMachine::Start() {
  // A parent may have chosen a language other than the device's, and silenced music or sounds.
  const ParentSettings settings = ParentSettings::Load();
  // The language is settled before the managers and the catalogue are initialised, so they find
  // the chosen locale in place.
  GamePlayStatics::_language = settings.LanguageFor(engine::Device::Language());
  Tessel::Localization::SetLocale(GamePlayStatics::_language);
  if (Tessel::MonoSingleton<RenderLayerManager>::Exist()) {
    Tessel::MonoSingleton<RenderLayerManager>::Instance()->Init();
  }
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::Instance()) particles->Init();
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::Instance()) {
    sound->Init();
    // The parent's choices are applied after Init and before the flow starts, so the title music
    // already obeys them.
    sound->SetMusicOn(settings.music);
    sound->SetSoundsOn(settings.sounds);
  }
  // The save was read as its manager was created; a second read would only repeat its problems.
  if (auto* catalogue = Tessel::MonoSingleton<CulturalRelicCenter>::Instance()) catalogue->Init();
  if (auto* ui = Tessel::MonoSingleton<UIManager>::Instance()) ui->Init();
  // The flow's states must be ready before idle is entered, because State_IdleBegin switches the
  // flow to its first state.
  _flow->Init();
  InitStates();
  SwitchState(idle);
}

void MainGameStateMachine::Update() {
  if (Tessel::MonoSingleton<RenderLayerManager>::Exist()) {
    Tessel::MonoSingleton<RenderLayerManager>::Instance()->OnUpdate();
  }
  if (auto* particles = Tessel::MonoSingleton<ParticleManager>::Instance()) particles->OnUpdate();
  if (auto* sound = Tessel::MonoSingleton<SoundManager>::Instance()) sound->OnUpdate();
  if (auto* ui = Tessel::MonoSingleton<UIManager>::Instance()) ui->OnUpdate();
  UpdateState();
}

void MainGameStateMachine::State_IdleBegin() { _flow->OnEnterGame(); }

void MainGameStateMachine::State_IdleUpdate() {
  // Modes retired in an earlier frame, or by the UI update just before, have returned from their
  // callbacks by now. Releasing them after the flow's update would also catch those retired during
  // it.
  _flow->ReleaseRetiredGameModes();
  _flow->UpdateState();
}

}  // namespace Wayfarer
