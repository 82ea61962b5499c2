/*
 * Runs the pottery's clean on a small state machine with two states, the cup and then the
 * tweezers. The scene's update starts the machine once play is allowed and ticks it every frame
 * after that. Each state brings its tool in its Begin method and works through numbered steps in
 * its Update method. The machine has no tools or dirt of its own: it acts on the scene through a
 * plain pointer, and the scene owns the machine. The tweezers' last step finishes the scene.
 */
#include "stages/clean_repair/CPCleanGamePlayScene.h"

#include "modes/TransitionScene.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "engine/core/Time.h"
#include "framework/MonoSingleton.h"
#include "framework/StateTable.h"
#include "pieces/ClickAnimation.h"
#include "services/SoundManager.h"
#include "stages/clean_repair/DirtyItemPiece.h"

void CPCleanGamePlayScene::Init(CulturalRelic* culturalRelic) {
  CleanGamePlayScene::Init(culturalRelic);
  // A new machine for each relic, so no state or step count is left from the one before.
  _stateMachine = std::make_unique<LittleStateMachine>(this);
  _stateMachine->Init();
}

void CPCleanGamePlayScene::OnUpdate(const TouchList& touches) {
  CleanGamePlayScene::OnUpdate(touches);
  if (!_stateMachine || !_canPlay) return;
  // The state name serves as the "not started" mark, so no separate flag is needed.
  if (_stateMachine->GetCurStateName() == "None") _stateMachine->StartClean();
  _stateMachine->OnUpdate();
}

const Tessel::StateTable& CPCleanGamePlayScene::LittleStateMachine::GetStateTable() const {
  // Built on the first call and shared by all machines; it holds member pointers, not the members
  // of one instance.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<LittleStateMachine>()
          .States({{"cup", &LittleStateMachine::cup}, {"tweezers", &LittleStateMachine::tweezers}})
          .Methods({{"State_CupBegin", &LittleStateMachine::State_CupBegin},
                    {"State_CupUpdate", &LittleStateMachine::State_CupUpdate},
                    {"State_CupEnd", &LittleStateMachine::State_CupEnd},
                    {"State_TweezersBegin", &LittleStateMachine::State_TweezersBegin},
                    {"State_TweezersUpdate", &LittleStateMachine::State_TweezersUpdate},
                    {"State_TweezersEnd", &LittleStateMachine::State_TweezersEnd}});
  return table;
}

void CPCleanGamePlayScene::LittleStateMachine::State_CupBegin() {
  _gamePlayScene->BringTool(_gamePlayScene->_cup);
  // Restarts the step count that State_CupUpdate hands to PlayRubLevel.
  _steps = 0;
}

void CPCleanGamePlayScene::LittleStateMachine::State_CupUpdate() {
  CleanGamePlayScene::RubLevel cupOfWater;
  cupOfWater.tool = _gamePlayScene->_cup;
  cupOfWater.stage = ECleanStage::Clean_LV2;
  cupOfWater.toolSound = ESoundType::SFX_Clean_02_WaterGun;
  cupOfWater.toolParticle = EParticleType::FX_BlowAir;
  cupOfWater.position = EParticlePosition::Cup;
  // A true result is the only way from the cup to the tweezers.
  if (_gamePlayScene->PlayRubLevel(cupOfWater, _steps)) SwitchState(tweezers);
}

void CPCleanGamePlayScene::LittleStateMachine::State_TweezersBegin() {
  _gamePlayScene->BringTool(_gamePlayScene->_tweezers);
  // The cup used the same counter, so it must go back to 0 for the tweezers to begin at their
  // first step.
  _steps = 0;
}

void CPCleanGamePlayScene::LittleStateMachine::State_TweezersUpdate() {
  CPCleanGamePlayScene& scene = *_gamePlayScene;
  ClickAnimation* tool = scene._clickAnimation.Get();
  switch (_steps) {
    case 0:
      if (!scene.HandOnPosition()) return;
      // The pieces were made for rubbing; the taps start counting now, so the lifts of the
      // cup's rubbing are not taken for tweezers taps.
      for (const auto& piece : scene._dirtyItemPieces) {
        if (piece) piece->AddTapButton();
      }
      // Passes true where the bronzes' rubbing levels pass false, matching the tap check in step
      // 1.
      scene.ArmLevel(scene._tweezers, ECleanStage::Clean_LV3, true, ESoundType::Unknown,
                     EParticleType::Unknown);
      if (tool) tool->SetParticlePosition(EParticlePosition::Tweezers);
      _steps = 1;
      return;
    case 1:
      // A piece must be tapped more than kTweezersTaps times: with 1, the first tap is not enough
      // and the second finishes it.
      if (!scene.CheckIfAllClean(true, kTweezersTaps)) return;
      if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists()) {
        sounds->Play(ESoundType::SFX_General_CompleteScene);
      }
      if (tool) tool->Flyaway();
      _steps = 2;
      return;
    case 2:
      // Advanced before the test, so the timer runs while the hand and the tool are still on their
      // way. The waits overlap, and the longest decides when the scene ends.
      scene._timer.Update(engine::Time::DeltaTime());
      if (!scene.HandOnPosition() || !scene.ToolGone() || !scene._timer.OutOfTime()) return;
      scene._timer.Reset();
      if (tool) tool->SetParticlePosition(EParticlePosition::Unknown);
      // Step 3 has no case of its own, so the default branch idles and Finish is not called again
      // on later frames.
      _steps = 3;
      scene.Finish(ETransitionSceneMethod::CleanRepair);
      return;
    default:
      return;
  }
}
