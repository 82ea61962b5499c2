#include "engine/platform/Device.h"

#include <SDL.h>

#include <cstdint>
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

uint64_t Fnv1a(const std::string& text, uint64_t seed) {
  uint64_t hash = seed;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Hex128(const std::string& text) {
  char buffer[33];
  std::snprintf(buffer, sizeof buffer, "%016llx%016llx",
                static_cast<unsigned long long>(Fnv1a(text, 0xcbf29ce484222325ULL)),
                static_cast<unsigned long long>(Fnv1a(text, 0x84222325cbf29ce4ULL)));
  return buffer;
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// The machine id is hashed with the product name so the game never stores or shows it.
// Machines without one get a random identifier kept in the data directory.
std::string MakeIdentifier() {
  std::string machine = ReadFirstLine("/etc/machine-id");
  if (!machine.empty()) return Hex128(BuildSettings::Current().productName + ":" + machine);
  std::string stored = Device::PersistentDataPath() + "/device-id";
  std::string existing = ReadFirstLine(stored);
  if (existing.size() == 32) return existing;
  std::random_device entropy;
  std::string fresh = Hex128(std::to_string(entropy()) + std::to_string(entropy()));
  std::ofstream(stored) << fresh << "\n";
  return fresh;
}

}  // namespace

SystemLanguage Device::Language() {
  if (State().language) return *State().language;
  SystemLanguage result = SystemLanguage::Unknown;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      std::string locale = locales[0].language;
      if (locales[0].country) locale += std::string("_") + locales[0].country;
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
