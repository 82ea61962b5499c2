#pragma once

#include <optional>
#include <string>

namespace engine {

// Values fixed when the game is built (config/build-settings.json): never literals in code.
struct BuildSettings {
  std::string productName = "Relic Yard";
  std::string companyName = "Brightkin";
  std::string saveCipherKey;
  bool saveEncrypted = true;
  std::string storeKit = "NONE";
  std::string privacyPolicyUrl;
  std::string supportUrl;
  std::string crossPromotionUrl;
  // False keeps the game from ever reporting the internet as reachable.
  bool internetAccess = true;

  // Parses the settings file; on failure returns none and puts the reason in *error.
  static std::optional<BuildSettings> LoadFromFile(const std::string& path, std::string* error);
  static std::optional<BuildSettings> Parse(const std::string& json, std::string* error);

  // The settings the running program uses. Until Install is called they are the defaults
  // above with an empty cipher key.
  static const BuildSettings& Current();
  static void Install(BuildSettings settings);
  // config/build-settings.json in the program's folder (ProgramFolder).
  static std::string DefaultPath();
};

}  // namespace engine
