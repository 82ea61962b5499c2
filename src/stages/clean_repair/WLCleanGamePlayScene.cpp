/*
 * Plays a cleaning stage in four states, in the order cup, brush, wash, potion: two rubbing
 * levels, a washer that fills by itself, then a potion held over the water and a green button that
 * drains it and finishes the stage. The scene's OnUpdate starts the state machine on the first
 * frame that may be played and then drives it once a frame. Inside a state, _steps picks the work
 * of the frame; a step either moves on itself, waits for a condition, or waits for a water tween
 * whose callback raises the count. Objects and tap angle belong to the scene, steps, tweens and
 * button press to the machine.
 */
#include "stages/clean_repair/WLCleanGamePlayScene.h"

#include <algorithm>

#include "modes/TransitionScene.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/MonoSingleton.h"
#include "framework/RectUtility.h"
#include "framework/StateTable.h"
#include "modes/HintAnimation.h"
#include "pieces/ClickAnimation.h"
#include "pieces/Fly.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/TouchGoalPoints.h"
#include "stages/clean_repair/DirtyItemPiece.h"

namespace {

// Null when the service does not exist, so each caller checks the pointer before it plays or stops
// anything.
SoundManager* Sounds() { return Tessel::MonoSingleton<SoundManager>::IfExists(); }
ParticleManager* Particles() { return Tessel::MonoSingleton<ParticleManager>::IfExists(); }

// Accepts null, so an object that is not set in the scene is passed over.
void Show(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

// A new pivot for a rectangle that stays where it is on the screen.
void SetPivotInPlace(engine::RectTransform& rect, glm::vec2 pivot) {
  // The anchored position is where the pivot sits, so moving only the pivot would shift the
  // picture the other way. The position is therefore moved by the same share of the scaled size:
  // with a width of 200 at scale 1, going from pivot x 0.5 to 0.85 adds 0.35 * 200 = 70. At scale
  // 0 the correction would be 0, so call this before shrinking the rectangle. Rotation is not
  // taken into account.
  glm::vec2 size(rect.GetRect().width, rect.GetRect().height);
  glm::vec2 scale(rect.LocalScale());
  rect.SetAnchoredPosition(rect.AnchoredPosition() + (pivot - rect.Pivot()) * size * scale);
  rect.SetPivot(pivot);
}

}  // namespace

// Puts the washer in its resting look: no water, no green button, paddles off, tap closed. The
// machine is only set up here; its first state waits for OnUpdate.
void WLCleanGamePlayScene::Init(CulturalRelic* culturalRelic) {
  CleanGamePlayScene::Init(culturalRelic);
  Show(_water.Get(), false);
  Show(_buttonGreen.Get(), false);
  TurnPaddles(false);
  _tapDegrees = 0;
  SetTapAngle();
  _stateMachine = std::make_unique<LittleStateMachine>(this);
  _stateMachine->Init();
}

void WLCleanGamePlayScene::OnUpdate(const TouchList& touches) {
  CleanGamePlayScene::OnUpdate(touches);
  if (!_stateMachine || !_canPlay) return;
  // "None" is the name read while no state has been entered yet, so the clean starts once, and
  // only after _canPlay lets the frame through.
  if (_stateMachine->GetCurStateName() == "None") _stateMachine->StartClean();
  _stateMachine->OnUpdate();
}

// Ends the running tweens with the scene, since they work on its objects and their callbacks
// advance its machine.
void WLCleanGamePlayScene::OnDestroy() {
  if (_stateMachine) _stateMachine->Stop();
}

// Empty slots count as arrived, and an empty list gives true, so neither holds up the wash.
bool WLCleanGamePlayScene::CheckIfAllArrived() const {
  return std::all_of(_dirtyItemPieces.begin(), _dirtyItemPieces.end(),
                     [](const auto& piece) { return !piece || piece->IsArrived(); });
}

// The angle is counted in whole degrees rather than read back from the rotation, where rounding
// could leave the closed tap a hair below 0 (read as 359.99...) and it would never close.
bool WLCleanGamePlayScene::TurnOnTap() {
  // Turns one degree per call and stops at the limit. The wash calls it once a frame, so the
  // opening lasts kTapOpenDegrees frames, whatever the frame rate.
  _tapDegrees = std::min(_tapDegrees + 1, kTapOpenDegrees);
  SetTapAngle();
  return _tapDegrees >= kTapOpenDegrees;
}

bool WLCleanGamePlayScene::TurnOffTap() {
  _tapDegrees = std::max(_tapDegrees - 1, 0);
  SetTapAngle();
  return _tapDegrees <= 0;
}

// Writes the counted degrees to z and keeps the other two angles. Without a tap object the count
// still runs, so the wash steps waiting on it go on.
void WLCleanGamePlayScene::SetTapAngle() {
  if (!_tap) return;
  glm::vec3 euler = _tap->GetTransform().LocalEulerAngles();
  euler.z = static_cast<float>(_tapDegrees);
  _tap->GetTransform().SetLocalEulerAngles(euler);
}

void WLCleanGamePlayScene::TurnPaddles(bool isOn) {
  Show(_paddlesOn.Get(), isOn);
  Show(_paddlesOff.Get(), !isOn);
}

// Tells which touch moves the stage on. The state names compared here must match those in the
// state table. Cup and brush are left to the base class, wash needs no touch, and potion asks for
// a hold over the water and then a tap on the green button.
bool WLCleanGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay || !_stateMachine) return false;
  const std::string state = _stateMachine->GetCurStateName();
  if (state == "potion") {
    const int steps = _stateMachine->Steps();
    engine::Object* water = _water.Get();
    auto* waterRect = water ? engine::RectTransform::Of(water->GetTransform()) : nullptr;
    if (steps == 1 && waterRect && water->ActiveInHierarchy() && !_stopClean) {
      // Pour over the water long enough for the bottle to tip and the potion to work.
      goal = {};
      goal.kind = TouchGoal::Kind::Hold;
      goal.holdSeconds = 4.5f;
      goal.Add(TouchGoalPoints::ScreenCentreOf(*waterRect));
      goal.expected = water;
      return true;
    }
    engine::Object* green = _buttonGreen.Get();
    auto* greenRect = green ? engine::RectTransform::Of(green->GetTransform()) : nullptr;
    // The button shows from step 2, while the bottle is still flying off, and a press then already
    // counts; after the press there is nothing left to tap.
    if (steps >= 2 && steps <= 3 && greenRect && green->ActiveInHierarchy() &&
        !_stateMachine->ButtonClicked()) {
      goal = {};
      goal.kind = TouchGoal::Kind::Tap;
      goal.Add(TouchGoalPoints::ScreenCentreOf(*greenRect));
      goal.expected = green;
      return true;
    }
    // The other potion steps wait for the hand, a tween or a timer, not for a touch.
    return false;
  }
  if (state == "wash") return false;
  return CleanGamePlayScene::NextTouchGoal(goal);
}

