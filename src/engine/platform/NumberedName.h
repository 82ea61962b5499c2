#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Names of the form prefix + decimal number + suffix ("painting-12.png", "save.dat.aside-3"):
// the number has no fixed width, so the names never run out, and lists sort by the number.
struct NumberedName {
  // The number in name, or none when name is not the one Make gives for some number (so one
  // number has one name), or the number does not fit.
  static std::optional<unsigned long long> NumberOf(std::string_view name, std::string_view prefix,
                                                    std::string_view suffix, size_t minDigits = 1);
  // prefix, the number padded with zeros to at least minDigits, suffix.
  static std::string Make(std::string_view prefix, unsigned long long number,
                          std::string_view suffix, size_t minDigits = 1);
};

}  // namespace engine
