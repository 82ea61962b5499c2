#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Crossfade durations between animations of one skeleton: one per pair that has been set,
// DefaultMix for every other pair.
class AnimationStateData {
 public:
  explicit AnimationStateData(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

  const SkeletonData& GetSkeletonData() const { return *_data; }
  const std::shared_ptr<const SkeletonData>& SkeletonDataPointer() const { return _data; }

  float DefaultMix() const { return _defaultMix; }
  void SetDefaultMix(float duration) { _defaultMix = duration; }
  // By name; an unknown name logs an error and sets nothing.
  bool SetMix(std::string_view from, std::string_view to, float duration);
  void SetMix(const Animation& from, const Animation& to, float duration) {
    _mixes[{&from, &to}] = duration;
  }
  float GetMix(const Animation& from, const Animation& to) const;

 private:
  std::shared_ptr<const SkeletonData> _data;
  float _defaultMix = 0;
  std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

}  // namespace engine
