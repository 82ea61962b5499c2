#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/InternetReachability.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

class Object;

// Device services the game asks of the platform. Each answer can be overridden, which the
// desktop command line and the tests use.
class Device {
 public:
  static SystemLanguage Language();
  static void OverrideLanguage(std::optional<SystemLanguage> language);

  // The application's persistent data directory, created when first asked for.
  static std::string PersistentDataPath();
  static void OverridePersistentDataPath(std::optional<std::string> path);

  // A stable identifier of this device that reveals nothing about it.
  static std::string UniqueIdentifier();
  // Whether text has the form of the identifiers the game makes (32 lower-case hex digits).
  static bool IsWellFormedIdentifier(std::string_view identifier);
  // Whether this run had to make a new identifier because the kept one was missing or
  // unusable. Until something else is decided, the identifier may then be taken back from a
  // save that reads well, which names the identifier it was written under.
  static bool IdentifierMadeAfresh();
  // Replaces the freshly made identifier by the one a save names, and keeps it; false (and
  // nothing changes) when the identifier was not made afresh or the text is not of the form.
  static bool AdoptIdentifier(const std::string& identifier);
  static void OverrideUniqueIdentifier(std::optional<std::string> identifier);

  static std::string ProductName();

  // The screen (or window) size in pixels, as the drawing back end reports it; 1920 × 1080
  // until one does.
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);

  // Never sends anything: none when the build settings forbid the internet, otherwise the
  // local view of the network interfaces (checked at most once a second). Headless runs and
  // tests give the answer instead.
  static InternetReachability Reachability();
  static void OverrideReachability(std::optional<InternetReachability> reachability);

  // Opens a web address in the browser. Until browsing is allowed (the windowed program does)
  // the address is only recorded, which headless runs and tests read back.
  static void OpenUrl(const std::string& url);
  static void AllowBrowser(bool allowed);
  static const std::vector<std::string>& OpenedUrls();
  static void ClearOpenedUrls();

  // Asks the program to end; the frame loop stops after the current frame.
  static void Quit();
  static bool QuitRequested();
  static void CancelQuit();

  // Hands a named message with one text argument to the components of target that listen for
  // it, on the main thread at the start of the next frame (see Messages).
  static void SendMessage(Ref<Object> target, const std::string& name, const std::string& text);
};

}  // namespace engine
