/*
 * Matches kit names exactly, case included; other text, even "Unknown", gives nullopt.
 */
#include "app/store/ESDK.h"

std::optional<ESDK> ESDKFromName(std::string_view name) {
  if (name == "HMSSDK") return ESDK::HMSSDK;
  if (name == "UCGAMESDK") return ESDK::UCGAMESDK;
  if (name == "NONE") return ESDK::NONE;
  return std::nullopt;
}
