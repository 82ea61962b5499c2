#pragma once

#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

// What a parent chose in the parents' corner: music and sounds on or off, and the language the
// game speaks (the device's own, or one of the three the texts exist in). Kept in a small text
// file of its own beside the save, so the save's format never changes for it; written whole or
// not at all, and read without following links and only up to a small size.
struct ParentSettings {
  static constexpr const char* kFileName = "parent-settings.txt";
  static constexpr size_t kMaxFileBytes = 4096;

  bool music = true;
  bool sounds = true;
  // None: follow the device.
  std::optional<engine::SystemLanguage> language;

  bool operator==(const ParentSettings&) const = default;

  // The file in the current data directory.
  static std::string FilePath();
  // The settings in the file; the defaults for a missing or unreadable file, and for
  // each line it does not understand.
  static ParentSettings Load();
  // False when the file could not be written (the old one is then untouched).
  bool Save() const;

  // The text form, one "name=value" line per setting.
  std::string ToText() const;
  static ParentSettings FromText(const std::string& text);

  // The language the game speaks: the chosen one, or the device's.
  engine::SystemLanguage LanguageFor(engine::SystemLanguage device) const {
    return language ? *language : device;
  }
};
