#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldJson.h"

struct Mix_Chunk;

namespace engine {

// A sound decoded into memory: its name, its length in seconds and its samples in the mixer's
// device format. A clip that failed to load is valid and silent, with a length of zero.
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // Decodes a WAV or OGG file through SDL_mixer. The audio device must be open (Audio opens
  // one on first use); a failure logs "AUDIO: ..." and gives a silent clip.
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

  // The samples in the device format, converted on first use; null without a device or samples.
  Mix_Chunk* Chunk();

 private:
  explicit AudioClip(std::string name) : _name(std::move(name)) {}

  std::string _name;
  double _length = 0.0;
  Mix_Chunk* _chunk = nullptr;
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
