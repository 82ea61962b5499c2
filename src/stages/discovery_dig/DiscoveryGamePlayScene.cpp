/*
 * Runs the stage in which barriers are broken until one randomly chosen entrance lies open and is
 * tapped. Init fills the barrier list, each destroyed barrier takes itself out through its
 * callback, and that list with one shared cover test decides when the entrance is found, whether
 * its tap counts, where the hint points and what to touch next. Entering starts the mascot's cheer
 * beside a timer, and whichever ends first finishes the stage into the dig transition. A stage
 * without an entrance enters when its last barrier is gone.
 */
#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/RectUtility.h"
#include "modes/CulturalRelic.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "services/SoundManager.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/Entrance.h"
#include "stages/discovery_dig/StagePieces.h"

namespace {

// What the relic's location changes in this stage: the barriers' sound and stone flags, and the
// effect shown at a touch.
struct LocationLook {
  ESoundType barrierSound;
  bool iceStone;
  bool wallStone;
  EParticleType touchEffect;
};

// A null relic is treated as an unknown location and gets the default look, so callers need not
// check.
LocationLook LookOf(const CulturalRelic* relic) {
  switch (relic ? relic->GetData()._location : ELocation::Unknown) {
    case ELocation::Jungle:
      return {ESoundType::SFX_Discovery_01_CutLeaf, false, true, EParticleType::FX_DiggWall};
    case ELocation::Snowfield:
      return {ESoundType::SFX_Discovery_02_BreakIce, true, false, EParticleType::FX_DiggIce};
    case ELocation::Field:
      return {ESoundType::SFX_Discovery_01_CutLeaf, false, false, EParticleType::FX_Digg};
    default:
      return {ESoundType::Unknown, false, false, EParticleType::FX_DiggWall};
  }
}

// A barrier is in the way while it lies over the entrance's middle: a neighbour whose rectangle
// only reaches over an edge leaves the entrance plain to see and to tap.
bool Covers(const DestroyableBarrier& barrier, const engine::RectTransform* entrance) {
  // With the entrance's middle at x = 300, a barrier from 250 to 350 can cover it, while one from
  // 310 to 500 does not, even if it overlaps the entrance's right edge. A missing rectangle on
  // either side means not covered.
  const engine::RectTransform* rect = barrier.GetRect();
  return entrance && rect && Tessel::RectUtility::Contains(WorldMiddleOf(*entrance), *rect);
}

}  // namespace

void DiscoveryGamePlayScene::Init(CulturalRelic* culturalRelic) {
  engine::Object& stage = GetObject();
  std::vector<Entrance*> entrances = ShownUnder<Entrance>(stage);
  // All are hidden first, so that only the one drawn below can be seen.
  for (Entrance* entrance : entrances) entrance->GetObject().SetActive(false);
  _entrance = nullptr;
  if (!entrances.empty()) {
    // The draw is used as an index, so it has to stay below the size: 0, 1 or 2 for three
    // entrances.
    Entrance* chosen = entrances[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(entrances.size())))];
    chosen->GetObject().SetActive(true);
    chosen->SetOnClickCallBack(
        Tessel::Function<>(this, &DiscoveryGamePlayScene::OnEntranceSelected));
    chosen->Init();
    _entrance = chosen;
  }

  const LocationLook look = LookOf(culturalRelic);
  _destroyableBarriers.clear();
  for (DestroyableBarrier* barrier : ShownUnder<DestroyableBarrier>(stage)) {
    // The order matters: NextTouchGoal walks this list from the back and takes the last entry as
    // the topmost.
    _destroyableBarriers.emplace_back(barrier);
    barrier->SetOnDestroyedCallback(Tessel::Function<DestroyableBarrier*>(
        this, &DiscoveryGamePlayScene::OnDestroyableBarriersDestroyed));
    barrier->Init();
    barrier->SetSoundType(look.barrierSound);
    barrier->SetIsIceStone(look.iceStone);
    barrier->SetIsWallStone(look.wallStone);
  }
  // Cleared so that the stage can be found, entered and finished afresh after another Init.
  _isEntranceFound = false;
  _entered = false;
  _finished = false;

  _clickAnimation = ArmTool(stage, ECurrentStage::Discovery, _pickaxe, _sprite);
  ShowToolHint(_hintAnimation.Get(), EHintType::Discovery, *this);
  _culturalRelic = culturalRelic;
}

