#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The device languages the engine can report. Member names are also the spelling used by
// authored text bundles, so they are looked up by name (letter case counts).
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
  Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
  Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

std::string_view SystemLanguageName(SystemLanguage language);
// Exact member name to value; none for anything else.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
// A BCP 47 / POSIX locale such as "zh_TW", "zh-Hans", "en-GB" to the device language.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// A language asked for by hand ("en", "zh-Hans", "zh_TW", or a member name such as "English");
// none when it names no language the engine knows.
std::optional<SystemLanguage> SystemLanguageFromChoice(std::string_view choice);

}  // namespace engine
