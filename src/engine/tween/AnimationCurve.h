#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"

namespace engine {

// One authored key of a curve: a value at a time with the slopes arriving and leaving.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static void Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
  }
};

// What a curve answers outside its keys: the nearest key's value, a repeat, or a back-and-forth.
enum class CurveWrap { Clamp, Loop, PingPong };

// An authored curve of time to value through keys, cubic Hermite between neighbouring keys.
// An infinite tangent on either side makes a step that holds the earlier key's value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return _keys; }
  // Adds a key in time order and returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  size_t Length() const { return _keys.size(); }
  CurveWrap PreWrap() const { return _preWrap; }
  CurveWrap PostWrap() const { return _postWrap; }
  void SetPreWrap(CurveWrap wrap) { _preWrap = wrap; }
  void SetPostWrap(CurveWrap wrap) { _postWrap = wrap; }

  static void Describe(TypeBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::_keys)
        .Field("preWrapMode", &AnimationCurve::_preWrap)
        .Field("postWrapMode", &AnimationCurve::_postWrap);
  }

 private:
  void SortKeys();

  std::vector<Keyframe> _keys;
  CurveWrap _preWrap = CurveWrap::Clamp;
  CurveWrap _postWrap = CurveWrap::Clamp;
};

}  // namespace engine
