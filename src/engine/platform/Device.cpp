#include "engine/platform/Device.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"

namespace engine {
namespace {

struct Overrides {
  std::optional<SystemLanguage> language;
  std::optional<std::string> dataPath;
  std::optional<std::string> identifier;
  std::optional<std::string> cachedIdentifier;
};

Overrides& State() {
  static Overrides overrides;
  return overrides;
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// A random identifier made on first start and kept in the data directory, so it is stable for
// this installation and says nothing about the hardware.
std::string MakeIdentifier() {
  std::string stored = Device::PersistentDataPath() + "/device-id";
  std::string existing = ReadFirstLine(stored);
  if (existing.size() == 32 && existing.find_first_not_of("0123456789abcdef") == std::string::npos) {
    return existing;
  }
  std::random_device entropy;
  char buffer[33];
  std::snprintf(buffer, sizeof buffer, "%08x%08x%08x%08x", entropy(), entropy(), entropy(),
                entropy());
  std::string fresh = buffer;
  std::ofstream file(stored, std::ios::trunc);
  file << fresh << "\n";
  if (!file) Log::Warning("DEVICE: cannot keep the device identifier in " + stored);
  return fresh;
}

}  // namespace

SystemLanguage Device::Language() {
  if (State().language) return *State().language;
  SystemLanguage result = SystemLanguage::Unknown;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      std::string locale = locales[0].language;
      if (locales[0].country) locale.append("_").append(locales[0].country);
      result = SystemLanguageFromLocale(locale);
    }
    SDL_free(locales);
  }
  return result;
}

void Device::OverrideLanguage(std::optional<SystemLanguage> language) {
  State().language = language;
}

std::string Device::PersistentDataPath() {
  std::string path;
  if (State().dataPath) {
    path = *State().dataPath;
  } else if (char* pref = SDL_GetPrefPath(BuildSettings::Current().companyName.c_str(),
                                          BuildSettings::Current().productName.c_str())) {
    path = pref;
    SDL_free(pref);
    if (!path.empty() && path.back() == '/') path.pop_back();
  } else {
    path = ".";
  }
  std::error_code ignored;
  std::filesystem::create_directories(path, ignored);
  return path;
}

void Device::OverridePersistentDataPath(std::optional<std::string> path) {
  State().dataPath = std::move(path);
  State().cachedIdentifier.reset();  // the identifier lives in the data directory
}

std::string Device::UniqueIdentifier() {
  if (State().identifier) return *State().identifier;
  if (!State().cachedIdentifier) State().cachedIdentifier = MakeIdentifier();
  return *State().cachedIdentifier;
}

void Device::OverrideUniqueIdentifier(std::optional<std::string> identifier) {
  State().identifier = std::move(identifier);
}

std::string Device::ProductName() { return BuildSettings::Current().productName; }

}  // namespace engine
