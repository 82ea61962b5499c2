/*
 * Shows a looping hint after a spell without touches. ShowHint builds a paused sequence for one
 * kind of hint, and UpdateTimer, called every frame with the touches, starts it once the idle time
 * has passed and rewinds it on a touch. Position, sprite and target come from callbacks that are
 * asked again on each round. The fades run beside the sequence and are kept in _fades, so stopping
 * the sequence does not stop them. Disabling the component discards the setup, and ShowHint must
 * then be called again.
 */
#include "modes/HintAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

// Only the alpha is read: the ghost picture and the hand fade in to half opacity.
const engine::Color kGhost{1.0f, 1.0f, 1.0f, 0.5f};

}  // namespace

HintAnimation::~HintAnimation() = default;

void HintAnimation::Describe(engine::TypeBuilder<HintAnimation>& type) {
  type.Field("_error", &HintAnimation::_error)
      .Field("_hint", &HintAnimation::_hint)
      .Field("_hintHand", &HintAnimation::_hintHand)
      .Field("_idleTime", &HintAnimation::_idleTime)
      .Field("_fadeInDuration", &HintAnimation::_fadeInDuration)
      .Field("_fadeOutDuration", &HintAnimation::_fadeOutDuration)
      .Field("_sequenceInterval", &HintAnimation::_sequenceInterval)
      .Field("_rotateDurationDiscovery", &HintAnimation::_rotateDurationDiscovery)
      .Field("_rotationDiscovery", &HintAnimation::_rotationDiscovery)
      .Field("_rotateDurationDig", &HintAnimation::_rotateDurationDig)
      .Field("_rotationDig", &HintAnimation::_rotationDig)
      .Field("_localMoveDurationClean", &HintAnimation::_localMoveDurationClean)
      .Field("_localMoveDistanceClean", &HintAnimation::_localMoveDistanceClean)
      .Field("_localMoveDurationRepairBefore", &HintAnimation::_localMoveDurationRepairBefore)
      .Field("_localMoveDurationRepairAfter", &HintAnimation::_localMoveDurationRepairAfter)
      .Field("_localMoveDistanceRepairAfter", &HintAnimation::_localMoveDistanceRepairAfter);
}

void HintAnimation::Awake() {
  HideDisplays();
  _idleElapsed = 0.0f;
}

void HintAnimation::OnEnable() { _isStart = true; }

// Clears the callbacks and the sequence as well, so enabling the component again lets the timer
// run but shows nothing until the next ShowHint.
void HintAnimation::OnDisable() {
  _isStart = false;
  CleanUp();
}

void HintAnimation::OnDestroy() { CleanUp(); }

void HintAnimation::CleanUp() {
  HideDisplays();
  KillFades();
  _sequence.Kill();
  // An emptied handle makes the test at the top of UpdateTimer fail, so a killed sequence is not
  // restarted.
  _sequence = {};
  _tweener.Kill();
  _tweener = {};
  _idleElapsed = 0.0f;
  _hintSprite = nullptr;
  _hintPosition = nullptr;
  _hintTargetPosition = nullptr;
  _configured = false;
}

void HintAnimation::HideDisplays() {
  for (engine::Object* display : {_error.Get(), _hint.Get(), _hintHand.Get()}) {
    if (display) display->SetActive(false);
  }
}

void HintAnimation::KillFades() {
  for (engine::Tween& fade : _fades) fade.Kill();
  _fades.clear();
}

engine::Image* HintAnimation::ImageOf(engine::Object* display) const {
  return display ? display->GetComponent<engine::Image>() : nullptr;
}

void HintAnimation::FadeIn(engine::Object* display, float alpha) {
  engine::Image* image = ImageOf(display);
  if (!image) return;
  // The image is made transparent before its object is activated, so it does not appear at full
  // strength before the fade begins. A display without an Image returns earlier and stays hidden.
  image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  display->SetActive(true);
  _fades.push_back(engine::Tweens::Color(*image, {1.0f, 1.0f, 1.0f, alpha}, _fadeInDuration));
}

