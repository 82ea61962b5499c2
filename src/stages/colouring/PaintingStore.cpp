/*
 * Keeps finished paintings as numbered PNG files in one folder, with the folder itself as the only
 * index: nothing is cached, so each call lists the directory again. The number in a file name
 * gives the order, higher meaning newer. Keep encodes, writes and then trims the oldest, Latest
 * hands out paths from the newest down, and Load turns such a path back into a texture.
 */
#include "stages/colouring/PaintingStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/assets/ImageLoader.h"
#include "engine/assets/PngEncoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileAside.h"
#include "engine/platform/NumberedName.h"
#include "engine/core/SafeFileReader.h"

namespace {
constexpr const char* kPrefix = "painting-";
constexpr const char* kSuffix = ".png";
constexpr size_t kDigits = 6;
}  // namespace

std::string PaintingStore::Directory() { return engine::Device::PersistentDataPath() + "/paintings"; }

std::optional<unsigned long long> PaintingStore::NumberOf(const std::string& fileName) {
  return engine::NumberedName::NumberOf(fileName, kPrefix, kSuffix, kDigits);
}

std::vector<unsigned long long> PaintingStore::Numbers() {
  std::vector<unsigned long long> numbers;
  std::error_code error;
  // With the error code overload, a folder that does not exist yet gives an empty loop instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Directory(), error)) {
    // A half-written painting is the safe writer's temporary file, never a painting's name.
    auto number = NumberOf(entry.path().filename().string());
    // symlink_status does not follow links, so a link or folder named like a painting is left out.
    if (number && entry.symlink_status(error).type() == std::filesystem::file_type::regular)
      numbers.push_back(*number);
  }
  // Directory order is unspecified; Keep takes back() as the highest number and Latest walks from
  // the end, so both need this sort.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string PaintingStore::PathOf(unsigned long long number) {
  return Directory() + "/" + engine::NumberedName::Make(kPrefix, number, kSuffix, kDigits);
}

std::string PaintingStore::Keep(const engine::Texture& picture,
                                const engine::SafeFileWriter::BeforeReplace& beforeReplace) {
  std::string png, error;
  if (!engine::EncodePng(picture, png, &error)) {
    engine::Log::Warning("PAINTING: not kept: " + error);
    return {};
  }
  std::error_code made;
  std::filesystem::create_directories(Directory(), made);
  std::vector<unsigned long long> numbers = Numbers();
  // Gaps are not refilled: with 1, 2 and 5 on disk the next is 6, which keeps the newest painting
  // last.
  const unsigned long long next = numbers.empty() ? 1 : numbers.back() + 1;
  const std::string path = PathOf(next);
  if (!engine::SafeFileWriter::Write(path, png, beforeReplace, &error)) {
    engine::Log::Warning("PAINTING: not kept: " + error);
    return {};
  }
  // Trimming comes after the successful write, so a failed one costs no older painting. The new
  // number counts towards the limit.
  numbers.push_back(next);
  // The oldest go once there are more than the wall and the disk should hold.
  for (size_t i = 0; i + kMaxKept < numbers.size(); ++i) {
    std::error_code removed;
    // A failed removal is ignored; the file is listed again at the next Keep, which retries it.
    std::filesystem::remove(PathOf(numbers[i]), removed);
  }
  return path;
}

size_t PaintingStore::Count() { return Numbers().size(); }

size_t PaintingStore::DeleteAll() {
  size_t left = 0;
  for (long number : Numbers()) {
    std::error_code removed;
    if (!std::filesystem::remove(PathOf(number), removed)) ++left;
  }
  return left;
}

std::vector<std::string> PaintingStore::Latest(size_t count) {
  std::vector<unsigned long long> numbers = Numbers();
  std::vector<std::string> paths;
  for (auto it = numbers.rbegin(); it != numbers.rend() && paths.size() < count; ++it)
    paths.push_back(PathOf(*it));
  return paths;
}

engine::TexturePtr PaintingStore::Load(const std::string& path) {
  std::string bytes, error;
  engine::TexturePtr texture;
  if (engine::SafeFileReader::Read(path, kMaxFileBytes, &bytes, &error) ==
      engine::SafeFileReader::Result::kRead)
    texture = engine::DecodePng(bytes, path, &error);
  if (texture) return texture;
  // Kept aside rather than tried again on every visit, or overwritten by a later painting.
  std::string aside;
  auto moved = engine::FileAside::MoveAside(path, kKeptAside, &aside);
  engine::Log::Warning("PAINTING: cannot read " + path + ": " + error + "; " +
                       (moved ? "kept as " + *moved : aside));
  return nullptr;
}
