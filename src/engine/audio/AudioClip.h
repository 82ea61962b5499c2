#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldJson.h"

struct Mix_Chunk;

namespace engine {

// A sound: its name, its length in seconds and, once a back end that makes sound asks, its
// samples in the mixer's device format. A clip from a file knows its length from the file's
// header alone, so the silent back end never opens a device or decodes a sample. A clip that
// failed to load is valid and silent, with a length of zero.
class AudioClip {
 public:
  // Clips from files longer than this (the music) are streamed from their file as they play
  // instead of being decoded whole; shorter ones are decoded when played and kept until they
  // have gone unplayed for a while (ReleaseIdle).
  static constexpr double kStreamFromSeconds = 8.0;
  // The longest sound content may name (the longest music loop is a few minutes).
  static constexpr double kMaxSeconds = 600.0;

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Reads a WAV or Ogg Vorbis file's header. A file that cannot be read logs "AUDIO: ..." and
  // gives a silent clip.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  // A clip from signed 16-bit samples, interleaved when there is more than one channel.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<int16_t> samples,
                                            int channels, int frequency);
  // A clip of silence with no samples (what a failed load gives).
  static std::shared_ptr<AudioClip> Silent(std::string name);

  // The file name without folder and extension, or the name given.
  const std::string& Name() const { return _name; }
  double Length() const { return _length; }
  bool IsSilent() const { return _length <= 0.0; }
  // The file the clip was loaded from; empty for a clip made from samples.
  const std::string& Path() const { return _path; }
  bool Streams() const { return !_path.empty() && _length > kStreamFromSeconds; }

  // The samples in the device format, decoded or converted on first use while the device is
  // open. Null without a device, for a streamed or silent clip, or when decoding failed (which
  // is logged once). Each call counts as a play at `clock` (the mixer's seconds) for ReleaseIdle.
  Mix_Chunk* Chunk(double clock = 0.0);
  bool HoldsSamples() const { return _chunk != nullptr; }
  // Lets go of the decoded samples of every clip from a file that has not been played since
  // `before` and that no mixer channel is playing now; its next play decodes the file again.
  // A clip made from samples keeps them (there is no file to decode again). Answers how many
  // clips let go.
  static size_t ReleaseIdle(double before);

 private:
  explicit AudioClip(std::string name) : _name(std::move(name)) {}
  Mix_Chunk* DecodeFile();
  Mix_Chunk* ConvertPcm();

  std::string _name;
  std::string _path;
  double _length = 0.0;
  Mix_Chunk* _chunk = nullptr;
  double _lastPlayed = 0.0;
  bool _failed = false;  // decoding or converting failed once: not tried again
  // Clips made from samples: the source samples and, once converted, the device-format buffer
  // the chunk points into.
  std::vector<int16_t> _pcm;
  int _pcmChannels = 0;
  int _pcmFrequency = 0;
  std::vector<uint8_t> _converted;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Content files name a sound by its path inside the content folder.
template <>
struct FieldJson<AudioClipPtr> {
  static void Read(const nlohmann::json& json, AudioClipPtr& clip, FieldReader& reader);
};

}  // namespace engine
