/*
 * Translates between language values, their English names and locale strings. A name is looked up
 * in a table indexed by the enum value, while a locale is lowercased, cut at its first separator
 * and matched by its language code; Chinese also needs the part after the cut. The function for a
 * user's choice tries the name first and the locale second.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// An entry's position is its enum value, so this order must follow the enum's, with Unknown last.
constexpr std::array<std::string_view, static_cast<size_t>(SystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech",
    "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek",
    "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian",
    "Lithuanian", "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian",
    "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese",
    "ChineseSimplified", "ChineseTraditional", "Hindi", "Unknown"};

// Several codes may share a language, as nb, nn and no do. The code zh is absent because it is
// handled before this table is searched.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 42> kIsoCodes = {{
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque}, {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech}, {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch}, {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian}, {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish}, {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German}, {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew}, {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic}, {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean}, {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian}, {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish}, {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian}, {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish}, {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
}};

// The characters pass through unsigned char because tolower is undefined for negative values,
// which bytes outside ASCII can be.
std::string Lower(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return result;
}

// Chinese is told apart by script first, then by region.
SystemLanguage ChineseVariant(const std::string& rest) {
  // A script outranks a region: "zh-Hans-HK" arrives as "-hans-hk" and gives simplified, although
  // hk alone would give traditional.
  if (rest.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
  if (rest.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
  for (std::string_view region : {"tw", "hk", "mo"}) {
    if (rest.find(region) != std::string::npos) return SystemLanguage::ChineseTraditional;
  }
  for (std::string_view region : {"cn", "sg"}) {
    if (rest.find(region) != std::string::npos) return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  auto index = static_cast<size_t>(language);
  // A value beyond the table gets the last name, "Unknown".
  return index < kNames.size() ? kNames[index] : kNames.back();
}

// Matches the exact spelling, case included. "Unknown" is itself in the table, so it yields that
// value and not an empty result.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string lower = Lower(locale);
  // "pt_BR.UTF-8" splits into "pt" and "_br.utf-8". Without a separator the whole text is the
  // language code and the rest stays empty.
  size_t end = lower.find_first_of("-_.@");
  std::string language = lower.substr(0, end);
  std::string rest = end == std::string::npos ? std::string() : lower.substr(end);
  if (language == "zh") return ChineseVariant(rest);
  for (const auto& [code, value] : kIsoCodes) {
    if (code == language) return value;
  }
  return SystemLanguage::Unknown;
}

std::optional<SystemLanguage> SystemLanguageFromChoice(std::string_view choice) {
  // "German" is settled here and "de_DE" falls through to the locale. "Unknown" falls through as
  // well, matches no code and ends as an empty result, so a caller never receives Unknown as a
  // choice.
  if (auto named = SystemLanguageFromName(choice); named && *named != SystemLanguage::Unknown) {
    return named;
  }
  SystemLanguage fromLocale = SystemLanguageFromLocale(choice);
  if (fromLocale == SystemLanguage::Unknown) return std::nullopt;
  return fromLocale;
}

}  // namespace engine
