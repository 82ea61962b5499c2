/*
 * Provides the steps of the repair stage, which a step machine strings together: fragments are
 * dragged onto their places, the mascot's hand brings a tool, the cover is wiped off, and the
 * check buttons end the stage. RepairStep, WipeStep and ToolGone are polled each frame and return
 * true once their part is over; the SetUp methods prepare the part that follows. Placed fragments
 * pass from _itemPieceList to _usedItemPieceList, and an empty first list ends the repair.
 * _isOutOfScreen and _isMoveOut together tell where the hand is. NextTouchGoal turns the current
 * phase into the touch that would move the stage on.
 */
#include "stages/clean_repair/RepairGamePlayScene.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "framework/MonoSingleton.h"
#include "modes/CulturalRelic.h"
#include "modes/GameScene.h"
#include "modes/HintAnimation.h"
#include "modes/ITiboScene.h"
#include "modes/TransitionScene.h"
#include "pieces/ClickAnimation.h"
#include "pieces/IntroduceBoard.h"
#include "pieces/MaskPicture.h"
#include "services/ParticleManager.h"
#include "services/SoundManager.h"
#include "shell/ActingFinger.h"
#include "shell/GamePlayStatics.h"
#include "shell/TouchGoalPoints.h"
#include "stages/clean_repair/CompleteItem.h"
#include "stages/clean_repair/RepairStepMachine.h"

