#include "stages/discovery_dig/DiscoveryGamePlayScene.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/RectUtility.h"
#include "modes/CulturalRelic.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/Entrance.h"
#include "stages/discovery_dig/StagePieces.h"

namespace {

struct LocationLook {
  ESoundType barrierSound;
  bool iceStone;
  bool wallStone;
  EParticleType touchEffect;
};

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

// A picture of the whole texture turned about its middle, as the tool and the hint show it.
engine::SpritePtr CentredPicture(const engine::SpritePtr& picture) {
  if (!picture) return nullptr;
  auto centred = std::make_shared<engine::Sprite>(*picture);
  centred->pivot = {0.5f, 0.5f};
  return centred;
}

bool Overlaps(const DestroyableBarrier& barrier, const engine::RectTransform* entrance) {
  const engine::RectTransform* rect = barrier.GetRect();
  return entrance && rect && Tessel::RectUtility::Contains(*rect, *entrance);
}

}  // namespace

void DiscoveryGamePlayScene::Init(CulturalRelic* culturalRelic) {
  engine::Object& stage = GetObject();
  std::vector<Entrance*> entrances = ShownUnder<Entrance>(stage);
  for (Entrance* entrance : entrances) entrance->GetObject().SetActive(false);
  _entrance = nullptr;
  if (!entrances.empty()) {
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
    _destroyableBarriers.emplace_back(barrier);
    barrier->SetOnDestroyedCallback(Tessel::Function<DestroyableBarrier*>(
        this, &DiscoveryGamePlayScene::OnDestroyableBarriersDestroyed));
    barrier->Init();
    barrier->SetSoundType(look.barrierSound);
    barrier->SetIsIceStone(look.iceStone);
    barrier->SetIsWallStone(look.wallStone);
  }
  _isEntranceFound = false;
  _entered = false;
  _finished = false;

  std::vector<ClickAnimation*> tools = ShownUnder<ClickAnimation>(stage);
  _clickAnimation = tools.empty() ? nullptr : tools.front();
  _sprite = nullptr;
  if (ClickAnimation* tool = _clickAnimation.Get(); tool && _pickaxe) {
    tool->Init(false, ECurrentStage::Discovery, false);
    _sprite = CentredPicture(_pickaxe);
    tool->SetTexture(_sprite, false);
  }
  if (!_sprite) _sprite = CentredPicture(_pickaxe);

  if (HintAnimation* hint = _hintAnimation.Get()) {
    engine::Ref<DiscoveryGamePlayScene> self(this);
    hint->ShowHint(
        EHintType::Discovery,
        [self]() -> engine::Object* {
          DiscoveryGamePlayScene* stage = self.Get();
          return stage ? stage->RandomBarrierObject() : nullptr;
        },
        [self]() -> engine::SpritePtr {
          DiscoveryGamePlayScene* stage = self.Get();
          return stage ? stage->_sprite : nullptr;
        },
        nullptr);
  }
  _culturalRelic = culturalRelic;
}

engine::Object* DiscoveryGamePlayScene::RandomBarrierObject() const {
  if (_destroyableBarriers.empty()) return nullptr;
  const auto& chosen = _destroyableBarriers[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(_destroyableBarriers.size())))];
  return chosen ? &chosen->GetObject() : nullptr;
}

void DiscoveryGamePlayScene::OnUpdate(const TouchList& touches) {
  // The mascot's cheer ends the stage; when it never comes back (no skeleton, or something
  // replaced the animation) the stage goes on by itself.
  if (_entered && !_finished) {
    _cheerTimer.Update(engine::Time::DeltaTime());
    if (_cheerTimer.OutOfTime()) FinishOnce();
  }
  ClickAnimation* tool = _clickAnimation.Get();
  if (!_canPlay || !tool) return;
  ITiboScene* tibo = _tiboScene.Get();
  // Once entered the mascot is cheering: replaying the tool pose would cut the cheer short.
  if (!touches.empty() && _needReset && !_entered) {
    _needReset = false;
    if (tibo) tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Unknown);
  }
  tool->OnUpdate(touches);
  if (tibo) tibo->UpdateTimer(touches);
  if (HintAnimation* hint = _hintAnimation.Get()) hint->UpdateTimer(touches);
  if (ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::IfExists())
    particles->Play(touches, LookOf(_culturalRelic.Get()).touchEffect, &GetObject());
}

