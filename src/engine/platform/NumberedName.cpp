/*
 * Builds and parses names that carry a decimal number, so that parsing accepts just the spelling
 * that building yields for the same prefix, suffix and minDigits.
 */
#include "engine/platform/NumberedName.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<unsigned long long> NumberedName::NumberOf(std::string_view name,
                                                         std::string_view prefix,
                                                         std::string_view suffix,
                                                         size_t minDigits) {
  // The length test keeps prefix and suffix from overlapping in a short name and leaves at least
  // one character for the number.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix))
    return std::nullopt;
  std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Zeros pad a number to minDigits; beyond that a leading zero would be a second name.
  if (digits.size() < minDigits || (digits.size() > std::max<size_t>(minDigits, 1) && digits.front() == '0'))
    return std::nullopt;
  constexpr unsigned long long kMax = std::numeric_limits<unsigned long long>::max();
  unsigned long long number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // Tested before multiplying, since unsigned arithmetic would wrap silently: for a 64-bit kMax,
    // which ends in 5, a number equal to kMax / 10 still takes the digit 5 but not 6.
    if (number > (kMax - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

std::string NumberedName::Make(std::string_view prefix, unsigned long long number,
                               std::string_view suffix, size_t minDigits) {
  std::string name(prefix);
  const std::string digits = std::to_string(number);
  // With minDigits 3, 7 becomes 007 and 1234 stays whole.
  if (digits.size() < minDigits) name.append(minDigits - digits.size(), '0');
  name += digits;
  name += suffix;
  return name;
}

}  // namespace engine
