#pragma once

#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine {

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
  static void OverrideUniqueIdentifier(std::optional<std::string> identifier);

  static std::string ProductName();
};

}  // namespace engine
