#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The one way the game reads a file of its own (content, build settings): through SDL_RWops,
// which reads plain files on the desktop and, for a relative path on Android, the package's
// assets, which no std::ifstream can see. None, with the reason in *error, when the file cannot
// be read.
std::optional<std::string> ContentFile(const std::string& path, std::string* error = nullptr);

// The list of files the build writes into the program's content folder, one relative path a
// line, for where a folder must be listed and cannot be (an Android package's assets).
inline constexpr const char* kContentFileList = "files.txt";

// Every file under the content folder, relative to it with '/' between names, sorted: from the
// build's list when the folder has one, else by walking the folder (a content folder of the
// repository's own). *error says why neither worked.
std::vector<std::string> ContentFiles(const std::string& root, std::string* error = nullptr);

}  // namespace engine
