#include "engine/core/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

// Refuses what strtof would take beyond from_chars: leading spaces, a "+", "inf", "nan", hex.
bool LooksDecimal(std::string_view text) {
  if (text.empty()) return false;
  const char first = text[0];
  if (first != '-' && first != '.' && (first < '0' || first > '9')) return false;
  for (char c : text) {
    const bool allowed =
        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

bool ParseFloatWithStrtof(std::string_view text, float& out) {
  if (!LooksDecimal(text)) return false;
  // strtof reads "." as the decimal point in the "C" locale, the one every program starts in;
  // nothing of ours calls setlocale, and Android's C library has no other.
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(terminated.c_str(), &end);
  if (end != terminated.c_str() + terminated.size()) return false;
  // ERANGE with a subnormal result is a value from_chars keeps; with 0 or infinity it is out of
  // range.
  if (errno == ERANGE && (value == 0.0f || std::isinf(value))) return false;
  out = value;
  return true;
}

bool ParseFloat(std::string_view text, float& out) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  if (!LooksDecimal(text)) return false;
  float value = 0;
  const char* last = text.data() + text.size();
  auto [end, failure] = std::from_chars(text.data(), last, value, std::chars_format::general);
  if (failure != std::errc() || end != last) return false;
  out = value;
  return true;
#else
  return ParseFloatWithStrtof(text, out);
#endif
}

}  // namespace engine
