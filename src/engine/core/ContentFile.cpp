/*
 * Reads whole files into memory through SDL, and lists a content folder by reading its list file
 * the same way, walking the directory only when that read fails. Both routes end in one sort, so
 * callers get the same kind of order from either.
 */
#include "engine/core/ContentFile.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace engine {

std::optional<std::string> ContentFile(const std::string& path, std::string* error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    if (error) *error = "cannot be opened";
    return std::nullopt;
  }
  std::string bytes;
  const Sint64 size = SDL_RWsize(file);
  // The size is negative when SDL cannot tell it, so it only reserves space; the loop below
  // decides where the file ends.
  if (size > 0) bytes.reserve(static_cast<size_t>(size));
  char buffer[16384];
  for (size_t read; (read = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0;) bytes.append(buffer, read);
  SDL_RWclose(file);
  return bytes;
}

std::vector<std::string> ContentFiles(const std::string& root, std::string* error) {
  std::vector<std::string> files;
  if (auto list = ContentFile(root + "/" + kContentFileList)) {
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line != kContentFileList) files.push_back(line);
    }
  } else {
    namespace fs = std::filesystem;
    std::error_code failure;
    // With an error code the iterator reports failure instead of throwing, and the walk stops
    // there.
    for (fs::recursive_directory_iterator it(root, failure), end; !failure && it != end;
         it.increment(failure)) {
      if (it->is_regular_file(failure)) {
        files.push_back(fs::relative(it->path(), root).generic_string());
      }
    }
    if (failure && error) *error = failure.message();
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
