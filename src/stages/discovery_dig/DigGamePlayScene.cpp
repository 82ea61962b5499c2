#include "stages/discovery_dig/DigGamePlayScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/RectUtility.h"
#include "modes/CulturalRelic.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/FlyTarget.h"
#include "stages/discovery_dig/DestroyableBarrier.h"
#include "stages/discovery_dig/DiggableItemPiece.h"
#include "stages/discovery_dig/StagePieces.h"

namespace {

ESoundType ClodSoundOf(ELocation location) {
  switch (location) {
    case ELocation::Jungle:
    case ELocation::Field:
      return ESoundType::SFX_Dig_01_Dirt;
    case ELocation::Snowfield:
      return ESoundType::SFX_Dig_02_Ice;
    default:
      return ESoundType::Unknown;
  }
}

ELocation LocationOf(const CulturalRelic* relic) {
  return relic ? relic->GetData()._location : ELocation::Unknown;
}

}  // namespace

DigGamePlayScene::~DigGamePlayScene() = default;

void DigGamePlayScene::Init(CulturalRelic* culturalRelic) {
  engine::Object& stage = GetObject();
  ITiboScene* tibo = _tiboScene.Get();
  engine::Object* tray = tibo ? tibo->GetDray() : nullptr;

  _flyTarget = nullptr;
  for (DiggableItemPiece* piece : ShownUnder<DiggableItemPiece>(stage)) {
    piece->Init();
    if (_flyTarget) continue;
    FlyTarget* target = piece->GetFlyTarget();
    if (!target) continue;
    _flyTarget = target;
    // Every slot flies to this one target, which sits on the mascot's tray.
    if (tray) {
      target->GetObject().SetParent(tray, true);
      if (auto* rect = engine::RectTransform::Of(target->GetTransform()))
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
  }
  _count = 0;

  const ESoundType clodSound = ClodSoundOf(LocationOf(culturalRelic));
  _destroyableBarriers.clear();
  for (DestroyableBarrier* clod : ShownUnder<DestroyableBarrier>(stage)) {
    _destroyableBarriers.emplace_back(clod);
    clod->Init();
    clod->SetOnDestroyedCallback(
        Tessel::Function<DestroyableBarrier*>(this, &DigGamePlayScene::OnClodDestroyed));
    clod->SetSoundType(clodSound);
  }

  _clickAnimation = ArmTool(stage, ECurrentStage::Dig, _pickaxe, _sprite);
  ShowToolHint(_hintAnimation.Get(), EHintType::Dig, *this);

  DealPieces(culturalRelic);
  _culturalRelic = culturalRelic;
  _timer.Reset();
  _cheering = false;
  _cheeredPiece = nullptr;
  _stage = DigStage::Dig;
}

void DigGamePlayScene::DealPieces(const CulturalRelic* relic) {
  _diggableItemPieces.clear();
  std::vector<DiggableItemPiece*> slots = ShownUnder<DiggableItemPiece>(GetObject());
  // Each picture is drawn a slot among the free ones, so dealing ends and no picture is lost
  // while a slot is free.
  std::vector<DiggableItemPiece*> free = slots;
  size_t dropped = 0;
  if (relic) {
    for (const engine::SpritePtr& picture : relic->GetData()._itemPiece) {
      if (!picture) continue;
      if (free.empty()) {
        ++dropped;
        continue;
      }
      const size_t drawn =
          static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
      DiggableItemPiece* slot = free[drawn];
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(drawn));
      slot->SetImage(picture);
      _diggableItemPieces.emplace_back(slot);
      slot->SetOnSelectedCallback(Tessel::Function<DiggableItemPiece*>(
          this, &DigGamePlayScene::OnDiggableItemPieceSelected));
      ++_count;
    }
  }
  if (dropped > 0)
    engine::Log::Warning("DIG: " + std::to_string(dropped) + " piece pictures found no slot in " +
                         GetObject().Name());
  for (DiggableItemPiece* slot : free) slot->GetObject().SetActive(false);
}

engine::Object* DigGamePlayScene::HintObject() const {
  return RandomObjectOf(_destroyableBarriers);
}

void DigGamePlayScene::OnClodDestroyed(DestroyableBarrier* clod) {
  std::erase_if(_destroyableBarriers, [clod](const engine::Ref<DestroyableBarrier>& entry) {
    return !entry || entry.Get() == clod;
  });
}

float DigGamePlayScene::Progress() const {
  if (_count <= 0) return 1.0f;
  const float left = static_cast<float>(_diggableItemPieces.size());
  return std::clamp(1.0f - left / static_cast<float>(_count), 0.0f, 1.0f);
}

void DigGamePlayScene::RemovePiece(DiggableItemPiece* piece) {
  // An arrived piece's object is gone by the end of its frame: empty entries go too.
  std::erase_if(_diggableItemPieces, [piece](const engine::Ref<DiggableItemPiece>& entry) {
    return !entry || entry.Get() == piece;
  });
}

