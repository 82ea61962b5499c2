#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Reads a file from the user's folders, which nothing guarantees is what it seems: the path is
// opened without following a link and without blocking (a FIFO never hangs the game), must name
// a regular file, and is read only when no longer than the limit the caller gives (a link to
// /dev/zero or a file grown huge never fills memory). The pair of SafeFileWriter.
class SafeFileReader {
 public:
  enum class Result {
    kRead,        // *content holds the whole file
    kMissing,     // nothing at the path
    kNotRegular,  // a link, a FIFO, a directory, a device …
    kTooLarge,    // longer than the limit; nothing was read
    kFailed,      // it could not be opened or read (permissions, I/O)
  };

  // On anything but kRead, *content is left empty and *error (when given) says why, naming the path.
  static Result Read(const std::string& path, size_t maxBytes, std::string* content,
                     std::string* error = nullptr);

  // Whether path names a regular file (not through a link), without opening it.
  static bool IsRegularFile(const std::string& path);
};

}  // namespace engine