const Tessel::StateTable& WLCleanGamePlayScene::LittleStateMachine::GetStateTable() const {
  using M = LittleStateMachine;
  // Built on the first call and shared by all machines of this type. Cup and brush have no End
  // method, as they leave nothing to undo.
  static const Tessel::StateTable table =
      Tessel::StateTable::For<M>()
          .States({{"cup", &M::cup}, {"brush", &M::brush}, {"wash", &M::wash}, {"potion", &M::potion}})
          .Methods({{"State_CupBegin", &M::State_CupBegin},
                    {"State_CupUpdate", &M::State_CupUpdate},
                    {"State_BrushBegin", &M::State_BrushBegin},
                    {"State_BrushUpdate", &M::State_BrushUpdate},
                    {"State_WashBegin", &M::State_WashBegin},
                    {"State_WashUpdate", &M::State_WashUpdate},
                    {"State_WashEnd", &M::State_WashEnd},
                    {"State_PotionBegin", &M::State_PotionBegin},
                    {"State_PotionUpdate", &M::State_PotionUpdate},
                    {"State_PotionEnd", &M::State_PotionEnd}});
  return table;
}

// The two handles cover the water and the hopping button. The tweens that shrink and settle the
// pieces have no handle, so they are found through the scene, which each was given as its target.
void WLCleanGamePlayScene::LittleStateMachine::Stop() {
  _waterTween.Kill();
  _sequence.Kill();
  engine::Tweens::Kill(*_gamePlayScene);
}

void WLCleanGamePlayScene::LittleStateMachine::State_CupBegin() {
  _gamePlayScene->BringTool(_gamePlayScene->_cup);
  _steps = 0;
}

void WLCleanGamePlayScene::LittleStateMachine::State_CupUpdate() {
  CleanGamePlayScene::RubLevel waterGun;
  waterGun.tool = _gamePlayScene->_cup;
  waterGun.stage = ECleanStage::Clean_LV1;
  waterGun.toolSound = ESoundType::SFX_Clean_02_WaterGun;
  waterGun.toolParticle = EParticleType::FX_BlowWater;
  waterGun.position = EParticlePosition::WaterGun;
  waterGun.toolParticleOffAsItFlies = true;
  // The level is described afresh each frame and played with the step count that Begin set to 0;
  // true means the level is over.
  if (_gamePlayScene->PlayRubLevel(waterGun, _steps)) SwitchState(brush);
}