namespace {

void PlaySound(ESoundType type) {
  if (Tessel::MonoSingleton<SoundManager>::Exist())
    Tessel::MonoSingleton<SoundManager>::Instance()->Play(type);
}

// Whether the object and every parent up to the holder are switched on.
bool ShownWithin(const engine::Object& object, const engine::Object& holder) {
  // The holder's own switch is not read, nor anything above it. If the holder is not among the
  // parents, the walk goes on to the root.
  for (const engine::Object* at = &object; at && at != &holder; at = at->Parent()) {
    if (!at->ActiveSelf()) return false;
  }
  return true;
}

void Show(engine::Object* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void RepairGamePlayScene::Describe(engine::TypeBuilder<RepairGamePlayScene>& type) {
  type.Inherit<GamePlayScene>()
      .Field("_completeItem", &RepairGamePlayScene::_completeItem).Required()
      .Field("_checkButton", &RepairGamePlayScene::_checkButton).Required()
      .Field("_checkButton2", &RepairGamePlayScene::_checkButton2).Required()
      .Field("_introduceBoard", &RepairGamePlayScene::_introduceBoard).Required()
      .Field("_brushSize", &RepairGamePlayScene::_brushSize)
      .Field("_idleTime", &RepairGamePlayScene::_idleTime)
      .Field("_nameChineseSimplified", &RepairGamePlayScene::_nameChineseSimplified).Required()
      .Field("_nameEnglish", &RepairGamePlayScene::_nameEnglish).Required()
      .Field("_nameTraditional", &RepairGamePlayScene::_nameTraditional).Required()
      .Field("_namePinyin", &RepairGamePlayScene::_namePinyin).Required()
      .Field("_tray", &RepairGamePlayScene::_tray).Required()
      .Field("_showRepairedTime", &RepairGamePlayScene::_showRepairedTime);
}

void RepairGamePlayScene::Init(CulturalRelic* culturalRelic) {
  // The lists and the repaired time are emptied first, so a second Init does not count fragments
  // or seconds from an earlier round.
  _itemPieceList.clear();
  _fakePieceList.clear();
  _repairedFor = 0;
  _usedItemPieceList.clear();
  CompleteItem* item = _completeItem.Get();
  if (item) {
    item->Init(_brushSize);
    // Only fragments that are shown can be taken; one on a hidden object would never be
    // placed and the stage would wait for it for ever. (The stage itself is still hidden here.)
    for (ImageFragment* fragment : item->GetObject().GetComponentsInChildren<ImageFragment>(true)) {
      if (!fragment->IsActive() || !ShownWithin(fragment->GetObject(), item->GetObject())) continue;
      fragment->GetObject().SetParent(&GetObject(), true);
      fragment->GetTransform().SetLocalScale({1, 1, 1});
      // A fragment without a target is a decoy: it can be dragged, but it gets no placing callback
      // and the end of the repair does not depend on it. Those with a target are the ones
      // RepairStep waits for.
      if (!fragment->Target()) {
        _fakePieceList.emplace_back(fragment);
      } else {
        _itemPieceList.emplace_back(fragment);
        fragment->SetOnSelectedToPositionCallback(
            Tessel::Function<ImageFragment*>(this, &RepairGamePlayScene::OnSelectedToPosition));
      }
      fragment->Init();
    }
    if (engine::Object* edge = item->GetEdge()) edge->SetAsFirstSibling();
  }
  _clickAnimation = GetObject().GetComponentInChildren<ClickAnimation>(true);
  if (engine::Button* second = _checkButton2.Get()) second->GetObject().SetActive(false);
  // Without a relic the board gets an empty text instead of keeping its authored one.
  if (IntroduceBoard* board = _introduceBoard.Get())
    board->Init(culturalRelic ? culturalRelic->Introduce() : std::string());
  ShowNameLabels();
  SetUpHint();
  _idleTimer.Reset();
  _idleTimer.SetTime(_idleTime);
  _culturalRelic = culturalRelic;
}

void RepairGamePlayScene::OnUpdate(const TouchList&) {
  if (IntroduceBoard* board = _introduceBoard.Get()) board->OnUpdate();
}

// Plain Chinese is treated as simplified and shows two labels, the characters and the pinyin.
// Traditional shows one, and every language outside these three falls to the English name.
RepairGamePlayScene::NameLabels RepairGamePlayScene::NameLabelsFor(engine::SystemLanguage language) {
  NameLabels labels;
  switch (language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
      labels.simplified = labels.pinyin = true;
      break;
    case engine::SystemLanguage::ChineseTraditional:
      labels.traditional = true;
      break;
    default:
      labels.english = true;
      break;
  }
  return labels;
}

void RepairGamePlayScene::ShowNameLabels() {
  // Each label is switched on or off outright, so the result does not depend on which ones were
  // left visible in the template.
  const NameLabels shown = NameLabelsFor(GamePlayStatics::_language);
  auto show = [](const engine::Ref<engine::Text>& label, bool on) {
    if (engine::Text* text = label.Get()) text->GetObject().SetActive(on);
  };
  show(_nameChineseSimplified, shown.simplified);
  show(_namePinyin, shown.pinyin);
  show(_nameTraditional, shown.traditional);
  show(_nameEnglish, shown.english);
}

// Hands the hint one callback for where the hand starts and another for where it goes. Both hold
// the stage through a Ref and test it, because the hint may ask after the stage has gone.
void RepairGamePlayScene::SetUpHint() {
  HintAnimation* hint = _hintAnimation.Get();
  if (!hint) return;
  engine::Ref<RepairGamePlayScene> self(this);
  // The hand starts on a fragment chosen when the hint starts and moves to that fragment's own
  // place.
  hint->ShowHint(
      EHintType::Repair_Before,
      [self]() -> engine::Object* {
        RepairGamePlayScene* stage = self.Get();
        if (!stage) return nullptr;
        std::vector<ImageFragment*> left;
        for (const auto& piece : stage->_itemPieceList) {
          // Placed fragments leave this list in RepairStep, so the hand picks among those still
          // waiting, and hidden ones are passed over. With none left it gets no start object.
          if (piece && piece->GetObject().ActiveInHierarchy()) left.push_back(piece.Get());
        }
        if (left.empty()) return nullptr;
        ImageFragment* chosen = left[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(left.size())))];
        // Remembered because the destination is asked for in a separate callback, which has to
        // lead to the place of this same fragment.
        stage->_hintFragment = chosen;
        return &chosen->GetObject();
      },
      nullptr,
      [self]() -> glm::vec3 {
        RepairGamePlayScene* stage = self.Get();
        ImageFragment* fragment = stage ? stage->_hintFragment.Get() : nullptr;
        // If the chosen fragment or its target has gone, the hand heads for the finished relic,
        // and without that for the origin.
        if (fragment && fragment->Target()) return fragment->Target()->GetTransform().Position();
        return stage && stage->_completeItem ? stage->_completeItem->GetTransform().Position()
                                             : glm::vec3(0.0f);
      });
}

