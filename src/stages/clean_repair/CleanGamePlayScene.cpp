/*
 * Runs the part of the cleaning stage that the different relics share: it deals the relic's
 * pictures to the dirty pieces, has the mascot's hand bring a tool, and lets the child work until
 * each piece is clean. A derived stage calls BringTool, then ArmLevel, directly or through
 * PlayRubLevel, which it calls repeatedly with its own step counter. _stopClean holds the pieces
 * still from the moment a tool is sent for until they are armed, while _isOutOfScreen and
 * _isMoveOut decide when the hand may be sent away. NextTouchGoal reads the same state to tell
 * which touch would move the stage on.
 */
#include "stages/clean_repair/CleanGamePlayScene.h"

#include <algorithm>
#include <memory>

#include "modes/TransitionScene.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/MaskPicture.h"
#include "services/SoundManager.h"
#include "shell/TouchGoalPoints.h"
#include "stages/clean_repair/DirtyItemPiece.h"

namespace {

// Whether the object is switched on below `root` (the stage may itself be hidden while it is
// built, so the hierarchy's own answer does not tell).
bool ActiveUnder(const engine::Object& object, const engine::Object& root) {
  // The root's own switch is left out of the walk, so a hidden stage still finds its pieces.
  for (const engine::Object* at = &object; at && at != &root; at = at->Parent()) {
    if (!at->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

void CleanGamePlayScene::Init(CulturalRelic* culturalRelic) {
  _timer.Reset();
  auto* host = dynamic_cast<CleanScene*>(_gameScene.Get());
  _timer.SetTime(host ? host->WaitTime() : kDefaultWaitTime);

  _clickAnimation = GetObject().GetComponentInChildren<ClickAnimation>(true);
  if (_clickAnimation) _clickAnimation->Init(true, ECurrentStage::Clean, true);

  if (_hintAnimation) {
    // The hint keeps these functions and may call them later, so they hold a Ref and answer null
    // once the stage is gone.
    engine::Ref<CleanGamePlayScene> self(this);
    _hintAnimation->ShowHint(
        EHintType::Clean,
        [self]() -> engine::Object* { return self ? self->RandomPieceObject() : nullptr; },
        [self]() -> engine::SpritePtr { return self ? self->HandToolSprite() : nullptr; },
        nullptr);
  }
  _isMoveOut = false;
  _isOutOfScreen = true;
  // The pieces stay stopped until SetAllReadyToClean arms them.
  _stopClean = true;
  GenerateItemPiece(culturalRelic);
}

void CleanGamePlayScene::GenerateItemPiece(CulturalRelic* culturalRelic) {
  _dirtyItemPieces.clear();
  std::vector<DirtyItemPiece*> slots;
  for (DirtyItemPiece* piece : GetObject().GetComponentsInChildren<DirtyItemPiece>(true)) {
    if (!ActiveUnder(piece->GetObject(), GetObject())) continue;
    piece->Init(false);
    slots.push_back(piece);
  }
  std::vector<engine::SpritePtr> pictures;
  if (culturalRelic) pictures = culturalRelic->GetData()._itemPiece;
  // Shuffles a copy, so the relic keeps its own order. Range leaves out its upper bound: with
  // three pictures, the last swaps with one of 0 to 2, then the middle one with 0 or 1.
  for (int i = static_cast<int>(pictures.size()) - 1; i > 0; --i) {
    std::swap(pictures[i], pictures[engine::Random::Range(0, i + 1)]);
  }
  const int count = static_cast<int>(pictures.size());
  // Slot numbers start at 1, pictures at 0. Slots with the same number get the same picture, and
  // the list ends up in slot order.
  for (int n = 1; n <= count; ++n) {
    for (DirtyItemPiece* piece : slots) {
      if (piece->Index() != n) continue;
      piece->SetImage(pictures[n - 1]);
      _dirtyItemPieces.emplace_back(piece);
    }
  }
  for (DirtyItemPiece* piece : slots) {
    // With three pictures and slots 1 to 5, slots 4 and 5 are switched off; without a relic all of
    // them are.
    if (piece->Index() < 1 || piece->Index() > count || !piece->IsActive()) {
      piece->GetObject().SetActive(false);
    }
  }
}

void CleanGamePlayScene::OnUpdate(const TouchList& touches) {
  // Read once before the pieces run, so that all of them get the same answer in this frame.
  const bool toolSpent = _clickAnimation && _clickAnimation->NeedReset();
  for (const auto& ref : _dirtyItemPieces) {
    DirtyItemPiece* piece = ref.Get();
    if (!piece) continue;
    if (toolSpent || _stopClean) {
      piece->StopClean();
    } else {
      piece->StartClean();
      piece->OnUpdate(touches);
    }
  }
  // The hand leaves as soon as the child starts working.
  if (!_stopClean && !touches.empty() && !_isOutOfScreen && !_isMoveOut) ShowHand(false);
  UpdateClickAnimation(&touches, nullptr, true);
}

void CleanGamePlayScene::ShowHand(bool show) {
  ITiboScene* tibo = _tiboScene.Get();
  // Without a mascot the flags stay as they were too.
  if (!tibo) return;
  if (show) {
    _isMoveOut = false;
    _isOutOfScreen = true;
    _stopClean = true;
    // Set before the move starts, so the callback for this direction is in place when the hand
    // arrives.
    tibo->SetHandOnPositionCallback(Tessel::Function<>(this, &CleanGamePlayScene::OnHandIn));
    if (SoundManager* sounds = Tessel::MonoSingleton<SoundManager>::IfExists()) {
      sounds->Play(ESoundType::SFX_Clean_GiveTool);
    }
    tibo->MoveHandIntoScreen();
  } else {
    _isOutOfScreen = false;
    _isMoveOut = true;
    tibo->SetHandOnPositionCallback(Tessel::Function<>(this, &CleanGamePlayScene::OnHandOut));
    tibo->MoveHandOutOfScreen();
  }
}

void CleanGamePlayScene::UpdateHUDState(engine::SpritePtr sprite) {
  if (ITiboScene* tibo = _tiboScene.Get()) {
    // SetTool takes a pointer to a non-const sprite; the cast still shares ownership of the same
    // one.
    tibo->SetTool(std::const_pointer_cast<engine::Sprite>(sprite));
  }
}

void CleanGamePlayScene::UpdateClickAnimation(const TouchList* touches, engine::SpritePtr texture,
                                              bool needReset) {
  ClickAnimation* tool = _clickAnimation.Get();
  // Without a tool the hint's timer does not advance either.
  if (!tool) return;
  // A null texture keeps the current one, so needReset matters only when a texture is given.
  if (texture) tool->SetTexture(texture, needReset);
  if (touches) {
    tool->OnUpdate(*touches);
    if (_hintAnimation) _hintAnimation->UpdateTimer(*touches);
  }
}

void CleanGamePlayScene::SetAllReadyToClean(ECleanStage stage, bool useButton,
                                            ESoundType soundType, EParticleType particleType) {
  for (const auto& ref : _dirtyItemPieces) {
    DirtyItemPiece* piece = ref.Get();
    if (!piece) continue;
    // Cleared only when there is a piece to arm; with none the stage stays stopped.
    _stopClean = false;
    piece->ReadyToClean(stage, useButton);
    piece->SetSound(soundType);
    piece->SetParticle(particleType);
  }
}

bool CleanGamePlayScene::CheckIfAllClean(bool useButton, int buttonClicks) {
  bool all = true;
  // Every piece is asked: in button mode asking finishes a piece tapped often enough.
  for (const auto& ref : _dirtyItemPieces) {
    // The call has to stand left of the &&, or the first unfinished piece would keep the later
    // ones from being asked. With no pieces the answer is true.
    if (DirtyItemPiece* piece = ref.Get()) all = piece->IsCleanFinished(useButton, buttonClicks) && all;
  }
  return all;
}

void CleanGamePlayScene::BringTool(const engine::SpritePtr& tool) {
  // The hand gets its tool before it starts moving into the screen.
  UpdateHUDState(tool);
  ShowHand(true);
}

void CleanGamePlayScene::ArmLevel(const engine::SpritePtr& tool, ECleanStage stage, bool useButton,
                                  ESoundType soundType, EParticleType particleType) {
  UpdateClickAnimation(nullptr, tool, false);
  SetAllReadyToClean(stage, useButton, soundType, particleType);
}

bool CleanGamePlayScene::ToolGone() const {
  // A stage without a tool counts as gone, so PlayRubLevel does not wait for it forever.
  return !_clickAnimation || _clickAnimation->IsOutOfScreen();
}

// Plays one level over many calls, moving at most one step in each: 0 waits for the hand and arms
// the pieces, 1 waits until all are clean and sends the tool off, 2 waits for it to be gone. The
// caller owns the counter and starts it at 0. It is still 2 when true is returned, so the caller
// must change it before calling again for another level. Any other value does nothing.
bool CleanGamePlayScene::PlayRubLevel(const RubLevel& level, int& steps) {
  ClickAnimation* tool = _clickAnimation.Get();
  switch (steps) {
    case 0:
      if (!HandOnPosition()) return false;
      ArmLevel(level.tool, level.stage, false, level.pieceSound, level.pieceParticle);
      if (tool) {
        if (level.toolSound != ESoundType::Unknown) tool->SetSound(level.toolSound);
        if (level.toolParticle != EParticleType::Unknown) tool->SetParticle(level.toolParticle);
        tool->SetParticlePosition(level.position);
      }
      steps = 1;
      return false;
    case 1:
      if (!CheckIfAllClean(false, -1)) return false;
      if (tool) {
        if (level.toolSound != ESoundType::Unknown) tool->SetSound(ESoundType::Unknown);
        if (level.toolParticleOffAsItFlies) tool->SetParticle(EParticleType::Unknown);
        tool->Flyaway();
      }
      if (level.pauseHintAsItFlies && _hintAnimation) _hintAnimation->Pause();
      steps = 2;
      return false;
    case 2:
      if (!HandOnPosition() || !ToolGone()) return false;
      if (tool) {
        // Covers the levels whose particles go on during the flight; the others were switched off
        // in step 1.
        if (level.toolParticle != EParticleType::Unknown && !level.toolParticleOffAsItFlies) {
          tool->SetParticle(EParticleType::Unknown);
        }
        if (level.positionOffOnceGone) tool->SetParticlePosition(EParticlePosition::Unknown);
      }
      return true;
    default:
      return false;
  }
}

engine::Object* CleanGamePlayScene::RandomPieceObject() const {
  // Range needs at least one value to pick from.
  if (_dirtyItemPieces.empty()) return nullptr;
  const auto& ref = _dirtyItemPieces[engine::Random::Range(0, static_cast<int>(_dirtyItemPieces.size()))];
  return ref ? &ref->GetObject() : nullptr;
}

engine::SpritePtr CleanGamePlayScene::HandToolSprite() const {
  ITiboScene* tibo = _tiboScene.Get();
  engine::Image* tool = tibo ? tibo->Tool() : nullptr;
  return tool ? tool->GetSprite() : nullptr;
}

bool CleanGamePlayScene::RubGoal(const DirtyItemPiece& piece, TouchGoal& goal) {
  const MaskPicture* mask = piece.Mask();
  const engine::Texture* pixels = mask ? mask->MaskTexture() : nullptr;
  auto* rect = engine::RectTransform::Of(piece.GetTransform());
  if (!pixels || !rect) return false;
  const int width = pixels->Width(), height = pixels->Height();
  // At least 1, or all the stroke's rows would fall on the same line.
  const int brush = std::max(mask->BrushPixels(), 1);
  // The topmost row with dirt left; the stroke sweeps four rows a brush apart from there.
  int top = -1;
  for (int y = 0; y < height && top < 0; ++y) {
    const engine::Color32* row = pixels->Row(y);
    for (int x = 0; x < width; ++x) {
      // Any alpha above zero counts as dirt.
      if (row[x].a != 0) {
        top = y;
        break;
      }
    }
  }
  goal = {};
  goal.expected = &piece.GetObject();
  if (top < 0) {
    // Nothing left to rub: a finger held on the piece lets it see that.
    goal.kind = TouchGoal::Kind::Hold;
    goal.holdSeconds = 0.35f;
    goal.Add(TouchGoalPoints::ScreenCentreOf(*rect));
    return true;
  }
  goal.kind = TouchGoal::Kind::Stroke;
  goal.holdSeconds = 0.3f;
  int left = 0, right = width - 1;
  for (int leg = 0; leg < TouchGoal::kMaxPoints / 2; ++leg) {
    // With a brush of 20, dirt from row 40 and a height of 100, the rows are 50, 70, 90 and then
    // 99, held at the last row.
    const int y = std::min(top + brush / 2 + leg * brush, height - 1);
    // The dirt's extent in the band the brush covers on this row.
    int bandLeft = width, bandRight = -1;
    for (int by = std::max(y - brush, 0); by <= std::min(y + brush, height - 1); ++by) {
      const engine::Color32* row = pixels->Row(by);
      for (int x = 0; x < width; ++x) {
        if (row[x].a == 0) continue;
        bandLeft = std::min(bandLeft, x);
        bandRight = std::max(bandRight, x);
      }
    }
    // A band without dirt keeps the extent of the row before. The first band always reaches the
    // top dirty row, so it sets a real extent.
    if (bandRight >= bandLeft) left = bandLeft, right = bandRight;
    // Even legs run left to right and odd ones back, so the stroke zigzags without a long return.
    glm::ivec2 from{leg % 2 == 0 ? left : right, y}, to{leg % 2 == 0 ? right : left, y};
    goal.Add(mask->MaskPixelToScreen(from));
    goal.Add(mask->MaskPixelToScreen(to));
  }
  return true;
}

bool CleanGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay || _stopClean) return false;
  // OnUpdate stops the pieces while the tool is spent, so no touch would help then.
  if (_clickAnimation && _clickAnimation->NeedReset()) return false;
  for (const auto& ref : _dirtyItemPieces) {
    const DirtyItemPiece* piece = ref.Get();
    if (!piece || !piece->GetObject().ActiveInHierarchy()) continue;
    // Rubbing goes before tapping, and the first ready piece settles the answer, even when RubGoal
    // returns false.
    if (piece->IsReadyToClean() && !piece->IsPlayAnimation()) return RubGoal(*piece, goal);
  }
  for (const auto& ref : _dirtyItemPieces) {
    const DirtyItemPiece* piece = ref.Get();
    if (!piece || !piece->GetObject().ActiveInHierarchy() || !piece->GetButton()) continue;
    if (!piece->GetButton()->Interactable() || piece->IsPlayAnimation()) continue;
    auto* rect = engine::RectTransform::Of(piece->GetTransform());
    if (!rect) continue;
    goal = {};
    goal.kind = TouchGoal::Kind::Tap;
    goal.Add(TouchGoalPoints::ScreenCentreOf(*rect));
    goal.expected = &piece->GetObject();
    return true;
  }
  return false;
}