void WLCleanGamePlayScene::LittleStateMachine::State_BrushBegin() {
  _gamePlayScene->BringTool(_gamePlayScene->_brush);
  _steps = 0;
}

void WLCleanGamePlayScene::LittleStateMachine::State_BrushUpdate() {
  CleanGamePlayScene::RubLevel smallBrush;
  smallBrush.tool = _gamePlayScene->_brush;
  smallBrush.stage = ECleanStage::Clean_LV2;
  smallBrush.pieceSound = ESoundType::SFX_Clean_Brush;
  smallBrush.pieceParticle = EParticleType::FX_CleanBubble;
  smallBrush.position = EParticlePosition::BrushLittle;
  smallBrush.pauseHintAsItFlies = true;
  smallBrush.positionOffOnceGone = true;
  if (_gamePlayScene->PlayRubLevel(smallBrush, _steps)) SwitchState(wash);
}

void WLCleanGamePlayScene::LittleStateMachine::State_WashBegin() {
  _steps = 0;
  // The washer works alone, so the tool is hidden until State_WashEnd shows it again.
  if (ClickAnimation* tool = _gamePlayScene->_clickAnimation.Get()) tool->GetObject().SetActive(false);
}

void WLCleanGamePlayScene::LittleStateMachine::State_WashUpdate() {
  WLCleanGamePlayScene& scene = *_gamePlayScene;
  engine::Object* tap = scene._tap.Get();
  switch (_steps) {
    case 0:
      for (const auto& piece : scene._dirtyItemPieces) {
        if (!piece) continue;
        // The new parent comes before the shrink below, because the local scale read there is
        // relative to the parent.
        if (tap && tap->Parent()) piece->GetObject().SetParent(tap->Parent(), true);
        piece->Move();
        // Shrunk on the way, so the pieces fit into the tub together.
        engine::Transform& transform = piece->GetTransform();
        engine::Tweens::Scale(transform, transform.LocalScale() * kPieceInWasherScale, kPieceShrinkSeconds)
            .SetTarget(&scene);
      }
      _steps = 1;
      return;
    case 1:
      // All pieces must land before any is settled. Each then slides to the exact position of its
      // fly target; a piece without a Fly or a target stays where it landed. The next step does
      // not wait for this slide.
      if (!scene.CheckIfAllArrived()) return;
      for (const auto& piece : scene._dirtyItemPieces) {
        const Fly* fly = piece ? piece->GetObject().GetComponent<Fly>() : nullptr;
        if (const FlyTarget* place = fly ? fly->Target() : nullptr) {
          engine::Tweens::Move(piece->GetTransform(), place->GetTransform().Position(),
                               kPieceSettleSeconds)
              .SetTarget(&scene);
        }
      }
      _steps = 2;
      return;
    case 2: {
      // Returns on each frame until the tap is fully open, so everything below runs once.
      if (!scene.TurnOnTap()) return;
      scene.TurnPaddles(true);
      if (scene._paddlesOn && scene._buttonGreen) {
        scene._paddlesOn->SetParent(scene._buttonGreen->Parent(), true);
      }
      if (engine::Object* water = scene._water.Get()) {
        water->SetActive(true);
        if (auto* rect = engine::RectTransform::Of(water->GetTransform())) {
          // The water will grow out of this point, 85% along its width and 20% along its height.
          // It must be set before the scale becomes 0, or the shift that keeps the rectangle in
          // place would be lost.
          SetPivotInPlace(*rect, {0.85f, 0.2f});
        }
        water->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::Ref<WLCleanGamePlayScene> owner(&scene);
        _waterTween = engine::Tweens::Scale(water->GetTransform(), glm::vec3(1.0f), kWaterFillSeconds)
                          .SetDelay(kWaterFillDelay)
                          .SetTarget(&scene)
                          .OnComplete([owner] {
                            // Raises the step from 3 to 4 when the water is full. The scene and
                            // its machine are checked because the callback runs long after this
                            // frame.
                            if (owner && owner->_stateMachine) owner->_stateMachine->RaiseSteps();
                          });
      }
      if (tap) {
        if (ParticleManager* particles = Particles()) {
          particles->Play(tap->GetTransform().Position(), EParticleType::FX_TapWater, tap);
        }
        if (SoundManager* sounds = Sounds()) sounds->Play(ESoundType::SFX_Clean_02_WaterFill, tap);
      }
      _steps = 3;
      return;
    }
    case 3:
      return;  // the water fills; its tween moves on
    case 4:
      // The flow and its sound end before the tap starts to turn back.
      if (tap) {
        if (ParticleManager* particles = Particles()) particles->Stop(EParticleType::FX_TapWater, tap);
        if (SoundManager* sounds = Sounds()) sounds->Stop(ESoundType::SFX_Clean_02_WaterFill, tap);
      }
      _steps = 5;
      return;
    case 5:
      if (scene.TurnOffTap()) _steps = 6;
      return;
    case 6:
      _steps = 7;
      return;
    case 7:
      SwitchState(potion);
      return;
    default:
      return;
  }
}