// Null once the stage is entered and nothing covers the entrance, since there is nothing left to
// point at.
engine::Object* DiscoveryGamePlayScene::HintObject() const {
  Entrance* entrance = _entrance.Get();
  if (!entrance) return RandomObjectOf(_destroyableBarriers);
  // What the child must touch next: a barrier in the entrance's way, else the entrance itself.
  _hintCandidates.clear();
  const auto* rect = engine::RectTransform::Of(entrance->GetTransform());
  for (const engine::Ref<DestroyableBarrier>& barrier : _destroyableBarriers)
    if (barrier && Covers(*barrier, rect)) _hintCandidates.push_back(barrier);
  if (_hintCandidates.empty()) return _entered ? nullptr : &entrance->GetObject();
  return RandomObjectOf(_hintCandidates);
}

void DiscoveryGamePlayScene::OnUpdate(const TouchList& touches) {
  // The mascot's cheer ends the stage; when it never comes back (no skeleton, or something
  // replaced the animation) the stage goes on by itself.
  if (_entered && !_finished) {
    // Runs before the _canPlay check below, so the stage still moves on when play is blocked
    // during the cheer.
    _cheerTimer.Update(engine::Time::DeltaTime());
    if (_cheerTimer.OutOfTime()) FinishOnce();
  }
  ClickAnimation* tool = _clickAnimation.Get();
  if (!_canPlay || !tool) return;
  ITiboScene* tibo = _tiboScene.Get();
  // Once entered the mascot is cheering: replaying the tool pose would cut the cheer short.
  if (!touches.empty() && _needReset && !_entered) {
    // Cleared at the first touch, so the pose is not restarted on every frame a finger is down.
    _needReset = false;
    if (tibo) tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Unknown);
  }
  ToolFrame(touches, *tool, tibo, _hintAnimation.Get(), LookOf(_culturalRelic.Get()).touchEffect,
            GetObject());
}

// False without an entrance, so callers that treat that case differently must test for it
// themselves.
bool DiscoveryGamePlayScene::IsEntranceCovered() const {
  const Entrance* entrance = _entrance.Get();
  if (!entrance) return false;
  const auto* rect = engine::RectTransform::Of(entrance->GetTransform());
  return std::any_of(_destroyableBarriers.begin(), _destroyableBarriers.end(),
                     [rect](const engine::Ref<DestroyableBarrier>& barrier) {
                       return barrier && Covers(*barrier, rect);
                     });
}

void DiscoveryGamePlayScene::OnDestroyableBarriersDestroyed(DestroyableBarrier* barrier) {
  // The barrier goes before the cover test below, or it would still count as lying over the
  // entrance. Entries whose barrier no longer exists go with it.
  std::erase_if(_destroyableBarriers, [barrier](const engine::Ref<DestroyableBarrier>& entry) {
    return !entry || entry.Get() == barrier;
  });
  if (!_entrance) {
    // A template without an entrance is done when nothing is left to break.
    if (_destroyableBarriers.empty()) Enter();
    return;
  }
  // Announced once. With two barriers over the entrance the first break changes nothing and the
  // second one announces it; an entrance that nothing covered is announced at the first break
  // anywhere.
  if (_isEntranceFound || IsEntranceCovered()) return;
  if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
    sounds->Play(ESoundType::SFX_Discovery_EntranceFound);
  _isEntranceFound = true;
  _entrance->ShowFound();
}

void DiscoveryGamePlayScene::OnEntranceSelected() {
  // The entrance can stick out from under a barrier and be tapped there, so the tap counts only
  // when its middle is free. It need not have been announced as found.
  if (_entered || IsEntranceCovered()) return;
  if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
    sounds->Play(ESoundType::SFX_Discovery_EnterEntrance, &GetObject());
  if (Entrance* entrance = _entrance.Get())
    if (engine::Button* button = entrance->GetButton()) button->SetInteractable(false);
  Enter();
}

