/*
 * Builds one tween from the component's described fields and controls it through a handle. Start
 * calls CreateTween, which runs Build once; Build picks the kind of tween, applies the shared
 * settings and pauses the tween if it should not play by itself. The control methods pass on to
 * the handle, and Restart alone can build a new tween after the old one has died. Destroying the
 * component kills the tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/FieldChecks.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorTarget.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"

namespace engine {

// The strings are separate from the member names, so renaming a member leaves them as they are.
// Only duration has a check attached.
void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
  type.Field("animationType", &TweenAnimation::_animationType)
      .Field("target", &TweenAnimation::_target)
      .Field("endValueV3", &TweenAnimation::_endValueV3)
      .Field("endValueFloat", &TweenAnimation::_endValueFloat)
      .Field("endValueColor", &TweenAnimation::_endValueColor)
      .Field("useUniformScale", &TweenAnimation::_useUniformScale)
      .Field("duration", &TweenAnimation::_duration, CheckDuration)
      .Field("delay", &TweenAnimation::_delay)
      .Field("ease", &TweenAnimation::_ease)
      .Field("loops", &TweenAnimation::_loops)
      .Field("loopType", &TweenAnimation::_loopType)
      .Field("isRelative", &TweenAnimation::_isRelative)
      .Field("autoPlay", &TweenAnimation::_autoPlay)
      .Field("autoKill", &TweenAnimation::_autoKill)
      .Field("snapping", &TweenAnimation::_snapping)
      .Field("rotateMode", &TweenAnimation::_rotateMode)
      .Field("vibrato", &TweenAnimation::_vibrato)
      .Field("randomness", &TweenAnimation::_randomness)
      .Field("fadeOut", &TweenAnimation::_fadeOut)
      .Field("numJumps", &TweenAnimation::_numJumps)
      .Field("waypoints", &TweenAnimation::_waypoints)
      .Field("pathType", &TweenAnimation::_pathType)
      .Field("closePath", &TweenAnimation::_closePath)
      .Field("updateType", &TweenAnimation::_updateType)
      .Field("unscaledTime", &TweenAnimation::_unscaledTime);
}

void TweenAnimation::Start() { CreateTween(); }

void TweenAnimation::OnDestroy() { _tween.Kill(); }

void TweenAnimation::CreateTween() {
  if (_built) return;
  // Set before the result is known, so a build that finds nothing to animate is not tried again
  // until Restart clears the flag.
  _built = true;
  _tween = Build();
}

// Which value fields count depends on the type: the rotations read only z of _endValueV3,
// AnchorPos its x and y, Fade, ShakeRotation and a uniform scale read _endValueFloat, and Jump
// uses both fields.
Tween TweenAnimation::Build() {
  Object* object = _target ? _target.Get() : &GetObject();
  Transform& transform = object->GetTransform();
  Tween tween;
  switch (_animationType) {
    case TweenAnimationType::Move:
      tween = Tweens::Move(transform, _endValueV3, _duration, _snapping);
      break;
    case TweenAnimationType::LocalMove:
      tween = Tweens::LocalMove(transform, _endValueV3, _duration, _snapping);
      break;
    case TweenAnimationType::AnchorPos:
      if (auto* rect = RectTransform::Of(transform)) {
        tween = Tweens::AnchorPos(*rect, glm::vec2(_endValueV3), _duration, _snapping);
      }
      break;
    case TweenAnimationType::Rotate:
      tween = Tweens::Rotate(transform, _endValueV3.z, _duration, _rotateMode);
      break;
    case TweenAnimationType::LocalRotate:
      tween = Tweens::LocalRotate(transform, _endValueV3.z, _duration, _rotateMode);
      break;
    case TweenAnimationType::Scale:
      tween = _useUniformScale ? Tweens::Scale(transform, _endValueFloat, _duration)
                               : Tweens::Scale(transform, _endValueV3, _duration);
      break;
    case TweenAnimationType::Color:
    case TweenAnimationType::Fade:
      if (auto* colored = object->GetComponent<ColorTarget>()) {
        tween = _animationType == TweenAnimationType::Color
                    ? Tweens::Color(*colored, _endValueColor, _duration)
                    : Tweens::Fade(*colored, _endValueFloat, _duration);
      }
      break;
    case TweenAnimationType::ShakePosition:
      tween = Tweens::ShakePosition(transform, _duration, _endValueV3, _vibrato, _randomness,
                                    _snapping, _fadeOut);
      break;
    case TweenAnimationType::ShakeRotation:
      tween = Tweens::ShakeRotation(transform, _duration, _endValueFloat, _vibrato, _randomness,
                                    _fadeOut);
      break;
    case TweenAnimationType::Jump:
      tween = Tweens::Jump(transform, _endValueV3, _endValueFloat, _numJumps, _duration, _snapping);
      break;
    case TweenAnimationType::LocalPath:
      tween = Tweens::LocalPath(transform, _waypoints, _duration,
                                PathSettings{_pathType, _closePath, 10});
      break;
  }
  // The handle is still empty when the object lacks the RectTransform or ColorTarget that the
  // chosen type needs.
  if (!tween) {
    Log::Warning("The tween animation has nothing to animate", &GetObject());
    return tween;
  }
  const bool shake = _animationType == TweenAnimationType::ShakePosition ||
                     _animationType == TweenAnimationType::ShakeRotation;
  // A shake follows its own local time and ignores the eased value, so an ease would have no
  // effect.
  if (!shake) tween.SetEase(_ease);
  tween.SetDelay(_delay)
      .SetLoops(_loops, _loopType)
      .SetRelative(_isRelative)
      .SetAutoKill(_autoKill)
      .SetUpdate(_updateType, _unscaledTime);
  // Pausing in the same call that makes the tween keeps it waiting for Play() from the start.
  if (!_autoPlay) tween.Pause();
  return tween;
}

void TweenAnimation::Restart() {
  // Also taken before Start, after Kill() and after a failed build. Play() lifts the pause that
  // Build applies when _autoPlay is off, and does nothing if the build fails again. A later Start
  // then finds _built set and makes no second tween.
  if (!_tween) {
    // An auto-killed tween cannot be restarted: build it afresh from the current values.
    _built = false;
    CreateTween();
    _tween.Play();
    return;
  }
  _tween.Restart();
}

// None of the calls below builds a tween: before Start, or once the tween has been killed, they do
// nothing.
void TweenAnimation::Rewind() { _tween.Rewind(); }
void TweenAnimation::Play() { _tween.Play(); }
void TweenAnimation::Pause() { _tween.Pause(); }
void TweenAnimation::PlayForward() { _tween.PlayForward(); }
void TweenAnimation::PlayBackwards() { _tween.PlayBackwards(); }
// Passes the default withCallbacks, which is false.
void TweenAnimation::Complete() { _tween.Complete(); }
void TweenAnimation::Kill() { _tween.Kill(); }

}  // namespace engine