void WLCleanGamePlayScene::LittleStateMachine::State_WashEnd() {
  _steps = -1;
  if (ClickAnimation* tool = _gamePlayScene->_clickAnimation.Get()) tool->GetObject().SetActive(true);
}

void WLCleanGamePlayScene::LittleStateMachine::State_PotionBegin() {
  WLCleanGamePlayScene& scene = *_gamePlayScene;
  scene.BringTool(scene._potion);
  if (engine::Object* green = scene._buttonGreen.Get()) {
    engine::Button* button = green->GetComponent<engine::Button>();
    if (!button) button = &green->AddComponent<engine::Button>();
    // Drops the listener of an earlier entry first, so one press is not handled twice.
    if (_buttonListener) button->OnClick().RemoveListener(_buttonListener);
    engine::Ref<WLCleanGamePlayScene> owner(&scene);
    _buttonListener = button->OnClick().AddListener(scene, [owner] {
      if (owner && owner->_stateMachine) owner->_stateMachine->OnGreenButton();
    });
  }
  // The pieces are in the washer now: nothing to rub or hit any more.
  for (const auto& piece : scene._dirtyItemPieces) {
    if (!piece) continue;
    if (auto* image = piece->GetObject().GetComponent<engine::Image>()) image->SetRaycastTarget(false);
  }
  _timer.Reset();
  // The one-second pause of step 6, after the water has drained.
  _timer.SetTime(1.0f);
  _steps = 0;
  _buttonClick = false;
}

// Only notes the press and plays its sound; State_PotionUpdate acts on it in step 3. Further
// presses are ignored until the state begins again.
void WLCleanGamePlayScene::LittleStateMachine::OnGreenButton() {
  if (_buttonClick) return;
  if (SoundManager* sounds = Sounds(); sounds && _gamePlayScene->_buttonGreen) {
    sounds->Play(ESoundType::SFX_Clean_02_PressButtonWasher, _gamePlayScene->_buttonGreen.Get());
  }
  _buttonClick = true;
}

// The jump ends where it starts, so the button hops on the spot, again and again, until step 3
// stops it.
void WLCleanGamePlayScene::LittleStateMachine::JumpGreenButton() {
  engine::Object* green = _gamePlayScene->_buttonGreen.Get();
  if (!green) return;
  engine::Transform& transform = green->GetTransform();
  _sequence = engine::Tweens::LocalJump(transform, transform.LocalPosition(), 5.0f, 1, 0.3f, false);
  _sequence.SetLoops(-1).SetTarget(_gamePlayScene);
}

