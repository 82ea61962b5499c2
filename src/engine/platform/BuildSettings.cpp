/*
 * Turns a JSON object into a BuildSettings value and holds the one copy the running program reads.
 * LoadFromFile fetches the text and hands it to Parse, which fills a local value key by key
 * through Read. Neither touches the shared copy, so loaded values take effect once they are given
 * to Install. Keys that Parse does not ask for are ignored.
 */
#include "engine/platform/BuildSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/ContentFile.h"
#include "engine/platform/ProgramFolder.h"

namespace engine {
namespace {

// Install assigns into this one object, so a reference obtained from Current stays valid and shows
// the new values afterwards.
BuildSettings& Installed() {
  static BuildSettings settings;
  return settings;
}

// A key that is present with the value null counts as a wrong type, not as absent, because get
// throws for it.
template <typename T>
bool Read(const nlohmann::json& document, const char* key, T& out, std::string* error) {
  auto found = document.find(key);
  if (found == document.end()) return true;  // absent keys keep their defaults
  try {
    out = found->get<T>();
    return true;
  } catch (const nlohmann::json::exception&) {
    if (error) *error = std::string("setting \"") + key + "\" has the wrong type";
    return false;
  }
}

}  // namespace

std::optional<BuildSettings> BuildSettings::Parse(const std::string& json, std::string* error) {
  // The last argument turns exceptions off: bad syntax comes back as a discarded value.
  nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    if (error) *error = "build settings are not a JSON object";
    return std::nullopt;
  }
  BuildSettings settings;
  // The chain stops at the first key that fails, so *error names that one.
  bool ok = Read(document, "productName", settings.productName, error) &&
            Read(document, "companyName", settings.companyName, error) &&
            Read(document, "saveCipherKey", settings.saveCipherKey, error) &&
            Read(document, "saveEncrypted", settings.saveEncrypted, error) &&
            Read(document, "storeKit", settings.storeKit, error) &&
            Read(document, "privacyPolicyUrl", settings.privacyPolicyUrl, error) &&
            Read(document, "supportUrl", settings.supportUrl, error) &&
            Read(document, "crossPromotionUrl", settings.crossPromotionUrl, error) &&
            Read(document, "internetAccess", settings.internetAccess, error);
  if (!ok) return std::nullopt;
  return settings;
}

std::optional<BuildSettings> BuildSettings::LoadFromFile(const std::string& path,
                                                         std::string* error) {
  auto text = ContentFile(path);
  if (!text) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  auto settings = Parse(*text, error);
  if (!settings && error) *error = path + ": " + *error;
  return settings;
}

const BuildSettings& BuildSettings::Current() { return Installed(); }

void BuildSettings::Install(BuildSettings settings) { Installed() = std::move(settings); }

std::string BuildSettings::DefaultPath() { return ProgramFolder() + "config/build-settings.json"; }

}  // namespace engine
