/*
 * Turns a flat list of strings into entries of Localization's shared tables when the component
 * awakes. LoadRecords walks the list with one position that jumps from record to record, and
 * checks each count and index before using it as an offset. Entries are stored as they are read,
 * so a later record for the same language and key replaces the earlier text.
 */
#include "persistence/LocalizationBundle.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "persistence/Localization.h"

namespace Tessel {
namespace {

// A whole decimal number, surrounding spaces allowed.
std::optional<long long> ParseCount(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  size_t last = text.find_last_not_of(" \t\r\n");
  text = text.substr(first, last - first + 1);
  if (text.starts_with('+')) text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters: "3x" parses as 3 but stops before the "x", so it
  // answers none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

std::string At(size_t position) { return " at position " + std::to_string(position); }

}  // namespace

void LocalizationBundle::Describe(engine::TypeBuilder<LocalizationBundle>& type) {
  type.Field("_translations", &LocalizationBundle::_translations);
}

void LocalizationBundle::Awake() {
  std::string error;
  if (!LoadRecords(_translations, &error)) {
    engine::Log::Error(
        "The localization bundle is malformed (" + error + "); the rest of it is not loaded.",
        &GetObject());
  }
}

bool LocalizationBundle::LoadRecords(const std::vector<std::string>& records, std::string* error) {
  if (records.empty()) return Fail(error, "the language count is missing");
  auto languageCount = ParseCount(records[0]);
  if (!languageCount)
    return Fail(error, "the language count \"" + records[0] + "\" is not a number");
  // The names take entries 1 to N, so N must be below the list's size: a list of 4 entries has
  // room for 3 names at most.
  if (*languageCount < 0 || static_cast<unsigned long long>(*languageCount) >= records.size()) {
    return Fail(error, "the language count " + records[0] + " does not fit the list");
  }
  const size_t languages = static_cast<size_t>(*languageCount);
  auto& locales = Localization::Locales();

  size_t position = languages + 1;
  while (position < records.size()) {
    const std::string key = Localization::ToKey(records[position]);
    if (position + 1 >= records.size()) {
      return Fail(error, "the record \"" + records[position] + "\" has no count" + At(position));
    }
    auto count = ParseCount(records[position + 1]);
    if (!count) {
      return Fail(error,
                  "the count \"" + records[position + 1] + "\" is not a number" + At(position + 1));
    }
    // A key and a count precede the pairs, and each pair takes two entries. With 10 entries and
    // position 4, 4 remain, so a count of 2 fits and 3 does not. Halving the remainder, rather
    // than doubling the count, keeps a huge count from overflowing.
    if (*count < 0 ||
        static_cast<unsigned long long>(*count) > (records.size() - position - 2) / 2) {
      return Fail(error,
                  "the count " + records[position + 1] + " runs past the end" + At(position + 1));
    }
    for (size_t pair = 0; pair < static_cast<size_t>(*count); ++pair) {
      size_t at = position + 2 + 2 * pair;
      auto index = ParseCount(records[at]);
      if (!index)
        return Fail(error, "the language index \"" + records[at] + "\" is not a number" + At(at));
      if (*index < 0 || static_cast<unsigned long long>(*index) >= languages) {
        return Fail(error, "the language index " + records[at] + " is out of range" + At(at));
      }
      const std::string& name = records[1 + static_cast<size_t>(*index)];
      auto language = engine::SystemLanguageFromName(name);
      if (!language) return Fail(error, "\"" + name + "\" is not a language name" + At(at));
      Localization::Table& table = locales[*language];
      const std::string& text = records[at + 1];
      // An empty text stores no entry, but the lookup above has already created the language's
      // table, so GetText will not fall back to English for that language.
      if (!text.empty()) table[key] = text;
    }
    position += 2 + 2 * static_cast<size_t>(*count);
  }
  return true;
}

}  // namespace Tessel