// Fixes a fragment to its place and notes it as used. It is not erased from _itemPieceList here,
// since the call may come from the fragment's own OnUpdate while RepairStep is walking that list;
// RepairStep removes it after the walk.
void RepairGamePlayScene::OnSelectedToPosition(ImageFragment* imageFragment) {
  if (!imageFragment || !imageFragment->Target()) return;
  PlaySound(ESoundType::SFX_Repair_Attached);
  engine::Object& fragment = imageFragment->GetObject();
  // Under its target, with offset zero and scale one, the fragment sits exactly where the target
  // is, however loosely it was dropped.
  fragment.SetParent(&imageFragment->Target()->GetObject(), false);
  fragment.GetTransform().SetLocalPosition({0, 0, 0});
  fragment.GetTransform().SetLocalScale({1, 1, 1});
  _usedItemPieceList.emplace_back(imageFragment);
}

// Moves the tool's picture to the one that follows the finger and hides the authored object, so
// the tool is not seen twice. If either is missing, the authored object stays as it is.
void RepairGamePlayScene::InitTool(engine::Object* tool) {
  ClickAnimation* click = _clickAnimation.Get();
  if (!click || !tool) return;
  click->Init(true, ECurrentStage::Unknown, false);
  click->SetTexture(ToolPicture(tool), false);
  tool->SetActive(false);
}

void RepairGamePlayScene::UpdateHUDState(std::shared_ptr<engine::Sprite> sprite) {
  if (ITiboScene* tibo = _tiboScene.Get()) tibo->SetTool(std::move(sprite));
}

void RepairGamePlayScene::ShowHand(bool show) {
  ITiboScene* tibo = _tiboScene.Get();
  if (!tibo) return;
  engine::Ref<RepairGamePlayScene> self(this);
  // The two flags differ while the hand travels and agree once it rests. Bringing it in sets
  // out-of-screen true and move-out false, and arrival turns the first to false; sending it away
  // sets false and true, and arrival turns the first to true.
  _isOutOfScreen = show;
  _isMoveOut = !show;
  // The hand may arrive after the stage is gone (the level was left): the callback holds it
  // weakly.
  tibo->SetHandOnPositionCallback([self, show] {
    if (RepairGamePlayScene* stage = self.Get()) stage->_isOutOfScreen = !show;
  });
  // The callback is already in place when the move starts, so even an arrival reported at once is
  // noticed.
  if (show) {
    PlaySound(ESoundType::SFX_Clean_GiveTool);
    tibo->MoveHandIntoScreen();
  } else {
    tibo->MoveHandOutOfScreen();
  }
}

// Without a mascot scene the hand counts as at rest, so no step waits for a hand that cannot come.
bool RepairGamePlayScene::HandOnPosition() const {
  return !_tiboScene || _isOutOfScreen == _isMoveOut;
}

// Makes the second check button pulse once nobody has touched the screen for the idle time. The
// sequence is built on the first idle spell and then reused: a touch only pauses it, and the next
// spell restarts it.
void RepairGamePlayScene::UpdateTimer(const TouchList& touches) {
  if (!touches.empty()) {
    if (_sequence.IsPlaying()) {
      // Rewound before the pause, so the button returns to its starting size instead of freezing
      // partly grown.
      _sequence.Rewind();
      _sequence.Pause();
    }
    _idleTimer.Reset();
    return;
  }
  _idleTimer.Update(engine::Time::DeltaTime());
  if (!_idleTimer.OutOfTime()) return;
  if (_sequence.IsActive()) {
    if (!_sequence.IsPlaying()) _sequence.Restart();
    return;
  }
  engine::Button* button = _checkButton2.Get();
  if (!button) return;
  // Three pulses out and back, a pause, and again, until the next touch.
  _tweener = engine::Tweens::Scale(button->GetTransform(), glm::vec3{1.2f, 1.2f, 1.0f}, 0.2f)
                 .SetLoops(6, engine::LoopType::Yoyo);
  // Six loops of 0.2 seconds make 1.2 seconds of pulsing, so with the 2.0 second pause one round
  // lasts 3.2 seconds. Auto-kill is off so that the sequence can be restarted later.
  _sequence = engine::Tweens::NewSequence();
  _sequence.Append(_tweener).AppendInterval(2.0f);
  _sequence.SetLoops(-1).SetAutoKill(false).SetTarget(&button->GetTransform());
}

// The pulse tween was appended to the sequence and ends with it, so only its handle needs
// clearing.
void RepairGamePlayScene::KillPulse() {
  _sequence.Kill();
  _tweener = {};
}

// The button listeners and the pulse both reach beyond this object, so they are taken down before
// it goes.
void RepairGamePlayScene::OnDestroy() {
  KillPulse();
  RemoveCheckHandlers();
}

