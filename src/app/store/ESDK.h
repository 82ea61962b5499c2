#pragma once

#include <optional>
#include <string_view>

// The store kits a build can talk to.
enum class ESDK {
  HMSSDK = 0,
  UCGAMESDK = 1,
  NONE = 2,
  Unknown = 268435455,
};

// The kit a build setting names ("HMSSDK", "UCGAMESDK", "NONE"); none for any other text.
std::optional<ESDK> ESDKFromName(std::string_view name);
