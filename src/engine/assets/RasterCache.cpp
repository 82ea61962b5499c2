#include "engine/assets/RasterCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/SafeFileReader.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'R', 'Y', 'R', 'A', 'S', 'T', 'E', '1'};

// Written and read as raw memory, in the machine's own byte order. The fields fill 40 bytes with
// no padding between them; a change to them makes existing files unreadable, so kMagic should
// change along with it.
struct Header {
  char magic[8];
  uint32_t askedWidth;
  uint32_t askedHeight;
  uint32_t width;  // as drawn
  uint32_t height;
  uint64_t sourceHash;
  uint64_t pixelHash;
};
// A size no picture of ours comes near; a header claiming more is damaged.
constexpr uint32_t kMaxSide = 16384;

uint64_t HashBytes(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// Eight bytes at a time: a damaged file is what this must catch, at the cost of a read.
uint64_t HashPixels(const Texture& texture) {
  std::span<const Color32> pixels = texture.Pixels();
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
  const size_t size = pixels.size_bytes();
  uint64_t hash = 0xcbf29ce484222325ull;
  size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    uint64_t word;
    // memcpy reads the word without asking anything of the buffer's alignment.
    std::memcpy(&word, bytes + at, 8);
    hash = (hash ^ word) * 0x100000001b3ull;
    // Multiplying carries changes only towards the higher bits; this folds them back down so that
    // they reach the low bits of later steps.
    hash ^= hash >> 29;
  }
  // The bytes left over when the size is no multiple of 8: three pixels are 12 bytes, one word and
  // then four single bytes.
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001b3ull;
  return hash;
}

}  // namespace

std::string RasterCache::FileFor(std::string_view source, int width, int height) const {
  char name[64];
  // Sixteen hex digits of hash, then the size asked for, as in "-800x300.rgba". The longest
  // possible name fits well within the buffer.
  std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba",
                static_cast<unsigned long long>(HashBytes(source)), width, height);
  return _directory + "/" + name;
}

TexturePtr RasterCache::Read(std::string_view source, int width, int height,
                             const std::string& name) const {
  if (!Enabled() || width <= 0 || height <= 0) return nullptr;
  const std::string path = FileFor(source, width, height);
  // The drawn size differs from the asked one only a little; four times the asked pixels is a
  // limit no entry of ours reaches.
  const size_t limit = sizeof(Header) + 4 * sizeof(Color32) * static_cast<size_t>(width) *
                                            static_cast<size_t>(height);
  std::string bytes, error;
  const SafeFileReader::Result read = SafeFileReader::Read(path, limit, &bytes, &error);
  if (read == SafeFileReader::Result::kMissing) return nullptr;
  auto damaged = [&path](const std::string& why) -> TexturePtr {
    // Pixels drawn again cost a moment, so what is not a sound entry (a link, a FIFO, a
    // directory, a damaged file) is removed, not kept aside; a link goes, not its target.
    Log::Warning("PICTURES: the kept pixels " + path + " are unusable (" + why +
                 "); drawn anew");
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    return nullptr;
  };
  if (read != SafeFileReader::Result::kRead) return damaged(error);
  Header header{};
  if (bytes.size() < sizeof header) return damaged("cut short");
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.askedWidth != static_cast<uint32_t>(width) ||
      header.askedHeight != static_cast<uint32_t>(height) || header.width == 0 ||
      header.height == 0 || header.width > kMaxSide || header.height > kMaxSide ||
      header.sourceHash != HashBytes(source)) {
    return damaged("not the header of these pixels");
  }
  auto texture = std::make_shared<Texture>(static_cast<int>(header.width),
                                           static_cast<int>(header.height), name);
  std::span<Color32> pixels = texture->MutablePixels();
  if (bytes.size() - sizeof header != pixels.size_bytes()) return damaged("the wrong length");
  std::memcpy(pixels.data(), bytes.data() + sizeof header, pixels.size_bytes());
  if (HashPixels(*texture) != header.pixelHash) return damaged("a checksum that does not match");
  texture->MarkAllChanged();
  return texture;
}

bool RasterCache::Write(std::string_view source, int width, int height,
                        const Texture& texture) const {
  if (!Enabled()) return false;
  std::error_code error;
  std::filesystem::create_directories(_directory, error);
  if (error) return false;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.askedWidth = static_cast<uint32_t>(width);
  header.askedHeight = static_cast<uint32_t>(height);
  header.width = static_cast<uint32_t>(texture.Width());
  header.height = static_cast<uint32_t>(texture.Height());
  header.sourceHash = HashBytes(source);
  header.pixelHash = HashPixels(texture);
  const std::string path = FileFor(source, width, height);
  // Written beside and renamed into place, so a reader (another run at the same time, say)
  // never sees half a file.
  const std::string partial = path + "." + std::to_string(getpid()) + ".partial";
  {
    // The inner block closes the file before it is renamed.
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    std::span<const Color32> pixels = texture.Pixels();
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pixels.data()),
               static_cast<std::streamsize>(pixels.size_bytes()));
    // A failed write leaves the stream in a failed state, so this one test covers both writes and
    // the flush itself.
    if (!file.flush()) {
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  // Replaces a file already under that name in one step.
  std::filesystem::rename(partial, path, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace engine
