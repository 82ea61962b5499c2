#pragma once

namespace engine {

// The easing curves a tween can follow. The default for single tweens is OutQuad; sequences
// start with Linear.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // The eased progress (0 at the start, 1 at the end; Back and Elastic leave that range) of a
  // tween `time` seconds into a `duration` long run. overshoot is Back's overshoot and Elastic's
  // amplitude; period is Elastic's period in seconds (0: a share of the duration).
  static float Evaluate(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot,
                        float period = 0.0f);
  // Shorthand on a normalised time t in [0, 1].
  static float Evaluate(Ease ease, float t) { return Evaluate(ease, t, 1.0f); }
};

}  // namespace engine
