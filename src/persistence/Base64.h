#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessel {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding) without line breaks.
class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  // Only the canonical form decodes: a length that is a multiple of four, no characters outside
  // the alphabet (whitespace included), padding only at the end and unused bits zero. Anything
  // else answers none, so an edited save never half-decodes.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace Tessel
