/*
 * Plays the three cleaning levels as one chain of states, advanced by Step once a frame. Each
 * level brings its tool, waits for the hand, arms the dirt for rubbing, and sends the tool off
 * when all is clean. The next tool comes only after the hand is in position and the previous tool
 * is gone. After the third level a timer runs out and the scene finishes. The base class supplies
 * the tool, the hand and the cleaning checks.
 */
#include "stages/clean_repair/BCCleanGamePlayScene.h"

#include "modes/TransitionScene.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "engine/core/Time.h"
#include "framework/MonoSingleton.h"
#include "pieces/ClickAnimation.h"
#include "services/SoundManager.h"

void BCCleanGamePlayScene::Init(CulturalRelic* culturalRelic) {
  CleanGamePlayScene::Init(culturalRelic);
  _state = ECleanStage::BeforeReadyToClean;
}

void BCCleanGamePlayScene::OnUpdate(const TouchList& touches) {
  // Holds back the base update as well as the steps until play is allowed.
  if (!_canPlay) return;
  // Runs before the base update, so a level armed here is already armed when this frame's touches
  // are handled.
  Step();
  CleanGamePlayScene::OnUpdate(touches);
}

void BCCleanGamePlayScene::Step() {
  ClickAnimation* tool = _clickAnimation.Get();
  // Every case makes at most one move and then leaves, so even with all conditions met the tool is
  // brought in one frame and armed in the next at the earliest.
  switch (_state) {
    case ECleanStage::BeforeReadyToClean:
      BringTool(_imageLV1);
      _state = ECleanStage::ReadyToClean;
      break;
    case ECleanStage::ReadyToClean:
      // While the condition fails the state stays as it is and is tried again next frame.
      if (!HandOnPosition()) break;
      ArmLevel(_imageLV1, ECleanStage::Clean_LV1, false, ESoundType::SFX_Clean_Brush,
               EParticleType::FX_CleanBubble);
      if (tool) tool->SetParticlePosition(EParticlePosition::Brush);
      _state = ECleanStage::Clean_LV1;
      break;
    case ECleanStage::Clean_LV1:
      if (!CheckIfAllClean(false, -1)) break;
      if (tool) tool->Flyaway();
      _state = ECleanStage::Clean_LV1_Finished;
      break;
    case ECleanStage::Clean_LV1_Finished:
      // Both waits matter: the levels share one tool object, and BringTool would otherwise reuse
      // it while it is still flying off.
      if (!HandOnPosition() || !ToolGone()) break;
      BringTool(_imageLV2);
      _state = ECleanStage::BeforeClean_LV2;
      break;
    case ECleanStage::BeforeClean_LV2:
      if (!HandOnPosition()) break;
      ArmLevel(_imageLV2, ECleanStage::Clean_LV2, false, ESoundType::SFX_Clean_01_Awl,
               EParticleType::FX_DiggClean);
      if (tool) tool->SetParticlePosition(EParticlePosition::Awl);
      _state = ECleanStage::Clean_LV2;
      break;
    case ECleanStage::Clean_LV2:
      if (!CheckIfAllClean(false, -1)) break;
      if (tool) tool->Flyaway();
      _state = ECleanStage::Clean_LV2_Finished;
      break;
    case ECleanStage::Clean_LV2_Finished:
      if (!HandOnPosition() || !ToolGone()) break;
      BringTool(_imageLV3);
      _state = ECleanStage::BeforeClean_LV3;
      break;
    case ECleanStage::BeforeClean_LV3:
      if (!HandOnPosition()) break;
      // No sound or particle is passed for this level; the air gun's are set on the tool itself
      // just below.
      ArmLevel(_imageLV3, ECleanStage::Clean_LV3, false, ESoundType::Unknown,
               EParticleType::Unknown);
      if (tool) {
        tool->SetSound(ESoundType::SFX_Clean_01_AirGun);
        tool->SetParticle(EParticleType::FX_BlowAir);
        tool->SetParticlePosition(EParticlePosition::AirGun);
      }
      _state = ECleanStage::Clean_LV3;
      break;
    case ECleanStage::Clean_LV3:
      if (!CheckIfAllClean(false, -1)) break;
      if (tool) {
        // Undoes the sound set when the level was armed, before the tool leaves.
        tool->SetSound(ESoundType::Unknown);
        tool->Flyaway();
      }
      if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists()) {
        sounds->Play(ESoundType::SFX_General_CompleteScene);
      }
      _state = ECleanStage::Clean_LV3_Finished;
      break;
    case ECleanStage::Clean_LV3_Finished:
      if (!HandOnPosition() || !ToolGone()) break;
      UpdateHUDState(nullptr);
      if (tool) {
        tool->SetParticle(EParticleType::Unknown);
        tool->SetParticlePosition(EParticlePosition::Unknown);
      }
      _state = ECleanStage::AfterClean;
      break;
    case ECleanStage::AfterClean:
      // The timer advances only in this state, so its wait starts after the last tool has gone.
      _timer.Update(engine::Time::DeltaTime());
      if (!_timer.OutOfTime()) break;
      // Left before Finish is called: Unknown falls to the default case, so later frames do not
      // finish the scene again.
      _state = ECleanStage::Unknown;
      _timer.Reset();
      Finish(ETransitionSceneMethod::CleanRepair);
      break;
    default:
      break;
  }
}