bool RepairGamePlayScene::RepairStep(TouchList& touches) {
  // The hint sees the touches first, because the fragments below may empty the list, and a held
  // fragment would then look like an idle child.
  if (HintAnimation* hint = _hintAnimation.Get()) hint->UpdateTimer(touches);
  // One fragment moves at a time: once one is held, those after it see no touch this frame.
  auto tick = [&touches](const std::vector<engine::Ref<ImageFragment>>& pieces) {
    for (const auto& piece : pieces) {
      ImageFragment* fragment = piece.Get();
      if (!fragment) continue;
      fragment->OnUpdate(touches);
      // The list belongs to the caller and stays empty there too, so whatever the caller does with
      // it afterwards in this frame sees no finger.
      if (fragment->IsSelected()) touches.clear();
    }
  };
  // True fragments come before decoys, so where the two overlap the true one gets the first chance
  // at the finger.
  tick(_itemPieceList);
  tick(_fakePieceList);
  // Done after both walks, when nothing iterates over the list any more. Destroyed fragments are
  // dropped as well, or the stage would wait for pieces that can no longer be placed.
  std::erase_if(_itemPieceList, [this](const engine::Ref<ImageFragment>& piece) {
    return !piece || std::find(_usedItemPieceList.begin(), _usedItemPieceList.end(), piece) !=
                         _usedItemPieceList.end();
  });
  if (!_itemPieceList.empty()) return false;
  // Lets the mended relic be seen for a while before the tray goes. The first frame with nothing
  // left already counts: with a time of 1.0 and frames of 0.25 seconds, the fourth such frame
  // passes.
  _repairedFor += engine::Time::DeltaTime();
  if (_repairedFor < _showRepairedTime) return false;
  for (const auto& piece : _fakePieceList) {
    if (piece) piece->GetObject().SetActive(false);
  }
  if (auto* tray = GetObject().GetComponentInChildren<engine::ScrollRect>())
    tray->GetObject().SetActive(false);
  Show(_tray.Get(), false);
  return true;
}

std::shared_ptr<engine::Sprite> RepairGamePlayScene::ToolPicture(engine::Object* tool) {
  auto* image = tool ? tool->GetComponent<engine::Image>() : nullptr;
  // The mascot's hand shows the picture as it is and never writes to it.
  return image ? std::const_pointer_cast<engine::Sprite>(image->GetSprite()) : nullptr;
}

// Prepares the wiping: the covered picture goes up, the hand brings the tool, and the hint is
// given the relic and the tool's picture. It belongs after RepairStep has returned true, since it
// hides the outline the fragments are fitted into.
void RepairGamePlayScene::FinishingSetUp(engine::Object* tool) {
  CompleteItem* item = _completeItem.Get();
  if (item) {
    item->ShowCompletePictureBeforeClean();
    // The cover is visible from now on but must not react yet; wiping stays blocked until
    // StartClean is called on the item.
    item->StopClean();
  }
  if (ClickAnimation* click = _clickAnimation.Get()) click->SetParticle(EParticleType::FX_CleanBubble);
  std::shared_ptr<engine::Sprite> picture = ToolPicture(tool);
  UpdateHUDState(picture);
  ShowHand(true);
  if (HintAnimation* hint = _hintAnimation.Get()) {
    engine::Ref<CompleteItem> target(item);
    // The hint callback keeps its own shared pointer to the picture, so the sprite lives as long
    // as the hint may ask for it.
    hint->ShowHint(
        EHintType::Repair_After,
        [target]() -> engine::Object* { return target ? &target->GetObject() : nullptr; },
        [picture]() -> engine::SpritePtr { return picture; }, nullptr);
  }
}

