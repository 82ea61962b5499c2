#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SafeFileWriter.h"
#include "engine/render/Texture.h"

// The paintings a child kept, as PNG files in the "paintings" folder of the data directory
// ("painting-000001.png", numbered in the order they were kept, with as many digits as the
// number needs beyond six). A painting is written the way
// the save file is: whole or not at all, whatever moment the game is killed. Only the newest
// kMaxKept are kept. Nothing leaves the device.
class PaintingStore {
 public:
  static constexpr size_t kMaxKept = 24;
  // The most a painting file may hold: the easel's picture as PNG is far smaller (a picture of
  // noise at 2048 × 2048 would be 16 MB).
  static constexpr size_t kMaxFileBytes = 16u << 20;
  // How many unreadable paintings are kept aside.
  static constexpr size_t kKeptAside = 3;

  // The folder, in the current data directory.
  static std::string Directory();
  // Writes the picture as the newest painting and answers its path; empty when it could not be
  // written (the reason is logged). beforeReplace is handed to the safe writer (tests stop a
  // write half-way with it).
  static std::string Keep(const engine::Texture& picture,
                          const engine::SafeFileWriter::BeforeReplace& beforeReplace = {});
  // The paths of the newest paintings, newest first, at most count.
  static std::vector<std::string> Latest(size_t count);
  // How many paintings are kept.
  static size_t Count();
  // Removes every kept painting; answers how many could not be removed.
  static size_t DeleteAll();
  // A kept painting read back; null when it cannot be read (not a regular file, too large, not
  // a picture), and the file is then moved aside with one warning.
  static engine::TexturePtr Load(const std::string& path);

 private:
  // The number in a painting's file name; none for any other file.
  static std::optional<unsigned long long> NumberOf(const std::string& fileName);
  // Every kept painting's number, oldest first.
  static std::vector<unsigned long long> Numbers();
  static std::string PathOf(unsigned long long number);
};
