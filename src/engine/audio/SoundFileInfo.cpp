#include "engine/audio/SoundFileInfo.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Both formats store their numbers little-endian.
uint64_t Little(std::string_view bytes, size_t at, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  }
  return value;
}

std::optional<SoundFileInfo> Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Reads count bytes from at, or fewer at the end of the file. Through SDL_RWops, so a clip inside
// an Android package is read as well as one on disk.
std::string ReadAt(SDL_RWops* file, uint64_t at, size_t count) {
  std::string bytes(count, '\0');
  size_t got = 0;
  if (SDL_RWseek(file, static_cast<Sint64>(at), RW_SEEK_SET) >= 0) {
    for (size_t read; got < count && (read = SDL_RWread(file, bytes.data() + got, 1, count - got)) > 0;)
      got += read;
  }
  bytes.resize(got);
  return bytes;
}

// Walks the chunks of a RIFF WAVE file up to "data", whose samples are not read. A data chunk
// that claims more than the file holds counts the whole frames there are, as the decoder does.
std::optional<SoundFileInfo> ReadWav(SDL_RWops* file, uint64_t fileSize, std::string* error) {
  std::optional<SoundFileInfo> info;
  uint64_t frameBytes = 0;
  for (uint64_t at = 12; at + 8 <= fileSize;) {
    const std::string header = ReadAt(file, at, 8);
    const std::string_view id(header.data(), 4);
    const uint64_t size = Little(header, 4, 4);
    const uint64_t body = at + 8;
    if (id == "fmt ") {
      const std::string format = ReadAt(file, body, 16);
      if (size < 16 || format.size() < 16) return Fail(error, "its format chunk is cut short");
      const uint64_t bits = Little(format, 14, 2);
      if (Little(format, 0, 2) != 1 || bits == 0 || bits % 8 != 0 || bits > 32) {
        return Fail(error, "it is not PCM WAV");
      }
      info = SoundFileInfo{static_cast<int>(Little(format, 4, 4)),
                           static_cast<int>(Little(format, 2, 2)), 0};
      frameBytes = static_cast<uint64_t>(info->channels) * (bits / 8);
      if (info->frequency <= 0 || frameBytes == 0) {
        return Fail(error, "its header gives no channels or no sample rate");
      }
    } else if (id == "data") {
      if (!info) return Fail(error, "its samples come before their format");
      info->frames = std::min(size, fileSize - body) / frameBytes;
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return Fail(error, info ? "it has no samples" : "it has no format chunk");
}

// The identification header in the first page gives the channels and rate; the last page's
// granule position is the number of the last sample frame.
std::optional<SoundFileInfo> ReadOggVorbis(SDL_RWops* file, uint64_t fileSize,
                                           std::string* error) {
  const std::string first = ReadAt(file, 0, 4096);
  if (first.size() < 28) return Fail(error, "it is cut short");
  const size_t packet = 27 + static_cast<unsigned char>(first[26]);
  if (first.size() < packet + 16 || first.compare(packet, 7, "\x01vorbis") != 0) {
    return Fail(error, "it is Ogg but not Vorbis");
  }
  SoundFileInfo info{static_cast<int>(Little(first, packet + 12, 4)),
                     static_cast<unsigned char>(first[packet + 11]), 0};
  if (info.frequency <= 0 || info.channels <= 0) {
    return Fail(error, "its header gives no channels or no sample rate");
  }
  // An Ogg page is at most 65307 bytes, so the last one starts within this tail.
  constexpr uint64_t kTail = 65536;
  const uint64_t tailStart = fileSize > kTail ? fileSize - kTail : 0;
  const std::string tail = ReadAt(file, tailStart, kTail);
  for (size_t at = tail.rfind("OggS"); at != std::string::npos;
       at = at == 0 ? std::string::npos : tail.rfind("OggS", at - 1)) {
    if (at + 14 > tail.size()) continue;
    const uint64_t granule = Little(tail, at + 6, 8);
    if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
    info.frames = granule;
    return info;
  }
  return Fail(error, "it has no last page");
}

}  // namespace

std::optional<SoundFileInfo> SoundFileInfo::Read(const std::string& path, std::string* error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return Fail(error, "it cannot be opened");
  const auto size = static_cast<uint64_t>(std::max<Sint64>(SDL_RWsize(file), 0));
  const std::string magic = ReadAt(file, 0, 12);
  std::optional<SoundFileInfo> info;
  if (magic.size() == 12 && magic.starts_with("RIFF") && magic.compare(8, 4, "WAVE") == 0) {
    info = ReadWav(file, size, error);
  } else if (magic.starts_with("OggS")) {
    info = ReadOggVorbis(file, size, error);
  } else {
    info = Fail(error, "it is neither WAV nor Ogg Vorbis");
  }
  SDL_RWclose(file);
  return info;
}

}  // namespace engine
