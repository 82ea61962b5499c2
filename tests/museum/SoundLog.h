#pragma once

// A sound manager that only writes down what it is asked to play and stop.
#include <string>
#include <vector>

#include "services/SoundManager.h"

namespace museum_test {

class SoundLog : public SoundManager {
 public:
  void Play(ESoundType type) override { played.push_back(type); playing.push_back(type); }
  void Stop(ESoundType type) override {
    stopped.push_back(type);
    std::erase(playing, type);
  }
  bool IsPlaying(ESoundType type) const override {
    return std::find(playing.begin(), playing.end(), type) != playing.end();
  }
  void Play(ESoundType type, engine::Object*) override { played.push_back(type); }
  bool IsPlaying(ESoundType, const engine::Object*) const override { return false; }

  std::vector<ESoundType> played, stopped, playing;
};

}  // namespace museum_test
