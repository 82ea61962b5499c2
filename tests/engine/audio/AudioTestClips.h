#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// How a test WAV file is laid out beyond its samples.
struct WavLayout {
  int frames = 0;
  int frequency = 44100;
  int channels = 1;
  // A chunk the reader must step over before the samples, of this many bytes (odd sizes are
  // padded to even); 0 for none.
  uint32_t extraChunkBytes = 0;
  // Frames the data chunk claims but the file does not hold (a file cut short).
  uint32_t missingFrames = 0;
};

// A PCM WAV file of a tone-free signal (a ramp), written byte by byte.
inline void WriteWav(const std::filesystem::path& path, const WavLayout& layout) {
  std::vector<int16_t> samples(static_cast<size_t>(layout.frames) *
                               static_cast<size_t>(layout.channels));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 2000);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  const uint32_t frameBytes = static_cast<uint32_t>(layout.channels * 2);
  const uint32_t extra =
      layout.extraChunkBytes ? 8 + layout.extraChunkBytes + (layout.extraChunkBytes & 1) : 0;
  out.write("RIFF", 4);
  u32(36 + extra + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<uint16_t>(layout.channels));
  u32(static_cast<uint32_t>(layout.frequency));
  u32(static_cast<uint32_t>(layout.frequency) * frameBytes);
  u16(static_cast<uint16_t>(frameBytes));
  u16(16);
  if (layout.extraChunkBytes) {
    out.write("LIST", 4);
    u32(layout.extraChunkBytes);
    out.write(std::string(layout.extraChunkBytes + (layout.extraChunkBytes & 1), 'x').data(),
              layout.extraChunkBytes + (layout.extraChunkBytes & 1));
  }
  out.write("data", 4);
  u32(dataBytes + layout.missingFrames * frameBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

inline void WriteWav(const std::filesystem::path& path, int frames, int frequency, int channels) {
  WriteWav(path, WavLayout{.frames = frames, .frequency = frequency, .channels = channels});
}

inline std::shared_ptr<engine::AudioClip> ToneSeconds(double seconds) {
  return ToneClip(static_cast<int>(std::lround(seconds * 44100)));
}

}  // namespace testing_support
