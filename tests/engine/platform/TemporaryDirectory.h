#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary folder, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "relicyard-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _path = made;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};
