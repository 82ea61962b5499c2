#include "stages/colouring/PaintingStore.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/assets/ImageLoader.h"
#include "engine/assets/PngEncoder.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace {
constexpr const char* kPrefix = "painting-";
constexpr const char* kSuffix = ".png";
constexpr size_t kDigits = 6;
}  // namespace

std::string PaintingStore::Directory() { return engine::Device::PersistentDataPath() + "/paintings"; }

long PaintingStore::NumberOf(const std::string& fileName) {
  const std::string prefix = kPrefix, suffix = kSuffix;
  if (fileName.size() != prefix.size() + kDigits + suffix.size()) return -1;
  if (fileName.compare(0, prefix.size(), prefix) != 0 ||
      fileName.compare(prefix.size() + kDigits, suffix.size(), suffix) != 0)
    return -1;
  long number = 0;
  for (size_t i = prefix.size(); i < prefix.size() + kDigits; ++i) {
    if (fileName[i] < '0' || fileName[i] > '9') return -1;
    number = number * 10 + (fileName[i] - '0');
  }
  return number;
}

std::vector<long> PaintingStore::Numbers() {
  std::vector<long> numbers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Directory(), error)) {
    // A half-written painting is the safe writer's temporary file, never a painting's name.
    long number = NumberOf(entry.path().filename().string());
    if (number >= 0 && entry.is_regular_file(error)) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string PaintingStore::PathOf(long number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%06ld%s", kPrefix, number, kSuffix);
  return Directory() + "/" + name;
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
  std::vector<long> numbers = Numbers();
  const long next = numbers.empty() ? 1 : numbers.back() + 1;
  const std::string path = PathOf(next);
  if (!engine::SafeFileWriter::Write(path, png, beforeReplace, &error)) {
    engine::Log::Warning("PAINTING: not kept: " + error);
    return {};
  }
  numbers.push_back(next);
  // The oldest go once there are more than the wall and the disk should hold.
  for (size_t i = 0; i + kMaxKept < numbers.size(); ++i) {
    std::error_code removed;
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
  std::vector<long> numbers = Numbers();
  std::vector<std::string> paths;
  for (auto it = numbers.rbegin(); it != numbers.rend() && paths.size() < count; ++it)
    paths.push_back(PathOf(*it));
  return paths;
}

engine::TexturePtr PaintingStore::Load(const std::string& path) {
  std::string error;
  engine::TexturePtr texture = engine::LoadImageFile(path, 0, 0, &error);
  if (!texture) engine::Log::Warning("PAINTING: cannot read " + path + ": " + error);
  return texture;
}