void DigGamePlayScene::OnDiggableItemPieceSelected(DiggableItemPiece* piece) {
  if (!piece) return;
  ITiboScene* tibo = _tiboScene.Get();
  if (_diggableItemPieces.size() > 1) {
    if (tibo) tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Compliment, 0, ETiboTool::Unknown);
    RemovePiece(piece);
    return;
  }
  if (!tibo) {
    RemovePiece(piece);
    return;
  }
  // The last piece leaves the list (and the stage moves on) when the cheer is over; a cheer that
  // never calls back is waited for only so long.
  _cheering = true;
  _cheeredPiece = piece;
  _cheerTimer.Reset();
  _cheerTimer.SetTime(kCheerTimeout);
  tibo->PlayTiboAnimation(ETiboAnimation::Tibo_Cheers, 0, ETiboTool::Unknown);
  tibo->SetSkeletonAnimationFinishedCallback([self = engine::Ref<DigGamePlayScene>(this),
                                              pieceRef = engine::Ref<DiggableItemPiece>(piece)] {
    DigGamePlayScene* stage = self.Get();
    if (!stage) return true;
    stage->_cheering = false;
    stage->RemovePiece(pieceRef.Get());
    return true;
  });
}

void DigGamePlayScene::OnUpdate(const TouchList& touches) {
  if (_cheering) {
    _cheerTimer.Update(engine::Time::DeltaTime());
    if (_cheerTimer.OutOfTime()) {
      _cheering = false;
      RemovePiece(_cheeredPiece.Get());
    }
  }
  if (!_canPlay) return;
  if (engine::Slider* slider = _slider.Get()) slider->SetValue(Progress());
  if (ClickAnimation* tool = _clickAnimation.Get()) {
    ITiboScene* tibo = _tiboScene.Get();
    // During the last cheer the tool pose would cut it short.
    if (!touches.empty() && _needReset && !_cheering) {
      _needReset = false;
      if (tibo) tibo->PlayTiboAnimation(ETiboAnimation::Tibo_HoldTool, 0, ETiboTool::Unknown);
    }
    const EParticleType effect = LocationOf(_culturalRelic.Get()) == ELocation::Snowfield
                                     ? EParticleType::FX_DiggIce
                                     : EParticleType::FX_Digg;
    ToolFrame(touches, *tool, tibo, _hintAnimation.Get(), effect, GetObject());
  }
  switch (_stage) {
    case DigStage::Dig:
      if (!_diggableItemPieces.empty()) break;
      // The target goes back under the stage so that it goes with it.
      if (FlyTarget* target = _flyTarget.Get()) target->GetObject().SetParent(&GetObject(), true);
      _timer.SetTime(kFinishDelay);
      _timer.Reset();
      _stage = DigStage::Wait;
      break;
    case DigStage::Wait:
      _timer.Update(engine::Time::DeltaTime());
      if (_timer.OutOfTime()) _stage = DigStage::Continue;
      break;
    case DigStage::Continue:
      _stage = DigStage::Unknown;
      _timer.Reset();
      Finish(ETransitionSceneMethod::DigClean);
      break;
    case DigStage::Unknown:
      break;
  }
}

void DigGamePlayScene::EnableButtons(bool enabled) {
  for (DiggableItemPiece* piece : ShownUnder<DiggableItemPiece>(GetObject()))
    if (engine::Button* button = piece->GetButton())
      button->SetInteractable(enabled && piece->IsBuried());
  for (DestroyableBarrier* clod : ShownUnder<DestroyableBarrier>(GetObject()))
    if (engine::Button* button = clod->GetButton()) button->SetInteractable(enabled);
}

void DigGamePlayScene::SetCantPlay() {
  GamePlayScene::SetCantPlay();
  EnableButtons(false);
}

void DigGamePlayScene::SetCanPlay() {
  GamePlayScene::SetCanPlay();
  EnableButtons(true);
}

void DigGamePlayScene::OnDestroy() {
  // The target (with any piece still flying to it) lives under the mascot's tray until the
  // last piece is in: it goes with the stage, so nothing calls back into a stage that is gone.
  if (FlyTarget* target = _flyTarget.Get())
    if (!target->GetObject().IsChildOf(GetObject())) engine::Destroy(&target->GetObject());
}

bool DigGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay || _stage != DigStage::Dig) return false;
  const DiggableItemPiece* piece = nullptr;
  for (const auto& entry : _diggableItemPieces)
    if (entry && entry->IsBuried() && entry->GetRect()) {
      piece = entry.Get();
      break;
    }
  // Every piece is on its way to the tray: nothing to touch until the stage moves on.
  if (!piece) return false;
  const engine::RectTransform& pieceRect = *piece->GetRect();
  glm::vec2 middle = WorldMiddleOf(pieceRect);
  const engine::Object* expected = &piece->GetObject();
  const engine::RectTransform* tapped = &pieceRect;
  // A clod over the piece comes first: the topmost one that covers it.
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend(); ++it) {
    const DestroyableBarrier* clod = it->Get();
    if (!clod || clod->IsDestroyed() || !clod->GetRect()) continue;
    if (!Tessel::RectUtility::Contains(*clod->GetRect(), pieceRect)) continue;
    tapped = clod->GetRect();
    middle = WorldMiddleOf(*tapped);
    expected = &clod->GetObject();
    break;
  }
  // And a clod drawn over that point takes the tap before it.
  for (auto it = _destroyableBarriers.rbegin(); it != _destroyableBarriers.rend(); ++it) {
    const DestroyableBarrier* clod = it->Get();
    if (!clod || &clod->GetObject() == expected) break;
    if (clod->IsDestroyed() || !clod->GetRect()) continue;
    if (Tessel::RectUtility::Contains(middle, *clod->GetRect())) {
      expected = &clod->GetObject();
      break;
    }
  }
  goal = TouchGoal();
  goal.Add(ScreenPointOf(*tapped, middle));
  goal.expected = const_cast<engine::Object*>(expected);
  return true;
}