void WLCleanGamePlayScene::LittleStateMachine::State_PotionUpdate() {
  WLCleanGamePlayScene& scene = *_gamePlayScene;
  ClickAnimation* tool = scene._clickAnimation.Get();
  engine::Object* water = scene._water.Get();
  engine::Image* waterImage = water ? water->GetComponent<engine::Image>() : nullptr;
  switch (_steps) {
    case 0: {
      if (!scene.HandOnPosition()) return;
      // Armed without sound or particle; the potion's own are set on the tool just below.
      scene.ArmLevel(scene._potion, ECleanStage::Clean_LV3, true, ESoundType::Unknown,
                     EParticleType::Unknown);
      if (tool) {
        tool->SetParticlePosition(EParticlePosition::Potion);
        tool->SetParticle(EParticleType::FX_WateDrop);
        tool->SetSound(ESoundType::SFX_Clean_02_AddPotion);
        engine::Ref<engine::Object> waterRef(water);
        engine::Ref<ClickAnimation> toolRef(tool);
        // The condition for the potion timer to run: the water's rectangle contains the tool's. It
        // is asked again on later frames, so both objects are held by Ref and count as not
        // touching once either is gone.
        tool->SetShouldUpdatePotionTimer([waterRef, toolRef]() {
          if (!waterRef || !toolRef) return false;
          auto* waterRect = engine::RectTransform::Of(waterRef->GetTransform());
          auto* toolRect = engine::RectTransform::Of(toolRef->GetTransform());
          return waterRect && toolRect && Tessel::RectUtility::Contains(*waterRect, *toolRect);
        });
      }
      if (scene._hintAnimation) scene._hintAnimation->Restart();
      _steps = 1;
      return;
    }
    case 1:
      // Enough pouring: the pieces become clean at once, the water reddens and the green button
      // replaces the red one.
      if (!tool || !tool->PotionTimer().OutOfTime()) return;
      for (const auto& piece : scene._dirtyItemPieces) {
        if (piece) piece->CleanImmediate(true);
      }
      if (waterImage) {
        // Full red: the colour's channels run from 0 to 1.
        engine::Color colour = waterImage->GetColor();
        colour.r = 1.0f;
        waterImage->SetColor(colour);
      }
      if (scene._hintAnimation) scene._hintAnimation->Pause();
      Show(scene._buttonRed.Get(), false);
      Show(scene._buttonGreen.Get(), true);
      JumpGreenButton();
      // Silenced before it leaves, so the bottle does not drip or sound on its way out.
      tool->SetParticle(EParticleType::Unknown);
      tool->SetSound(ESoundType::Unknown);
      tool->Flyaway();
      _steps = 2;
      return;
    case 2:
      if (!scene.ToolGone()) return;
      if (tool) tool->SetParticlePosition(EParticlePosition::Unknown);
      _steps = 3;
      return;
    case 3:
      if (!_buttonClick) return;
      scene.TurnPaddles(false);
      // Rewinding first puts the button back at its resting place; killing alone would leave it
      // wherever the hop had got to.
      _sequence.Rewind();
      _sequence.Kill();
      _sequence = {};
      if (waterImage) {
        engine::Color colour = waterImage->GetColor();
        // Makes the water a little clearer, for example alpha 0.9 becomes 0.7; anything below 0.2
        // ends at 0.
        colour.a = std::clamp(colour.a - 0.2f, 0.0f, 1.0f);
        waterImage->SetColor(colour);
      }
      _steps = 4;
      return;
    case 4: {
      // Set before the tween starts, so its callback raises 5 to 6. Without water there is nothing
      // to drain and step 5 is skipped.
      _steps = 5;
      if (!water) {
        _steps = 6;
        return;
      }
      if (auto* rect = engine::RectTransform::Of(water->GetTransform())) {
        // Back to the middle, so the water shrinks towards its centre rather than the corner it
        // grew from. It is hidden at a fifth of its size, when the tween completes.
        SetPivotInPlace(*rect, {0.5f, 0.5f});
      }
      engine::Ref<WLCleanGamePlayScene> owner(&scene);
      _waterTween = engine::Tweens::Scale(water->GetTransform(), glm::vec3(0.2f, 0.2f, 1.0f),
                                          kWaterDrainSeconds)
                        .SetTarget(&scene)
                        .OnComplete([owner] {
                          if (!owner || !owner->_stateMachine) return;
                          Show(owner->_water.Get(), false);
                          if (SoundManager* sounds = Sounds()) {
                            sounds->Play(ESoundType::SFX_General_CompleteScene);
                          }
                          owner->_stateMachine->RaiseSteps();
                        });
      return;
    }
    case 5:
      return;  // the water drains; its tween moves on
    case 6:
      _timer.Update(engine::Time::DeltaTime());
      if (!_timer.OutOfTime()) return;
      _timer.Reset();
      _steps = 7;
      return;
    case 7:
      // A second wait, on the scene's own timer and not the machine's, which step 6 used.
      scene._timer.Update(engine::Time::DeltaTime());
      if (!scene._timer.OutOfTime()) return;
      scene._timer.Reset();
      _steps = 8;  // finished: asked once
      scene.Finish(ETransitionSceneMethod::CleanRepair);
      return;
    default:
      return;
  }
}

// Leaves the tool visible and the hint running again, and sets the step to -1, which matches no
// step of the update.
void WLCleanGamePlayScene::LittleStateMachine::State_PotionEnd() {
  _steps = -1;
  WLCleanGamePlayScene& scene = *_gamePlayScene;
  if (ClickAnimation* tool = scene._clickAnimation.Get()) tool->GetObject().SetActive(true);
  if (scene._hintAnimation) scene._hintAnimation->Restart();
}
