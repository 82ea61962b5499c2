/*
 * Converts ints and floats to XML text and back. Both parsers trim whitespace and take off one
 * plus sign before converting, and both answer none rather than a partly read value.
 */
#include "persistence/XmlNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/FloatText.h"

namespace Tessel {
namespace {

std::string_view TrimXmlWhitespace(std::string_view text) {
  constexpr std::string_view kWhitespace = " \t\r\n";
  size_t first = text.find_first_not_of(kWhitespace);
  // Blank text becomes an empty view, which ParseInt then refuses by its own check.
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kWhitespace);
  return text.substr(first, last - first + 1);
}

// from_chars takes no "+"; a sign after the "+" would be a second sign.
std::optional<std::string_view> StripPlus(std::string_view text) {
  // "+7" goes on as "7", while "+-7" is refused here, because from_chars would accept the
  // remaining "-7".
  if (text.empty() || text[0] != '+') return text;
  text.remove_prefix(1);
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  return text;
}

}  // namespace

std::string XmlNumber::FormatInt(int value) { return std::to_string(value); }

std::string XmlNumber::FormatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  // Without a format or precision, to_chars picks the shortest text that reads back exactly: 0.1f
  // becomes "0.1".
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;  // 32 characters hold any float
  return std::string(buffer, end);
}

std::optional<int> XmlNumber::ParseInt(std::string_view text) {
  auto digits = StripPlus(TrimXmlWhitespace(text));
  if (!digits || digits->empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
  // A number beyond int's range sets error, and "2.5" leaves end at the ".", so both answer none.
  if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
  return value;
}

std::optional<float> XmlNumber::ParseFloat(std::string_view text) {
  text = TrimXmlWhitespace(text);
  if (text == "INF") return std::numeric_limits<float>::infinity();
  if (text == "-INF") return -std::numeric_limits<float>::infinity();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  auto digits = StripPlus(text);
  if (!digits) return std::nullopt;
  float value = 0;
  if (!engine::ParseFloat(*digits, value)) return std::nullopt;
  return value;
}

}  // namespace Tessel