bool DiscoveryGamePlayScene::IsEntranceCovered() const {
  const Entrance* entrance = _entrance.Get();
  if (!entrance) return false;
  const auto* rect = engine::RectTransform::Of(entrance->GetTransform());
  return std::any_of(_destroyableBarriers.begin(), _destroyableBarriers.end(),
                     [rect](const engine::Ref<DestroyableBarrier>& barrier) {
                       return barrier && Overlaps(*barrier, rect);
                     });
}

void DiscoveryGamePlayScene::OnDestroyableBarriersDestroyed(DestroyableBarrier* barrier) {
  std::erase_if(_destroyableBarriers, [barrier](const engine::Ref<DestroyableBarrier>& entry) {
    return !entry || entry.Get() == barrier;
  });
  if (!_entrance) {
    // A template without an entrance is done when nothing is left to break.
    if (_destroyableBarriers.empty()) Enter();
    return;
  }
  if (_isEntranceFound || IsEntranceCovered()) return;
  if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
    sounds->Play(ESoundType::SFX_Discovery_EntranceFound);
  _isEntranceFound = true;
}

void DiscoveryGamePlayScene::OnEntranceSelected() {
  if (_entered || IsEntranceCovered()) return;
  if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists())
    sounds->Play(ESoundType::SFX_Discovery_EnterEntrance, &GetObject());
  if (Entrance* entrance = _entrance.Get())
    if (engine::Button* button = entrance->GetButton()) button->SetInteractable(false);
  Enter();
}

void DiscoveryGamePlayScene::Enter() {
  if (_entered) return;
  _entered = true;
  _cheerTimer.Reset();
  _cheerTimer.SetTime(kCheerTimeout);
  ITiboScene* tibo = _tiboScene.Get();
  if (!tibo) {
    FinishOnce();
    return;
  }
  tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, 0, ETiboTool::Unknown);
  tibo->SetSkeletonAnimationFinishedCallback([self = engine::Ref<DiscoveryGamePlayScene>(this)] {
    if (DiscoveryGamePlayScene* stage = self.Get()) stage->FinishOnce();
    return false;
  });
}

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

void DiscoveryGamePlayScene::EnableButtons(bool enabled) {
  if (Entrance* entrance = _entrance.Get())
    if (engine::Button* button = entrance->GetButton()) button->SetInteractable(enabled && !_entered);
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

bool DiscoveryGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay || _entered) return false;
  const Entrance* entrance = _entrance.Get();
  const auto* entranceRect =
      entrance ? engine::RectTransform::Of(entrance->GetTransform()) : nullptr;
  // The topmost barrier that covers the entrance (or, without an entrance, any one left).
  const DestroyableBarrier* target = nullptr;
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend() && !target; ++it)
    if (*it && (!entranceRect || Overlaps(**it, entranceRect))) target = it->Get();
  if (!target) {
    if (!entranceRect) return false;
    goal = TouchGoal();
    goal.Add(ScreenCentreOf(*entranceRect));
    goal.expected = &entrance->GetObject();
    return true;
  }
  // A barrier drawn over its middle takes the tap first: that is the one to break.
  const auto corners = target->GetRect()->GetWorldCorners();
  const glm::vec2 middle = glm::vec2(corners[0] + corners[2]) * 0.5f;
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend(); ++it) {
    if (it->Get() == target) break;
    if (*it && (*it)->GetRect() && Tessel::RectUtility::Contains(middle, *(*it)->GetRect())) {
      target = it->Get();
      break;
    }
  }
  const glm::vec2 point = engine::RectTransformUtility::WorldToScreenPoint(
      *target->GetRect(), glm::vec3(middle, 0.0f));
  goal = TouchGoal();
  goal.Add(point);
  goal.expected = &target->GetObject();
  return true;
}