// One frame of wiping, true on the frame that finds the cover clean enough. Nothing here remembers
// that the celebration has played, so the caller has to move on after true. With tickCompleteItem
// false the item's own sound update is left out.
bool RepairGamePlayScene::WipeStep(const TouchList& touches, bool tickCompleteItem) {
  // Both flags are false only when the hand rests on the screen, so a touch while it is still
  // coming in does not turn it back. ShowHand sets _isMoveOut, which keeps the following frames
  // from sending it away again.
  if (!touches.empty() && !_isOutOfScreen && !_isMoveOut) ShowHand(false);
  ClickAnimation* click = _clickAnimation.Get();
  if (click) click->OnUpdate(touches);
  if (HintAnimation* hint = _hintAnimation.Get()) hint->UpdateTimer(touches);
  CompleteItem* item = _completeItem.Get();
  if (item && tickCompleteItem) item->OnUpdate(touches);
  // A stage without the item never reports the wiping as done.
  if (!item || !item->IsCleanCompleted()) return false;

  PlaySound(ESoundType::SFX_Repair_Confetti);
  PlaySound(ESoundType::SFX_General_CompleteScene);
  if (Tessel::MonoSingleton<ParticleManager>::Exist()) {
    ParticleManager* particles = Tessel::MonoSingleton<ParticleManager>::Instance();
    // The cover clears under the finger that wipes it, which is still down: the confetti
    // bursts there, or over the relic when no finger is on the glass.
    if (const TouchControlData* finger = ActingFinger::Of(touches))
      particles->PlayUnderFinger(glm::vec2(finger->_position), EParticleType::FX_Confetti,
                                 &GetObject());
    else
      particles->Play(item->GetTransform().Position(), EParticleType::FX_Confetti, &GetObject());
    particles->Play(GetTransform().Position(), EParticleType::FX_ShineStar, &GetObject());
  }
  // This only starts the flight; ToolGone has to be polled afterwards to carry it on and learn
  // when it is over.
  if (click) click->Flyaway();
  item->ShowCompletePictureAfterClean();
  // The wiping is over: the sponge sound ends now, not only when a finger next lifts.
  item->StopSound();
  return true;
}

// The tool is updated here as well, because its flight goes on after WipeStep is no longer called.
// The picture is cleared only once it is off the screen, and a stage without the animation passes
// at once.
bool RepairGamePlayScene::ToolGone(const TouchList& touches) {
  ClickAnimation* click = _clickAnimation.Get();
  if (!click) return true;
  click->OnUpdate(touches);
  if (!click->IsOutOfScreen()) return false;
  click->ClearTexture();
  return true;
}

// Opens the last step: both buttons appear and run the same onPress, the way back is hidden, and
// the board comes forward.
void RepairGamePlayScene::CheckSetUp(Tessel::Function<> onPress) {
  if (GameScene* host = _gameScene.Get()) host->HideBackButton();
  // Handlers from an earlier set-up go first, otherwise one press would run both the old callback
  // and the new one.
  RemoveCheckHandlers();
  for (engine::Button* button : {_checkButton.Get(), _checkButton2.Get()}) {
    if (!button) continue;
    button->GetObject().SetActive(true);
    int id = button->OnClick().AddListener(*this, [onPress] {
      if (onPress) onPress();
    });
    (button == _checkButton.Get() ? _checkListener : _checkListener2) = id;
  }
  if (IntroduceBoard* board = _introduceBoard.Get()) board->ChangeState();
}

void RepairGamePlayScene::RemoveCheckHandlers() {
  if (engine::Button* button = _checkButton.Get()) button->OnClick().RemoveListener(_checkListener);
  if (engine::Button* button = _checkButton2.Get()) button->OnClick().RemoveListener(_checkListener2);
  _checkListener = _checkListener2 = 0;
}

void RepairGamePlayScene::FinishRepair() {
  // The pulse and the handlers go before the transition starts, so a second press while the cover
  // fades in cannot finish the stage again.
  KillPulse();
  RemoveCheckHandlers();
  // The restored relic stays in view with the board while the cover fades in over both; the
  // stage goes away behind the cover.
  Finish(ETransitionSceneMethod::Unknown);
}

// Derives the phase from the machine's state and its step counter. While finishing, 0 is the tool
// arriving, 1 the wiping and anything higher the tool leaving. The check state still counts as the
// tool leaving until its counter is 1, when the buttons can be pressed.
RepairGamePlayScene::EPhase RepairGamePlayScene::MachinePhase(const RepairStepMachine& machine) {
  if (machine.IsState(machine.repair.Get())) return EPhase::Repair;
  if (machine.IsFinishing()) {
    switch (machine.Steps()) {
      case 0:
        return EPhase::BringTool;
      case 1:
        return EPhase::Wipe;
      default:
        return EPhase::ToolAway;
    }
  }
  if (machine.IsState(machine.check.Get())) return machine.Steps() == 1 ? EPhase::Check : EPhase::ToolAway;
  return EPhase::Done;
}

