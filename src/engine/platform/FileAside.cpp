/*
 * Renames an unwanted file to a numbered name in its own folder and deletes the oldest of those
 * kept before. The folder listing is the only record of what is aside, so numbering and clean-up
 * both start from KeptFor.
 */
#include "engine/platform/FileAside.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/platform/NumberedName.h"

namespace engine {
namespace {

struct Kept {
  unsigned long long number;
  std::string path;
};

std::vector<Kept> KeptFor(const std::string& path) {
  const std::filesystem::path whole(path);
  const std::string prefix = whole.filename().string() + ".aside-";
  std::filesystem::path folder = whole.parent_path();
  // A bare file name has no parent path, and an empty path cannot be listed.
  if (folder.empty()) folder = ".";
  std::vector<Kept> kept;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (auto number = NumberedName::NumberOf(name, prefix, ""))
      kept.push_back({*number, entry.path().string()});
  }
  // Sorted by number, since as text "10" would come before "9".
  std::sort(kept.begin(), kept.end(),
            [](const Kept& a, const Kept& b) { return a.number < b.number; });
  return kept;
}

// lstat looks at the entry itself, so a link whose target is gone still exists.
bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

std::optional<std::string> FileAside::MoveAside(const std::string& path, size_t kept,
                                                std::string* error) {
  if (!Exists(path)) {
    if (error) *error = path + " does not exist";
    return std::nullopt;
  }
  std::vector<Kept> before = KeptFor(path);
  const unsigned long long next = before.empty() ? 1 : before.back().number + 1;
  const std::string target = NumberedName::Make(path + ".aside-", next, "");
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    if (error) *error = "cannot move " + path + " aside: " + std::strerror(errno);
    return std::nullopt;
  }
  // The oldest go once more than `kept` are aside; remove_all takes a link away, not its target.
  const size_t total = before.size() + 1, keep = std::max<size_t>(kept, 1);
  // With 4, 5 and 6 aside and kept at 3, the new file is 7, total is 4 and only 4 is deleted. A
  // kept of 0 counts as 1, so the file just moved survives.
  for (size_t i = 0; i + keep < total; ++i) {
    std::error_code ignored;
    std::filesystem::remove_all(before[i].path, ignored);
  }
  return target;
}

std::vector<std::string> FileAside::List(const std::string& path) {
  std::vector<std::string> paths;
  for (Kept& kept : KeptFor(path)) paths.push_back(std::move(kept.path));
  return paths;
}

}  // namespace engine
