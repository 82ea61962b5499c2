#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine::testing {

// The skeleton files shipped in content/skeletons. (Not found from __FILE__: with ccache's
// base directory set, that path is relative to the build folder.)
inline std::filesystem::path ContentSkeleton(const std::string& file) {
  return std::filesystem::path(RELICYARD_SOURCE_DIR) / "content/skeletons" / file;
}

inline std::filesystem::path TestData(const std::string& file) {
  return std::filesystem::path(RELICYARD_SOURCE_DIR) / "tests/engine/skeleton/data" / file;
}

// Parses a skeleton written inline in a test; a load error fails the test.
inline std::shared_ptr<const SkeletonData> ParseSkeleton(const std::string& json) {
  SkeletonLoadResult result = SkeletonJson::Parse(json, "test.json");
  EXPECT_TRUE(result) << result.error;
  return result ? result.data : std::make_shared<const SkeletonData>();
}

// Writes down every event a state hands out as "type animation" ("complete walk"); user events
// as "event name".
class EventLog {
 public:
  explicit EventLog(AnimationState& state) {
    state.AddListener([this](TrackEntry& entry, TrackEventType type, const EventData* event) {
      if (type == TrackEventType::Event) {
        lines.push_back(std::string("event ") + event->name);
      } else {
        lines.push_back(std::string(ToString(type)) + " " + entry.GetAnimation().Name());
      }
      if (type == TrackEventType::Complete) completeTrackTimes.push_back(entry.TrackTime());
    });
  }

  // The lines since the last call.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
  }
  size_t Count(const std::string& line) const {
    size_t count = 0;
    for (const std::string& each : lines) count += each == line;
    return count;
  }

  std::vector<std::string> lines;
  std::vector<float> completeTrackTimes;
};

}  // namespace engine::testing