void HintAnimation::FadeOutAndHide(engine::Object* display) {
  engine::Image* image = ImageOf(display);
  if (!image) return;
  // The display may be destroyed while the fade runs, so the completion action holds it weakly.
  engine::Ref<engine::Object> weak(display);
  _fades.push_back(
      engine::Tweens::Color(*image, {1.0f, 1.0f, 1.0f, 0.0f}, _fadeOutDuration).OnComplete([weak] {
        engine::Object* object = weak.Get();
        if (!object) return;
        object->SetActive(false);
        // Puts back colour, pivot and position for the next round. The sliding hints rely on the
        // centred pivot, because showGhost sets none for them after a hint that moved it.
        if (auto* faded = object->GetComponent<engine::Image>())
          faded->SetColor(engine::Color::White());
        if (auto* rect = engine::RectTransform::Of(object->GetTransform())) {
          rect->SetPivot({0.5f, 0.5f});
          rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
      }));
}

// Moves this component's own transform, not the ghost's. Does nothing when no position callback is
// set or it has no object to offer at the moment.
void HintAnimation::PlaceAtHintPosition() {
  if (!_hintPosition) return;
  if (engine::Object* where = _hintPosition())
    GetTransform().SetPosition(where->GetTransform().Position());
}

// Slides by half the distance and back. With a distance of 40 the caller places the ghost at x =
// -20, the relative move takes it to 0, and the second yoyo loop returns it to -20.
void HintAnimation::AppendWiggle(engine::Object* display, float distance, float duration) {
  if (!display) return;
  engine::Transform& transform = display->GetTransform();
  _sequence.Append(engine::Tweens::LocalMoveX(transform, distance * 0.5f, duration)
                       .SetRelative()
                       .SetLoops(2, engine::LoopType::Yoyo));
}

void HintAnimation::ShowHint(EHintType hintType, GetHintPosition hintPosition,
                             GetHintSprite hintSprite, GetHintTargetPosition hintTargetPosition) {
  _hintPosition = std::move(hintPosition);
  _hintSprite = std::move(hintSprite);
  _hintTargetPosition = std::move(hintTargetPosition);
  // The previous hint's tweens are stopped before new ones are built, as both would act on the
  // same displays.
  _sequence.Kill();
  _tweener.Kill();
  _tweener = {};
  KillFades();

  // The sequence's callbacks run long after this method returns, so they hold the component weakly
  // and do nothing once it is gone.
  engine::Ref<HintAnimation> self(this);
  engine::Object* hint = _hint.Get();
  // Begins a round. A hint that turns passes a pivot, and startX is then ignored; a hint that
  // slides passes null and is placed at startX. The sprite is fetched each time, so the ghost
  // follows what the stage currently offers.
  auto showGhost = [self](const glm::vec2* pivot, float startX, bool withError) {
    HintAnimation* owner = self.Get();
    if (!owner) return;
    owner->PlaceAtHintPosition();
    engine::Object* ghost = owner->_hint.Get();
    if (ghost && owner->_hintSprite) {
      if (auto* image = ghost->GetComponent<engine::Image>())
        image->SetSprite(owner->_hintSprite());
    }
    if (withError) owner->FadeIn(owner->_error.Get(), 1.0f);
    owner->FadeIn(ghost, kGhost.a);
    if (!ghost) return;
    if (auto* rect = engine::RectTransform::Of(ghost->GetTransform())) {
      if (pivot) rect->SetPivot(*pivot);
      if (!pivot) rect->SetLocalPosition({startX, 0.0f, 0.0f});
    }
  };
  auto hideGhost = [self](bool withError) {
    HintAnimation* owner = self.Get();
    if (!owner) return;
    if (withError) owner->FadeOutAndHide(owner->_error.Get());
    owner->FadeOutAndHide(owner->_hint.Get());
  };

  _sequence = engine::Tweens::NewSequence();
  // The sequence has to survive being stopped, because UpdateTimer restarts and rewinds the same
  // one again and again.
  _sequence.SetAutoKill(false);
  _configured = true;
  switch (hintType) {
    case EHintType::Discovery: {
      // Static because showGhost receives its address when the callback runs, after ShowHint has
      // returned.
      static const glm::vec2 pivot{0.2f, 0.2f};
      _sequence.AppendCallback([showGhost] { showGhost(&pivot, 0.0f, true); });
      // Six yoyo loops make three swings out and back, so the ghost ends at the angle it started
      // from. An odd count would leave it turned.
      if (hint)
        _sequence.Append(engine::Tweens::LocalRotate(hint->GetTransform(), _rotationDiscovery,
                                                     _rotateDurationDiscovery)
                             .SetRelative()
                             .SetLoops(6, engine::LoopType::Yoyo));
      _sequence.AppendCallback([hideGhost] { hideGhost(true); });
      break;
    }
    case EHintType::Dig: {
      static const glm::vec2 pivot{0.38f, 0.4f};
      _sequence.AppendCallback([showGhost] { showGhost(&pivot, 0.0f, false); });
      if (hint)
        _sequence.Append(
            engine::Tweens::LocalRotate(hint->GetTransform(), _rotationDig, _rotateDurationDig)
                .SetRelative()
                .SetLoops(2, engine::LoopType::Yoyo));
      _sequence.AppendCallback([hideGhost] { hideGhost(false); });
      break;
    }
    case EHintType::Clean:
    case EHintType::Repair_After: {
      bool clean = hintType == EHintType::Clean;
      float distance = clean ? _localMoveDistanceClean : _localMoveDistanceRepairAfter;
      float duration = clean ? _localMoveDurationClean : _localMoveDurationRepairAfter;
      _sequence.AppendCallback(
          [showGhost, distance] { showGhost(nullptr, -distance * 0.5f, false); });
      AppendWiggle(hint, distance, duration);
      _sequence.AppendCallback([hideGhost] { hideGhost(false); });
      break;
    }
    case EHintType::Repair_Before: {
      // Moves the whole component from the hint position to the target while the hand is visible.
      // The move is created inside the callback so that both ends are read afresh in each round.
      _sequence.AppendCallback([self] {
        HintAnimation* owner = self.Get();
        if (!owner) return;
        owner->PlaceAtHintPosition();
        owner->_tweener.Kill();
        engine::Transform& transform = owner->GetTransform();
        // Without a target callback the target is the current position, so the hand appears but
        // stays in place.
        glm::vec3 target =
            owner->_hintTargetPosition ? owner->_hintTargetPosition() : transform.Position();
        // The target is in world space while LocalMove works in the parent's space; without a
        // parent the two are the same.
        engine::Object* parent = owner->GetObject().Parent();
        glm::vec3 local = parent ? parent->GetTransform().InverseTransformPoint(target) : target;
        owner->_tweener =
            engine::Tweens::LocalMove(transform, local, owner->_localMoveDurationRepairBefore);
        owner->FadeIn(owner->_hintHand.Get(), kGhost.a);
      });
      // The move runs outside the sequence, so this wait of equal length holds back the fade-out
      // until the hand has arrived.
      _sequence.AppendInterval(_localMoveDurationRepairBefore);
      _sequence.AppendCallback([self] {
        if (HintAnimation* owner = self.Get()) owner->FadeOutAndHide(owner->_hintHand.Get());
      });
      // Marks the hint as configured; the scale does not change.
      _tweener = engine::Tweens::Scale(GetTransform(), GetTransform().LocalScale(), 0.1f);
      break;
    }
    // An unknown kind leaves the sequence empty and unconfigured, and UpdateTimer then refuses to
    // start it.
    default:
      _configured = false;
      break;
  }
  // The pause between rounds. It should last at least _fadeOutDuration, since a fade-out still
  // running would hide the display after the next round has shown it.
  if (_configured) _sequence.AppendInterval(_sequenceInterval);
  // Once started the hint repeats until it is rewound.
  _sequence.SetLoops(-1, engine::LoopType::Restart);
  // Only built here; UpdateTimer starts it once the player has been idle long enough.
  _sequence.Pause();
}

void HintAnimation::UpdateTimer(const TouchList& touches) {
  // A hint starts once ShowHint has configured it; one of no known type has nothing to show.
  if (!_sequence || !_configured || !_isStart) return;
  if (touches.empty()) {
    // The count must exceed _idleTime: with _idleTime 3 and frames of 0.5 seconds, the sixth frame
    // reaches 3.0 and does nothing, and the seventh starts the hint.
    _idleElapsed += engine::Time::DeltaTime();
    // While the position callback offers no object the start is put off, and it is tried again
    // every frame because the count is not reset.
    if (_idleElapsed > _idleTime && !_sequence.IsPlaying() && _hintPosition && _hintPosition())
      _sequence.Restart();
    return;
  }
  if (_sequence.IsPlaying()) {
    // Rewinding does not undo the fades, which are not part of the sequence, so they are killed
    // and the displays hidden separately.
    _sequence.Rewind();
    KillFades();
    HideDisplays();
  }
  // Any touch starts the wait over, whether or not a hint was showing.
  _idleElapsed = 0.0f;
}

// Stops UpdateTimer from counting or reacting to touches until Restart or OnEnable. The configured
// hint is kept, so ShowHint need not be called again.
void HintAnimation::Pause() {
  _isStart = false;
  _idleElapsed = 0.0f;
  if (_sequence) _sequence.Rewind();
}

// Only lets the timer count again. After Pause the full idle time has to pass before the hint
// appears.
void HintAnimation::Restart() { _isStart = true; }
