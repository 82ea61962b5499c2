#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The outcome of loading a skeleton file: the data, or a message naming the file and what is
// wrong with it ("waver.json: animations.wave.bones.arm.rotate[1].time: keys out of order").
struct SkeletonLoadResult {
  std::shared_ptr<const SkeletonData> data;
  std::string error;

  explicit operator bool() const { return data != nullptr; }
};

// Reads our JSON skeleton format (described in content/skeletons/README.md). Never throws:
// every problem comes back as an error message.
//
// Loading takes time proportional to the file's size (names are looked up by hash), within
// limits far above any character we draw, so that no file can stall the start.
class SkeletonJson {
 public:
  static constexpr size_t kMaxTextBytes = 16u << 20;
  static constexpr size_t kMaxBones = 10000;
  static constexpr size_t kMaxSlots = 10000;
  static constexpr size_t kMaxAttachmentsPerSlot = 64;  // per skin

  static SkeletonLoadResult ReadFile(const std::filesystem::path& path);
  // sourceName names the text in messages (usually its file name); it is also the data's name.
  static SkeletonLoadResult Parse(std::string_view text, std::string_view sourceName);
};

}  // namespace engine
