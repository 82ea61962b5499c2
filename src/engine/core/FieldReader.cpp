/*
 * Keeps file names written in content inside the content folder by counting folder depth in the
 * text alone, before the loader makes full paths of them.
 */
#include "engine/core/FieldReader.h"

#include <filesystem>

namespace engine {

bool StaysInsideFolder(const std::string& relative) {
  std::filesystem::path path(relative);
  if (path.empty() || path.has_root_path()) return false;
  int depth = 0;
  for (const auto& part : path) {
    if (part == "..") {
      // For "a/../../b" the depth goes 1, 0, -1 and stops there, so a later folder cannot make up
      // for the climb.
      if (--depth < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++depth;
    }
  }
  return true;
}

std::string FieldReader::ContentFile(const std::string& relative) {
  if (!StaysInsideFolder(relative)) {
    Error("the path leaves the content folder");
    return {};
  }
  return ContentPath(relative);
}

}  // namespace engine
