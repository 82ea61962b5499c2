#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/SystemLanguage.h"
#include "persistence/HandlerList.h"

namespace Tessel {

// The translated texts by language and key, and the current language. Keys are stored in
// upper case, so lookups ignore letter case.
class Localization {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  static std::map<engine::SystemLanguage, Table>& Locales();
  // Raised by every SetLocale, also when the language stays the same.
  static HandlerList& OnLocaleChanged();

  static void SetLocale(engine::SystemLanguage language);
  static engine::SystemLanguage CurrentLocale();
  static bool IsCurrentLocale(engine::SystemLanguage language);

  // The text for key in the current language's table, or in the English table when the
  // current language has none; "UNLOCALIZED (key)" when that table lacks the key.
  static std::string GetText(std::string_view key);

  // Upper-cases the ASCII letters of a key; other characters stay as they are.
  static std::string ToKey(std::string_view key);

  // Forgets every table and listener and goes back to simplified Chinese (tests, and a scene
  // reload that brings its bundles again).
  static void Clear();
};

}  // namespace Tessel
