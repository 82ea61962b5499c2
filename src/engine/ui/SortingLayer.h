#pragma once

#include <string>
#include <string_view>

namespace engine {

// The named drawing layers of the UI, bottom first: "Default", then "UI".
class SortingLayer {
 public:
  static constexpr const char* kDefault = "Default";
  static constexpr const char* kUI = "UI";

  // The layer's place from the bottom; a name that is not a layer counts as "Default".
  static int ValueOf(std::string_view name) { return name == kUI ? 1 : 0; }
  static bool Exists(std::string_view name) { return name == kDefault || name == kUI; }
};

}  // namespace engine
