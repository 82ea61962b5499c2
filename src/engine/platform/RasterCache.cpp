#include "engine/platform/RasterCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetCache.h"
#include "engine/assets/ImageLoader.h"
#include "engine/platform/CacheFolder.h"
#include "engine/core/SafeFileReader.h"
#include "engine/core/SafeFileWriter.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'R', 'Y', 'R', 'A', 'S', 'T', 'E', '2'};
constexpr char kExtension[] = ".rgba.zst";

struct Header {
  char magic[8];
  uint32_t askedWidth;
  uint32_t askedHeight;
  uint32_t width;  // as drawn
  uint32_t height;
  uint64_t sourceHash;
  uint64_t compressedBytes;  // what follows the header, to the end of the file
};
static_assert(sizeof(Header) == 40);

// zstd's default: flat art compresses well already, and decompressing costs the same at any level.
constexpr int kCompressionLevel = 3;

uint64_t HashBytes(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// Pictures are kept from worker threads: one write and trim at a time, so a trim never takes
// another write's temporary file for one a crash left behind.
std::mutex& WriteMutex() {
  static std::mutex mutex;
  return mutex;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string RasterCache::FileFor(std::string_view source, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d%s",
                static_cast<unsigned long long>(HashBytes(source)), width, height, kExtension);
  return _directory + "/" + name;
}

TexturePtr RasterCache::Read(std::string_view source, int width, int height,
                             const std::string& name) const {
  if (!Enabled() || width <= 0 || height <= 0) return nullptr;
  const std::string path = FileFor(source, width, height);
  // No entry is bigger than the whole folder may be.
  std::string bytes;
  const SafeFileReader::Result read = SafeFileReader::Read(path, _budgetBytes, &bytes);
  if (read == SafeFileReader::Result::kMissing) return nullptr;
  // A link, a FIFO, a file too big or unreadable, a damaged one: the entry goes (a link itself,
  // never what it points at) and the picture is drawn and kept anew.
  auto damaged = [&path]() -> TexturePtr {
    ::unlink(path.c_str());
    return nullptr;
  };
  if (read != SafeFileReader::Result::kRead || bytes.size() < sizeof(Header)) return damaged();
  Header header{};
  std::memcpy(&header, bytes.data(), sizeof header);
  // The sizes are trusted only once they agree with the file and the request: a picture is drawn
  // at the size asked (a pixel more for rounding at most), and the pixels must fill it exactly.
  const uint64_t pixelBytes = uint64_t{header.width} * header.height * sizeof(Color32);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.askedWidth != static_cast<uint32_t>(width) ||
      header.askedHeight != static_cast<uint32_t>(height) || header.width == 0 ||
      header.height == 0 || header.width > static_cast<uint32_t>(width) + 1 ||
      header.height > static_cast<uint32_t>(height) + 1 || header.width > kMaxPictureSide ||
      header.height > kMaxPictureSide || header.sourceHash != HashBytes(source) ||
      header.compressedBytes != bytes.size() - sizeof header) {
    return damaged();
  }
  const char* compressed = bytes.data() + sizeof header;
  if (ZSTD_getFrameContentSize(compressed, header.compressedBytes) != pixelBytes) return damaged();
  auto texture = std::make_shared<Texture>(static_cast<int>(header.width),
                                           static_cast<int>(header.height), name);
  std::span<Color32> pixels = texture->MutablePixels();
  // The frame carries a checksum of its content, which decompressing verifies.
  const size_t got =
      ZSTD_decompress(pixels.data(), pixels.size_bytes(), compressed, header.compressedBytes);
  if (ZSTD_isError(got) || got != pixelBytes) return damaged();
  texture->MarkAllChanged();
  // Used now: the last to be dropped when the folder is trimmed.
  ::utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
  return texture;
}

bool RasterCache::Write(std::string_view source, int width, int height,
                        const Texture& texture) const {
  if (!Enabled()) return false;
  std::error_code error;
  std::filesystem::create_directories(_directory, error);
  if (error) return false;
  std::span<const Color32> pixels = texture.Pixels();
  std::string bytes(sizeof(Header) + ZSTD_compressBound(pixels.size_bytes()), '\0');
  ZSTD_CCtx* context = ZSTD_createCCtx();
  if (!context) return false;
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  const size_t compressed =
      ZSTD_compress2(context, bytes.data() + sizeof(Header), bytes.size() - sizeof(Header),
                     pixels.data(), pixels.size_bytes());
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(compressed) || sizeof(Header) + compressed > _budgetBytes) return false;
  bytes.resize(sizeof(Header) + compressed);

  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.askedWidth = static_cast<uint32_t>(width);
  header.askedHeight = static_cast<uint32_t>(height);
  header.width = static_cast<uint32_t>(texture.Width());
  header.height = static_cast<uint32_t>(texture.Height());
  header.sourceHash = HashBytes(source);
  header.compressedBytes = compressed;
  std::memcpy(bytes.data(), &header, sizeof header);
  std::lock_guard<std::mutex> lock(WriteMutex());
  if (!SafeFileWriter::Write(FileFor(source, width, height), bytes)) return false;
  Trim();
  return true;
}

uint64_t RasterCache::DiskBytes() const {
  uint64_t total = 0;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(_directory, error)) {
    std::error_code ignored;
    if (item.is_regular_file(ignored)) total += item.file_size(ignored);
  }
  return total;
}

void RasterCache::Trim() const {
  struct Kept {
    std::string path;
    uint64_t bytes;
    struct timespec used;
  };
  std::vector<Kept> kept;
  uint64_t total = 0;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(_directory, error)) {
    const std::string path = item.path().string();
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) continue;
    const bool ours = EndsWith(path, kExtension);
    // Whatever a crash left half written, and anything in our name that is not a plain file.
    if ((ours && !S_ISREG(status.st_mode)) ||
        EndsWith(path, SafeFileWriter::TemporaryPath(kExtension))) {
      if (!S_ISDIR(status.st_mode)) ::unlink(path.c_str());
      continue;
    }
    if (!ours) continue;
    kept.push_back({path, static_cast<uint64_t>(status.st_size), status.st_mtim});
    total += static_cast<uint64_t>(status.st_size);
  }
  if (total <= _budgetBytes) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.used.tv_sec != b.used.tv_sec ? a.used.tv_sec < b.used.tv_sec
                                          : a.used.tv_nsec < b.used.tv_nsec;
  });
  for (const Kept& entry : kept) {
    if (total <= _budgetBytes) break;
    if (::unlink(entry.path.c_str()) == 0) total -= entry.bytes;
  }
}

void KeepPicturesInUserCacheFolder(const std::string& product) {
  const std::string folder = UserCacheFolder(product);
  AssetCache::Shared().SetPictureStore(folder.empty() ? nullptr
                                                      : std::make_shared<RasterCache>(folder));
}

}  // namespace engine
