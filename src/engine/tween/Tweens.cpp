/*
 * Makes tweens on request and hands the frame steps and by-target operations to the shared
 * TweenManager. A factory wraps the object to animate in a getter and a setter, creates the tween
 * in the manager, gives it the target's handle and returns a small handle to the caller. Nothing
 * is read or written at that point: the start value is read when the tween starts up, and the
 * setter runs as update passes apply it. Most closures hold raw pointers, so the target handle is
 * what guards them, since Tweener checks it before every write. Code that configures a new tween
 * by reference does so inside a TweenManager::Scope, which holds back deletions until the handle
 * is built.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ColorTarget.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/core/RectTransform.h"

namespace engine {
namespace {

TweenManager& Manager() { return TweenManager::Instance(); }

// Turns an optional target into a handle. Null gives an empty handle, which leaves the tween with
// no object whose lifetime it can follow.
Trackable::Handle HandleOf(const Trackable* target) {
  return target ? target->GetHandle() : Trackable::Handle{};
}

// Common path for the plain value tweens: create, attach the target, set snapping, wrap in a
// handle. A negative duration becomes 0 in the ValueTweener constructor, so it still yields a
// tween.
template <typename T>
Tween MakeValue(typename ValueTweener<T>::Getter getter, typename ValueTweener<T>::Setter setter,
                T end, float duration, const Trackable* target, bool snapping = false) {
  // Must stay open until the return: the returned handle is built from a reference into the
  // manager's storage, and the scope's destructor, which may collect dead tweens, runs only after
  // the return value exists.
  TweenManager::Scope scope(Manager());
  auto& tween =
      Manager().Create<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
  tween.SetTarget(HandleOf(target));
  // Rounds each written value, not the progress: moving from 0 to 10, a step that works out at 2.4
  // writes 2, and the next step is still computed from the unrounded curve.
  tween.SetSnapping(snapping);
  return Tween(&tween);
}

// Reads and writes the local or the world position of a transform. The tween checks its target
// before calling either, so the pointer is never followed after the transform is gone.
struct PositionAccess {
  Transform* transform;
  // Chosen once when the tween is made; reads and writes must use the same space, or the start
  // value and the written values would not match.
  bool local;
  glm::vec3 Get() const { return local ? transform->LocalPosition() : transform->Position(); }
  void Set(const glm::vec3& position) const {
    if (local) {
      transform->SetLocalPosition(position);
    } else {
      transform->SetPosition(position);
    }
  }
};

// Tweens a single component, 0 for x, 1 for y, 2 for z. The closures copy access and axis because
// they outlive this call.
Tween MoveAxis(Transform& transform, bool local, int axis, float end, float duration) {
  PositionAccess access{&transform, local};
  return MakeValue<float>([access, axis] { return access.Get()[axis]; },
                          [access, axis](float value) {
                            // Reads the whole position afresh at each write and replaces one
                            // component, so tweens on x and y of the same transform can run
                            // together without undoing each other.
                            glm::vec3 position = access.Get();
                            position[axis] = value;
                            access.Set(position);
                          },
                          end, duration, &transform);
}

// Tweens only the z angle; x and y are read back and rewritten unchanged at every step.
// RotationTweener picks the direction at startup: from 350 to 10 degrees, Fast gets a raw change
// of -340, adds 360 and turns by +20, so the setter receives values from 350 up to 370.
// FastBeyond360 keeps the -340.
Tween MakeRotate(Transform& transform, bool local, float degrees, float duration, RotateMode mode) {
  TweenManager::Scope scope(Manager());
  Transform* target = &transform;
  auto& tween = Manager().Create<RotationTweener>(
      [target, local] { return (local ? target->LocalEulerAngles() : target->EulerAngles()).z; },
      [target, local](const float& z) {
        glm::vec3 angles = local ? target->LocalEulerAngles() : target->EulerAngles();
        angles.z = z;
        if (local) {
          target->SetLocalEulerAngles(angles);
        } else {
          target->SetEulerAngles(angles);
        }
      },
      degrees, duration, mode);
  tween.SetTarget(transform.GetHandle());
  return Tween(&tween);
}

// Builds position and angle shakes alike; the kind decides which local vector is read and written.
// The world position and world angles are not used.
Tween MakeShake(Transform& transform, const ShakeSettings& settings, ShakeTweener::Kind kind) {
  // Returns before anything is created, so the manager never holds a tween for such a request and
  // the caller gets an empty handle.
  if (settings.duration <= 0.0f) return Tween();
  TweenManager::Scope scope(Manager());
  Transform* target = &transform;
  ShakeTweener::Getter getter;
  ShakeTweener::Setter setter;
  // The accessors must agree with the kind that is also passed to ShakeTweener: Planar works on
  // the local position, the other kind on the local Euler angles.
  if (kind == ShakeTweener::Kind::Planar) {
    getter = [target] { return target->LocalPosition(); };
    setter = [target](const glm::vec3& position) { target->SetLocalPosition(position); };
  } else {
    getter = [target] { return target->LocalEulerAngles(); };
    setter = [target](const glm::vec3& angles) { target->SetLocalEulerAngles(angles); };
  }
  auto& tween =
      Manager().Create<ShakeTweener>(std::move(getter), std::move(setter), settings, kind);
  tween.SetTarget(transform.GetHandle());
  return Tween(&tween);
}

// Builds a jump from three axis tweens inside a sequence, plus a callback that raises the
// baseline. The x and z tweens cover the ground, the y tween makes the hops from the start height,
// and the callback adds the climb to the end height.
Sequence MakeJump(Transform& transform, bool local, glm::vec3 end, float jumpPower, int numJumps,
                  float duration, bool snapping) {
  TweenManager::Scope scope(Manager());
  // At least one hop, because the length of a hop leg is the duration divided by twice this
  // number; zero would divide by zero.
  numJumps = std::max(1, numJumps);
  PositionAccess access{&transform, local};
  // Borrows the surrounding locals and is used only within this call. The getter and setter it
  // builds copy access and axis instead, since they stay in the tween after the call returns.
  auto axisTween = [&](int axis, float to, float length) -> ValueTweener<float>& {
    auto& tween =
        Manager().Create<ValueTweener<float>>([access, axis] { return access.Get()[axis]; },
                                              [access, axis](const float& value) {
                                                glm::vec3 position = access.Get();
                                                position[axis] = value;
                                                access.Set(position);
                                              },
                                              to, length);
    // Each child carries the target itself, so its own check before a write works whatever the
    // sequence does.
    tween.SetTarget(transform.GetHandle());
    tween.SetSnapping(snapping);
    return tween;
  };
  auto& sequence = Manager().Create<SequenceCore>();
  // By-target operations skip tweens that belong to a sequence, so the sequence needs the target
  // too; without it Kill or Pause on the transform would not find the jump.
  sequence.SetTarget(transform.GetHandle());
  // Shapes the timing of the jump as a whole. The x and z tweens below are set to Linear so that
  // they add no second curve of their own.
  sequence.SetEase(Ease::OutQuad, Easing::kDefaultOvershoot, 0.0f);

  auto& x = axisTween(0, end.x, duration);
  x.SetEase(Ease::Linear, Easing::kDefaultOvershoot, 0.0f);
  auto& z = axisTween(2, end.z, duration);
  z.SetEase(Ease::Linear, Easing::kDefaultOvershoot, 0.0f);
  // The hops: up by jumpPower and back, once per hop.
  auto& y = axisTween(1, jumpPower, duration / static_cast<float>(2 * numJumps));
  // Makes jumpPower a height above the start: from y = 1 with a power of 2, the hop peaks at 3.
  y.SetRelative(true);
  // Two legs per hop, one up and one down. With a duration of 1 and 2 hops, a leg lasts 0.25 and 4
  // legs fill the whole second, level with x and z. The count is even, so the last leg ends back
  // at the start height.
  y.SetLoops(2 * numJumps, LoopType::Yoyo);
  sequence.Append(x);
  sequence.Join(z);
  sequence.Join(y);

  // The baseline climbs from the start height to the end height over the whole jump. The
  // sequence keeps this one callback and calls it in place, so its state lives in it.
  ValueTweener<float>* hops = &y;
  // Plain pointers, captured by the callback below; the manager owns both tweens.
  SequenceCore* jump = &sequence;
  const float endY = end.y;
  sequence.afterApply = [access, hops, jump, endY, snapping, known = false,
                         offset = 0.0f]() mutable {
    // Until the hop tween has started, its StartValue has not been read from the transform and the
    // offset below would be wrong.
    if (!hops->HasStarted()) return;
    // Worked out once, on the first run after the start, and kept in the mutable closure for later
    // runs.
    if (!known) {
      known = true;
      // The climb still to be added: a relative jump takes end.y as the climb itself, otherwise it
      // is the distance from the start height. From y = 1 to an end of 3 the offset is 2.
      offset = jump->IsRelative() ? endY : endY - hops->StartValue();
    }
    glm::vec3 position = access.Get();
    // Adds to the height the hop tween has written for this step, so it must run after that write;
    // adding again without a fresh one would pile up the climb. With an offset of 2 and a fraction
    // of 0.5, OutQuad gives 0.75 and 1.5 is added.
    position.y += offset * Easing::Evaluate(Ease::OutQuad, hops->ElapsedPercentage(true));
    // The hop height was already rounded by its own tween, but the climb added to it is
    // fractional, so the sum is rounded again.
    if (snapping) position.y = std::round(position.y);
    access.Set(position);
  };
  return Sequence(&sequence);
}

// Moves a transform along waypoints in world or local space; the waypoints are read in the same
// space as the position. Waypoints and callback are taken by value and moved into the tween, which
// keeps them after the caller's copies are gone.
Tween MakePath(Transform& transform, bool local, std::vector<glm::vec3> waypoints, float duration,
               const PathSettings& settings, std::function<void(int)> onWaypointChange) {
  TweenManager::Scope scope(Manager());
  PositionAccess access{&transform, local};
  auto& tween = Manager().Create<PathTweener>([access] { return access.Get(); },
                                              [access](const glm::vec3& p) { access.Set(p); },
                                              std::move(waypoints), duration, settings);
  tween.SetTarget(transform.GetHandle());
  tween.onWaypointChange = std::move(onWaypointChange);
  return Tween(&tween);
}

}  // namespace

void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
  Manager().Init(recycleAllByDefault, useSafeMode, logBehaviour);
}

void Tweens::Update() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

// Reaches only tweens of the Normal type. Fixed ones wait for FixedUpdate, and Manual ones are
// stepped by neither.
void Tweens::Update(float scaledDelta, float unscaledDelta) {
  Manager().Update(UpdateType::Normal, scaledDelta, unscaledDelta);
}

void Tweens::FixedUpdate() { FixedUpdate(Time::FixedDeltaTime()); }

// The same delta serves as scaled and unscaled time, so a tween's choice between the two makes no
// difference in the fixed step.
void Tweens::FixedUpdate(float delta) { Manager().Update(UpdateType::Fixed, delta, delta); }

float Tweens::TimeScale() { return Manager().TimeScale(); }
void Tweens::SetTimeScale(float scale) { Manager().SetTimeScale(scale); }

// Like the other by-target operations, visits tweens in creation order under a manager scope, so
// callbacks may kill tweens without any being deleted mid-loop. The list length is taken first, so
// tweens created by those callbacks are not visited. The result counts tweens visited, whether or
// not the operation changed them.
int Tweens::Kill(const Trackable& target, bool complete) {
  return Manager().ForEachWithTarget(target.GetHandle(),
                                     [complete](TweenCore& tween) { tween.Kill(complete); });
}
int Tweens::Complete(const Trackable& target, bool withCallbacks) {
  return Manager().ForEachWithTarget(
      target.GetHandle(), [withCallbacks](TweenCore& tween) { tween.Complete(withCallbacks); });
}
int Tweens::Rewind(const Trackable& target, bool includeDelay) {
  return Manager().ForEachWithTarget(
      target.GetHandle(), [includeDelay](TweenCore& tween) { tween.Rewind(includeDelay); });
}
int Tweens::Restart(const Trackable& target, bool includeDelay) {
  return Manager().ForEachWithTarget(
      target.GetHandle(), [includeDelay](TweenCore& tween) { tween.Restart(includeDelay, -1); });
}
int Tweens::Pause(const Trackable& target) {
  return Manager().ForEachWithTarget(target.GetHandle(), [](TweenCore& tween) { tween.Pause(); });
}
int Tweens::Play(const Trackable& target) {
  return Manager().ForEachWithTarget(target.GetHandle(), [](TweenCore& tween) { tween.Play(); });
}
// Visits live top-level tweens whatever their target; children of sequences are skipped and not
// counted, and are left to their sequence.
int Tweens::KillAll(bool complete) {
  return Manager().ForEachTopLevel([complete](TweenCore& tween) { tween.Kill(complete); });
}
int Tweens::ActiveCount() { return Manager().ActiveCount(); }
void Tweens::Reset() { Manager().Reset(); }

// The target serves only to tie the tween to a lifetime; it is not read or written here. When it
// is null, whatever the getter and setter point to must outlive the tween.
Tween Tweens::To(ValueTweener<float>::Getter getter, ValueTweener<float>::Setter setter, float end,
                 float duration, const Trackable* target) {
  return MakeValue<float>(std::move(getter), std::move(setter), end, duration, target);
}
Tween Tweens::To(ValueTweener<glm::vec2>::Getter getter, ValueTweener<glm::vec2>::Setter setter,
                 glm::vec2 end, float duration, const Trackable* target) {
  return MakeValue<glm::vec2>(std::move(getter), std::move(setter), end, duration, target);
}
Tween Tweens::To(ValueTweener<glm::vec3>::Getter getter, ValueTweener<glm::vec3>::Setter setter,
                 glm::vec3 end, float duration, const Trackable* target) {
  return MakeValue<glm::vec3>(std::move(getter), std::move(setter), end, duration, target);
}
Tween Tweens::Color(ValueTweener<glm::vec4>::Getter getter, ValueTweener<glm::vec4>::Setter setter,
                    glm::vec4 end, float duration, const Trackable* target) {
  return MakeValue<glm::vec4>(std::move(getter), std::move(setter), end, duration, target);
}
Tween Tweens::Fade(ValueTweener<glm::vec4>::Getter getter, ValueTweener<glm::vec4>::Setter setter,
                   float endAlpha, float duration, const Trackable* target) {
  // Both closures need the getter, one to read the start alpha and one to fetch the current colour
  // before a write, so it is copied into each instead of being moved.
  return MakeValue<float>([getter] { return getter().a; },
                          [getter, setter](float alpha) {
                            glm::vec4 color = getter();
                            color.a = alpha;
                            setter(color);
                          },
                          endAlpha, duration, target);
}
// The cast finds the Trackable side of the object, if it has one. Otherwise it yields null and the
// tween has no target to check, so the object must then outlive the tween.
Tween Tweens::Color(ColorTarget& target, glm::vec4 end, float duration) {
  ColorTarget* colored = &target;
  return Color([colored] { return colored->TweenColor(); },
               [colored](glm::vec4 color) { colored->SetTweenColor(color); }, end, duration,
               dynamic_cast<const Trackable*>(&target));
}
Tween Tweens::Fade(ColorTarget& target, float endAlpha, float duration) {
  ColorTarget* colored = &target;
  return MakeValue<float>([colored] { return colored->TweenColor().a; },
                          [colored](float alpha) {
                            glm::vec4 color = colored->TweenColor();
                            color.a = alpha;
                            colored->SetTweenColor(color);
                          },
                          endAlpha, duration, dynamic_cast<const Trackable*>(&target));
}
Tween Tweens::MaterialColor(std::shared_ptr<Material> material, std::string property,
                           glm::vec4 end, float duration, const Trackable* owner) {
  // Each closure holds its own shared_ptr and property name, so the material lives at least as
  // long as the tween, with or without an owner.
  auto get = [material, property] {
    // The engine:: prefix is needed: inside Tweens the bare name Color means the member functions,
    // not the colour type.
    engine::Color c = material->GetColor(property);
    return glm::vec4(c.r, c.g, c.b, c.a);
  };
  auto set = [material, property](glm::vec4 c) {
    material->SetColor(property, engine::Color{c.r, c.g, c.b, c.a});
  };
  return Color(std::move(get), std::move(set), end, duration, owner);
}
// A tween of zero length whose setter does nothing: the delay does the waiting and completion
// makes the call. It has no target, so by-target operations do not find it, while KillAll does.
Tween Tweens::DelayedCall(float delay, TweenCallback callback) {
  Tween tween = MakeValue<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f, nullptr);
  // Set after MakeValue has returned, which is early enough because a new tween is first advanced
  // by the next update pass.
  tween.SetDelay(delay).OnComplete(std::move(callback));
  return tween;
}

Tween Tweens::Move(Transform& transform, glm::vec3 end, float duration, bool snapping) {
  PositionAccess access{&transform, false};
  return MakeValue<glm::vec3>([access] { return access.Get(); },
                              [access](glm::vec3 p) { access.Set(p); }, end, duration, &transform,
                              snapping);
}
Tween Tweens::LocalMove(Transform& transform, glm::vec3 end, float duration, bool snapping) {
  PositionAccess access{&transform, true};
  return MakeValue<glm::vec3>([access] { return access.Get(); },
                              [access](glm::vec3 p) { access.Set(p); }, end, duration, &transform,
                              snapping);
}
Tween Tweens::MoveX(Transform& transform, float end, float duration) {
  return MoveAxis(transform, false, 0, end, duration);
}
Tween Tweens::MoveY(Transform& transform, float end, float duration) {
  return MoveAxis(transform, false, 1, end, duration);
}
Tween Tweens::LocalMoveX(Transform& transform, float end, float duration) {
  return MoveAxis(transform, true, 0, end, duration);
}
Tween Tweens::LocalMoveY(Transform& transform, float end, float duration) {
  return MoveAxis(transform, true, 1, end, duration);
}
Tween Tweens::AnchorPos(RectTransform& transform, glm::vec2 end, float duration, bool snapping) {
  RectTransform* target = &transform;
  return MakeValue<glm::vec2>([target] { return target->AnchoredPosition(); },
                              [target](glm::vec2 p) { target->SetAnchoredPosition(p); }, end,
                              duration, &transform, snapping);
}
Tween Tweens::Rotate(Transform& transform, float degrees, float duration, RotateMode mode) {
  return MakeRotate(transform, false, degrees, duration, mode);
}
Tween Tweens::LocalRotate(Transform& transform, float degrees, float duration, RotateMode mode) {
  return MakeRotate(transform, true, degrees, duration, mode);
}
Tween Tweens::Scale(Transform& transform, glm::vec3 end, float duration) {
  Transform* target = &transform;
  return MakeValue<glm::vec3>([target] { return target->LocalScale(); },
                              [target](glm::vec3 s) { target->SetLocalScale(s); }, end, duration,
                              &transform);
}
// Applies one factor to all three axes, z included.
Tween Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, glm::vec3(end), duration);
}

// The single strength acts along x only, and the last setting is false; the overload taking a
// vector passes its strength per axis and sets it to true.
Tween Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  ShakeSettings settings{
      duration, glm::vec3(strength, 0.0f, 0.0f), vibrato, randomness, snapping, fadeOut, false};
  return MakeShake(transform, settings, ShakeTweener::Kind::Planar);
}
Tween Tweens::ShakePosition(Transform& transform, float duration, glm::vec3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  ShakeSettings settings{duration, strength, vibrato, randomness, snapping, fadeOut, true};
  return MakeShake(transform, settings, ShakeTweener::Kind::Planar);
}
// Puts the strength in z, the angle about the screen axis, and passes false for snapping, which
// this call does not offer.
Tween Tweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool fadeOut) {
  ShakeSettings settings{
      duration, glm::vec3(0.0f, 0.0f, strength), vibrato, randomness, false, fadeOut, false};
  return MakeShake(transform, settings, ShakeTweener::Kind::ScreenAngle);
}

// Differs from LocalJump only in the flag handed to MakeJump, which decides whether `end` is taken
// in world or local space.
Sequence Tweens::Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                      float duration, bool snapping) {
  return MakeJump(transform, false, end, jumpPower, numJumps, duration, snapping);
}
Sequence Tweens::LocalJump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                           float duration, bool snapping) {
  return MakeJump(transform, true, end, jumpPower, numJumps, duration, snapping);
}

Tween Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                   const PathSettings& settings, std::function<void(int)> onWaypointChange) {
  return MakePath(transform, false, std::move(waypoints), duration, settings,
                  std::move(onWaypointChange));
}
Tween Tweens::LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                        const PathSettings& settings, std::function<void(int)> onWaypointChange) {
  return MakePath(transform, true, std::move(waypoints), duration, settings,
                  std::move(onWaypointChange));
}

// Returns an empty sequence without a target, so by-target operations do not reach it unless one
// is set later.
Sequence Tweens::NewSequence() {
  TweenManager::Scope scope(Manager());
  return Sequence(&Manager().Create<SequenceCore>());
}

}  // namespace engine
