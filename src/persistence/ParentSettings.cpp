/*
 * Turns the parents' choices into name=value lines and back, and moves that text to and from one
 * file. Loading runs from FilePath through the size-limited reader into FromText; saving runs from
 * ToText into the writer. Both directions must agree on the same names and words. Text that is not
 * understood never makes loading fail.
 */
#include "persistence/ParentSettings.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SafeFileReader.h"
#include "engine/core/SafeFileWriter.h"
#include "engine/platform/Device.h"

namespace {

// Only the three languages the texts exist in can be chosen.
std::optional<engine::SystemLanguage> ChoosableLanguage(const std::string& name) {
  auto language = engine::SystemLanguageFromName(name);
  if (language == engine::SystemLanguage::ChineseSimplified ||
      language == engine::SystemLanguage::ChineseTraditional ||
      language == engine::SystemLanguage::English) {
    return language;
  }
  // A language outside the three gives none, which LanguageFor treats as following the device.
  return std::nullopt;
}

// The match is exact: "On" or "on " gives none, and the caller then keeps the value it has.
std::optional<bool> Switch(const std::string& value) {
  if (value == "on") return true;
  if (value == "off") return false;
  return std::nullopt;
}

}  // namespace

std::string ParentSettings::FilePath() {
  return engine::Device::PersistentDataPath() + "/" + kFileName;
}

std::string ParentSettings::ToText() const {
  std::string text;
  text += std::string("music=") + (music ? "on" : "off") + "\n";
  text += std::string("sounds=") + (sounds ? "on" : "off") + "\n";
  // No choice is written as "device", which FromText turns back into none.
  text += "language=" +
          (language ? std::string(engine::SystemLanguageName(*language)) : std::string("device")) +
          "\n";
  return text;
}

ParentSettings ParentSettings::FromText(const std::string& text) {
  ParentSettings settings;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // getline cuts at the line feed only, so a file with CRLF ends would give "on\r", which Switch
    // refuses.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals), value = line.substr(equals + 1);
    if (name == "music") {
      // For a repeated name the last understood line wins.
      if (auto on = Switch(value)) settings.music = *on;
    } else if (name == "sounds") {
      if (auto on = Switch(value)) settings.sounds = *on;
    } else if (name == "language") {
      // Unlike the switches, an unknown language replaces an earlier choice with none.
      settings.language = value == "device" ? std::nullopt : ChoosableLanguage(value);
    }
  }
  return settings;
}

ParentSettings ParentSettings::Load() {
  std::string text, error;
  const auto result = engine::SafeFileReader::Read(FilePath(), kMaxFileBytes, &text, &error);
  // No file is an ordinary state, as before the first Save, so nothing is logged.
  if (result == engine::SafeFileReader::Result::kMissing) return {};
  if (result != engine::SafeFileReader::Result::kRead) {
    engine::Log::Warning("SETTINGS: the defaults are used: " + error);
    return {};
  }
  return FromText(text);
}

bool ParentSettings::Save() const {
  std::string error;
  if (engine::SafeFileWriter::Write(FilePath(), ToText(), {}, &error)) return true;
  engine::Log::Warning("SETTINGS: not kept: " + error);
  return false;
}
