/*
 * Makes clips from sound files or from samples in memory and turns them into mixer chunks when
 * they are first needed. Load reads only a file's header; Chunk decodes the file or converts the
 * samples once the device is open. Chunks from files are listed so that ReleaseIdle can free them,
 * and the next Chunk call decodes them again. A clip made from samples keeps its chunk until it is
 * destroyed, because its original samples are dropped after conversion.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The clips from files holding decoded samples, which ReleaseIdle looks through. Only the main
// thread decodes, plays and releases, so a plain list serves.
std::vector<AudioClip*>& DecodedFileClips() {
  static std::vector<AudioClip*> clips;
  return clips;
}

// The last entry fills the gap, so removal shifts nothing; the list's order carries no meaning.
void Forget(AudioClip* clip) {
  std::vector<AudioClip*>& clips = DecodedFileClips();
  if (auto found = std::find(clips.begin(), clips.end(), clip); found != clips.end()) {
    *found = clips.back();
    clips.pop_back();
  }
}

}  // namespace

// A listed clip must leave the list before it dies, or ReleaseIdle would follow a dangling
// pointer.
AudioClip::~AudioClip() {
  if (!_chunk) return;
  if (!_path.empty()) Forget(this);
  Mix_FreeChunk(_chunk);  // a chunk over _converted does not free its buffer
}

// Never returns null: when the header cannot be read, the caller gets a clip with a name but no
// path or length set.
std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  std::shared_ptr<AudioClip> clip(new AudioClip(std::filesystem::path(path).stem().string()));
  std::string error;
  const std::optional<SoundFileInfo> info = SoundFileInfo::Read(path, &error);
  if (!info) {
    Log::Error("AUDIO: cannot load \"" + path + "\": " + error);
    return clip;
  }
  clip->_path = path;
  clip->_length = info->Seconds();
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples,
                                              int channels, int frequency) {
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name)));
  if (channels <= 0 || frequency <= 0) {
    Log::Error("AUDIO: clip \"" + clip->_name + "\" has no channels or no sample rate");
    return clip;
  }
  // Seven samples in two channels make 3 frames, so 6 samples stay; 44100 frames at 22050 Hz last
  // 2 seconds.
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  samples.resize(frames * static_cast<size_t>(channels));  // a partial last frame is dropped
  clip->_length = static_cast<double>(frames) / frequency;
  clip->_pcm = std::move(samples);
  clip->_pcmChannels = channels;
  clip->_pcmFrequency = frequency;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name)));
}

// The clock is stamped on every call, even when no chunk results, since ReleaseIdle judges
// idleness by it. A failed decode sets _failed, so the same error is not logged at each play; a
// closed device does not, so a later call can still succeed.
Mix_Chunk* AudioClip::Chunk(double clock) {
  _lastPlayed = clock;
  if (_chunk || _failed || IsSilent() || Streams() || !MixerDevice::IsOpen()) return _chunk;
  _chunk = _path.empty() ? ConvertPcm() : DecodeFile();
  _failed = !_chunk;
  if (_chunk && !_path.empty()) DecodedFileClips().push_back(this);
  return _chunk;
}

// Frees the chunks of file clips last asked for before the given clock and returns how many went.
// With before at 100, a clip stamped 100 stays and one stamped 99.5 goes, unless it is still
// playing.
size_t AudioClip::ReleaseIdle(double before) {
  std::vector<AudioClip*>& clips = DecodedFileClips();
  size_t released = 0;
  for (size_t i = 0; i < clips.size();) {
    AudioClip* clip = clips[i];
    // Freeing a chunk would cut a channel still playing it short: such a clip waits.
    if (clip->_lastPlayed >= before || MixerDevice::IsPlaying(clip->_chunk)) {
      ++i;
      continue;
    }
    Mix_FreeChunk(clip->_chunk);
    clip->_chunk = nullptr;
    // The last clip moves into slot i, so i stays put and that clip is examined next.
    clips[i] = clips.back();
    clips.pop_back();
    ++released;
  }
  return released;
}

Mix_Chunk* AudioClip::DecodeFile() {
  Mix_Chunk* chunk = Mix_LoadWAV(_path.c_str());
  if (!chunk) Log::Error("AUDIO: cannot decode \"" + _path + "\": " + Mix_GetError());
  return chunk;
}

Mix_Chunk* AudioClip::ConvertPcm() {
  // SDL takes the channel count as a Uint8, where 256 would wrap to 0.
  if (_pcmChannels > 255) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(_pcmChannels), _pcmFrequency,
                        MixerDevice::kFormat, MixerDevice::kChannels,
                        MixerDevice::kFrequency) < 0) {
    Log::Error("AUDIO: cannot convert clip \"" + _name + "\": " + SDL_GetError());
    return nullptr;
  }
  const int sourceBytes = static_cast<int>(_pcm.size() * sizeof(int16_t));
  // SDL converts in place, so the buffer needs room for the largest intermediate result: 1000
  // source bytes with a len_mult of 4 take 4000.
  _converted.resize(static_cast<size_t>(sourceBytes) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(_converted.data(), _pcm.data(), static_cast<size_t>(sourceBytes));
  cvt.buf = _converted.data();
  cvt.len = sourceBytes;
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Error("AUDIO: cannot convert clip \"" + _name + "\": " + SDL_GetError());
    _converted.clear();
    return nullptr;
  }
  // len_cvt holds the result's length only after a conversion has run; when none was needed, the
  // source length stands.
  _converted.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : sourceBytes));
  _pcm = {};  // the converted buffer is all that plays from now on
  // The chunk points into _converted without copying it, so that buffer must not be resized or
  // freed while the chunk is in use.
  return Mix_QuickLoad_RAW(_converted.data(), static_cast<Uint32>(_converted.size()));
}

// JSON null clears the clip; on every error path the clip keeps its former value.
void FieldJson<AudioClipPtr>::Read(const nlohmann::json& json, AudioClipPtr& clip,
                                   FieldReader& reader) {
  if (json.is_null()) {
    clip.reset();
    return;
  }
  if (!json.is_string()) {
    reader.Error("a sound is written as the path of its file");
    return;
  }
  std::string path = reader.ContentFile(json.get<std::string>());
  if (path.empty()) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    reader.Error("no sound file \"" + json.get<std::string>() + "\"");
    return;
  }
  // The header is read now, so a file that is no sound or an empty or endless one is a problem
  // of the content (which --check-content lists), not an error at the moment it would play.
  std::string why;
  const std::optional<SoundFileInfo> info = SoundFileInfo::Read(path, &why);
  if (!info) {
    reader.Error("the sound file \"" + json.get<std::string>() + "\" cannot be played: " + why);
    return;
  }
  if (info->frames == 0 || info->Seconds() > AudioClip::kMaxSeconds) {
    reader.Error("the sound file \"" + json.get<std::string>() + "\" lasts " +
                 std::to_string(info->Seconds()) + " s; a sound lasts more than 0 and at most " +
                 std::to_string(static_cast<int>(AudioClip::kMaxSeconds)) + " s");
    return;
  }
  clip = AudioClip::Load(path);
}

}  // namespace engine
