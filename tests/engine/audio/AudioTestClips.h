#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace testing_support {

// A quiet sine tone of a given number of sample frames, made in memory.
inline std::shared_ptr<engine::AudioClip> ToneClip(int frames, int frequency = 44100,
                                                   int channels = 1,
                                                   const std::string& name = "tone") {
  std::vector<int16_t> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i / static_cast<size_t>(channels)) / frequency;
    samples[i] = static_cast<int16_t>(3000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * t));
  }
  return engine::AudioClip::FromPcm(name, std::move(samples), channels, frequency);
}

inline std::shared_ptr<engine::AudioClip> ToneSeconds(double seconds) {
  return ToneClip(static_cast<int>(std::lround(seconds * 44100)));
}

}  // namespace testing_support
