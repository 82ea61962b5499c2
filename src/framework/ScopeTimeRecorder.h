#pragma once

#include <string_view>

namespace Tessel {

// Marks a named scope for profiling. It records nothing: making and disposing it has no effect.
class ScopeTimeRecorder {
 public:
  explicit ScopeTimeRecorder(std::string_view name) { (void)name; }
  void Dispose() {}
};

}  // namespace Tessel
