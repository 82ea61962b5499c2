#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Trackable.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Transform;
class RectTransform;
class ColorTarget;
class Material;

// The tween facility: the per-frame entry points, filtered operations and the ways to make
// tweens. Every tween made here plays at once (auto-play), eases OutQuad and is killed when it
// completes, until told otherwise.
class Tweens {
 public:
  // Only the first call counts; without one the defaults apply (no recycling, safe mode,
  // errors-only logging).
  static void Init(bool recycleAllByDefault = false, bool useSafeMode = true,
                   LogBehaviour logBehaviour = LogBehaviour::ErrorsOnly);

  // The frame loop's tween phase: steps Normal tweens by the frame's scaled time, and those
  // set to unscaled by the frame's real time.
  static void Update();
  static void Update(float scaledDelta, float unscaledDelta);
  // The fixed physics step: steps Fixed tweens.
  static void FixedUpdate();
  static void FixedUpdate(float delta);

  // A time scale over all tweens, on top of the game's and each tween's own.
  static float TimeScale();
  static void SetTimeScale(float scale);

  // --- filtered operations on top-level tweens whose target is the given one; each returns
  // how many tweens it reached
  static int Kill(const Trackable& target, bool complete = false);
  static int Complete(const Trackable& target, bool withCallbacks = false);
  static int Rewind(const Trackable& target, bool includeDelay = true);
  static int Restart(const Trackable& target, bool includeDelay = true);
  static int Pause(const Trackable& target);
  static int Play(const Trackable& target);
  static int KillAll(bool complete = false);
  static int ActiveCount();
  // Drops every tween without callbacks and restores the defaults (tests).
  static void Reset();

  // --- plain values through a getter and a setter. The target, when given, is checked before
  // each read and write; if it is gone the tween is killed.
  static Tween To(ValueTweener<float>::Getter getter, ValueTweener<float>::Setter setter, float end,
                  float duration, const Trackable* target = nullptr);
  static Tween To(ValueTweener<glm::vec2>::Getter getter, ValueTweener<glm::vec2>::Setter setter,
                  glm::vec2 end, float duration, const Trackable* target = nullptr);
  static Tween To(ValueTweener<glm::vec3>::Getter getter, ValueTweener<glm::vec3>::Setter setter,
                  glm::vec3 end, float duration, const Trackable* target = nullptr);
  // All four channels, alpha included; no clamping (the renderer clamps).
  static Tween Color(ValueTweener<glm::vec4>::Getter getter, ValueTweener<glm::vec4>::Setter setter,
                     glm::vec4 end, float duration, const Trackable* target = nullptr);
  // Alpha only: every step reads the current colour and writes back just a new alpha.
  static Tween Fade(ValueTweener<glm::vec4>::Getter getter, ValueTweener<glm::vec4>::Setter setter,
                    float endAlpha, float duration, const Trackable* target = nullptr);
  static Tween Color(ColorTarget& target, glm::vec4 end, float duration);
  // A colour property of a material ("_Color"); owner, when given, kills the tween when it goes.
  static Tween MaterialColor(std::shared_ptr<Material> material, std::string property,
                             glm::vec4 end, float duration, const Trackable* owner = nullptr);
  static Tween Fade(ColorTarget& target, float endAlpha, float duration);
  // A call after a delay (a tween of nothing).
  static Tween DelayedCall(float delay, TweenCallback callback);

  // --- transforms
  static Tween Move(Transform& transform, glm::vec3 end, float duration, bool snapping = false);
  static Tween LocalMove(Transform& transform, glm::vec3 end, float duration,
                         bool snapping = false);
  static Tween MoveX(Transform& transform, float end, float duration);
  static Tween MoveY(Transform& transform, float end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  static Tween AnchorPos(RectTransform& transform, glm::vec2 end, float duration,
                         bool snapping = false);
  // About the screen axis, in degrees. SetRelative turns by exactly `degrees`.
  static Tween Rotate(Transform& transform, float degrees, float duration,
                      RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform& transform, float degrees, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform& transform, glm::vec3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);

  // Shakes of the local position and of the angle on screen. An empty handle when the
  // duration is not positive.
  static Tween ShakePosition(Transform& transform, float duration, float strength = 1,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakePosition(Transform& transform, float duration, glm::vec3 strength,
                             int vibrato = 10, float randomness = 90, bool snapping = false,
                             bool fadeOut = true);
  static Tween ShakeRotation(Transform& transform, float duration, float strength = 90,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);

  // Hops to `end`: numJumps hops of about jumpPower over a baseline moving from the start to
  // the end. The sequence eases OutQuad; set Linear on it for evenly timed hops.
  static Sequence Jump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                       float duration, bool snapping = false);
  static Sequence LocalJump(Transform& transform, glm::vec3 end, float jumpPower, int numJumps,
                            float duration, bool snapping = false);

  // Along waypoints, starting from where the transform stands.
  static Tween Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                    const PathSettings& settings = {},
                    std::function<void(int)> onWaypointChange = {});
  static Tween LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                         const PathSettings& settings = {},
                         std::function<void(int)> onWaypointChange = {});

  static Sequence NewSequence();
};

}  // namespace engine
