#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Keeps a file the game will not use any more (damaged, from another device, or given up by the
// player) beside where it was, instead of overwriting it: it is renamed to "<name>.aside-<n>",
// n one more than the newest kept so far, and only the newest few are kept. The rename moves the
// entry itself: a link, a FIFO or a directory goes aside as it is, nothing behind it is opened.
class FileAside {
 public:
  // Where the file went, or none (nothing at path, or the rename failed; *error says why).
  static std::optional<std::string> MoveAside(const std::string& path, size_t kept,
                                              std::string* error = nullptr);

  // The files kept aside for path, oldest first.
  static std::vector<std::string> List(const std::string& path);
};

}  // namespace engine