// Returns false for an object without a rect transform and leaves the output untouched, so callers
// must not read it then.
bool RepairGamePlayScene::ScreenCentre(const engine::Object& object, glm::vec2* screen) {
  const engine::RectTransform* rect = engine::RectTransform::Of(object.GetTransform());
  if (!rect) return false;
  *screen = TouchGoalPoints::ScreenCentreOf(*rect);
  return true;
}

// Gives the next useful touch for the current phase, or false when there is nothing to do but
// wait. It changes nothing on the stage and can be asked on any frame; goal is written only when a
// touch is found.
bool RepairGamePlayScene::NextTouchGoal(TouchGoal& goal) const {
  if (!_canPlay) return false;
  switch (Phase()) {
    case EPhase::Repair:
      // The first true fragment still waiting, dragged onto its own place.
      for (const auto& piece : _itemPieceList) {
        ImageFragment* fragment = piece.Get();
        // Hidden or destroyed fragments are skipped rather than ending the search, so a later one
        // can still supply the goal.
        if (!fragment || !fragment->Target() || !fragment->GetObject().ActiveInHierarchy()) continue;
        glm::vec2 from, to;
        if (!ScreenCentre(fragment->GetObject(), &from) ||
            !ScreenCentre(fragment->Target()->GetObject(), &to))
          continue;
        goal = TouchGoal{};
        goal.kind = TouchGoal::Kind::Stroke;
        goal.Add(from);
        goal.Add(to);
        goal.expected = &fragment->GetObject();
        return true;
      }
      return false;
    case EPhase::Wipe:
      return WipeGoal(goal);
    case EPhase::Check:
      for (engine::Button* button : {_checkButton.Get(), _checkButton2.Get()}) {
        glm::vec2 at;
        // The first button that is shown is enough, since both carry the same callback.
        if (!button || !button->GetObject().ActiveInHierarchy() ||
            !ScreenCentre(button->GetObject(), &at))
          continue;
        goal = TouchGoal{};
        goal.kind = TouchGoal::Kind::Tap;
        goal.Add(at);
        goal.expected = &button->GetObject();
        return true;
      }
      return false;
    // While the tool arrives or leaves, and once the stage is done, no touch would help.
    default:
      return false;
  }
}

// Plans a stroke from the mask's present pixels. Since it is worked out anew on each call, later
// strokes start lower as the upper rows become clear.
bool RepairGamePlayScene::WipeGoal(TouchGoal& goal) const {
  CompleteItem* item = _completeItem.Get();
  MaskPicture* mask = item ? item->Mask() : nullptr;
  const engine::Texture* texture = mask ? mask->MaskTexture() : nullptr;
  if (!texture || !mask->GetObject().ActiveInHierarchy()) return false;
  // The band of rows that still holds cover, wiped in a zigzag from its top down.
  const int width = texture->Width(), height = texture->Height();
  // The start values lie outside the picture: left at the width and right at -1 let the first
  // covered pixel set both, and a top still at -1 after the scan means that no cover is left.
  int top = -1, bottom = -1, left = width, right = -1;
  const auto& pixels = texture->Pixels();
  for (int y = 0; y < height; ++y) {
    const engine::Color32* row = pixels.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      // Alpha zero marks a pixel already wiped; any other value still counts as cover, however
      // faint.
      if (row[x].a == 0) continue;
      if (top < 0) top = y;
      bottom = y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  if (top < 0) return false;
  // At least one pixel, or both passes would run along the same row.
  const int step = std::max(1, mask->BrushPixels());
  goal = TouchGoal{};
  goal.kind = TouchGoal::Kind::Stroke;
  goal.expected = &mask->GetObject();
  // Two passes a stroke, as a child wipes back and forth, then the finger is lifted.
  constexpr int kPasses = 2;
  bool fromLeft = true;
  // Starts half a brush below the top, so the brush's upper edge meets the first covered row. With
  // a brush of 20 and cover on rows 100 to 170, the passes run along row 110 from left to right
  // and row 130 from right to left. Each pass adds two points, so the loop ends at four.
  for (int y = top + step / 2; goal.pointCount + 2 <= 2 * kPasses; y += step) {
    // Held inside the band: with the same brush and cover only on rows 100 to 105, the first pass
    // moves from 110 up to 105 and is also the last.
    const int row = std::min(y, bottom);
    goal.Add(mask->MaskPixelToScreen({fromLeft ? left : right, row}));
    goal.Add(mask->MaskPixelToScreen({fromLeft ? right : left, row}));
    fromLeft = !fromLeft;
    if (row == bottom) break;
  }
  return true;
}
