/*
 * Answers the game's questions about its surroundings from one shared State: an override wins
 * where one is set, otherwise SDL, the build settings or the disk is asked. The data directory
 * comes from the company and product names, so the build settings must be installed before
 * anything here touches the disk. The device identifier lives in that directory and is read or
 * made on the first call of UniqueIdentifier, then cached. Web addresses and the request to quit
 * are recorded here for others to read back.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SafeFileReader.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/FileAside.h"
#include "engine/platform/Messages.h"
#include "engine/core/SafeFileWriter.h"

namespace engine {
namespace {

// An empty optional means that nothing was overridden or, for cachedIdentifier, that the
// identifier file has not been consulted yet for the present data directory.
struct Overrides {
  std::optional<SystemLanguage> language;
  std::optional<std::string> dataPath;
  std::optional<std::string> identifier;
  std::optional<std::string> cachedIdentifier;
  bool identifierMadeAfresh = false;  // the cached identifier was made, not read, this run
  std::optional<InternetReachability> reachability;
  bool interfaceUp = false;
  unsigned long long interfaceCheckedAt = 0;  // SDL ticks, 0: never
  int screenWidth = 1920;
  int screenHeight = 1080;
  bool browserAllowed = false;
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
};

// Built on first use, so code that runs during static initialisation can call Device too.
Overrides& State() {
  static Overrides overrides;
  return overrides;
}

constexpr const char* kIdentifierFile = "device-id";
// The file holds 32 hexadecimal digits and a line break; anything much longer is not ours.
constexpr size_t kMaxIdentifierFileBytes = 64;
constexpr size_t kKeptAside = 3;

std::string IdentifierPath() { return Device::PersistentDataPath() + "/" + kIdentifierFile; }

// A failure is logged and costs only the copy on disk: the identifier still holds for this run,
// and the next start finds the old file or none.
bool Keep(const std::string& identifier) {
  // Replaced whole, as the save is: a full disk leaves the old file (or none), never an empty one.
  std::string error;
  if (!SafeFileWriter::Write(IdentifierPath(), identifier + "\n", {}, &error)) {
    Log::Warning("DEVICE: cannot keep the device identifier: " + error);
    return false;
  }
  return true;
}

// A random identifier made on first start and kept in the data directory, so it is stable for
// this installation and says nothing about the hardware. A file that is not what the game
// writes is kept aside, not overwritten, and the save may still give the identifier back
// (Device::AdoptIdentifier).
std::string MakeIdentifier() {
  const std::string stored = IdentifierPath();
  std::string content, error;
  // Three outcomes: a well-formed first line is returned at once, a missing file leads quietly to
  // a new identifier, and anything else is moved aside with a warning before a new one is made.
  switch (SafeFileReader::Read(stored, kMaxIdentifierFileBytes, &content, &error)) {
    case SafeFileReader::Result::kRead: {
      std::string line = content.substr(0, content.find('\n'));
      if (Device::IsWellFormedIdentifier(line)) return line;
      // Joins the unreadable cases below, with this text as the reason in their warning.
      error = stored + " does not hold an identifier";
      [[fallthrough]];
    }
    case SafeFileReader::Result::kNotRegular:
    case SafeFileReader::Result::kTooLarge:
    case SafeFileReader::Result::kFailed: {
      std::string aside;
      auto moved = FileAside::MoveAside(stored, kKeptAside, &aside);
      // On failure MoveAside puts its reason in aside, so the log line ends either with the new
      // name or with why there is none.
      Log::Warning("DEVICE: the device identifier is unusable (" + error + "); " +
                   (moved ? "kept as " + *moved : aside));
      break;
    }
    case SafeFileReader::Result::kMissing:
      break;
  }
  State().identifierMadeAfresh = true;
  std::random_device entropy;
  char buffer[33];
  // Four 32-bit values of eight digits each give 32 characters, and the buffer's 33rd byte holds
  // the terminator. The zero padding keeps the length fixed, as IsWellFormedIdentifier demands.
  std::snprintf(buffer, sizeof buffer, "%08x%08x%08x%08x", entropy(), entropy(), entropy(),
                entropy());
  std::string fresh = buffer;
  Keep(fresh);
  return fresh;
}

// SDL opens addresses on Linux through xdg-open, started in a process it does not wait for:
// without the program SDL reports success and the address silently goes nowhere.
bool CanOpenUrls() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  // Takes one folder off the front per turn: "/usr/local/bin:/usr/bin" is tried as
  // "/usr/local/bin", then "/usr/bin". Empty entries are skipped, and the last entry leaves the
  // view empty, which ends the loop.
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string folder(folders.substr(0, colon));
    if (!folder.empty() && ::access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

SystemLanguage Device::Language() {
  if (State().language) return *State().language;
  SystemLanguage result = SystemLanguage::Unknown;
  // The first entry of the user's list decides; "pt" with country "BR" becomes "pt_BR". The
  // strings belong to the list, so they are copied before it is freed.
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

// Worked out again at each call, so an override or newly installed settings apply at once.
std::string Device::PersistentDataPath() {
  std::string path;
  if (State().dataPath) {
    path = *State().dataPath;
  } else if (char* pref = SDL_GetPrefPath(BuildSettings::Current().companyName.c_str(),
                                          BuildSettings::Current().productName.c_str())) {
    path = pref;
    SDL_free(pref);
    // SDL ends the path with a separator; it is dropped because IdentifierPath adds its own.
    if (!path.empty() && path.back() == '/') path.pop_back();
  } else {
    path = ".";
  }
  std::error_code ignored;
  // An error is ignored here and shows up when a file in the folder is read or written.
  std::filesystem::create_directories(path, ignored);
  return path;
}

void Device::OverridePersistentDataPath(std::optional<std::string> path) {
  State().dataPath = std::move(path);
  State().cachedIdentifier.reset();  // the identifier lives in the data directory
  State().identifierMadeAfresh = false;
}

std::string Device::UniqueIdentifier() {
  if (State().identifier) return *State().identifier;
  if (!State().cachedIdentifier) State().cachedIdentifier = MakeIdentifier();
  return *State().cachedIdentifier;
}

bool Device::IsWellFormedIdentifier(std::string_view identifier) {
  return identifier.size() == 32 &&
         identifier.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// False until UniqueIdentifier has been called, since that call is what reads or makes the
// identifier, and false while an override hides it.
bool Device::IdentifierMadeAfresh() {
  return !State().identifier && State().cachedIdentifier && State().identifierMadeAfresh;
}

// Works once per fresh identifier: clearing the flag makes a second call answer false. The cache
// is replaced before the file is written, so the adopted identifier counts for this run even if
// the disk refuses it.
bool Device::AdoptIdentifier(const std::string& identifier) {
  if (!IdentifierMadeAfresh() || !IsWellFormedIdentifier(identifier)) return false;
  State().cachedIdentifier = identifier;
  State().identifierMadeAfresh = false;
  Keep(identifier);
  return true;
}

void Device::OverrideUniqueIdentifier(std::optional<std::string> identifier) {
  State().identifier = std::move(identifier);
}

std::string Device::ProductName() { return BuildSettings::Current().productName; }

int Device::ScreenWidth() { return State().screenWidth; }
int Device::ScreenHeight() { return State().screenHeight; }

void Device::SetScreenSize(int width, int height) {
  // An unusable size is dropped and the last good one stays, so both dimensions remain positive.
  if (width <= 0 || height <= 0) return;
  State().screenWidth = width;
  State().screenHeight = height;
}

InternetReachability Device::Reachability() {
  if (State().reachability) return *State().reachability;
  if (!BuildSettings::Current().internetAccess) return InternetReachability::NotReachable;
  // The start screen asks every frame; the interfaces change far more rarely.
  unsigned long long now = SDL_GetTicks64();
  // A check made at tick 5000 is reused up to tick 5999 and repeated from 6000 on.
  if (State().interfaceCheckedAt == 0 || now - State().interfaceCheckedAt >= 1000) {
    State().interfaceUp = AnyNetworkInterfaceUp();
    // Zero is kept to mean "not checked yet", so a check at tick 0 is stored as 1.
    State().interfaceCheckedAt = now == 0 ? 1 : now;
  }
  return State().interfaceUp ? InternetReachability::ReachableViaLocalAreaNetwork
                             : InternetReachability::NotReachable;
}

void Device::OverrideReachability(std::optional<InternetReachability> reachability) {
  State().reachability = reachability;
}

void Device::OpenUrl(const std::string& url) {
  if (url.empty()) {
    Log::Warning("DEVICE: asked to open an empty web address");
    return;
  }
  // Recorded before the checks below, so OpenedUrls also lists addresses that were not opened.
  State().openedUrls.push_back(url);
  if (!State().browserAllowed) {
    Log::Message("DEVICE: web address recorded, not opened: " + url);
    return;
  }
  if (!CanOpenUrls()) {
    Log::Warning("DEVICE: cannot open " + url + ": this system has no xdg-open");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("DEVICE: cannot open " + url + ": " + SDL_GetError());
  }
}

void Device::AllowBrowser(bool allowed) { State().browserAllowed = allowed; }
const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }
void Device::ClearOpenedUrls() { State().openedUrls.clear(); }

// Sets a flag and returns; the request stands until CancelQuit clears it.
void Device::Quit() { State().quitRequested = true; }
bool Device::QuitRequested() { return State().quitRequested; }
void Device::CancelQuit() { State().quitRequested = false; }

void Device::SendMessage(Ref<Object> target, const std::string& name, const std::string& text) {
  Messages::Post(target, name, text);
}

}  // namespace engine
