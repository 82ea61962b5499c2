#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What a sound file's header says about it, read without decoding a sample: enough for a clip's
// length, which is all the silent back end needs.
struct SoundFileInfo {
  int frequency = 0;
  int channels = 0;
  uint64_t frames = 0;  // samples per channel

  double Seconds() const { return static_cast<double>(frames) / frequency; }

  // Reads a PCM WAV file (its "fmt " and "data" chunks) or an Ogg Vorbis file (its identification
  // header and the sample position of its last page). Null, with the reason in error, for a file
  // that is missing, of another kind or cut short.
  static std::optional<SoundFileInfo> Read(const std::string& path, std::string* error);
};

}  // namespace engine