// Reached from the entrance's tap or, without an entrance, from the last broken barrier.
void DiscoveryGamePlayScene::Enter() {
  if (_entered) return;
  _entered = true;
  _cheerTimer.Reset();
  _cheerTimer.SetTime(kCheerTimeout);
  ITiboScene* tibo = _tiboScene.Get();
  // Nobody to cheer, so there is nothing to wait for.
  if (!tibo) {
    FinishOnce();
    return;
  }
  tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, 0, ETiboTool::Unknown);
  // The callback holds a Ref, not a bare pointer, because the cheer may end after the stage is
  // gone.
  tibo->SetSkeletonAnimationFinishedCallback([self = engine::Ref<DiscoveryGamePlayScene>(this)] {
    if (DiscoveryGamePlayScene* stage = self.Get()) stage->FinishOnce();
    return false;
  });
}

// The cheer's callback and the timeout can both arrive; the flag lets the first through, so the
// transition is asked for once.
void DiscoveryGamePlayScene::FinishOnce() {
  if (_finished) return;
  _finished = true;
  Finish(ETransitionSceneMethod::DiscoveryDig);
}

void DiscoveryGamePlayScene::Finish(ETransitionSceneMethod method) {
  if (ITiboScene* tibo = _tiboScene.Get())
    tibo->PlayTiboAnimation(ETiboAnimation::Unknown, -1, ETiboTool::Unknown);
  GamePlayScene::Finish(method);
}

// An entrance already entered stays off even when play is allowed again. A covered one is switched
// on all the same, since OnEntranceSelected refuses its tap.
void DiscoveryGamePlayScene::EnableButtons(bool enabled) {
  if (Entrance* entrance = _entrance.Get())
    if (engine::Button* button = entrance->GetButton())
      button->SetInteractable(enabled && !_entered);
  for (const auto& barrier : _destroyableBarriers)
    if (barrier)
      if (engine::Button* button = barrier->GetButton()) button->SetInteractable(enabled);
}

void DiscoveryGamePlayScene::SetCantPlay() {
  GamePlayScene::SetCantPlay();
  EnableButtons(false);
}

void DiscoveryGamePlayScene::SetCanPlay() {
  GamePlayScene::SetCanPlay();
  EnableButtons(true);
}

// Answers the next tap that brings the stage forward; false when play is blocked, the stage is
// entered, or neither barrier nor entrance is left. The goal is left untouched then.
bool DiscoveryGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay || _entered) return false;
  const Entrance* entrance = _entrance.Get();
  const auto* entranceRect =
      entrance ? engine::RectTransform::Of(entrance->GetTransform()) : nullptr;
  // The topmost barrier that covers the entrance (or, without an entrance, any one left).
  const DestroyableBarrier* target = nullptr;
  // From the back, so with barriers A, B and C of which A and C cover the entrance, C is chosen.
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend() && !target; ++it)
    if (*it && (!entranceRect || Covers(**it, entranceRect))) target = it->Get();
  if (!target) {
    if (!entranceRect) return false;
    goal = TouchGoal();
    goal.Add(ScreenPointOf(*entranceRect, WorldMiddleOf(*entranceRect)));
    goal.expected = &entrance->GetObject();
    return true;
  }
  // A barrier drawn over its middle takes the tap first: that is the one to break.
  const glm::vec2 middle = WorldMiddleOf(*target->GetRect());
  // Only barriers later in the list than the target can lie over it, so the walk stops there. If B
  // is the target and C, though clear of the entrance, contains B's middle, C becomes the one
  // expected.
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend(); ++it) {
    if (it->Get() == target) break;
    if (*it && (*it)->GetRect() && Tessel::RectUtility::Contains(middle, *(*it)->GetRect())) {
      target = it->Get();
      break;
    }
  }
  // The point stays the first target's middle even when another barrier took its place: that one
  // contains the point, so the tap lands on it.
  const glm::vec2 point = ScreenPointOf(*target->GetRect(), middle);
  goal = TouchGoal();
  goal.Add(point);
  goal.expected = &target->GetObject();
  return true;
}
