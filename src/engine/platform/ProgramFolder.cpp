/*
 * Finds the folder that holds content/, trying the program's own folder before the installed one,
 * and keeps the answer for the rest of the run.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL.h>

#include <filesystem>

// Set by the build from its install layout.
#ifndef RELICYARD_DATA_FROM_PROGRAM
#define RELICYARD_DATA_FROM_PROGRAM "../share/relicyard/"
#endif

namespace engine {

std::string ProgramFolderFor(const char* basePath, const std::string& dataFromProgram) {
  if (!basePath) return "";
  std::string base = basePath;
  if (!base.empty() && base.back() != '/') base += '/';
  // With an error code passed, a failed lookup counts as no folder instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory(base + "content", error)) return base;
  std::string installed = base + dataFromProgram;
  if (!installed.empty() && installed.back() != '/') installed += '/';
  if (std::filesystem::is_directory(installed + "content", error)) {
    // Takes out the parent step: /usr/bin/../share/relicyard/ becomes /usr/share/relicyard/, still
    // ending in a slash.
    return std::filesystem::path(installed).lexically_normal().string();
  }
  return base;  // neither: the messages then name the folder beside the program
}

std::string ProgramFolder() {
  static const std::string folder = [] {
    char* base = SDL_GetBasePath();
    std::string found = ProgramFolderFor(base, RELICYARD_DATA_FROM_PROGRAM);
    // SDL leaves freeing the path to the caller; found holds its own copy.
    SDL_free(base);
    return found;
  }();
  return folder;
}

}  // namespace engine
