#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessel {

// Numbers in the saved XML: integers in decimal; floats in the shortest decimal form that reads
// back to the same value, with "." as separator whatever the locale; the XML Schema spellings
// "INF", "-INF" and "NaN" for the values that have no digits.
class XmlNumber {
 public:
  static std::string FormatInt(int value);
  static std::string FormatFloat(float value);
  // Surrounding XML whitespace and a leading "+" are accepted; anything else that is not a whole
  // number of the type's range answers none.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace Tessel
