/*
 * Resolves animation names and stores the fade time under an ordered pair of addresses, so a time
 * set from walk to run does not apply from run to walk.
 */
#include "engine/skeleton/AnimationStateData.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool AnimationStateData::SetMix(std::string_view from, std::string_view to, float duration) {
  const Animation* fromAnimation = _data->FindAnimation(from);
  const Animation* toAnimation = _data->FindAnimation(to);
  if (!fromAnimation || !toAnimation) {
    // With both names unknown, only from is reported.
    Log::Error("Skeleton: animation not found: \"" + std::string(fromAnimation ? to : from) +
               "\" in \"" + _data->Name() + "\"");
    return false;
  }
  SetMix(*fromAnimation, *toAnimation, duration);
  return true;
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
  auto found = _mixes.find({&from, &to});
  return found == _mixes.end() ? _defaultMix : found->second;
}

}  // namespace engine
